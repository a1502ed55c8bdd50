#pragma once
// The queue exercise: integers in a singly linked list, each new one at the tail,
// listed in the order of entry (FIFO).

#include "console/numbers.h"
#include "lists/node_heap.h"
#include "pc/pc.h"

namespace mathsol {

/// An element of the queue list.
struct nod {
  Integer inf;  ///< the value typed for this element
  nod* Next;    ///< the element entered just after this one, or null
};

/// The queue exercise on the program's heap: reads elements until the answer to
/// the continue question is not Y or y, then lists them on a cleared screen.
void queue(Pc& pc);
/// The queue exercise with its nodes from heap. When no further node can be
/// allocated the input ends there and what was stored is listed. Every node is
/// given back when the exercise ends, also when a stop ends it.
void queue(Pc& pc, NodeHeap<nod>& heap);

/// A new node with the integer read for it and Next null; null, with nothing
/// printed or read, when no node can be allocated.
HeldNode<nod> crea(Pc& pc, NodeHeap<nod>& heap);
/// A new node from crea linked after last, the chain's last node (not null);
/// returns the new node, the chain's new last one. Null, the chain as it was,
/// when no node can be allocated.
nod* Ejoin(Pc& pc, NodeHeap<nod>& heap, nod* last);
/// Lists the chain from P along Next: " %d->" for every node.
void disp(Pc& pc, const nod* P);

}  // namespace mathsol
