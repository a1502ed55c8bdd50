#pragma once
// The owner of a list's nodes while its exercise runs.

#include "lists/node_heap.h"

namespace mathsol {

/// Holds a singly linked chain of NodeHeap nodes, from its head along Link, and
/// gives every node back when it goes: one by one in a loop, so that a chain of
/// any length is freed in constant stack, also when a stop unwinds through the
/// exercise that built it.
template <class T, T* T::*Link>
class Chain {
 public:
  explicit Chain(NodeHeap<T>& heap) : heap_(heap) {}
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;
  ~Chain() {
    while (head_ != nullptr) {
      T* rest = head_->*Link;
      heap_.release(head_);
      head_ = rest;
    }
  }

  /// The first node, or null while the chain is empty.
  T* head() const { return head_; }
  /// Makes node the head. The chain held so far must hang from it (or be it), so
  /// that the chain still reaches every node it owns.
  void set_head(T* node) { head_ = node; }

 private:
  NodeHeap<T>& heap_;
  T* head_ = nullptr;
};

}  // namespace mathsol
