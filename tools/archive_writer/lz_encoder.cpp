/*
 * Turns a byte buffer into one block of literals and back-references, by a greedy search with one
 * step of lookahead. EncodeLzBlock picks a marker byte, then at each position asks the Matcher for
 * a copy and has the Emitter append that copy or a literal. The two are tied by the last copy's
 * distance: the Emitter keeps it, and the Matcher is given it plus one as the distance that needs
 * no distance bytes. Positions must enter the Matcher in rising order, before the search that may
 * use them.
 */
#include "tools/archive_writer/lz_encoder.h"

#include <cstring>
#include <limits>

#include "archive/lz_block.h"

namespace {

constexpr int kHashBits = 16;
constexpr uint32_t kNoPosition = std::numeric_limits<uint32_t>::max();
constexpr int kMaxChain = 48;
// Literal-heavy input gives up the search sooner.
constexpr uint64_t kGoodEnough = 256;

uint32_t Hash4(const uint8_t* p) {
  uint32_t v;
  memcpy(&v, p, 4);
  return (v * 2654435761u) >> (32 - kHashBits);
}

// The ranges may overlap: in a run of one byte value, b can be a - 1 and the match still goes on
// to the limit.
size_t MatchLength(const uint8_t* a, const uint8_t* b, size_t limit) {
  size_t n = 0;
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

class Emitter {
 public:
  Emitter(std::vector<uint8_t>* out, uint8_t marker, LzEncodeStats* stats)
      : out_(out), marker_(marker), stats_(stats) {}

  void Literal(uint8_t byte) {
    out_->push_back(byte);
    if (byte == marker_) {
      out_->push_back(marker_);
      if (stats_) ++stats_->escapedMarkers;
    } else if (stats_) {
      ++stats_->literals;
    }
  }

  // Writes the marker, a code, an optional extension byte, then the distance minus one, low byte
  // first. For length kLzMinLength + 37 at distance 300 (last distance not 299), low is 5 and
  // extension 1; value 299 needs two bytes, so size is 1 and shifted is 40 + 4 + 1 = 45. With
  // marker 10 the code byte is 46, followed by 1, 0x2B and 0x01.
  void Copy(uint64_t length, uint64_t distance) {
    const uint64_t bits = length - kLzMinLength;
    const unsigned low = static_cast<unsigned>(bits & 31);
    const unsigned extension = static_cast<unsigned>(bits >> 5);
    const unsigned hasExtension = extension != 0 ? 1 : 0;
    const uint64_t value = distance - 1;
    unsigned size;
    // Code 255 cannot be written (it would need a code byte of 256), so a
    // repeat distance with that length takes an explicit distance instead.
    if (distance == lastDistance_ + 1 && !(low == 31 && hasExtension))
      size = 3;
    else if (value < 0x100)
      size = 0;
    else if (value < 0x10000)
      size = 1;
    else
      size = 2;
    const unsigned shifted = low << 3 | hasExtension << 2 | size;
    out_->push_back(marker_);
    // Codes from the marker's value up move by one, so a code never equals the marker and a
    // doubled marker can only mean a literal.
    out_->push_back(static_cast<uint8_t>(shifted < marker_ ? shifted : shifted + 1));
    if (hasExtension) out_->push_back(static_cast<uint8_t>(extension));
    for (unsigned i = 0; i < (size == 3 ? 0 : size + 1); ++i) out_->push_back(static_cast<uint8_t>(value >> (8 * i)));
    lastDistance_ = distance;
    if (stats_) {
      ++stats_->copies[size];
      if (hasExtension) ++stats_->extensions;
    }
  }

  uint64_t lastDistance() const { return lastDistance_; }

 private:
  std::vector<uint8_t>* out_;
  uint8_t marker_;
  LzEncodeStats* stats_;
  uint64_t lastDistance_ = 0;
};

struct Match {
  size_t length = 0;
  size_t distance = 0;
};

class Matcher {
 public:
  Matcher(const uint8_t* data, size_t size) : data_(data), size_(size), head_(size_t{1} << kHashBits, kNoPosition) {
    chain_.assign(size, kNoPosition);
  }

  void Insert(size_t pos) {
    // Hash4 reads four bytes, so the last three positions are never inserted.
    if (pos + 4 > size_) return;
    const uint32_t h = Hash4(data_ + pos);
    // The old head becomes this position's link, so a chain runs from the newest position to the
    // oldest.
    chain_[pos] = head_[h];
    head_[h] = static_cast<uint32_t>(pos);
  }

  // The longest match at pos; a match at the repeat distance wins ties and
  // near-ties because its token is shorter.
  Match Find(size_t pos, uint64_t repeatDistance) const {
    Match best;
    const size_t limit = std::min<size_t>(size_ - pos, kLzMaxLength);
    if (limit < kLzMinLength) return best;
    if (repeatDistance >= 1 && repeatDistance <= pos) {
      const size_t n = MatchLength(data_ + pos, data_ + pos - repeatDistance, limit);
      if (n >= kLzMinLength) best = {n, static_cast<size_t>(repeatDistance)};
    }
    uint32_t candidate = head_[Hash4(data_ + pos)];
    for (int depth = 0; depth < kMaxChain && candidate != kNoPosition; ++depth) {
      const size_t distance = pos - candidate;
      // Distances only grow along a chain, so nothing further on can be in range.
      if (distance > kLzMaxDistance) break;
      if (distance != 0) {
        const size_t n = MatchLength(data_ + pos, data_ + candidate, limit);
        // A repeat-distance match of 10 bytes yields to one of 12 but not to one of 11.
        const size_t needed = best.distance == repeatDistance ? best.length + 2 : best.length + 1;
        if (n >= kLzMinLength && n >= needed) best = {n, distance};
        if (best.length >= kGoodEnough || best.length == limit) break;
      }
      candidate = chain_[candidate];
    }
    return best;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  std::vector<uint32_t> head_;
  std::vector<uint32_t> chain_;
};

void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

// Each literal equal to the marker costs a second byte, while a value absent from the data costs
// none. Empty data gives 0.
uint8_t ChooseLzMarker(const uint8_t* data, size_t size) {
  uint64_t counts[256] = {};
  for (size_t i = 0; i < size; ++i) ++counts[data[i]];
  int best = 0;
  for (int b = 1; b < 256; ++b)
    if (counts[b] < counts[best]) best = b;
  return static_cast<uint8_t>(best);
}

bool EncodeLzBlock(const uint8_t* data, size_t size, std::vector<uint8_t>* block, LzEncodeStats* stats) {
  if (size > std::numeric_limits<uint32_t>::max() - 1) return false;
  const uint8_t marker = ChooseLzMarker(data, size);
  block->assign(kLzBlockHeaderSize, 0);
  block->reserve(kLzBlockHeaderSize + size + size / 8);
  (*block)[8] = marker;
  Emitter emit(block, marker, stats);
  Matcher matcher(data, size);

  size_t pos = 0;
  size_t inserted = 0;  // positions below this are in the matcher
  auto insertUpTo = [&](size_t end) {
    while (inserted < end) matcher.Insert(inserted++);
  };
  while (pos < size) {
    insertUpTo(pos);
    Match match = matcher.Find(pos, emit.lastDistance() + 1);
    if (match.length >= kLzMinLength && pos + 1 < size) {
      // One step of lazy matching: a clearly longer match at the next byte wins.
      insertUpTo(pos + 1);
      const Match next = matcher.Find(pos + 1, emit.lastDistance() + 1);
      // Moving on costs a literal, so a 5-byte match gives way only to 7 bytes or more. A literal
      // leaves the last distance alone, so the repeat distance used to find next still holds.
      if (next.length > match.length + 1) {
        emit.Literal(data[pos]);
        ++pos;
        match = next;
      }
    }
    if (match.length >= kLzMinLength) {
      emit.Copy(match.length, match.distance);
      pos += match.length;
    } else {
      emit.Literal(data[pos]);
      ++pos;
    }
  }
  if (block->size() > std::numeric_limits<uint32_t>::max()) return false;
  PutU32(block->data(), static_cast<uint32_t>(size));
  // The block's size is known only now, and it counts the header too.
  PutU32(block->data() + 4, static_cast<uint32_t>(block->size()));
  return true;
}
