// The tools' LZ encoder: round trips through DecodeLzBlock, and the token
// forms it uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/lz_block.h"
#include "tools/archive_writer/lz_encoder.h"
#include "tools/archive_writer/sample_data.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Decodes the block twice: first with a null output of size 0, where the decoder must still return
// the decoded length, then into a buffer of exactly the input's size. The checks are EXPECTs, so a
// bad block still returns a buffer and the caller's comparison adds its own failure.
Bytes RoundTrip(const Bytes& data, LzEncodeStats* stats) {
  Bytes block;
  EXPECT_TRUE(EncodeLzBlock(data.data(), data.size(), &block, stats));
  EXPECT_EQ(DecodeLzBlock(block.data(), block.size(), nullptr, 0), static_cast<int64_t>(data.size()));
  Bytes out(data.size());
  EXPECT_EQ(DecodeLzBlock(block.data(), block.size(), out.data(), out.size()), static_cast<int64_t>(data.size()));
  return out;
}

TEST(LzEncoder, RoundTripsEveryKindOfInput) {
  struct Input {
    const char* what;
    Bytes data;
  };
  std::vector<Input> inputs;
  for (size_t size : {size_t{0}, size_t{1}, size_t{5}, size_t{100}, size_t{4096}, size_t{100000}}) {
    inputs.push_back({"random", RandomSampleBytes(size, 7)});
    inputs.push_back({"text", TextLikeSample(size, 8)});
    inputs.push_back({"picture", PictureLikeSample(size, 9)});
  }
  inputs.push_back({"shifted repeats", ShiftedRepeatSample(20000, 10)});
  inputs.push_back({"far repeat", FarRepeatSample(11)});
  inputs.push_back({"one byte value", Bytes(50000, 0x41)});

  // Summed over the inputs because no single input has to use each token form. The sums are right
  // only if a default LzEncodeStats counts from zero.
  LzEncodeStats total;
  for (const Input& in : inputs) {
    LzEncodeStats stats;
    EXPECT_EQ(RoundTrip(in.data, &stats), in.data) << in.what << " of " << in.data.size() << " bytes";
    total.literals += stats.literals;
    total.escapedMarkers += stats.escapedMarkers;
    for (int i = 0; i < 4; ++i) total.copies[i] += stats.copies[i];
    total.extensions += stats.extensions;
  }
  // Together the inputs need every form of token.
  EXPECT_GT(total.literals, 0u);
  EXPECT_GT(total.escapedMarkers, 0u);
  EXPECT_GT(total.copies[0], 0u) << "1-byte distances";
  EXPECT_GT(total.copies[1], 0u) << "2-byte distances";
  EXPECT_GT(total.copies[2], 0u) << "3-byte distances";
  EXPECT_GT(total.copies[3], 0u) << "repeat distances";
  EXPECT_GT(total.extensions, 0u);
}

TEST(LzEncoder, CompressesRepetitiveData) {
  const Bytes text = TextLikeSample(100000, 3);
  Bytes block;
  ASSERT_TRUE(EncodeLzBlock(text.data(), text.size(), &block));
  EXPECT_LT(block.size(), text.size() / 2);
  // The empty input is a bare header.
  ASSERT_TRUE(EncodeLzBlock(nullptr, 0, &block));
  // block still held the text's output before this call, so the size also shows that the encoder
  // replaces old contents instead of appending to them.
  EXPECT_EQ(block.size(), kLzBlockHeaderSize);
}

TEST(LzEncoder, MarkerIsTheRarestByte) {
  // The buffer ends up with 1257 bytes: 1000 letters, one of each value, and a second 0x00. Each
  // value therefore occurs at least once, no absent byte is on offer, and the choice rests on the
  // counts and then on the lowest value.
  Bytes data(1000, 'a');
  for (int b = 0; b < 256; ++b) data.push_back(static_cast<uint8_t>(b));
  data.push_back(0);
  data[5] = 0x7E;  // 0x7E: now seen twice, like most; 0x00 twice
  // Every byte but 'a' (1000+), 0x00 and 0x7E (twice) appears once: the
  // lowest of those is 0x01.
  EXPECT_EQ(ChooseLzMarker(data.data(), data.size()), 0x01);
  Bytes block;
  ASSERT_TRUE(EncodeLzBlock(data.data(), data.size(), &block));
  // Byte 8 of the block stores the chosen marker.
  EXPECT_EQ(block[8], 0x01);
  const Bytes absent = TextLikeSample(5000, 1);
  ASSERT_TRUE(EncodeLzBlock(absent.data(), absent.size(), &block));
  LzEncodeStats stats;
  EXPECT_EQ(RoundTrip(absent, &stats), absent);
  // No input byte equals the marker here, so the literal path never has to escape one.
  EXPECT_EQ(stats.escapedMarkers, 0u) << "a byte absent from the input needs no escapes";
}

}  // namespace
