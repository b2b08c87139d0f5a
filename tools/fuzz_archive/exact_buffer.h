// A buffer of exactly n bytes for one run of a fuzz target, carved out of
// storage kept for the whole process: under AddressSanitizer everything
// before its first byte and after its last one is poisoned, so a read or a
// write outside it is reported as it would be on a heap block of n bytes,
// without a big allocation (and its mapping and page faults) on every run.
// Its bytes are set to one fixed value when it is taken, so every run starts
// from the same contents.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

class ExactBuffer {
 public:
  ExactBuffer() = default;
  ExactBuffer(const ExactBuffer&) = delete;
  ExactBuffer& operator=(const ExactBuffer&) = delete;
  ~ExactBuffer() {
    if (storage_) ASAN_UNPOISON_MEMORY_REGION(storage_.get(), kGuard + capacity_ + kGuard);
  }

  // The buffer of n bytes (the previous one taken is gone), each set to the
  // fill byte; a valid pointer also for n == 0.
  uint8_t* Take(size_t n) {
    if (n > capacity_ || !storage_) Grow(n);
    uint8_t* const start = storage_.get() + kGuard;
    ASAN_POISON_MEMORY_REGION(start, capacity_ + kGuard);
    ASAN_UNPOISON_MEMORY_REGION(start, n);
    if (n) std::memset(start, kFill, n);
    return start;
  }

 private:
  // Poisoned on both sides; a multiple of the shadow granule, so the start
  // is aligned as a heap block's is.
  static constexpr size_t kGuard = 64;
  static constexpr uint8_t kFill = 0xbe;

  void Grow(size_t n) {
    if (storage_) ASAN_UNPOISON_MEMORY_REGION(storage_.get(), kGuard + capacity_ + kGuard);
    size_t capacity = capacity_ < 4096 ? 4096 : capacity_;
    while (capacity < n) capacity *= 2;
    storage_.reset(new uint8_t[kGuard + capacity + kGuard]);
    capacity_ = capacity;
    ASAN_POISON_MEMORY_REGION(storage_.get(), kGuard + capacity_ + kGuard);
  }

  std::unique_ptr<uint8_t[]> storage_;
  size_t capacity_ = 0;
};
