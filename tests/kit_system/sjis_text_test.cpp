#include <gtest/gtest.h>

#include <string>

#include "platform/kit_internal.h"

namespace {

std::string Convert(const std::string& sjis) { return KitSjisToUtf8(sjis.data(), sjis.size()); }

}  // namespace

TEST(KitSjisToUtf8, CodePage932Text) {
  const struct {
    std::string sjis;
    std::string utf8;
  } cases[] = {
      {"ver1.0.0", "ver1.0.0"},
      {"\x83\x7e\x83\x58\x83\x67\x83\x60\x83\x46\x83\x43\x83\x54\x81\x5b\x8b\xf3\x89\xb9  ver1.0.0",
       "ミストチェイサー空音  ver1.0.0"},
      {"\x83\x5c\x95\x5c", "ソ表"},  // trail byte 0x5C is no backslash
      {"\x81\x60", "～"},            // CP932's wave dash, not JIS's
      {"\x87\x40", "①"},            // an NEC extension
      {"\xb1\xb2", "ｱｲ"},            // half-width kana
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Convert(c.sjis), c.utf8) << c.utf8;
}

TEST(KitSjisToUtf8, BrokenBytesBecomeQuestionMarks) {
  EXPECT_EQ(Convert("ab\x83"), "ab?");          // cut-off pair at the end
  EXPECT_EQ(Convert("\x83\x7e\xff" "c"), "ミ?c");  // not a Shift-JIS byte
  EXPECT_EQ(KitSjisToUtf8(nullptr, 5), "");
}

TEST(KitSjisToUtf8, LongTextIsConvertedWhole) {
  std::string sjis, utf8;
  for (int i = 0; i < 500; ++i) {
    sjis += "\x8b\xf3";
    utf8 += "空";
  }
  EXPECT_EQ(Convert(sjis), utf8);
}
