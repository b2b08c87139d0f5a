// DecodeLzBlock on hand-made blocks and on every kind of malformed block.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "archive/lz_block.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A block: the header (decoded size, block size, marker) and the stream.
Bytes Block(uint32_t decodedSize, uint8_t marker, const Bytes& stream) {
  const uint32_t blockSize = static_cast<uint32_t>(stream.size() + kLzBlockHeaderSize);
  Bytes b;
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(decodedSize >> (8 * i)));
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(blockSize >> (8 * i)));
  b.push_back(marker);
  b.insert(b.end(), stream.begin(), stream.end());
  return b;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Decodes into an output of exactly the decoded size, so that any write
// past it is caught by the address sanitizer.
bool Decode(const Bytes& block, std::string* out) {
  const int64_t size = DecodeLzBlock(block.data(), block.size(), nullptr, 0);
  if (size < 0) return false;
  // new[] gives a non-null buffer even for an empty output.
  std::unique_ptr<uint8_t[]> output(new uint8_t[static_cast<size_t>(size)]);
  const int64_t got = DecodeLzBlock(block.data(), block.size(), output.get(), static_cast<uint64_t>(size));
  if (got < 0) return false;
  EXPECT_EQ(got, size);
  out->assign(output.get(), output.get() + size);
  return true;
}

struct HandCase {
  const char* what;
  Bytes block;
  std::string expected;
};

std::string Repeat(const std::string& s, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += s;
  return out;
}

