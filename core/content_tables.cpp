// The game's constant numbers: trigonometry, required items, shop and item
// values, achievement medals and secret marks, skill costs and prices, shot
// parameters, and the stage counts of the areas.
#include "core/content_tables.h"

#include <iterator>

// sin(degree) x 1000, rounded to the nearest integer.
const int16_t SineTable[360] = {
    0, 17, 35, 52, 70, 87, 105, 122, 139, 156, 174, 191,  // 0..11
    208, 225, 242, 259, 276, 292, 309, 326, 342, 358, 375, 391,  // 12..23
    407, 423, 438, 454, 469, 485, 500, 515, 530, 545, 559, 574,  // 24..35
    588, 602, 616, 629, 643, 656, 669, 682, 695, 707, 719, 731,  // 36..47
    743, 755, 766, 777, 788, 799, 809, 819, 829, 839, 848, 857,  // 48..59
    866, 875, 883, 891, 899, 906, 914, 921, 927, 934, 940, 946,  // 60..71
    951, 956, 961, 966, 970, 974, 978, 982, 985, 988, 990, 993,  // 72..83
    995, 996, 998, 999, 999, 1000, 1000, 1000, 999, 999, 998, 996,  // 84..95
    995, 993, 990, 988, 985, 982, 978, 974, 970, 966, 961, 956,  // 96..107
    951, 946, 940, 934, 927, 921, 914, 906, 899, 891, 883, 875,  // 108..119
    866, 857, 848, 839, 829, 819, 809, 799, 788, 777, 766, 755,  // 120..131
    743, 731, 719, 707, 695, 682, 669, 656, 643, 629, 616, 602,  // 132..143
    588, 574, 559, 545, 530, 515, 500, 485, 469, 454, 438, 423,  // 144..155
    407, 391, 375, 358, 342, 326, 309, 292, 276, 259, 242, 225,  // 156..167
    208, 191, 174, 156, 139, 122, 105, 87, 70, 52, 35, 17,  // 168..179
    0, -17, -35, -52, -70, -87, -105, -122, -139, -156, -174, -191,  // 180..191
    -208, -225, -242, -259, -276, -292, -309, -326, -342, -358, -375, -391,  // 192..203
    -407, -423, -438, -454, -469, -485, -500, -515, -530, -545, -559, -574,  // 204..215
    -588, -602, -616, -629, -643, -656, -669, -682, -695, -707, -719, -731,  // 216..227
    -743, -755, -766, -777, -788, -799, -809, -819, -829, -839, -848, -857,  // 228..239
    -866, -875, -883, -891, -899, -906, -914, -921, -927, -934, -940, -946,  // 240..251
    -951, -956, -961, -966, -970, -974, -978, -982, -985, -988, -990, -993,  // 252..263
    -995, -996, -998, -999, -999, -1000, -1000, -1000, -999, -999, -998, -996,  // 264..275
    -995, -993, -990, -988, -985, -982, -978, -974, -970, -966, -961, -956,  // 276..287
    -951, -946, -940, -934, -927, -921, -914, -906, -899, -891, -883, -875,  // 288..299
    -866, -857, -848, -839, -829, -819, -809, -799, -788, -777, -766, -755,  // 300..311
    -743, -731, -719, -707, -695, -682, -669, -656, -643, -629, -616, -602,  // 312..323
    -588, -574, -559, -545, -530, -515, -500, -485, -469, -454, -438, -423,  // 324..335
    -407, -391, -375, -358, -342, -326, -309, -292, -276, -259, -242, -225,  // 336..347
    -208, -191, -174, -156, -139, -122, -105, -87, -70, -52, -35, -17,  // 348..359
};

