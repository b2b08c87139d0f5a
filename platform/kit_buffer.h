// KitBuffer<T>: a std::vector whose resize() leaves the new elements
// uninitialised instead of zero-filling them. For buffers a decoder fills
// completely right after sizing them (pictures, sound samples): the zeroes
// would only be overwritten, and writing them touches every fresh page
// twice. Everything else about it is an ordinary vector; value-initialising
// calls (assign(n, 0), resize(n, 0)) still write their value. Its memory
// comes from KitAllocateLarge (platform/system/loading/large_blocks.h).
#pragma once
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/loading/large_blocks.h"

template <class T>
class KitDefaultInitAllocator : public std::allocator<T> {
 public:
  template <class U>
  struct rebind {
    using other = KitDefaultInitAllocator<U>;
  };
  KitDefaultInitAllocator() noexcept = default;
  template <class U>
  KitDefaultInitAllocator(const KitDefaultInitAllocator<U>&) noexcept {}

  T* allocate(size_t n) {
    if (n > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(KitAllocateLarge(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) noexcept { KitFreeLarge(p, n * sizeof(T)); }

  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    std::construct_at(p, std::forward<Args>(args)...);
  }
};

template <class T>
using KitBuffer = std::vector<T, KitDefaultInitAllocator<T>>;
