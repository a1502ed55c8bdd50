// The heap of the list nodes: nodes given back are handed out again, zeroed, and
// the room and the count of live nodes hold whichever road a node takes.

#include "lists/node_heap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <vector>

#include "lists/stack.h"
#include "sanitized.h"

namespace mathsol {
namespace {

/// Takes n nodes from heap; each must come.
std::vector<HeldNode<node>> take(NodeHeap<node>& heap, std::size_t n) {
  std::vector<HeldNode<node>> nodes;
  for (std::size_t i = 0; i < n; ++i) {
    nodes.push_back(heap.allocate());
    if (!nodes.back()) ADD_FAILURE() << "no node " << i << " of " << n;
  }
  return nodes;
}

// Counts around the block inside the heap (16 nodes) and the page-sized blocks
// after it (255 nodes of this size each).
constexpr std::size_t kCounts[] = {1, 16, 17, 271, 272, 700};

// Every node a heap hands out at once is a place of its own: what is written
// into one is still there when all the others have been written.
TEST(NodeHeap, NodesHandedOutTogetherDoNotOverlap) {
  for (std::size_t n : kCounts) {
    SCOPED_TRACE(n);
    NodeHeap<node> heap;
    auto nodes = take(heap, n);
    for (std::size_t i = 0; i < n; ++i) *nodes[i] = {static_cast<Integer>(i + 1), nodes[i].get()};
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(nodes[i]->info, static_cast<Integer>(i + 1));
      EXPECT_EQ(nodes[i]->next, nodes[i].get());
    }
    EXPECT_EQ(heap.live(), n);
  }
}

// Nodes given back are the ones handed out next, every field zero again, and
// no more are made while given-back ones are there.
TEST(NodeHeap, NodesGivenBackComeAgainZeroed) {
  for (std::size_t n : kCounts) {
    SCOPED_TRACE(n);
    NodeHeap<node> heap;
    std::set<node*> first;
    for (auto& held : take(heap, n)) {
      *held = {-1, held.get()};
      first.insert(held.get());
    }
    EXPECT_EQ(heap.live(), 0u);
    auto again = take(heap, n);
    EXPECT_EQ(heap.live(), n);
    for (auto& held : again) {
      EXPECT_EQ(first.count(held.get()), 1u);
      EXPECT_EQ(held->info, 0);
      EXPECT_EQ(held->next, nullptr);
    }
    // The heap never hands out a node twice at once.
    std::set<node*> distinct;
    for (auto& held : again) distinct.insert(held.get());
    EXPECT_EQ(distinct.size(), n);
  }
}

// A node given back by release, as a chain gives its nodes back, is taken again
// before a new one, whether it lies in the first block or a later one.
TEST(NodeHeap, ReleasedNodeIsTheNextOneHandedOut) {
  NodeHeap<node> heap;
  std::vector<node*> chain;
  for (int i = 0; i < 300; ++i) chain.push_back(heap.allocate().release());
  for (std::size_t at : {0u, 15u, 16u, 299u}) {
    SCOPED_TRACE(at);
    node* given_back = chain[at];
    given_back->info = 9;
    heap.release(given_back);
    EXPECT_EQ(heap.live(), 299u);
    chain[at] = heap.allocate().release();
    EXPECT_EQ(chain[at], given_back);
    EXPECT_EQ(chain[at]->info, 0);
    EXPECT_EQ(heap.live(), 300u);
  }
  std::set<node*> distinct(chain.begin(), chain.end());
  EXPECT_EQ(distinct.size(), 300u);
  heap.release(nullptr);
  EXPECT_EQ(heap.live(), 300u);
  for (node* p : chain) heap.release(p);
  EXPECT_EQ(heap.live(), 0u);
}

// The room counts the nodes live at once, however they were handed out: a full
// heap refuses, gives a node again once one is back, and then refuses again.
TEST(NodeHeap, RoomHoldsWithNodesGivenBack) {
  for (std::size_t room : {0u, 1u, 3u, 16u, 17u, 300u}) {
    SCOPED_TRACE(room);
    NodeHeap<node> heap(room);
    for (int round = 0; round < 3; ++round) {
      auto nodes = take(heap, room);
      EXPECT_FALSE(heap.allocate());
      EXPECT_EQ(heap.live(), room);
      if (room == 0) continue;
      nodes.pop_back();
      EXPECT_EQ(heap.live(), room - 1);
      auto last = heap.allocate();
      EXPECT_TRUE(last);
      EXPECT_FALSE(heap.allocate());
      EXPECT_EQ(heap.live(), room);
    }
    EXPECT_EQ(heap.live(), 0u);
  }
}

// A node given back is out of bounds until it is handed out again, wherever it
// lies (the block inside the heap, or one taken from the C++ heap): the sanitizer
// stops a program that uses it.
TEST(NodeHeapDeathTest, ANodeUsedAfterItsReleaseIsCaughtWhenSanitized) {
  if (!testing::kSanitized) GTEST_SKIP() << "only the sanitized builds catch it";
  for (std::size_t n : {std::size_t{1}, std::size_t{40}}) {
    SCOPED_TRACE(n);
    EXPECT_DEATH(
        {
          NodeHeap<node> heap;
          auto nodes = take(heap, n);
          node* last = nodes.back().get();
          nodes.back().reset();
          last->info = 1;
        },
        "use-after-poison");
  }
}

}  // namespace
}  // namespace mathsol
