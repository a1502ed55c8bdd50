#pragma once
// The stack exercise: integers in a singly linked list, each new one at the front,
// listed from the last entered to the first (LIFO).

#include "console/numbers.h"
#include "lists/node_heap.h"
#include "pc/pc.h"

namespace mathsol {

/// An element of the stack list.
struct node {
  Integer info;  ///< the value typed for this element
  node* next;    ///< the element entered just before this one, or null
};

/// The stack exercise on the program's heap: reads elements until the answer to
/// the continue question is not Y or y, then lists them on a cleared screen.
void stack(Pc& pc);
/// The stack exercise with its nodes from heap. When no further node can be
/// allocated the input ends there and what was stored is listed. Every node is
/// given back when the exercise ends, also when a stop ends it.
void stack(Pc& pc, NodeHeap<node>& heap);

/// A new node with the integer read for it and next null; null, with nothing
/// printed or read, when no node can be allocated.
HeldNode<node> creat(Pc& pc, NodeHeap<node>& heap);
/// A new node from creat in front of p: returns it, the new top, or null (p
/// stays the top) when no node can be allocated.
node* bjoin(Pc& pc, NodeHeap<node>& heap, node* p);
/// Lists the chain from p along next: " %d-> " for every node.
void display(Pc& pc, const node* p);

}  // namespace mathsol
