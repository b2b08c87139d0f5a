// Shift-JIS byte tests and the upper-casing that must never touch a trail
// byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/kit_files.h"

TEST(KitShiftJis, LeadBytesFollowTheCharacterSet) {
  EXPECT_EQ(KitGetCharSet(), 1);
  struct Case {
    uint8_t byte;
    int japanese;  // sets 0 and 1
    int wide;      // sets 2 to 4
  };
  const Case cases[] = {
      {0x00, 0, 0}, {0x5C, 0, 0}, {0x7F, 0, 0}, {0x80, 0, 1}, {0x81, 1, 1}, {0x9F, 1, 1},
      {0xA0, 0, 1}, {0xDF, 0, 1}, {0xE0, 1, 1}, {0xFC, 1, 1}, {0xFD, 0, 1}, {0xFF, 0, 1},
  };
  for (const Case& c : cases) {
    for (int set : {0, 1}) EXPECT_EQ(KitIsLeadByte(c.byte, set), c.japanese) << int(c.byte) << " set " << set;
    for (int set : {2, 3, 4}) EXPECT_EQ(KitIsLeadByte(c.byte, set), c.wide) << int(c.byte) << " set " << set;
  }
}

TEST(KitShiftJis, CheckDoubleByteScansFromTheStart) {
  // A, a kanji ending in 0x5C, a kanji whose trail byte is itself a lead
  // value (0x95 0x95), then B.
  const char text[] = "A\x95\x5C\x95\x95" "B";
  const int expected[] = {0, 1, 2, 1, 2, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(KitCheckDoubleByte(text, i, 1), expected[i]) << i;
  EXPECT_EQ(KitCheckDoubleByte(text, 6, 1), 0);   // the terminator
  EXPECT_EQ(KitCheckDoubleByte(text, 60, 1), 0);  // past it, never read
  EXPECT_EQ(KitCheckDoubleByte("\x95", 0, 1), 0);  // a lead with no trail
  EXPECT_EQ(KitCheckDoubleByte(nullptr, 0, 1), 0);
  EXPECT_EQ(KitCheckDoubleByte(text, -1, 1), 0);
  EXPECT_EQ(KitCheckDoubleByte("\xA1\x41", 0, 2), 1);  // wide sets
}

TEST(KitShiftJis, StrUpperLeavesTrailBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"gsx\\bullet_01.png", "GSX\\BULLET_01.PNG"},
      {"a\x83\x61z", "A\x83\x61Z"},      // trail a stays
      {"\x95\x5Cq\\r", "\x95\x5CQ\\R"},  // trail 0x5C stays, the real separator too
      {"\x95\x95" "a", "\x95\x95" "A"},
      {"x\x83", "X\x83"},  // a lead cut off at the end
      {"\xB1" "b", "\xB1" "B"},  // half-width katakana is a single byte
  };
  for (const auto& [in, out] : cases) {
    std::string text = in;
    EXPECT_EQ(KitStrUpper(text.data()), text.data());
    EXPECT_EQ(text, out);
  }
  EXPECT_EQ(KitStrUpper(nullptr), nullptr);
}
