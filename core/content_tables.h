// ContentTables: the game's constant data, built into the program and shared
// read-only by every subsystem.
//
// Texts are Shift-JIS (CP932) bytes in fixed-width, zero-terminated fields; a
// field's width is its capacity and shorter texts are zero-padded. The text
// tables live in content_tables_text.cpp (generated from readable UTF-8 by
// content_tables_text_gen.py), the numbers in content_tables.cpp.
#pragma once
#include <array>
#include <cstdint>

// ---- Texts ----
extern const char CastMessages[20][43];      // enemy and boss cast texts; 0 empty, 1..17 used
extern const char FoodItemNames[8][16];      // consumables 1..7; 0 empty
extern const char AccessoryNames[42][40];    // accessory ids 1..37; 0 and 38..41 empty
extern const char KeyItemNames[30][25];      // 0, 19 and 25..29 empty
extern const char EquipmentNames[7][25];     // equipment pick-ups; 0 empty
extern const char AchievementTitles[32][40];        // by AchievementId - 1
extern const char AchievementDescriptions[32][84];  // by AchievementId - 1
extern const char MedalNames[5][14];         // 1 bronze .. 4 platinum; 0 empty

// Mansion room names per floor, in room index order.
extern const char RoomNames1F[28][28];
extern const char RoomNames2F[21][34];
extern const char RoomNames3F[6][22];
extern const char RoomNames4F[1][22];
extern const char RoomNames5F[1][22];
extern const char RoomNamesB1[10][22];
extern const char RoomNamesB2[7][31];

// ---- Trigonometry ----
// Sine and cosine of each whole degree times 1000, rounded to the nearest
// integer: SineTable[30] is 500, CosineTable[135] is -707.
extern const int16_t SineTable[360];
extern const int16_t CosineTable[360];

// ---- Required items of the event scripts and the floor map ----
// Five tables of per-character marks (column 0 character 1, column 1
// character 2); a non-zero mark in row r means entry r of the referred
// inventory array is required. Table 1 refers to the first inventory array,
// table 2 to the second, table 3 to the third, table 4 to the sixth and
// table 5 to the seventh (floors 1, 2, 3, 11 and 12 of the floor map).
struct RequiredItemTable {
  const uint8_t (*marks)[2];  // rows x {character 1, character 2}
  int rows;
  int inventoryArray;         // 0-based index of the referred inventory array
};
constexpr int kRequiredItemTableCount = 5;
extern const RequiredItemTable RequiredItemTables[kRequiredItemTableCount];

// ---- Shop, items and achievements ----
// Mansion shop: row 0 empty, rows 1 and 2 the item ids for characters 1 and
// 2, rows 3 and 4 their prices.
extern const int32_t ShopTables[5][16];
// Stack limits of consumables and other item values; entry (n - 1) +
// 7 x (character - 1) is the limit of consumable n (1..7) for character 1 or 2.
extern const int16_t ItemValueTable[72];
extern const uint8_t AchievementMedals[32];  // by AchievementId - 1: 1 bronze .. 4 platinum
// By AchievementId - 1: entries 0..15 the left column of the achievements
// list (achievements 1..16), 16..31 the right column; 1 = secret until unlocked.
extern const uint8_t AchievementSecretFlags[32];

// ---- Skills and shots ----
// Skill-point cost, SkillCosts[character][group - 1][index]; row 0 (no
// character) costs nothing. Use SkillCost() where the character may be out
// of range.
constexpr int kSkillCostCharacters = 3;
extern const uint8_t SkillCosts[kSkillCostCharacters][4][16];
// The cost of skill (group 1..4, index 0..15) for a character; 0 for any
// character, group or index without an entry.
uint8_t SkillCost(int character, int group, int index);

extern const int16_t ShotParameters[88];  // shot damage and range by kind and level
// Skill prices by character (1, 2), page (1..5) and slot (0..9) at index
// 4 + 50 x (character - 1) + 10 x (page - 1) + slot; 0 = no skill there.
// The last page of the second character runs three entries past the
// table's 101 prices; the table holds them (10000, 0, 0) so that every page
// reads ten slots inside it.
constexpr int kPriceTableSize = 104;
extern const int32_t PriceTable[kPriceTableSize];
// The price of slot (0..9) of skill page (1..5) for a character; 0 (no
// skill there) for any character other than 1 and 2 or a page or slot out
// of range, so nothing is read outside the table.
int32_t SkillPrice(int character, int page, int slot);
// Small byte and int16 tables of the skill screen and the enemies, 58 bytes.
struct SmallTableData {
  uint8_t bytes[30];
  int16_t pairs[7][2];  // read by the enemy code
};
extern const SmallTableData SmallTables;
// The highest stock of quick-use item slot (0..9) for character 1 or 2,
// SmallTables byte 10 x character + slot; 0 (never buyable) for any other
// character or slot.
uint8_t QuickItemCaps(int character, int slot);

// The skill screen's five description lines of each slot (0..9), by page
// (1..5) - 1 and character (1, 2) - 1; page 3 reads the same text for both.
constexpr int kSkillDescriptionLines = 5;
extern const char SkillDescriptions[5][2][10][kSkillDescriptionLines][102];
// Line (0..4) of a slot's description; empty for a character other than 1
// and 2 or a page, slot or line out of range.
const char* SkillDescriptionLine(int page, int character, int slot, int line);

// ---- Stages and timers ----
extern const uint8_t StagesPerArea[12];   // stages of each area, by area - 1
extern const int16_t TimeLimits[4];       // frame limits (companion spirit, player control)

// Where a stage's exits lead: for area a (1..11), stage s (1..9) and exit
// number e (0..3) the pair (next stage, entry door) at index
// (a x 9 + s) x 4 + e. Pairs outside those ranges are (0, 0) and lead
// nowhere.
struct ExitLink {
  uint8_t stage;
  uint8_t door;
};
constexpr int kExitLinkCount = 436;
extern const std::array<ExitLink, kExitLinkCount> ExitLinks;
// The pair of an exit, or nothing for an area, stage or exit number outside
// the table's ranges.
const ExitLink* FindExitLink(int area, int stage, int exit);
