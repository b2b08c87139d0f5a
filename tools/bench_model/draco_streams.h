// Sequential Draco streams written by hand: a quad's two faces over some
// points, their indices as they are, then one attribute decoder of one-byte
// attributes. For the glTF Draco test and the Draco stream benchmark, which
// claim from a few to 100,000 attributes with them.
#pragma once
#include <draco/attributes/geometry_attribute.h>
#include <draco/core/draco_types.h>

#include <cstdint>
#include <string>

namespace draco_streams {

// The quad's two faces.
inline constexpr uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};

inline void PutVarint(uint64_t value, std::string* out) {
  do {
    out->push_back(char((value & 0x7F) | (value > 0x7F ? 0x80 : 0)));
    value >>= 7;
  } while (value > 0);
}

// Version 2.2, or 1.2 from before ids were written as varints.
enum class Version { Before13, Current };

struct Describing {
  uint32_t points = 4;
  uint32_t count = 0;  // attributes
  Version version = Version::Current;
  bool numberedIds = true;  // attribute a's id is a; else every id is 0
  bool pointValues = true;  // each point's value of each attribute follows
};

// The stream of `d.count` attributes of one byte a value, held as they are.
inline std::string DescribingStream(const Describing& d) {
  const bool current = d.version == Version::Current;
  // A mesh, sequential, no flags.
  std::string s = "DRACO";
  s += {char(current ? 2 : 1), char(2), char(1), char(0), char(0), char(0)};
  const auto count32 = [&](uint32_t n) {
    if (current) {
      PutVarint(n, &s);
    } else {
      s.append(reinterpret_cast<const char*>(&n), 4);
    }
  };
  count32(2);
  count32(d.points);
  s.push_back(1);  // the indices as they are
  for (uint16_t i : kQuadIndices) {
    if (d.points < 256) {
      s.push_back(char(i));
    } else if (!current && d.points < (1 << 16)) {
      s.append(reinterpret_cast<const char*>(&i), 2);
    } else {
      PutVarint(i, &s);
    }
  }
  s.push_back(1);  // one attribute decoder
  count32(d.count);
  for (uint32_t a = 0; a < d.count; ++a) {
    s += {char(draco::GeometryAttribute::GENERIC), char(draco::DT_UINT8), char(1), char(0)};
    const uint32_t id = d.numberedIds ? a : 0;
    if (current) {
      PutVarint(id, &s);
    } else {
      const uint16_t id16 = uint16_t(id);
      s.append(reinterpret_cast<const char*>(&id16), 2);
    }
  }
  s += std::string(d.count, '\0');  // each attribute's values as they are
  if (d.pointValues) s += std::string(size_t(d.points) * d.count, '\7');
  return s;
}

}  // namespace draco_streams