// cos(degree) x 1000, rounded to the nearest integer.
const int16_t CosineTable[360] = {
    1000, 1000, 999, 999, 998, 996, 995, 993, 990, 988, 985, 982,  // 0..11
    978, 974, 970, 966, 961, 956, 951, 946, 940, 934, 927, 921,  // 12..23
    914, 906, 899, 891, 883, 875, 866, 857, 848, 839, 829, 819,  // 24..35
    809, 799, 788, 777, 766, 755, 743, 731, 719, 707, 695, 682,  // 36..47
    669, 656, 643, 629, 616, 602, 588, 574, 559, 545, 530, 515,  // 48..59
    500, 485, 469, 454, 438, 423, 407, 391, 375, 358, 342, 326,  // 60..71
    309, 292, 276, 259, 242, 225, 208, 191, 174, 156, 139, 122,  // 72..83
    105, 87, 70, 52, 35, 17, 0, -17, -35, -52, -70, -87,  // 84..95
    -105, -122, -139, -156, -174, -191, -208, -225, -242, -259, -276, -292,  // 96..107
    -309, -326, -342, -358, -375, -391, -407, -423, -438, -454, -469, -485,  // 108..119
    -500, -515, -530, -545, -559, -574, -588, -602, -616, -629, -643, -656,  // 120..131
    -669, -682, -695, -707, -719, -731, -743, -755, -766, -777, -788, -799,  // 132..143
    -809, -819, -829, -839, -848, -857, -866, -875, -883, -891, -899, -906,  // 144..155
    -914, -921, -927, -934, -940, -946, -951, -956, -961, -966, -970, -974,  // 156..167
    -978, -982, -985, -988, -990, -993, -995, -996, -998, -999, -999, -1000,  // 168..179
    -1000, -1000, -999, -999, -998, -996, -995, -993, -990, -988, -985, -982,  // 180..191
    -978, -974, -970, -966, -961, -956, -951, -946, -940, -934, -927, -921,  // 192..203
    -914, -906, -899, -891, -883, -875, -866, -857, -848, -839, -829, -819,  // 204..215
    -809, -799, -788, -777, -766, -755, -743, -731, -719, -707, -695, -682,  // 216..227
    -669, -656, -643, -629, -616, -602, -588, -574, -559, -545, -530, -515,  // 228..239
    -500, -485, -469, -454, -438, -423, -407, -391, -375, -358, -342, -326,  // 240..251
    -309, -292, -276, -259, -242, -225, -208, -191, -174, -156, -139, -122,  // 252..263
    -105, -87, -70, -52, -35, -17, 0, 17, 35, 52, 70, 87,  // 264..275
    105, 122, 139, 156, 174, 191, 208, 225, 242, 259, 276, 292,  // 276..287
    309, 326, 342, 358, 375, 391, 407, 423, 438, 454, 469, 485,  // 288..299
    500, 515, 530, 545, 559, 574, 588, 602, 616, 629, 643, 656,  // 300..311
    669, 682, 695, 707, 719, 731, 743, 755, 766, 777, 788, 799,  // 312..323
    809, 819, 829, 839, 848, 857, 866, 875, 883, 891, 899, 906,  // 324..335
    914, 921, 927, 934, 940, 946, 951, 956, 961, 966, 970, 974,  // 336..347
    978, 982, 985, 988, 990, 993, 995, 996, 998, 999, 999, 1000,  // 348..359
};

namespace {

// Table 1: character 1 rows 1 to 20, character 2 rows 3 to 9 and 20.
constexpr uint8_t kRequiredItems1[23][2] = {
    {0, 0},  // row 0
    {1, 0},  // row 1
    {1, 0},  // row 2
    {1, 1},  // row 3
    {1, 1},  // row 4
    {1, 1},  // row 5
    {1, 1},  // row 6
    {1, 1},  // row 7
    {1, 1},  // row 8
    {1, 1},  // row 9
    {1, 0},  // row 10
    {1, 0},  // row 11
    {1, 0},  // row 12
    {1, 0},  // row 13
    {1, 0},  // row 14
    {1, 0},  // row 15
    {1, 0},  // row 16
    {1, 0},  // row 17
    {1, 0},  // row 18
    {1, 0},  // row 19
    {1, 1},  // row 20
    {0, 0},  // row 21
    {0, 0},  // row 22
};
// Table 2: character 1 rows 1, 2 and 4 to 14, character 2 rows 5 to 13.
constexpr uint8_t kRequiredItems2[16][2] = {
    {0, 0},  // row 0
    {1, 0},  // row 1
    {1, 0},  // row 2
    {0, 0},  // row 3
    {1, 0},  // row 4
    {1, 1},  // row 5
    {1, 1},  // row 6
    {1, 1},  // row 7
    {1, 1},  // row 8
    {1, 1},  // row 9
    {1, 1},  // row 10
    {1, 1},  // row 11
    {1, 1},  // row 12
    {1, 1},  // row 13
    {1, 0},  // row 14
    {0, 0},  // row 15
};
// Table 3: character 1 rows 1 to 3, character 2 none.
constexpr uint8_t kRequiredItems3[5][2] = {
    {0, 0},  // row 0
    {1, 0},  // row 1
    {1, 0},  // row 2
    {1, 0},  // row 3
    {0, 0},  // row 4
};
// Table 4: rows 1 to 5 for both characters.
constexpr uint8_t kRequiredItems4[7][2] = {
    {0, 0},  // row 0
    {1, 1},  // row 1
    {1, 1},  // row 2
    {1, 1},  // row 3
    {1, 1},  // row 4
    {1, 1},  // row 5
    {0, 0},  // row 6
};
// Table 5: character 1 none, character 2 rows 2 and 4.
constexpr uint8_t kRequiredItems5[6][2] = {
    {0, 0},  // row 0
    {0, 0},  // row 1
    {0, 1},  // row 2
    {0, 0},  // row 3
    {0, 1},  // row 4
    {0, 0},  // row 5
};

}  // namespace

