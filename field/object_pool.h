// Storage for the objects of one type: slots in chunks of a fixed count,
// handed out and taken back through a free list, so that objects made and
// ended in a steady stream reuse the same memory. A chunk, once made, stays
// until the pool ends (the scene's high-water mark).
//
// A slot given back is handed out again last (the free list is first in,
// first out): a new object does not take the address an object that just
// ended had, so code that tells objects apart by address over a few frames
// still does, and a stale pointer is caught longer before it aliases.
//
// Nothing here throws: a chunk is allocated with the non-throwing new, and
// Take says null when it cannot grow. Under AddressSanitizer a free slot is
// poisoned, so a read of an ended object is caught as it would be on the
// heap.
#pragma once
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MC_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MC_POOL_ASAN 1
#endif
#endif
#ifdef MC_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

template <class T>
class ObjectPool {
 public:
  static constexpr std::size_t kSlotsPerChunk = 64;

  ObjectPool() = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool() {
    while (chunks_ != nullptr) {
      Chunk* next = chunks_->next;
      Unpoison(chunks_->slots, sizeof chunks_->slots);
      delete chunks_;
      chunks_ = next;
    }
  }

  // Memory for one T, or null when the pool is full and cannot grow.
  void* Take() noexcept {
    // The newest chunk's untouched slots come before every slot given back
    // since it was made (a chunk is only made when none was free), so this
    // is the first-in, first-out order without threading a new chunk's
    // slots onto the free list one by one.
    if (fresh_ != freshEnd_) {
      Slot* slot = fresh_++;
      Unpoison(slot, sizeof(Slot));
      ++used_;
      return slot->bytes;
    }
    if (free_ == nullptr) return Grow() ? Take() : nullptr;
    Slot* slot = free_;
    Unpoison(slot, sizeof(Slot));
    free_ = slot->next;
    if (free_ == nullptr) lastFree_ = nullptr;
    ++used_;
    return slot->bytes;
  }

  // Gives back memory Take handed out, its object already destroyed.
  void Give(void* memory) noexcept {
    Slot* slot = static_cast<Slot*>(memory);
    slot->next = nullptr;
    if (lastFree_ != nullptr) {
      Unpoison(lastFree_, sizeof(Slot));
      lastFree_->next = slot;
      Poison(lastFree_, sizeof(Slot));
    } else {
      free_ = slot;
    }
    lastFree_ = slot;
    --used_;
    Poison(slot, sizeof(Slot));
  }

  // Slots handed out and not given back, and slots in all.
  std::size_t used() const { return used_; }
  std::size_t capacity() const { return capacity_; }

 private:
  union Slot {
    Slot* next;
    alignas(T) unsigned char bytes[sizeof(T)];
  };
  struct Chunk {
    Chunk* next;
    Slot slots[kSlotsPerChunk];
  };

  bool Grow() noexcept {
    Chunk* chunk = new (std::nothrow) Chunk;
    if (chunk == nullptr) return false;
    chunk->next = chunks_;
    chunks_ = chunk;
    // Only grown when no slot is free; handed out in address order.
    fresh_ = &chunk->slots[0];
    freshEnd_ = &chunk->slots[kSlotsPerChunk];
    capacity_ += kSlotsPerChunk;
    Poison(chunk->slots, sizeof chunk->slots);
    return true;
  }

  static void Poison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t size) {
#ifdef MC_POOL_ASAN
    ASAN_POISON_MEMORY_REGION(at, size);
#endif
  }
  static void Unpoison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t size) {
#ifdef MC_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(at, size);
#endif
  }

  Chunk* chunks_ = nullptr;
  Slot* fresh_ = nullptr;     // the newest chunk's slots not handed out yet
  Slot* freshEnd_ = nullptr;
  Slot* free_ = nullptr;      // handed out next once the fresh ones are gone
  Slot* lastFree_ = nullptr;  // given back last
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
};
