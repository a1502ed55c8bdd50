// The stack and queue exercises, run in-process on scripted keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "lists/queue.h"
#include "lists/stack.h"
#include "support.h"

namespace mathsol {
namespace {

constexpr const char* kStackTitle =
    "\f\t\t**********************STACK(LIFO)********************\n\n";
constexpr const char* kPrompt = "Enter an integer data\n";
constexpr const char* kStackQuestion = "Do u want to continue?\n";
constexpr const char* kQueueQuestion = "Do u continune?\n";
/// More reads than any short run needs.
constexpr std::uint64_t kReadLimit = 1000;

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

/// The last screen of a run: what follows its last clrscr.
std::string last_screen(const std::string& out) { return out.substr(out.rfind('\f') + 1); }

// The exercises on the program's own heap.
void run_stack(Pc& pc) { stack(pc); }
void run_queue(Pc& pc) { queue(pc); }

std::string stack_listing(std::vector<int> entered) {
  std::string text = "The linked list is as follows->\n";
  std::reverse(entered.begin(), entered.end());
  for (int v : entered) text += " " + std::to_string(v) + "-> ";
  return text;
}

std::string queue_listing(const std::vector<int>& entered) {
  std::string text = "linked list is as follows\n";
  for (int v : entered) text += " " + std::to_string(v) + "->";
  return text;
}

TEST(Stack, TwoElementsExactly) {
  testing::Machine m("4\ny\n-7\nn\n");
  EXPECT_FALSE(m.run(run_stack));
  EXPECT_EQ(m.out(), std::string(kStackTitle) + kPrompt + kStackQuestion + kPrompt +
                         kStackQuestion + "\fThe linked list is as follows->\n -7->  4-> ");
  EXPECT_EQ(m.err(), "");
}

TEST(Queue, TwoElementsExactly) {
  // No clear screen and no title before the first prompt.
  testing::Machine m("4\ny\n-7\nn\n");
  EXPECT_FALSE(m.run(run_queue));
  EXPECT_EQ(m.out(), std::string(kPrompt) + kQueueQuestion + kPrompt + kQueueQuestion +
                         "\flinked list is as follows\n 4-> -7->");
  EXPECT_EQ(m.err(), "");
}

// The same keys for both exercises: the stack lists the elements newest first,
// the queue in the order of entry.
TEST(StackAndQueue, ElementsAndAnswers) {
  struct Case {
    const char* what;
    std::string keys;
    std::vector<int> entered;  ///< in the order of entry
    std::string left;          ///< the pending input afterwards
  } cases[] = {
      {"one element, then n", "5\nn\n", {5}, "\n"},
      {"1, 2, 3 with y, y, n", "1\ny\n2\ny\n3\nn\n", {1, 2, 3}, "\n"},
      {"Y continues as y does", "1\nY\n2\nn\n", {1, 2}, "\n"},
      {"N ends", "1\nN\n2\n", {1}, "\n"},
      {"a blank ends", "1\n \n2\n", {1}, "\n"},
      {"a bare Enter ends", "1\n\n2\n", {1}, ""},
      {"only the first character is the answer", "1\nno\n", {1}, "o\n"},
      {"y5 continues with 5 at once", "1\ny5\nn\n", {1, 5}, "\n"},
      {"the rest of a y5 line is discarded at the next question", "1\ny5y\nn\n", {1, 5}, "\n"},
      {"what follows an element is discarded before the answer", "1y\nn\n", {1}, "\n"},
      {"several numbers on a line: the first is the element", "1 2 3\ny\n4\nn\n", {1, 4}, "\n"},
      {"negative elements", "-5\ny-32768\ny-1\nn\n", {-5, -32768, -1}, "\n"},
      {"elements wrap to 16 bits", "70000\ny-40000\nn\n", {4464, 25536}, "\n"},
      {"an element that holds no number stores 0", "abc\ny\n7\nn\n", {0, 7}, "\n"},
      {"input ends at the first element", "", {0}, ""},
      {"input ends at the continue question", "1\n", {1}, ""},
      {"input ends after y: the element stores 0", "1\ny\n", {1, 0}, ""},
      {"input ends inside a y5 line", "1\ny5", {1, 5}, ""},
      {"Ctrl-Z after an element", "1\ny2\x1a\nyyy\n", {1, 2}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every input ends the exercise: a run that keeps reading fails, not hangs.
    testing::Machine s(c.keys);
    s.con().set_read_limit(kReadLimit);
    EXPECT_FALSE(s.run(run_stack));
    EXPECT_EQ(last_screen(s.out()), stack_listing(c.entered));
    EXPECT_EQ(count(s.out(), kPrompt), c.entered.size());
    EXPECT_EQ(count(s.out(), kStackQuestion), c.entered.size());
    EXPECT_EQ(s.con().input().pending(), c.left);

    testing::Machine q(c.keys);
    q.con().set_read_limit(kReadLimit);
    EXPECT_FALSE(q.run(run_queue));
    EXPECT_EQ(last_screen(q.out()), queue_listing(c.entered));
    EXPECT_EQ(count(q.out(), kPrompt), c.entered.size());
    EXPECT_EQ(count(q.out(), kQueueQuestion), c.entered.size());
    EXPECT_EQ(q.con().input().pending(), c.left);
  }
}

// A heap with room for a few nodes: when it is full the input ends without a
// prompt for the element that has no node, and what was stored is listed.
TEST(StackAndQueue, NoRoomForANodeEndsTheInput) {
  const std::string keys = "1\ny2\ny3\ny4\nn\n";
  for (size_t room : {0u, 1u, 3u}) {
    SCOPED_TRACE(room);
    std::vector<int> stored = {1, 2, 3};
    stored.resize(room);

    testing::Machine s(keys);
    NodeHeap<node> stack_heap(room);
    EXPECT_FALSE(s.run([&](Pc& pc) { stack(pc, stack_heap); }));
    EXPECT_EQ(last_screen(s.out()), stack_listing(stored));
    EXPECT_EQ(count(s.out(), kPrompt), room);
    EXPECT_EQ(stack_heap.live(), 0u);

    testing::Machine q(keys);
    NodeHeap<nod> queue_heap(room);
    EXPECT_FALSE(q.run([&](Pc& pc) { queue(pc, queue_heap); }));
    EXPECT_EQ(last_screen(q.out()), queue_listing(stored));
    EXPECT_EQ(count(q.out(), kPrompt), room);
    EXPECT_EQ(queue_heap.live(), 0u);
  }
}

// Whatever ends an exercise early, its nodes are given back as the exception
// passes through it; here a read limit stops the run in the middle of a list.
TEST(StackAndQueue, NodesAreGivenBackWhenARunIsCutShort) {
  const std::string keys = "1\ny2\ny3\ny4\nn\n";
  for (std::uint64_t limit : {1u, 4u, 6u}) {
    SCOPED_TRACE(limit);
    NodeHeap<node> stack_heap;
    NodeHeap<nod> queue_heap;
    testing::Machine s(keys), q(keys);
    s.con().set_read_limit(limit);
    q.con().set_read_limit(limit);
    EXPECT_THROW(s.run([&](Pc& pc) { stack(pc, stack_heap); }), ReadLimitExceeded);
    EXPECT_THROW(q.run([&](Pc& pc) { queue(pc, queue_heap); }), ReadLimitExceeded);
    EXPECT_EQ(stack_heap.live(), 0u);
    EXPECT_EQ(queue_heap.live(), 0u);
  }
}

/// Keys of a list of n elements, 1 to n wrapped to 16 bits: "y" and the next
/// element share a line.
std::string long_list_keys(int n) {
  std::string keys = "1\n";
  for (int i = 2; i <= n; ++i) keys += "y" + std::to_string(i) + "\n";
  return keys + "n\n";
}

// A long chain is listed and given back in a loop, not by recursion.
TEST(Stack, HundredThousandElements) {
  constexpr int kCount = 100'000;
  NodeHeap<node> heap;
  testing::Machine m(long_list_keys(kCount));
  EXPECT_FALSE(m.run([&](Pc& pc) { stack(pc, heap); }));
  std::string listing = last_screen(m.out());
  EXPECT_EQ(count(listing, "-> "), static_cast<size_t>(kCount));
  EXPECT_TRUE(listing.starts_with("The linked list is as follows->\n -31072->  -31073-> "))
      << listing.substr(0, 60);  // 100000 and 99999 wrapped to 16 bits
  EXPECT_TRUE(listing.ends_with(" 3->  2->  1-> "));
  EXPECT_EQ(heap.live(), 0u);
}

// The queue walks from its head for every element; a few thousand keep the
// test quick (bench/ measures 100,000 through the program).
TEST(Queue, ThousandsOfElementsInOrder) {
  constexpr int kCount = 3'000;
  NodeHeap<nod> heap;
  testing::Machine m(long_list_keys(kCount));
  EXPECT_FALSE(m.run([&](Pc& pc) { queue(pc, heap); }));
  std::vector<int> entered(kCount);
  for (int i = 0; i < kCount; ++i) entered[i] = i + 1;
  EXPECT_EQ(last_screen(m.out()), queue_listing(entered));
  EXPECT_EQ(heap.live(), 0u);
}

}  // namespace
}  // namespace mathsol
