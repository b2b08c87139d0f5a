// Memory blocks of the archive layer, counted so tests can prove that every
// block handed out was given back.
#include <atomic>
#include <cstdlib>

#include "platform/kit_files.h"

namespace {
std::atomic<long>& OutstandingBlocks() {
  // Constant-initialised and trivially destroyed, so blocks freed during
  // exit still count.
  static std::atomic<long> count{0};
  return count;
}
}  // namespace

void* KitAlloc(size_t size) {
  // A zero-size request still gets a block of its own, as the callers free
  // whatever they were given.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr) OutstandingBlocks().fetch_add(1, std::memory_order_relaxed);
  return block;
}

void KitFree(void* block) {
  if (block == nullptr) return;
  std::free(block);
  OutstandingBlocks().fetch_sub(1, std::memory_order_relaxed);
}

long KitOutstandingAllocations() { return OutstandingBlocks().load(std::memory_order_relaxed); }
