#include "platform/system/loading/large_blocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MC_PLAIN_LARGE_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MC_PLAIN_LARGE_BLOCKS 1
#endif
#endif

#ifdef MC_PLAIN_LARGE_BLOCKS
// Under AddressSanitizer every block comes from operator new, so reads and
// writes past a decoder's buffer are still caught.
void* KitAllocateLarge(size_t bytes) { return ::operator new(bytes); }
void KitFreeLarge(void* block, size_t) noexcept { ::operator delete(block); }
#else
namespace {

constexpr size_t kPage = 4096;
constexpr size_t kHugePage = size_t(2) << 20;
// Blocks below this come from operator new: small ones share pages anyway.
constexpr size_t kSmallest = size_t(64) << 10;
// Blocks above this get a mapping of their own, others share a region.
constexpr size_t kLargestShared = size_t(4) << 20;
// Regions are aligned to their size, so a block finds its region's header.
constexpr size_t kRegionBytes = size_t(32) << 20;

constexpr size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

// At the start of every shared region, in its first page.
struct Region {
  size_t used;  // bytes handed out from the start, header page included
  size_t live;  // blocks not yet freed
};

// `bytes` (a multiple of the page) aligned to `alignment` (a multiple of the
// page, at least 2 MiB), advised for huge pages; nullptr when none is left.
void* MapAligned(size_t bytes, size_t alignment) {
  const size_t reserve = bytes + alignment;
  void* raw = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = RoundUp(start, alignment);
  if (aligned > start) munmap(raw, aligned - start);
  const uintptr_t end = aligned + bytes;
  if (start + reserve > end) munmap(reinterpret_cast<void*>(end), start + reserve - end);
  // Only advice: without huge pages the block works all the same.
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

struct Pool {
  std::mutex mutex;
  Region* current = nullptr;  // the region new shared blocks come from
};

Pool& ThePool() {
  // Never destroyed: pictures and sounds the game state holds are freed
  // during static destruction.
  static Pool* pool = new Pool();
  return *pool;
}

Region* RegionOf(void* block) {
  return reinterpret_cast<Region*>(reinterpret_cast<uintptr_t>(block) & ~uintptr_t(kRegionBytes - 1));
}

void* AllocateShared(size_t bytes) {
  const size_t size = RoundUp(bytes, kPage);
  Pool& pool = ThePool();
  std::lock_guard<std::mutex> hold(pool.mutex);
  if (pool.current == nullptr || kRegionBytes - pool.current->used < size) {
    Region* old = pool.current;
    void* fresh = MapAligned(kRegionBytes, kRegionBytes);
    if (fresh == nullptr) throw std::bad_alloc();
    pool.current = static_cast<Region*>(fresh);
    pool.current->used = kPage;
    pool.current->live = 0;
    // A region no block uses any more goes once it is no longer current.
    if (old != nullptr && old->live == 0) munmap(old, kRegionBytes);
  }
  Region* region = pool.current;
  void* block = reinterpret_cast<char*>(region) + region->used;
  region->used += size;
  ++region->live;
  return block;
}

void FreeShared(void* block, size_t bytes) {
  const size_t size = RoundUp(bytes, kPage);
  Region* region = RegionOf(block);
  Pool& pool = ThePool();
  std::lock_guard<std::mutex> hold(pool.mutex);
  if (--region->live == 0) {
    if (region != pool.current) {
      munmap(region, kRegionBytes);
      return;
    }
    // The current region starts over.
    madvise(reinterpret_cast<char*>(region) + kPage, region->used - kPage, MADV_DONTNEED);
    region->used = kPage;
    return;
  }
  madvise(block, size, MADV_DONTNEED);
}

}  // namespace

void* KitAllocateLarge(size_t bytes) {
  if (bytes < kSmallest) return ::operator new(bytes);
  if (bytes <= kLargestShared) return AllocateShared(bytes);
  void* block = MapAligned(RoundUp(bytes, kPage), kHugePage);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void KitFreeLarge(void* block, size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes < kSmallest) {
    ::operator delete(block);
  } else if (bytes <= kLargestShared) {
    FreeShared(block, bytes);
  } else {
    munmap(block, RoundUp(bytes, kPage));
  }
}
#endif