TEST(LzDecode, HandMadeBlocks) {
  const HandCase cases[] = {
      {"only literals", Block(5, 0x00, Text("hello")), "hello"},
      {"the marker as two markers", Block(3, 'A', Text("AABC")), "ABC"},
      // code (10 - 4) << 3 = 48, 1-byte distance 0 (= distance 1)
      {"distance 1 length 10", Block(11, 0xFF, Cat({Text("x"), {0xFF, 48, 0x00}})), std::string(11, 'x')},
      // the same copy with the marker 48: the code byte becomes 49
      {"code just above the marker", Block(11, 48, Cat({Text("x"), {48, 49, 0x00}})), std::string(11, 'x')},
      // and a code below the marker is taken as it is
      {"code below the marker", Block(11, 49, Cat({Text("x"), {49, 48, 0x00}})), std::string(11, 'x')},
      // 31 << 3 = 248: length 35 with no extension byte
      {"length 35 without extension", Block(36, 0xFF, Cat({Text("y"), {0xFF, 248, 0x00}})), std::string(36, 'y')},
      // bit 2 and extension 1: length bits 32, length 36
      {"length 36 with extension", Block(37, 0xFF, Cat({Text("y"), {0xFF, 0x04, 0x01, 0x00}})),
       std::string(37, 'y')},
      // low bits 31, extension 255: the longest copy, 8195 bytes
      {"length 8195", Block(8196, 0xFF, Cat({Text("z"), {0xFF, 252, 0xFF, 0x00}})), std::string(8196, 'z')},
      // overlapping copy: distance 3, length 100 repeats the last three bytes
      {"overlapping copy", Block(103, 0xFF, Cat({Text("abc"), {0xFF, 0x04, 0x03, 0x02}})), Repeat("abc", 35).substr(0, 103)},
      // code 3: repeat distance; the block's first copy has distance 1
      {"first repeat copy", Block(6, 0xFF, Cat({Text("AB"), {0xFF, 0x03}})), "ABBBBB"},
      // explicit distance 5, then two repeat copies at distances 6 and 7
      {"two repeat copies",
       Block(22, 0xFF, Cat({Text("ABCDEFGHIJ"), {0xFF, 0x00, 0x04}, {0xFF, 0x03}, {0xFF, 0x03}})),
       "ABCDEFGHIJFGHIIJFGGHII"},
      // escaped marker between copies does not disturb the repeat distance
      // an escaped marker is a literal, not a copy: the repeat copy after
      // the distance-2 copy has distance 3
      {"marker then repeat", Block(12, 0x00, Cat({Text("QRS"), {0x00, 0x00}, {0x00, 0x01, 0x01}, {0x00, 0x04}})),
       std::string("QRS\0S\0S\0\0S\0\0", 12)},
      {"empty block", Block(0, 0x00, {}), ""},
  };
  for (const HandCase& c : cases) {
    std::string out;
    ASSERT_TRUE(Decode(c.block, &out)) << c.what;
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

TEST(LzDecode, BlockCopiesEqualTheByteByByteCopy) {
  // Every distance from 1 to 40 with every length from 4 to 120, the copy
  // last in the output or followed by more literals.
  for (uint32_t distance = 1; distance <= 40; ++distance) {
    for (uint32_t length = 4; length <= 120; ++length) {
      for (bool trailing : {false, true}) {
        Bytes stream, expected;
        for (uint32_t i = 0; i < distance; ++i) stream.push_back(static_cast<uint8_t>('a' + i % 26 + i / 26));
        expected = stream;
        const uint32_t bits = length - 4;
        stream.push_back(0xFF);
        if (bits < 32) {
          stream.push_back(static_cast<uint8_t>(bits << 3));
        } else {
          stream.push_back(static_cast<uint8_t>((bits & 31) << 3 | 4));
          stream.push_back(static_cast<uint8_t>(bits >> 5));
        }
        stream.push_back(static_cast<uint8_t>(distance - 1));
        for (uint32_t i = 0; i < length; ++i) expected.push_back(expected[expected.size() - distance]);
        if (trailing) {
          const Bytes tail = Text("0123456789012345678901234567890123456789");
          stream.insert(stream.end(), tail.begin(), tail.end());
          expected.insert(expected.end(), tail.begin(), tail.end());
        }
        std::string out;
        ASSERT_TRUE(Decode(Block(static_cast<uint32_t>(expected.size()), 0xFF, stream), &out));
        ASSERT_EQ(out, std::string(expected.begin(), expected.end())) << distance << " " << length;
      }
    }
  }
}

TEST(LzDecode, TwoAndThreeByteDistances) {
  // 70000 literals (no 0xFF among them), then copies from 300 and 70000 back.
  Bytes literals(70000);
  for (size_t i = 0; i < literals.size(); ++i) literals[i] = static_cast<uint8_t>((i * 7 + i / 251) % 251);
  const uint32_t d2 = 300 - 1, d3 = 70000 - 1;
  const Bytes stream = Cat({literals,
                            {0xFF, 0x01, static_cast<uint8_t>(d2), static_cast<uint8_t>(d2 >> 8)},
                            {0xFF, 0x02, static_cast<uint8_t>(d3), static_cast<uint8_t>(d3 >> 8),
                             static_cast<uint8_t>(d3 >> 16)}});
  std::string out;
  ASSERT_TRUE(Decode(Block(70008, 0xFF, stream), &out));
  std::string expected(literals.begin(), literals.end());
  expected += expected.substr(70000 - 300, 4);
  expected += expected.substr(70004 - 70000, 4);
  EXPECT_EQ(out, expected);
}

TEST(LzDecode, WithoutOutputReadsOnlyTheDecodedSize) {
  // Only the first four bytes exist: anything further would be an overread.
  const Bytes full = Block(0x12345678, 0xFF, Text("abc"));
  std::vector<uint8_t> head(full.begin(), full.begin() + 4);
  EXPECT_EQ(DecodeLzBlock(head.data(), head.size(), nullptr, 0), 0x12345678);
  EXPECT_EQ(DecodeLzBlock(head.data(), 3, nullptr, 0), -1);
}

TEST(LzDecode, MalformedBlocksFailInsideTheirBounds) {
  Bytes shortSize = Block(0, 0x00, {});
  shortSize[4] = 8;  // block size below the header
  Bytes longSize = Block(3, 0x00, Text("abc"));
  longSize[4] = 13;  // claims one byte more than given
  const HandCase cases[] = {
      {"block size below 9", shortSize, ""},
      {"block size above the bytes given", longSize, ""},
      {"header cut off", Bytes{3, 0, 0, 0, 12, 0, 0, 0}, ""},
      {"marker as last byte", Block(1, 0xFF, {'a', 0xFF}), ""},
      {"extension byte cut off", Block(40, 0xFF, {'a', 0xFF, 0x04}), ""},
      {"1-byte distance cut off", Block(5, 0xFF, {'a', 0xFF, 0x00}), ""},
      {"2-byte distance cut off", Block(5, 0xFF, {'a', 0xFF, 0x01, 0x00}), ""},
      {"3-byte distance cut off", Block(5, 0xFF, {'a', 0xFF, 0x02, 0x00, 0x00}), ""},
      {"copy before any output", Block(4, 0xFF, {0xFF, 0x00, 0x00}), ""},
      {"repeat copy before any output", Block(4, 0xFF, {0xFF, 0x03}), ""},
      {"distance past the start", Block(6, 0xFF, {'a', 'b', 0xFF, 0x00, 0x02}), ""},
      {"3-byte distance past the start", Block(6, 0xFF, {'a', 'b', 0xFF, 0x02, 0xFF, 0xFF, 0xFF}), ""},
      {"literals past the decoded size", Block(2, 0x00, Text("abc")), ""},
      {"escaped marker past the decoded size", Block(1, 0x00, {'a', 0x00, 0x00}), ""},
      {"copy past the decoded size", Block(5, 0xFF, {'a', 0xFF, 0x08, 0x00}), ""},
      {"stream ends before the decoded size", Block(10, 0x00, Text("abc")), ""},
  };
  for (const HandCase& c : cases) {
    std::string out;
    EXPECT_FALSE(Decode(c.block, &out)) << c.what;
  }
  // A decoded size above the output given.
  const Bytes ok = Block(3, 0x00, Text("abc"));
  std::vector<uint8_t> small(2);
  EXPECT_EQ(DecodeLzBlock(ok.data(), ok.size(), small.data(), small.size()), -1);
}

// The densest blocks there are: one literal, then repeat-distance copies of
// the longest length, three code bytes each (marker 0, so code 248 is the
// shifted value 247: extended length 30, repeat distance). They decode, and
// to no more than the bound a stream checks table entries against.
TEST(LzDecode, TheDensestBlocksStayWithinTheDecodedSizeBound) {
  EXPECT_EQ(LzMaxDecodedSize(0), 0u);
  EXPECT_EQ(LzMaxDecodedSize(kLzBlockHeaderSize - 1), 0u);
  EXPECT_EQ(LzMaxDecodedSize(UINT64_MAX), UINT64_MAX) << "saturates";
  constexpr uint64_t kLongest = 30 + (255u << 5) + kLzMinLength;
  for (uint64_t copies : {1, 2, 3, 64}) {
    Bytes stream = {'x'};
    for (uint64_t i = 0; i < copies; ++i) stream.insert(stream.end(), {0x00, 248, 0xFF});
    const uint64_t decoded = 1 + copies * kLongest;
    const Bytes block = Block(static_cast<uint32_t>(decoded), 0x00, stream);
    std::string out;
    ASSERT_TRUE(Decode(block, &out)) << copies;
    EXPECT_EQ(out, std::string(decoded, 'x'));
    EXPECT_LE(decoded, LzMaxDecodedSize(block.size())) << copies;
    // Ended by a two-byte copy (code 252: length 35, repeat distance).
    stream.insert(stream.end(), {0x00, 252});
    const Bytes longer = Block(static_cast<uint32_t>(decoded + 35), 0x00, stream);
    ASSERT_TRUE(Decode(longer, &out)) << copies;
    EXPECT_EQ(out.size(), decoded + 35);
    EXPECT_LE(out.size(), LzMaxDecodedSize(longer.size())) << copies;
  }
}

}  // namespace
