// Memory for the large buffers decoders fill: pictures' pixels and sounds'
// samples. A fresh page costs a fault on first touch, and at start-up the
// game decodes some hundred megabytes of pixels into fresh memory; handing
// out these blocks from regions the kernel may back with 2 MiB pages makes
// that one fault per 2 MiB instead of one per 4 KiB. A freed block's pages
// go back to the system at once, as a freed large malloc block's would.
// Thread-safe: workers allocate, the game thread frees.
#pragma once
#include <cstddef>

// At least `bytes` bytes, aligned for any type; throws std::bad_alloc when
// the system has no memory to give.
void* KitAllocateLarge(size_t bytes);
// A block from KitAllocateLarge, with the same `bytes`.
void KitFreeLarge(void* block, size_t bytes) noexcept;
