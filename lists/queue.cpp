#include "lists/queue.h"

#include "lists/chain.h"
#include "lists/continue_question.h"

namespace mathsol {

HeldNode<nod> crea(Pc& pc, NodeHeap& heap) {
  auto fresh = heap.allocate<nod>();
  if (!fresh) return fresh;
  pc.con.printf("Enter an integer data\n");
  // Input that holds no number (or has ended) stores 0.
  fresh->inf = 0;
  pc.con.scan_int(fresh->inf);
  fresh->Next = nullptr;
  return fresh;
}

bool Ejoin(Pc& pc, NodeHeap& heap, nod* P) {
  // The element is asked for and read before the walk.
  auto fresh = crea(pc, heap);
  if (!fresh) return false;
  nod* last = P;
  while (last->Next != nullptr) last = last->Next;
  last->Next = fresh.release();
  return true;
}

void disp(Pc& pc, const nod* P) {
  pc.con.printf("linked list is as follows\n");
  for (; P != nullptr; P = P->Next) pc.con.printf(" %d->", {P->inf});
}

void queue(Pc& pc, NodeHeap& heap) {
  // No clear screen and no title: the first prompt follows the menu and its choice.
  Chain<nod, &nod::Next> st(heap);
  do {
    if (st.head() == nullptr) {
      nod* first = crea(pc, heap).release();
      if (first == nullptr) break;  // out of memory: the input ends, what is stored is listed
      st.set_head(first);
    } else if (!Ejoin(pc, heap, st.head())) {
      break;
    }
  } while (ask_to_continue(pc.con, "Do u continune?\n"));
  pc.con.clrscr();
  disp(pc, st.head());
}

void queue(Pc& pc) {
  NodeHeap heap;
  queue(pc, heap);
}

}  // namespace mathsol
