/*
 * Checks which values KeyQueue accepts, how it encodes characters and what a full queue does. The
 * tests push through push_key or push_char, and drain() then pops until the queue is empty, so one
 * vector comparison covers order, count and values.
 */
#include "web/key_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/devices.h"

namespace mathsol::web {
namespace {

std::vector<int> drain(KeyQueue& q) {
  std::vector<int> keys;
  while (!q.empty()) keys.push_back(q.pop());
  return keys;
}

TEST(KeyQueue, KeepsPcKeysInOrderAndDropsOtherValues) {
  KeyQueue q;
  for (int key : {-1, 0, 13, 255, 256, kExtendedKey + 72, kExtendedKey + 255, kExtendedKey + 256})
    q.push_key(key);
  // 256 is kExtendedKey with no scan code: no key.
  EXPECT_EQ(drain(q), (std::vector<int>{0, 13, 255, kExtendedKey + 72, kExtendedKey + 255}));
}

TEST(KeyQueue, CharactersBecomeTheirCp437Bytes) {
  KeyQueue q;
  for (char32_t c : {U'a', U'\t', U'\u00e9', U'\u2588', U'\u00bd', U'\u20ac', U'\U0001F600'})
    q.push_char(c);
  // The euro sign and the emoji are not in the PC's character set.
  EXPECT_EQ(drain(q), (std::vector<int>{'a', 9, 0x82, 0xDB, 0xAB, '?', '?'}));
}

TEST(KeyQueue, HoldsAtMostItsCapacityAndTakesKeysAgainOnceRead) {
  KeyQueue q;
  for (std::size_t i = 0; i < KeyQueue::kCapacity; ++i) q.push_key('a');
  // The queue is full here, so both pushes are lost: size stays at kCapacity, and after one pop
  // 'd' lands last with an 'a' before it.
  q.push_key('b');
  q.push_char(U'c');
  EXPECT_EQ(q.size(), KeyQueue::kCapacity);
  q.pop();
  q.push_key('d');
  std::vector<int> keys = drain(q);
  ASSERT_EQ(keys.size(), KeyQueue::kCapacity);
  EXPECT_EQ(keys.back(), 'd');
  EXPECT_EQ(keys[keys.size() - 2], 'a');
}

}  // namespace
}  // namespace mathsol::web
