#pragma once
// Where the nodes of the stack and queue lists come from. A list lives for one
// run of its exercise and its nodes all go at its end, so a call of the C++ heap
// for every element is wasted work: the nodes are cut from blocks instead, the
// first few from a block inside the NodeHeap itself (most lists are short), the
// rest from page-sized blocks taken from the C++ heap as they are needed. A node
// given back goes onto a free list and is handed out again before the blocks give
// new ones; the blocks go back to the C++ heap when the NodeHeap goes. Memory is
// thus what the most nodes live at once took, plus less than a block.
//
// Taking a block may fail (null comes back instead of a node); a heap can also be
// given room for a few nodes only, to show what running out does.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

// Under the address sanitizer a node given back is marked unusable until it is
// handed out again, so that a use after its release is caught as it was when
// every node was an allocation of its own.
#if defined(__SANITIZE_ADDRESS__)
#define MATHSOL_NODE_HEAP_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MATHSOL_NODE_HEAP_CHECKED 1
#endif
#endif
#if defined(MATHSOL_NODE_HEAP_CHECKED)
#include <sanitizer/asan_interface.h>
#endif

namespace mathsol {

template <class T>
class NodeHeap;

/// Gives a node back to the heap it came from.
template <class T>
struct GiveBack {
  NodeHeap<T>* heap;
  void operator()(T* node) const noexcept { heap->release(node); }
};

/// A node of a NodeHeap that no chain holds yet; given back when it goes.
template <class T>
using HeldNode = std::unique_ptr<T, GiveBack<T>>;

template <class T>
class NodeHeap {
  // A slot holds a node while it is handed out and the free list's link while
  // it is not; a node type with work to do at its start or end has no place here.
  static_assert(std::is_trivially_default_constructible_v<T> &&
                std::is_trivially_destructible_v<T>);

 public:
  /// A heap with room for as many nodes as memory holds.
  NodeHeap() = default;
  /// A heap with room for at most `room` nodes at a time.
  explicit NodeHeap(std::size_t room) : room_(room) {}
  NodeHeap(const NodeHeap&) = delete;
  NodeHeap& operator=(const NodeHeap&) = delete;
  ~NodeHeap() {
    // The slots on the free list are usable memory again (those inside this
    // object lie on the stack, where the next frames will need them).
    for (Slot* slot = free_; slot != nullptr; slot = slot->next_free) mark_usable(slot);
    while (blocks_ != nullptr) {
      Block* older = blocks_->older;
      delete blocks_;
      blocks_ = older;
    }
  }

  /// A node with every field zero (its link null), a new one or one given back;
  /// null when there is no room.
  HeldNode<T> allocate() noexcept {
    Slot* slot = live_ < room_ ? take_slot() : nullptr;
    if (slot == nullptr) return HeldNode<T>(nullptr, GiveBack<T>{this});
    ++live_;
    return HeldNode<T>(new (&slot->node) T{}, GiveBack<T>{this});
  }

  /// Gives back a node that allocate handed out (null is ignored).
  void release(T* node) noexcept {
    if (node == nullptr) return;
    // A union's members start at its own address, so the node's is its slot's.
    Slot* slot = reinterpret_cast<Slot*>(node);
    slot->next_free = free_;
    free_ = slot;
    mark_unusable(slot);
    --live_;
  }

  /// How many nodes are handed out and not given back.
  std::size_t live() const { return live_; }

 private:
  union Slot {
    T node;
    Slot* next_free;
  };
  /// Short lists, the usual ones, never call the C++ heap.
  static constexpr std::size_t kInlineSlots = 16;
  /// As many slots as make a block of one page with the C++ heap's own header.
  static constexpr std::size_t kBlockSlots = (4096 - 2 * sizeof(void*)) / sizeof(Slot);
  struct Block {
    Block* older;
    Slot slots[kBlockSlots];
  };

  /// A slot given back if there is one, else the next unused one; null when a
  /// new block is needed and the C++ heap has none.
  Slot* take_slot() noexcept {
    if (free_ != nullptr) {
      Slot* slot = free_;
      mark_usable(slot);
      free_ = slot->next_free;
      return slot;
    }
    if (unused_ == unused_end_ && !add_block()) return nullptr;
    return unused_++;
  }

  static void mark_unusable([[maybe_unused]] Slot* slot) {
#if defined(MATHSOL_NODE_HEAP_CHECKED)
    ASAN_POISON_MEMORY_REGION(slot, sizeof(Slot));
#endif
  }
  static void mark_usable([[maybe_unused]] Slot* slot) {
#if defined(MATHSOL_NODE_HEAP_CHECKED)
    ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(Slot));
#endif
  }

  bool add_block() noexcept {
    Block* block = new (std::nothrow) Block;
    if (block == nullptr) return false;
    block->older = blocks_;
    blocks_ = block;
    unused_ = block->slots;
    unused_end_ = block->slots + kBlockSlots;
    return true;
  }

  std::size_t room_ = SIZE_MAX;
  std::size_t live_ = 0;
  Slot* free_ = nullptr;
  Slot inline_slots_[kInlineSlots];
  Slot* unused_ = inline_slots_;
  Slot* unused_end_ = inline_slots_ + kInlineSlots;
  Block* blocks_ = nullptr;  ///< the newest block taken from the C++ heap, or null
};

}  // namespace mathsol