const RequiredItemTable RequiredItemTables[kRequiredItemTableCount] = {
    {kRequiredItems1, static_cast<int>(std::size(kRequiredItems1)), 0},
    {kRequiredItems2, static_cast<int>(std::size(kRequiredItems2)), 1},
    {kRequiredItems3, static_cast<int>(std::size(kRequiredItems3)), 2},
    {kRequiredItems4, static_cast<int>(std::size(kRequiredItems4)), 5},
    {kRequiredItems5, static_cast<int>(std::size(kRequiredItems5)), 6},
};

const int32_t ShopTables[5][16] = {
    {},
    {1, 2, 3, 4, 5, 6, 7, 1, 3, 29, 6, 14, 27, 8},  // character 1: item ids
    {1, 2, 3, 4, 5, 6, 7, 1, 3, 5, 27, 29, 26},  // character 2: item ids
    {500, 1000, 3000, 800, 2000, 5000, 10000, 3000, 4500, 2500, 10000, 20000, 30000, 120000},  // character 1: prices
    {1300, 4000, 9000, 2000, 5000, 8000, 18000, 20000, 30000, 25000, 20000, 20000, 100000},  // character 2: prices
};

const int16_t ItemValueTable[72] = {
    5, 3, 1, 5, 2, 1, 1, 2, 1, 1,
    5, 2, 1, 1, 2, 0, 2, 0, 5, 0,
    5, 0, 5, 0, 1, 0, 6, 0, 4, 0,
    5, 0, 5, 0, 5, 0, 1, 0, 0, 100,
    100, 50, 50, 40, 40, 10, 50, 50, 70, 10,
    10, 10, 20, 30, 10, 20, 30, 150, 150, 0,
    0, 50, 100, 50, 100, 50, 100, 150, 150, 250,
    0, 0,
};

// 1 bronze, 2 silver, 3 gold, 4 platinum.
const uint8_t AchievementMedals[32] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,  // achievements 1..16
    2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 1, 2, 2, 3, 4,  // achievements 17..32
};

// Secret: 3, 6, 14 and 15 in the left column; 24, 28, 29, 30 and 31 in the right.
const uint8_t AchievementSecretFlags[32] = {
    0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0,  // achievements 1..16
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0,  // achievements 17..32
};

const uint8_t SkillCosts[kSkillCostCharacters][4][16] = {
    {},  // no character
    {
        {2, 3, 2, 3, 2, 1},                 // sword techniques
        {1, 1, 1, 1, 2, 2, 3, 1},           // spells
        {1, 2, 1, 2, 3, 2, 1, 1},           // upgrades
        {1, 1, 1, 1, 1, 1, 2, 1, 1},        // special abilities
    },
    {
        {2, 3, 2, 3, 2, 1},
        {1, 1, 1, 1, 2},
        {1, 2, 1, 2, 3, 2, 1},
        {1, 1, 1, 1, 1, 1, 2, 1, 1},
    },
};

uint8_t SkillCost(int character, int group, int index) {
  // Only characters 1 and 2 have costs; anyone else learns for free rather
  // than reading past the table.
  if (character < 1 || character >= kSkillCostCharacters) return 0;
  if (group < 1 || group > 4 || index < 0 || index >= 16) return 0;
  return SkillCosts[character][group - 1][index];
}

const int16_t ShotParameters[88] = {
    100, 150, 200, 250, 150, 225, 300, 375,
    60, 85, 110, 135, 30, 60, 90, 120,
    50, 75, 100, 125, 0, 0, 0, 0,
    180, 260, 340, 420, 250, 360, 460, 600,
    100, 140, 180, 220, 150, 190, 250, 320,
    50, 75, 100, 150, 0, 0, 0, 0,
    25, 35, 55, 75, 100, 125, 30, 60,
    90, 75, 95, 105, 0, 0, 0, 100,
    200, 300, 50, 60, 70, 25, 50, 75,
    0, 0, 0, 100, 150, 200, 0, 0,
    0, 0, 0, 0, 100, 140, 190, 0,
};

