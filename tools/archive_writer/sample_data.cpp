/*
 * Builds byte buffers with different kinds of repetition, each determined fully by its arguments.
 * The randomness comes from std::mt19937, whose sequence the C++ standard fixes, reduced with
 * casts and remainders rather than library distributions, whose results may differ between
 * implementations. The generators that append whole words or rows can overshoot the requested size
 * and cut the excess at the end.
 */
#include "tools/archive_writer/sample_data.h"

#include <algorithm>
#include <random>

std::vector<uint8_t> RandomSampleBytes(size_t size, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> out(size);
  for (uint8_t& b : out) b = static_cast<uint8_t>(rng());
  return out;
}

std::vector<uint8_t> TextLikeSample(size_t size, uint32_t seed) {
  static const char* const kWords[] = {"the", "mist", "chaser", "stage", "boss", "sword", "jump", "item",
                                       "shop", "door", "key", "stone", "of", "and", "a", "to"};
  std::mt19937 rng(seed);
  std::vector<uint8_t> out;
  out.reserve(size + 16);
  while (out.size() < size) {
    const char* w = kWords[rng() % 16];
    out.insert(out.end(), w, w + std::char_traits<char>::length(w));
    out.push_back(rng() % 9 == 0 ? '\n' : ' ');
  }
  out.resize(size);
  return out;
}

std::vector<uint8_t> PictureLikeSample(size_t size, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> out;
  out.reserve(size + 4096);
  constexpr size_t kRow = 256 * 4;
  // Each turn appends exactly one 1024-byte row, so rowStart is a multiple of kRow.
  while (out.size() < size) {
    const size_t rowStart = out.size();
    switch (rng() % 4) {
      case 0: {  // flat colour runs
        size_t x = 0;
        while (x < kRow) {
          const uint32_t colour = rng();
          const size_t run = 4 * (1 + rng() % 40);
          for (size_t i = 0; i < run && x < kRow; i += 4, x += 4)
            for (int c = 0; c < 4; ++c) out.push_back(static_cast<uint8_t>(colour >> (8 * c)));
        }
        break;
      }
      case 1: {  // gradient
        const uint8_t base = static_cast<uint8_t>(rng());
        // With base 10, pixel 3 is 13, 16, 19, 22; values wrap at 256.
        for (size_t x = 0; x < kRow; x += 4)
          for (int c = 0; c < 4; ++c) out.push_back(static_cast<uint8_t>(base + x / 4 * (c + 1)));
        break;
      }
      default:  // a repeat of an earlier row, a few pixels changed
        if (rowStart >= kRow) {
          // Goes back one to eight rows, or fewer near the top: with rowStart 3072 there are
          // three, so from is 0, 1024 or 2048.
          const size_t from = rowStart - kRow * (1 + rng() % std::min<size_t>(rowStart / kRow, 8));
          for (size_t x = 0; x < kRow; ++x) out.push_back(out[from + x]);
          for (int k = 0; k < 3; ++k) out[rowStart + rng() % kRow] = static_cast<uint8_t>(rng());
        } else {
          for (size_t x = 0; x < kRow; ++x) out.push_back(static_cast<uint8_t>(rng() & 0xF0));
        }
        break;
    }
  }
  out.resize(size);
  return out;
}

std::vector<uint8_t> ShiftedRepeatSample(size_t size, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> out = RandomSampleBytes(std::min<size_t>(size, 300), seed + 1);
  size_t distance = out.size();
  while (out.size() < size) {
    const size_t run = 20 + rng() % 60;
    for (size_t i = 0; i < run && out.size() < size; ++i) out.push_back(out[out.size() - distance]);
    if (out.size() < size) {
      out.push_back(static_cast<uint8_t>(rng()));
      // The inserted byte pushes the output one further from its source. If the first run is 20
      // bytes, it copies 0 to 19 to position 300 on; after the new byte at 320, position 321 minus
      // 301 is 20, so the source carries on unbroken.
      ++distance;
    }
  }
  return out;
}

std::vector<uint8_t> FarRepeatSample(uint32_t seed) {
  std::vector<uint8_t> out = RandomSampleBytes(100000, seed);
  out.insert(out.end(), out.begin(), out.begin() + 50000);
  return out;
}
