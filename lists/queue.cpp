#include "lists/queue.h"

#include "lists/chain.h"
#include "lists/continue_question.h"
#include "pc/number_input.h"

namespace mathsol {

HeldNode<nod> crea(Pc& pc, NodeHeap<nod>& heap) {
  auto fresh = heap.allocate();
  if (!fresh) return fresh;
  pc.con.printf("Enter an integer data\n");
  fresh->inf = read_int_or_zero(pc.con);
  fresh->Next = nullptr;
  return fresh;
}

nod* Ejoin(Pc& pc, NodeHeap<nod>& heap, nod* last) {
  auto fresh = crea(pc, heap);
  if (!fresh) return nullptr;
  last->Next = fresh.release();
  return last->Next;
}

void disp(Pc& pc, const nod* P) {
  pc.con.printf("linked list is as follows\n");
  for (; P != nullptr; P = P->Next) pc.con.printf(" %d->", {P->inf});
}

void queue(Pc& pc, NodeHeap<nod>& heap) {
  // No clear screen and no title: the first prompt follows the menu and its choice.
  // The tail is kept, so that each append takes the same time however long the queue is.
  Chain<nod, &nod::Next> st(heap);
  nod* tail = nullptr;
  do {
    nod* added = tail == nullptr ? crea(pc, heap).release() : Ejoin(pc, heap, tail);
    if (added == nullptr) break;  // out of memory: the input ends, what is stored is listed
    if (tail == nullptr) st.set_head(added);
    tail = added;
  } while (ask_to_continue(pc.con, "Do u continune?\n"));
  pc.con.clrscr();
  disp(pc, st.head());
}

void queue(Pc& pc) {
  NodeHeap<nod> heap;
  queue(pc, heap);
}

}  // namespace mathsol