const int32_t PriceTable[kPriceTableSize] = {
    0, 0, 0, 0,  // leading zeros
    4000, 10000, 6000, 7000, 10000, 100000, 0, 0, 0, 0,
    3000, 6000, 6000, 8000, 10000, 10000, 12000, 3000, 0, 0,
    5000, 7500, 5000, 7500, 10000, 9000, 8000, 5000, 0, 0,
    3000, 3000, 3000, 5000, 4000, 5000, 5000, 100000, 150000, 0,
    1000, 3000, 1000, 3000, 5000, 1000, 800, 800, 7000, 0,
    10000, 20000, 10000, 15000, 15000, 150000, 0, 0, 0, 0,
    10000, 15000, 25000, 15000, 30000, 0, 0, 0, 0, 0,
    10000, 20000, 10000, 15000, 20000, 20000, 3000, 0, 0, 0,
    5000, 10000, 5000, 8000, 7000, 8000, 8000, 120000, 150000, 0,
    2000, 4000, 2000, 4000, 9000, 2000, 1000,
    10000, 0, 0,  // the second character's last page, slots 7 to 9
};

const SmallTableData SmallTables = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     3, 1, 3, 1, 1, 3, 2, 2, 1, 0,
     2, 1, 2, 1, 1, 2, 9, 1, 0, 0},
    {{52, 14}, {48, 13}, {47, 16}, {43, 15}, {56, 13}, {57, 16}, {60, 15}},
};

int32_t SkillPrice(int character, int page, int slot) {
  if (character < 1 || character > 2 || page < 1 || page > 5 || slot < 0 || slot > 9) return 0;
  return PriceTable[4 + 50 * (character - 1) + 10 * (page - 1) + slot];
}

uint8_t QuickItemCaps(int character, int slot) {
  if (character < 1 || character > 2 || slot < 0 || slot > 9) return 0;
  return SmallTables.bytes[10 * character + slot];
}

const char* SkillDescriptionLine(int page, int character, int slot, int line) {
  if (character < 1 || character > 2 || page < 1 || page > 5 || slot < 0 || slot > 9 || line < 0 ||
      line >= kSkillDescriptionLines) {
    return "";
  }
  return SkillDescriptions[page - 1][character - 1][slot][line];
}

const uint8_t StagesPerArea[12] = {7, 8, 8, 8, 8, 8, 8, 8, 7, 2, 6, 0};

const int16_t TimeLimits[4] = {600, 900, 1200, 0};

namespace {

// Exits 0 and 3 lead to stage 1, door 1; exit 1 back to the stage before,
// door 2 (stage 1 to itself, door 1); exit 2 on to the next stage, door 1
// (stage 9 to stage 1). The first stage's exit 0 is the way out of the area.
constexpr ExitLink ExitLinkFor(int area, int stage, int exit) {
  if (area == 1 && stage == 1 && exit == 0) return {0, 0};
  switch (exit) {
    case 1:
      return stage == 1 ? ExitLink{1, 1} : ExitLink{static_cast<uint8_t>(stage - 1), 2};
    case 2:
      return stage == 9 ? ExitLink{1, 1} : ExitLink{static_cast<uint8_t>(stage + 1), 1};
    default:
      return {1, 1};
  }
}

constexpr std::array<ExitLink, kExitLinkCount> MakeExitLinks() {
  std::array<ExitLink, kExitLinkCount> links{};
  for (int a = 1; a <= 11; ++a)
    for (int s = 1; s <= 9; ++s)
      for (int e = 0; e < 4; ++e) links[static_cast<std::size_t>((a * 9 + s) * 4 + e)] = ExitLinkFor(a, s, e);
  return links;
}

}  // namespace

const std::array<ExitLink, kExitLinkCount> ExitLinks = MakeExitLinks();

const ExitLink* FindExitLink(int area, int stage, int exit) {
  if (area < 1 || area > 11 || stage < 1 || stage > 9 || exit < 0 || exit > 3) return nullptr;
  return &ExitLinks[static_cast<std::size_t>((area * 9 + stage) * 4 + exit)];
}

