// Packing path components into the stored name form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "archive/archive.h"

namespace {

struct PackCase {
  const char* text;
  int charSet;
  uint16_t units;
  int parity;  // -1: not checked
  std::string packed;
  int length;  // bytes taken from text
};

TEST(PackArchiveName, PacksOneComponent) {
  const PackCase cases[] = {
      {"ABCD", 1, 2, 0x010A, std::string("ABCD\0\0\0\0", 8), 4},
      {"gsx", 1, 1, 0x00F2, std::string("GSX\0", 4), 3},
      {"Bullet_01.png", 1, 4, 0x039B, std::string("BULLET_01.PNG\0\0\0", 16), 13},
      {"a.b.png", 1, 2, 0x01C4, std::string("A.B.PNG\0", 8), 7},
      {"", 1, 1, 0, std::string("\0\0\0\0", 4), 0},
      {"GSX\\FOO", 1, 1, 0x00F2, std::string("GSX\0", 4), 3},
      {"abc/def", 1, 1, -1, std::string("ABC\0", 4), 3},
      // Shift-JIS: a trail byte of 0x5C is no separator, a trail 'a' stays.
      {"\x83\x5C\\X", 1, 1, 0x83 + 0x5C, std::string("\x83\x5C\0\0", 4), 2},
      {"\x82\x61q", 1, 1, 0x82 + 0x61 + 'Q', std::string("\x82\x61Q\0", 4), 3},
      // A byte of 0x80 or more that is no lead byte is kept as it is.
      {"\xFDz", 1, 1, 0xFD + 'Z', std::string("\xFDZ\0\0", 4), 2},
      // In a Korean/Chinese set every byte from 0x80 leads.
      {"\xFDz", 2, 1, 0xFD + 'z', std::string("\xFDz\0\0", 4), 2},
      {"\xA0\\b", 3, 1, 0xA0 + '\\' + 'B', std::string("\xA0\\B\0", 4), 3},
      {"\xA0\\b", 0, 1, 0xA0, std::string("\xA0\0\0\0", 4), 1},
      // A lead byte cut off by the end stands alone.
      {"x\x83", 1, 1, 'X' + 0x83, std::string("X\x83\0\0", 4), 2},
  };
  for (const PackCase& c : cases) {
    Archive archive;
    archive.charSet = c.charSet;
    PackedArchiveName name;
    int length = -1;
    EXPECT_EQ(PackArchiveName(c.text, &name, &archive, &length), 0);
    EXPECT_EQ(name.unitCount, c.units) << c.text;
    if (c.parity >= 0) {
      EXPECT_EQ(name.parity, c.parity) << c.text;
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.bytes), name.unitCount * 4u), c.packed) << c.text;
    EXPECT_EQ(length, c.length) << c.text;
  }
}

TEST(PackArchiveName, AComponentTooLongForTheBufferMatchesNothing) {
  Archive archive;
  const std::string longName(3000, 'n');
  PackedArchiveName name;
  int length = 0;
  PackArchiveName((longName + "\\next").c_str(), &name, &archive, &length);
  EXPECT_EQ(name.unitCount, 0);
  EXPECT_EQ(length, 3000) << "the walk still steps over the whole component";
  const std::string fits(1023, 'n');
  PackArchiveName(fits.c_str(), &name, &archive, &length);
  EXPECT_EQ(name.unitCount, 256);
}

}  // namespace
