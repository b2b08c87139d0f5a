// The prepared demo slots: packed as the game packs a slot, read back by the
// game's own slot reader with everything the issue of trying the player out
// asks for, the same bytes on every run, and kept out of save/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/content_tables.h"
#include "core/save_slot.h"
#include "demo_fixture.h"
#include "tools/demo_data/demo_saves.h"

namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DemoSaves, EachCharactersSlotHoldsTheFullKit) {
  const std::vector<DemoSave> saves = DemoSaves();
  ASSERT_EQ(saves.size(), 2u);
  for (int character : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "character " << character);
    const DemoSave& save = saves[character - 1];
    EXPECT_EQ(save.name, "save" + std::to_string(character) + ".dat");
    ASSERT_EQ(save.bytes.size(), size_t(kSaveSlotFileSize));
    ProgressValues p;
    UnpackSaveSlot(save.bytes.data(), p);
    EXPECT_EQ(p.character, character);
    int learned = 0;
    for (int group = 1; group <= 4; ++group) {
      for (int index = 0; index < 16; ++index) {
        // The first character's slot leaves skill (1, 1) out: with it the
        // strike button only charges.
        const bool strokeOnTap = character == 1 && group == 1 && index == 1;
        const bool exists = SkillCost(character, group, index) != 0 && !strokeOnTap;
        EXPECT_EQ(p.skillStates[group - 1][index], exists ? 2 : 0) << group << "," << index;
        learned += exists;
      }
    }
    EXPECT_GT(learned, 20);
    EXPECT_GT(p.maxHp, character == 1 ? 4 : 3);  // the skills' gains counted
    EXPECT_EQ(p.hp, p.maxHp);
    EXPECT_EQ(p.mp, p.maxMp);
    for (int item = 0; item < 16; ++item) EXPECT_EQ(p.quickItemStock[item], item <= 8 ? 3 : 0);
    EXPECT_EQ(p.equippedAccessories[0], 22);
    EXPECT_EQ(p.equippedAccessories[1], 5);
    EXPECT_EQ(p.selectedSpell, character == 1 ? 101 : 100);
    EXPECT_EQ(p.areaId, 1);
  }
  EXPECT_EQ(DemoSaves()[0].bytes, saves[0].bytes);  // byte for byte again
}

TEST(DemoSaves, TheSetKeepsThemBesideAnEmptySaveFolder) {
  DemoFolder demo(false);
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  const std::filesystem::path root = demo.path();
  EXPECT_TRUE(std::filesystem::is_empty(root / "save"));
  for (const DemoSave& save : DemoSaves())
    EXPECT_EQ(ReadAll(root / kDemoSavesFolder / save.name), save.bytes) << save.name;
}

}  // namespace
