// The pixels a turned copy needs on its way to the canvas: the part of the
// turned cell the canvas shows, before it is blended in. Grown on need and
// kept, so a frame of turned draws allocates nothing once it has grown.
// Bounded by the canvas: only the shown part of a turned cell is ever held.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class KitSoftScratch {
 public:
  KitSoftScratch() = default;
  KitSoftScratch(KitSoftScratch&&) noexcept = default;
  KitSoftScratch& operator=(KitSoftScratch&&) noexcept = default;
  KitSoftScratch(const KitSoftScratch&) = delete;
  KitSoftScratch& operator=(const KitSoftScratch&) = delete;

  // At least `count` pixels, their contents left as they were.
  uint32_t* Turned(size_t count) {
    if (turned_.size() < count) turned_.resize(count);
    return turned_.data();
  }

  size_t TurnedCapacity() const { return turned_.size(); }

 private:
  std::vector<uint32_t> turned_;
};
