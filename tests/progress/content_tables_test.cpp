// Content tables: trigonometry, texts as CP932 bytes in zero-padded fields,
// and the lookups with a range guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "core/content_tables.h"

namespace {

TEST(ContentTables, SineAndCosineByDegreeTimesAThousand) {
  EXPECT_EQ(SineTable[30], 500);
  EXPECT_EQ(CosineTable[135], -707);
  EXPECT_EQ(SineTable[1], 17);
  EXPECT_EQ(SineTable[2], 35);
  EXPECT_EQ(SineTable[90], 1000);
  EXPECT_EQ(CosineTable[180], -1000);
  EXPECT_EQ(SineTable[270], -1000);
  for (int d = 0; d < 360; ++d) {
    const double radians = d * std::numbers::pi / 180.0;
    // Entries are rounded to the nearest integer, not cut off: the sine of 2 degrees is 34.9
    // thousandths and is stored as 35. Code that uses the tables has to divide by 1000 again.
    EXPECT_EQ(SineTable[d], std::lround(std::sin(radians) * 1000.0)) << d;
    EXPECT_EQ(CosineTable[d], std::lround(std::cos(radians) * 1000.0)) << d;
  }
}

std::vector<uint8_t> Bytes(const char* field) {
  const auto* p = reinterpret_cast<const uint8_t*>(field);
  // The copy stops at the first zero, so padding is left out. Unsigned bytes let values from 0x80
  // up compare equal to the expected ones.
  return std::vector<uint8_t>(p, p + std::strlen(field));
}

TEST(ContentTables, TextsAreCp932Bytes) {
  // Bytes as iconv -f UTF-8 -t CP932 gives them.
  struct Case {
    // The name only labels a failure; the comparison uses the bytes.
    const char* name;
    const char* field;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"光学迷彩", AccessoryNames[35], {0x8c, 0xf5, 0x8a, 0x77, 0x96, 0xc0, 0x8d, 0xca}},
      {"リング オブ アグニ", AccessoryNames[9],
       {0x83, 0x8a, 0x83, 0x93, 0x83, 0x4f, 0x20, 0x83, 0x49, 0x83, 0x75, 0x20, 0x83, 0x41, 0x83, 0x4f, 0x83, 0x6a}},
      {"ブロンズ", MedalNames[1], {0x83, 0x75, 0x83, 0x8d, 0x83, 0x93, 0x83, 0x59}},
      // Half-width middle dots are single bytes.
      {"瑠璃様、すみません･･･", AchievementTitles[23],
       {0x97, 0xda, 0x97, 0x9e, 0x97, 0x6c, 0x81, 0x41, 0x82, 0xb7, 0x82, 0xdd, 0x82, 0xdc, 0x82, 0xb9, 0x82,
        0xf1, 0xa5, 0xa5, 0xa5}},
      // A trail byte that is a backslash in ASCII (ソ = 83 5c).
      {"正しいソウルの使い方", AchievementTitles[3],
       {0x90, 0xb3, 0x82, 0xb5, 0x82, 0xa2, 0x83, 0x5c, 0x83, 0x45, 0x83, 0x8b, 0x82, 0xcc, 0x8e, 0x67, 0x82,
        0xa2, 0x95, 0xfb}},
      // Full-width digit and space beside ASCII.
      {"１階西T字路の鍵", KeyItemNames[1],
       {0x82, 0x50, 0x8a, 0x4b, 0x90, 0xbc, 0x54, 0x8e, 0x9a, 0x98, 0x48, 0x82, 0xcc, 0x8c, 0xae}},
      {"千晶　新規スタート", AchievementDescriptions[17],
       {0x90, 0xe7, 0x8f, 0xbb, 0x81, 0x40, 0x90, 0x56, 0x8b, 0x4b, 0x83, 0x58, 0x83, 0x5e, 0x81, 0x5b, 0x83, 0x67}},
  };
  for (const Case& c : cases) EXPECT_EQ(Bytes(c.field), c.bytes) << c.name;
}

// Every field ends in zeros up to its width.
template <size_t N, size_t W>
void ExpectZeroPadded(const char (&table)[N][W], const char* name, std::vector<size_t> empty) {
  for (size_t i = 0; i < N; ++i) {
    const size_t length = std::strlen(table[i]);
    // A text may fill at most W - 1 bytes, since code that reads the field as a C string needs the
    // closing zero. A failed ASSERT leaves this helper only, so the remaining tables are still
    // checked.
    ASSERT_LT(length, W) << name << " " << i;
    for (size_t j = length; j < W; ++j) ASSERT_EQ(table[i][j], 0) << name << " " << i << " byte " << j;
    const bool shouldBeEmpty = std::find(empty.begin(), empty.end(), i) != empty.end();
    // The list works in both directions: a listed entry must be blank, and an unlisted one must
    // hold text. Filling a gap such as KeyItemNames 19 therefore needs a change in the calls
    // below.
    EXPECT_EQ(length == 0, shouldBeEmpty) << name << " " << i;
  }
}

