#pragma once
// Where the nodes of the stack and queue lists come from: one heap allocation per
// element. An allocation may fail (null comes back instead of a node); a heap can
// also be given room for a few nodes only, to show what running out does.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace mathsol {

class NodeHeap;

/// Gives a node back to the heap it came from.
template <class T>
struct GiveBack {
  NodeHeap* heap;
  void operator()(T* node) const noexcept;
};

/// A node of a NodeHeap that no chain holds yet; given back when it goes.
template <class T>
using HeldNode = std::unique_ptr<T, GiveBack<T>>;

class NodeHeap {
 public:
  /// A heap with room for as many nodes as memory holds.
  NodeHeap() = default;
  /// A heap with room for at most `room` nodes at a time.
  explicit NodeHeap(std::size_t room) : room_(room) {}
  NodeHeap(const NodeHeap&) = delete;
  NodeHeap& operator=(const NodeHeap&) = delete;

  /// A new node with every field zero (its link null); null when there is no room.
  template <class T>
  HeldNode<T> allocate() noexcept {
    T* node = live_ < room_ ? new (std::nothrow) T{} : nullptr;
    if (node != nullptr) ++live_;
    return HeldNode<T>(node, GiveBack<T>{this});
  }

  /// Gives back a node that allocate handed out (null is ignored).
  template <class T>
  void release(T* node) noexcept {
    if (node == nullptr) return;
    delete node;
    --live_;
  }

  /// How many nodes are handed out and not given back.
  std::size_t live() const { return live_; }

 private:
  std::size_t room_ = SIZE_MAX;
  std::size_t live_ = 0;
};

template <class T>
void GiveBack<T>::operator()(T* node) const noexcept {
  heap->release(node);
}

}  // namespace mathsol
