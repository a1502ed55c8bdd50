/*
 * Reads integers into a chain that grows at its front, then prints it from the head, so the last
 * one typed comes out first. The Chain keeps the head between turns: creat makes the first node,
 * bjoin each later one. A null from either ends the input and leads straight to the listing.
 */
#include "lists/stack.h"

#include "lists/chain.h"
#include "lists/continue_question.h"
#include "pc/number_input.h"

namespace mathsol {

HeldNode<node> creat(Pc& pc, NodeHeap<node>& heap) {
  auto fresh = heap.allocate();
  if (!fresh) return fresh;
  pc.con.printf("Enter an integer data\n");
  fresh->info = read_int_or_zero(pc.con);
  fresh->next = nullptr;
  return fresh;
}

node* bjoin(Pc& pc, NodeHeap<node>& heap, node* p) {
  auto fresh = creat(pc, heap);
  if (!fresh) return nullptr;
  // After 1, 2 and 3 are typed the links run 3, 2, 1.
  fresh->next = p;
  return fresh.release();
}

void display(Pc& pc, const node* p) {
  pc.con.printf("The linked list is as follows->\n");
  for (; p != nullptr; p = p->next) pc.con.printf(" %d-> ", {p->info});
}

void stack(Pc& pc, NodeHeap<node>& heap) {
  Chain<node, &node::next> start(heap);
  pc.con.clrscr();
  pc.con.printf("\t\t**********************STACK(LIFO)********************\n\n");
  do {
    node* top = start.head() == nullptr ? creat(pc, heap).release() : bjoin(pc, heap, start.head());
    if (top == nullptr) break;  // out of memory: the input ends, what is stored is listed
    start.set_head(top);
  } while (ask_to_continue(pc.con, "Do u want to continue?\n"));
  pc.con.clrscr();
  display(pc, start.head());
}

void stack(Pc& pc) {
  // Declared before the chain is built in the call below, so it outlives the nodes' use.
  NodeHeap<node> heap;
  stack(pc, heap);
}

}  // namespace mathsol