TEST(ContentTables, FieldsAreZeroPaddedAndEmptyWhereNoTextIs) {
  ExpectZeroPadded(CastMessages, "CastMessages", {0, 18, 19});
  ExpectZeroPadded(FoodItemNames, "FoodItemNames", {0});
  ExpectZeroPadded(AccessoryNames, "AccessoryNames", {0, 38, 39, 40, 41});
  ExpectZeroPadded(KeyItemNames, "KeyItemNames", {0, 19, 25, 26, 27, 28, 29});
  ExpectZeroPadded(EquipmentNames, "EquipmentNames", {0});
  ExpectZeroPadded(AchievementTitles, "AchievementTitles", {});
  ExpectZeroPadded(AchievementDescriptions, "AchievementDescriptions", {});
  ExpectZeroPadded(MedalNames, "MedalNames", {0});
  ExpectZeroPadded(RoomNames1F, "RoomNames1F", {});
  ExpectZeroPadded(RoomNames2F, "RoomNames2F", {});
  ExpectZeroPadded(RoomNames3F, "RoomNames3F", {});
  ExpectZeroPadded(RoomNames4F, "RoomNames4F", {});
  ExpectZeroPadded(RoomNames5F, "RoomNames5F", {});
  ExpectZeroPadded(RoomNamesB1, "RoomNamesB1", {});
  ExpectZeroPadded(RoomNamesB2, "RoomNamesB2", {});
}

TEST(ContentTables, LookupsAndTableEnds) {
  EXPECT_EQ(SkillCost(1, 1, 1), 3);
  EXPECT_EQ(SkillCost(2, 2, 4), 2);
  EXPECT_EQ(SkillCost(2, 2, 5), 0);
  EXPECT_EQ(SkillCost(1, 4, 6), 2);
  // Characters are numbered 1 and 2. Others get a cost of 0 from the range guard, and so do the
  // pages 0 and 5 and the slot 16 tried below.
  for (int character : {0, 3, -1, 255}) EXPECT_EQ(SkillCost(character, 1, 1), 0) << character;
  EXPECT_EQ(SkillCost(1, 0, 0), 0);
  EXPECT_EQ(SkillCost(1, 5, 0), 0);
  EXPECT_EQ(SkillCost(1, 1, 16), 0);

  // Prices at 4 + 50 (character - 1) + 10 (page - 1) + slot.
  EXPECT_EQ(PriceTable[4 + 0 + 0 + 5], 100000);    // character 1, page 1, slot 5
  EXPECT_EQ(PriceTable[4 + 0 + 30 + 8], 150000);   // character 1, page 4, slot 8
  // Worked through, 4 + 50 + 30 + 7 is index 91. Character 2 starts 50 entries after character 1,
  // and each page takes 10.
  EXPECT_EQ(PriceTable[4 + 50 + 30 + 7], 120000);  // character 2, page 4, slot 7
  EXPECT_EQ(PriceTable[4 + 50 + 40 + 6], 1000);    // character 2, page 5, slot 6
  EXPECT_EQ(PriceTable[4 + 50 + 40 + 7], 10000);   // character 2, page 5, slot 7
  EXPECT_EQ(PriceTable[kPriceTableSize - 1], 0);

  EXPECT_EQ(ShopTables[1][9], 29);
  EXPECT_EQ(ShopTables[3][13], 120000);
  EXPECT_EQ(ShopTables[4][12], 100000);
  EXPECT_EQ(ShopTables[2][13], 0);
  // Consumables count from 1 and each character has a row of seven, so this reads index 2 + 7 = 9.
  EXPECT_EQ(ItemValueTable[(3 - 1) + 7 * (2 - 1)], 1);  // consumable 3, character 2
  EXPECT_EQ(ItemValueTable[71], 0);
  EXPECT_EQ(ShotParameters[54], 30);
  EXPECT_EQ(ShotParameters[87], 0);
  EXPECT_EQ(StagesPerArea[9], 2);
  EXPECT_EQ(StagesPerArea[11], 0);
  EXPECT_EQ(TimeLimits[2], 1200);
  // The total size pins the layout: padding or a resized member would change it.
  EXPECT_EQ(sizeof(SmallTables), 58u);
  EXPECT_EQ(SmallTables.bytes[26], 9);
  EXPECT_EQ(SmallTables.pairs[6][0], 60);

  int medalSum = 0;
  for (uint8_t m : AchievementMedals) medalSum += m;
  EXPECT_EQ(AchievementMedals[31], 4);
  // The sum is written as runs of equal medals: 13 ones, 4 twos, 6 ones and so on. The runs cover
  // all 32 entries and add up to 48.
  EXPECT_EQ(medalSum, 13 * 1 + 4 * 2 + 6 * 1 + 3 * 2 + 3 + 1 + 2 * 2 + 3 + 4);
  std::vector<int> secret;
  for (int i = 0; i < 32; ++i) {
    // Achievement numbers start at 1 and the table at 0, so a flag at index 2 is reported as
    // number 3.
    if (AchievementSecretFlags[i] != 0) secret.push_back(i + 1);
  }
  EXPECT_EQ(secret, (std::vector<int>{3, 6, 14, 15, 24, 28, 29, 30, 31}));
}

}  // namespace
