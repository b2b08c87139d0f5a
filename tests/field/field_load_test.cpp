// What Load starts a stage with: the stage-name picture, the start sound,
// the stage-name effect, the second heroine's arrival and the fade level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/field_fixture.h"

namespace {

std::vector<std::string> StageNamePicturesLoaded() {
  std::vector<std::string> names;
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitLoadImage"))
    if (e.text.find("s_name_") != std::string::npos) names.push_back(e.text);
  return names;
}

TEST(FieldLoad, TheStageNamePictureFollowsAreaStageCharacterAndTower) {
  struct Case {
    uint8_t character, area, stage, tower;
    const char* picture;  // nullptr: none
  };
  const Case cases[] = {
      {2, 4, 6, 0, "data/gsx/system/s_name_F4_2.png"},
      {1, 4, 3, 0, "data/gsx/system/s_name_F4_1.png"},
      {2, 9, 7, 0, "data/gsx/system/s_name_F9_2_2.png"},
      {1, 11, 6, 0, "patch2/gsx/system/s_name_F12_1.png"},
      {1, 11, 2, 0, "data/gsx/system/s_name_F11_1.png"},
      {1, 10, 11, 0, nullptr},
      {1, 2, 11, 1, "patch2/gsx/system/s_name_T3.png"},
      {1, 3, 2, 1, "patch2/gsx/system/s_name_T1.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "character " << int(c.character) << " area " << int(c.area)
                                      << " stage " << int(c.stage) << " tower " << int(c.tower));
    FieldFixture f;
    GameState& game = f.game();
    game.character = c.character;
    game.areaId = c.area;
    game.stageId = c.stage;
    game.towerMode = c.tower;
    f.WriteStage(StageSpec{});
    kit_harness::ClearTrace();
    f.StartField();
    const auto names = StageNamePicturesLoaded();
    if (c.picture == nullptr) {
      EXPECT_TRUE(names.empty());
    } else {
      EXPECT_EQ(names, std::vector<std::string>{c.picture});
    }
  }
}

TEST(FieldLoad, AStageStartsWithItsSoundNameEffectArrivalAndFade) {
  FieldFixture f;
  GameState& game = f.game();
  game.character = 2;
  game.areaId = 4;
  game.stageId = 6;
  f.WriteStage(StageSpec{});
  SceneField& field = f.StartField();
  const auto sounds = f.PlayedSoundEffects();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), 4), sounds.end());
  const FrontEffect* name = field.frontEffects.back();
  EXPECT_EQ(name->type, 9);
  EXPECT_EQ(name->x, 312.0f);
  EXPECT_EQ(name->y, 20.0f);
  EXPECT_EQ(name->param, 0);
  bool arrival = false;
  for (const Explosion* e : field.explosions)
    arrival |= e->type == 170 && e->x == field.player.x && e->y == field.player.y - 150.0f;
  EXPECT_TRUE(arrival);
  EXPECT_EQ(game.fieldFadeLevel, 0);

  FieldFixture first;
  first.WriteStage(StageSpec{});
  first.StartField();
  const auto firstSounds = first.PlayedSoundEffects();
  EXPECT_EQ(std::find(firstSounds.begin(), firstSounds.end(), 4), firstSounds.end()) << "area 1, stage 1";
}

}  // namespace
