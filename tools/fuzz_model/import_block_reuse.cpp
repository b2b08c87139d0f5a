// Linked into the libFuzzer model target only. The importer library's OBJ
// reader makes a 16 MiB read block for every file, however small, and fills
// it twice; under the address sanitizer every such block is a fresh mapping
// whose four thousand page faults cost about a tenth of a second, most of
// each input's time. This replacement of the global new and delete hands a
// freed block of that size to the next request of that size, so the pages
// stay mapped. Every other allocation goes to the sanitizer's malloc and
// free, which keep their checks (bounds, use after free, leaks); what is
// lost is only the sanitizer's report of a new freed by the other kind of
// delete, and of a use of that one block after it is freed.
#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "platform/graphics/model/obj/obj_importer_lines.h"

namespace {

void* spareImportBlock = nullptr;

void* AllocateForFuzz(std::size_t size) {
  if (size == kObjImporterBlockBytes && spareImportBlock != nullptr) {
    void* block = spareImportBlock;
    spareImportBlock = nullptr;
    return block;
  }
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  void* p = AllocateForFuzz(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void ReleaseForFuzz(void* p) {
  if (p == nullptr) return;
  if (spareImportBlock == nullptr && __sanitizer_get_allocated_size(p) == kObjImporterBlockBytes) {
    spareImportBlock = p;
    return;
  }
  std::free(p);
}

void* AllocateAlignedForFuzz(std::size_t size, std::align_val_t align) {
  void* p = nullptr;
  const std::size_t alignment = static_cast<std::size_t>(align) < sizeof(void*) ? sizeof(void*) : static_cast<std::size_t>(align);
  return posix_memalign(&p, alignment, size == 0 ? 1 : size) == 0 ? p : nullptr;
}

void* AllocateAlignedOrThrow(std::size_t size, std::align_val_t align) {
  void* p = AllocateAlignedForFuzz(size, align);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateForFuzz(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateForFuzz(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAlignedOrThrow(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAlignedOrThrow(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AllocateAlignedForFuzz(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AllocateAlignedForFuzz(size, align);
}

void operator delete(void* p) noexcept { ReleaseForFuzz(p); }
void operator delete[](void* p) noexcept { ReleaseForFuzz(p); }
void operator delete(void* p, std::size_t) noexcept { ReleaseForFuzz(p); }
void operator delete[](void* p, std::size_t) noexcept { ReleaseForFuzz(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { ReleaseForFuzz(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { ReleaseForFuzz(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
