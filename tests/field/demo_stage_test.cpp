// The demo stages the generator writes load as playable rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "common/field_fixture.h"
#include "core/content_tables.h"
#include "core/input_mapping.h"
#include "core/scene_id.h"
#include "enemy/enemy.h"
#include "tools/demo_data/demo_arena.h"
#include "tools/demo_data/demo_boss_rooms.h"
#include "tools/demo_data/demo_events.h"
#include "tools/demo_data/demo_doll_boss_stages.h"
#include "tools/demo_data/demo_fairy_stages.h"
#include "tools/demo_data/demo_gallery.h"
#include "tools/demo_data/demo_gimmick_stages.h"
#include "tools/demo_data/demo_haunt_stages.h"
#include "tools/demo_data/demo_pickup_stage.h"
#include "tools/demo_data/demo_stages.h"
#include "tools/demo_data/demo_trial_stages.h"

namespace {

// Something to stand on under the point, or in the way at it.
bool SolidAt(SceneField& field, int px, int py) {
  for (Block* b : field.blocks) {
    if (!b->solid && !b->platform) continue;
    const EntityRect r = b->GetHitRect();
    if (px >= r.left && px < r.right && py >= r.top && py < r.bottom) return true;
  }
  return false;
}

TEST(DemoStages, EveryStageIsTheSameTwiceAndForBothCharacters) {
  const std::vector<std::string> paths = DemoStagePaths();
  int stages = 0;
  for (int area = 1; area <= kDemoStageAreas; ++area) stages += StagesPerArea[area - 1];
  // The mansion's further stages: floor 1's 8 and 10 to 23, floor 2's 9 to
  // 15, the first basement's 1 to 5 and 7, the second's 1 to 5, and the
  // battle stage 1-30.
  const std::vector<std::pair<int, int>> mansion = DemoMansionStages();
  EXPECT_EQ(mansion.size(), 15u + 7u + 6u + 5u + 1u);
  for (const auto& pair : {std::pair{1, 8}, std::pair{1, 23}, std::pair{1, 30}, std::pair{2, 15},
                           std::pair{11, 7}, std::pair{12, 5}})
    EXPECT_NE(std::find(mansion.begin(), mansion.end(), pair), mansion.end()) << pair.first << "-" << pair.second;
  stages += static_cast<int>(mansion.size());
  stages += int(DemoTrialStages().size());  // area 1's trial stages and the tower's start room
  EXPECT_EQ(paths.size(), 2u * stages);
  std::set<std::vector<uint8_t>> distinct;
  for (const std::string& path : paths) {
    int area = 0, stage = 0;
    ASSERT_TRUE(IsDemoStagePath(path, &area, &stage)) << path;
    const std::vector<uint8_t> bytes = DemoStageBytes(area, stage);
    EXPECT_EQ(bytes.size(), 4149u);
    EXPECT_EQ(bytes, DemoStageBytes(area, stage));
    distinct.insert(bytes);
  }
  EXPECT_EQ(distinct.size(), size_t(stages));  // each stage its own room
  int a, s;
  EXPECT_TRUE(IsDemoStagePath("res/stg/stg_11-1", &a, &s));
  EXPECT_TRUE(IsDemoStagePath("res/stg_y/stg_1-30", &a, &s));
  EXPECT_FALSE(IsDemoStagePath("res/stg/stg_1-9", &a, &s));
  EXPECT_FALSE(IsDemoStagePath("res/stg/stg_11-8", &a, &s));
  EXPECT_FALSE(IsDemoStagePath("res/stg/stg_3-9", &a, &s));
  EXPECT_FALSE(IsDemoStagePath("res/stg/stg_1-1x", &a, &s));
}

// The first wave's enemies besides the small fairies, in record order.
std::vector<int> OthersInTheFirstWave(int area, int stage) {
  if (area == 1 && stage == 1) {
    // And the gallery's talk areas.
    std::vector<int> others = {24};
    others.insert(others.end(), DemoGalleryRows().size(), 40);
    return others;
  }
  if (area == 4 && stage == 1) return {40, 41, 24, 13, 13, 13};
  if (area == 4 && stage == 2) return {14, 14, 17, 17, 17, 15, 18, 18, 18, 18, 20, 21};
  if (area == 3 && stage == 1) return {7, 7, 7, 7, 8, 8};
  if (area == 3 && stage == 2) return {12, 12, 23, 23, 22, 22};
  if (area == 3 && stage == 3) return {10, 10, 9, 9};
  if (area == 5 && stage == 1) return {63, 63, 64, 64, 69, 69, 69, 70};
  return {};
}

TEST(DemoStages, EachLoadsWithBothDoorsAndPlaceableRecords) {
  FieldFixture f;
  for (int area = 1; area <= kDemoStageAreas; ++area) {
    for (int stage = 1; stage <= StagesPerArea[area - 1]; ++stage) {
      SCOPED_TRACE(std::to_string(area) + "-" + std::to_string(stage));
      f.game().areaId = static_cast<uint8_t>(area);
      f.game().stageId = static_cast<uint8_t>(stage);
      f.WriteStageBytes(DemoStageBytes(area, stage));
      SceneField& field = f.StartField();
      const GameState& game = f.game();
      int doors91 = 0, doors92 = 0, doors93 = 0, otherDoors = 0;
      for (Block* b : field.blocks) {
        doors91 += b->type == 91;
        doors92 += b->type == 92;
        doors93 += b->type == 93;
        otherDoors += b->type == 94 || b->type == 95;
      }
      // Each room leads on to the next by door 92, the area's last back to
      // its first by door 93.
      const bool last = stage == StagesPerArea[area - 1];
      EXPECT_EQ(doors91, 1);
      EXPECT_EQ(doors92, last ? 0 : 1);
      EXPECT_EQ(doors93, last ? 1 : 0);
      EXPECT_EQ(otherDoors, 0);
      // A boss room stands on its arena's floor and holds the talk area
      // that brings its boss in, then the room's own enemies.
      const DemoBossRoom* bossRoom = FindDemoBossRoom(area, stage);
      const bool dollArena = IsDemoDollBossArena(area, stage);
      const bool arena = IsDemoHauntArena(area, stage) || dollArena;
      if (bossRoom != nullptr) {
        // Its floor's top at the floor row (its ledges are checked below).
        int floorTiles = 0;
        for (Block* b : field.blocks) floorTiles += b->y == bossRoom->floorRow * 40.0f;
        EXPECT_GE(floorTiles, 78);
      }
      EXPECT_EQ(game.startColumn, arena ? kDemoArenaStartColumn : 2);
      if (bossRoom != nullptr) {
        EXPECT_EQ(game.startRow, bossRoom->floorRow - 3);
      } else {
        EXPECT_EQ(game.startRow, arena ? kDemoArenaStartRow : 39);
      }
      int placeable = 0;
      for (int j = 0; j < kStageRecordCount; ++j)
        placeable += game.enemyRecords[0][j] != 0 && game.markerColumns[j] != 0 && game.markerRows[j] != 0;
      EXPECT_GE(placeable, bossRoom != nullptr || dollArena ? 1 : 3);
      EXPECT_EQ(game.stageSkinSet, area);
      EXPECT_EQ(game.tileBrightness, 255);
      EXPECT_EQ(field.stageHeader.music, area);
      EXPECT_EQ(game.stageBackgroundSet, area % 2);

      // The small fairies come first (in some rooms with others beside
      // them), the medium one in the next wave; the fairy rooms and the
      // boss rooms hold their own.
      field.SpawnEnemyWaves();
      if (bossRoom != nullptr) {
        // Its talk area, when it has one, then the enemies standing in it.
        std::vector<int> types, roles;
        for (Enemy* e : field.enemies) {
          types.push_back(e->type);
          roles.push_back(e->spawnParams[4]);
        }
        std::vector<int> expected, expectedRoles;
        if (bossRoom->talkColumn >= 0) {
          expected.push_back(int(EnemyType::TalkArea));
          expectedRoles.push_back(2);
          const Enemy& talk = *field.enemies.front();
          EXPECT_EQ(talk.eventId(), bossRoom->event);
          EXPECT_EQ(talk.x, bossRoom->talkColumn * 40.0f);
        }
        for (const DemoRoomEnemy& e : bossRoom->enemies) {
          expected.push_back(int(e.type));
          expectedRoles.push_back(e.p4);
        }
        EXPECT_EQ(types, expected);
        EXPECT_EQ(roles, expectedRoles);
        if (area == 6 && stage == 5) {
          // The dolls' sheets are loaded for the room's records.
          EXPECT_NE(game.enemySprites[96], 0u);
          EXPECT_NE(game.enemySprites[97], 0u);
          EXPECT_EQ(types, (std::vector<int>{74, 74, 71}));
          EXPECT_EQ(field.enemies.back()->x, 2280.0f);
          EXPECT_EQ(field.enemies.back()->y, 720.0f);
        }
        const size_t first = bossRoom->talkColumn >= 0 ? 1 : 0;
        ASSERT_EQ(field.enemies.size(), first + bossRoom->enemies.size());
        size_t at = 0;
        for (Enemy* e : field.enemies) {
          if (at++ < first) continue;
          const DemoRoomEnemy& placed = bossRoom->enemies[at - 1 - first];
          EXPECT_EQ(e->level, placed.level);
          EXPECT_EQ(e->x, placed.column * 40.0f);
          EXPECT_EQ(e->y, placed.row * 40.0f);
          EXPECT_EQ(e->spawnParams[5], placed.p5);
          EXPECT_EQ(e->spawnParams[6], placed.p6);
          EXPECT_EQ(e->spawnParams[7], placed.p7);
        }
        // The ledges stand where the room says, on the floor line's grid.
        for (const DemoLedge& l : bossRoom->ledges) {
          int found = 0;
          for (Block* b : field.blocks) found += b->type == l.code && b->x == l.column * 40.0f && b->y == l.row * 40.0f;
          EXPECT_EQ(found, 1) << l.column << "," << l.row;
        }
        continue;
      }
      if (dollArena) {
        // The doll formation alone (the doll record beside it has no
        // marker), or the doll-user and the talk area that starts her fight.
        std::vector<int> types;
        for (Enemy* e : field.enemies) types.push_back(e->type);
        EXPECT_EQ(types, (stage == 3 ? std::vector<int>{90} : std::vector<int>{87, 40}));
        EXPECT_EQ(field.enemies.front()->x, 2080.0f);
        EXPECT_EQ(field.enemies.front()->y, 720.0f);
        EXPECT_EQ(placeable, stage == 3 ? 1 : 2);
        continue;
      }
      if (arena) {
        // The arena's minions, all in the first wave: ghost fairies of
        // patterns 0 to 4, two small snakes and the orb.
        std::vector<int> types, patterns;
        for (Enemy* e : field.enemies) {
          types.push_back(e->type);
          if (e->type == int16_t(EnemyType::GhostFairy)) patterns.push_back(e->spawnParams[0]);
        }
        EXPECT_EQ(types, (std::vector<int>{76, 76, 76, 76, 76, 79, 79, 65}));
        EXPECT_EQ(patterns, (std::vector<int>{0, 1, 2, 3, 4}));
        continue;
      }
      if (IsDemoFairyStage(area, stage)) {
        // The fairy rooms: their line-up, all in the first wave.
        std::vector<int> types;
        for (Enemy* e : field.enemies) types.push_back(e->type);
        const std::vector<std::vector<int>> lineUps = {std::vector<int>(13, 2), std::vector<int>(9, 3), {4, 5, 6}};
        EXPECT_EQ(types, lineUps[size_t(stage - 1)]);
        continue;
      }
      size_t small = 0;
      std::vector<int> others;
      for (Enemy* e : field.enemies) {
        if (e->type == 2) ++small;
        else others.push_back(e->type);
      }
      EXPECT_EQ(others, OthersInTheFirstWave(area, stage));
      EXPECT_GE(small, 2u);
      EXPECT_LE(small, 4u);
      for (Enemy* e : field.enemies) e->dead = 1;
      f.RunFrames(2);
      ASSERT_EQ(field.enemies.size(), 1u);
      EXPECT_EQ(field.enemies.front()->type, 3);
    }
  }
}

// Taking each room's exit door from the area's first stage walks through
// every stage of the area in order and back to the first, each entered by
// its door 1 (the start stage's door 94 once led nowhere).
TEST(DemoStages, TheExitDoorsLeadThroughEveryStageOfTheAreaInOrder) {
  FieldFixture f;
  for (int area = 1; area <= kDemoStageAreas; ++area) {
    SCOPED_TRACE("area " + std::to_string(area));
    std::vector<int> visited;
    int stage = 1;
    for (int step = 0; step <= StagesPerArea[area - 1]; ++step) {
      visited.push_back(stage);
      f.game().areaId = static_cast<uint8_t>(area);
      f.game().stageId = static_cast<uint8_t>(stage);
      f.WriteStageBytes(DemoStageBytes(area, stage));
      SceneField& field = f.StartField();
      const ExitLink* link = nullptr;
      for (Block* b : field.blocks)
        if (b->type >= 92 && b->type <= 95) link = FindExitLink(area, stage, b->type - 90);
      ASSERT_NE(link, nullptr) << "stage " << stage << " has no exit that leads anywhere";
      EXPECT_EQ(link->door, 1);
      stage = link->stage;
    }
    std::vector<int> expected;
    for (int s = 1; s <= StagesPerArea[area - 1]; ++s) expected.push_back(s);
    expected.push_back(1);
    EXPECT_EQ(visited, expected);
  }
}

TEST(DemoStages, TheFirstStageHoldsTheGroundToMoveOn) {
  FieldFixture f;
  f.WriteStageBytes(DemoStageBytes(1, 1));
  SceneField& field = f.StartField();
  auto typeAt = [&](int column, int row) {
    for (Block* b : field.blocks)
      if (b->x == column * 40.0f && b->y == row * 40.0f) return int(b->type);
    return 0;
  };
  const struct {
    int column, row, type;
  } cells[] = {
      {9, 41, 10},  {10, 41, 10}, {18, 39, 10}, {21, 39, 10}, {24, 42, 0},  {27, 43, 0},
      {24, 44, 10}, {25, 40, 0},  {25, 36, 22}, {31, 38, 140}, {50, 42, 0}, {52, 43, 0},
      {50, 44, 10}, {49, 42, 10}, {53, 42, 10}, {57, 35, 80}, {57, 36, 81}, {57, 41, 81},
      {69, 35, 80}, {69, 41, 81}, {73, 35, 80}, {73, 36, 81}, {73, 41, 81}, {76, 39, 92},
  };
  for (const auto& c : cells) EXPECT_EQ(typeAt(c.column, c.row), c.type) << c.column << "," << c.row;
  // The other stages keep their unbroken floor.
  f.game().stageId = 2;
  f.WriteStageBytes(DemoStageBytes(1, 2));
  SceneField& other = f.StartField();
  int floor = 0;
  for (Block* b : other.blocks) floor += b->type == 10 && b->y == 42 * 40.0f ? 1 : 0;
  EXPECT_EQ(floor, kStageColumns);
}

// Walking into stage 1-1's one-block step stops the heroine (nothing lifts
// her over it; a jump does, below); pushing against it she keeps her run
// pose (and its footsteps), as every frame's move request marks her moving.
TEST(DemoStages, TheFirstStagesStepStopsAWalkInTheRunPose) {
  FieldFixture f;
  f.game().hp = f.game().maxHp = 4;
  f.WriteStageBytes(DemoStageBytes(1, 1));
  SceneField& field = f.StartField();
  auto holdRight = [](int, SceneField&) {
    Game().inputMask = 0x4;
    MapButtonsToActions(0x4);
  };
  f.RunFrames(120, holdRight);
  EXPECT_EQ(field.player.x, 9 * 40.0f - 15.0f);  // against the step's left side
  EXPECT_EQ(field.player.standing, 1);
  // The run pose's footsteps (a step every 20 frames) go on against it.
  const size_t before = f.PlayedSoundEffects().size();
  f.RunFrames(40, holdRight);
  std::vector<int> played = f.PlayedSoundEffects();
  played.erase(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(before));
  EXPECT_EQ(played, std::vector<int>(2, static_cast<int>(SoundEffect::Foot1)));
  EXPECT_EQ(field.player.x, 9 * 40.0f - 15.0f);
}

// A player who holds right, holds a jump for a while wherever the floor
// ahead is missing or a block stands in the way, and presses up at the
// exit door (door 92), in an area-1 stage with a new game's hit points.
struct Walk {
  float furthest = 0.0f;   // the player's largest x
  float doorLeft = 0.0f;   // the left of the exit door's hit rectangle
  int stuckFrames = 0;     // frames without moving at the end, away from the door
  std::vector<int> sceneRequests;
};

Walk WalkToTheExit(int stage) {
  FieldFixture f;
  f.game().hp = f.game().maxHp = 4;
  f.game().stageId = static_cast<uint8_t>(stage);
  f.WriteStageBytes(DemoStageBytes(1, stage));
  SceneField& field = f.StartField();
  Walk walk;
  const Block* exitDoor = nullptr;
  for (Block* b : field.blocks)
    if (b->type == 92) exitDoor = b;
  EXPECT_NE(exitDoor, nullptr);
  if (exitDoor == nullptr) return walk;
  const EntityRect door = exitDoor->GetHitRect();
  walk.doorLeft = static_cast<float>(door.left);
  const int kRight = 0x4, kUp = 0x8, kJump = 0x20;
  int jumpFrames = 0, upFrames = 0;
  float lastX = 0.0f;
  auto playerInput = [&](int, SceneField& s) {
    const Player& p = s.player;
    int mask = kRight;
    const EntityRect body = p.GetHitRect();
    const bool atDoor = body.right > door.left && body.left < door.right;
    if (atDoor && p.standing) {
      // Let go of right and press up, once and again.
      mask = ++upFrames % 20 < 2 ? kUp : 0;
    } else if (jumpFrames > 0) {
      --jumpFrames;
      mask |= kJump;
    } else if (p.standing) {
      const int ahead = static_cast<int>(p.x) + 40;
      const bool wall = SolidAt(field, ahead, body.bottom - 5);
      const bool hole = !SolidAt(field, ahead, body.bottom + 5);
      if (wall || hole) jumpFrames = 16;
    }
    walk.stuckFrames = p.x == lastX && !atDoor ? walk.stuckFrames + 1 : 0;
    lastX = p.x;
    walk.furthest = std::max(walk.furthest, p.x);
    Game().inputMask = mask;
    MapButtonsToActions(mask);
  };
  // Thirty seconds at most, until the field asks for the next scene.
  for (int frame = 0; frame < 1800 && f.sceneRequests.empty(); ++frame) f.RunFrames(1, playerInput);
  walk.sceneRequests = f.sceneRequests;
  if (!f.sceneRequests.empty()) {
    EXPECT_EQ(f.game().stageId, stage + 1);
    EXPECT_EQ(f.game().entryDoor, 1);
  }
  return walk;
}

// Walks right from the entry of area 1's stage as the walk to the exit does
// (jumping at walls and holes); with a column given, it stops under the
// column's middle and jumps there, again each time it has landed. Ends when
// the field asks for a scene, or after 20 seconds. The scene-change events
// are in the game folder.
std::vector<int> WalkAndJumpAt(int stage, int column) {
  FieldFixture f;
  f.game().hp = f.game().maxHp = 4;
  f.game().stageId = static_cast<uint8_t>(stage);
  f.WriteStageBytes(DemoStageBytes(1, stage));
  std::vector<int> events = {kDemoTrialEndEvent};
  for (const DemoGalleryRow& row : DemoGalleryRows()) events.push_back(row.event);
  for (int event : events) f.folder().Write("patch1/evx/" + std::to_string(event) + ".txt", DemoEventBytes(event));
  SceneField& field = f.StartField();
  const int kRight = 0x4, kJump = 0x20;
  const int aim = column * 40 + 20;
  int jumpFrames = 0;
  bool released = true;
  auto playerInput = [&](int, SceneField& s) {
    const Player& p = s.player;
    const EntityRect body = p.GetHitRect();
    int mask = kRight;
    if (column > 0 && (body.left + body.right) / 2 >= aim) {
      mask = 0;
      if (jumpFrames == 0 && p.standing && released) jumpFrames = 16;
      released = jumpFrames == 0;
    } else if (jumpFrames == 0 && p.standing) {
      const int ahead = static_cast<int>(p.x) + 40;
      const bool wall = SolidAt(field, ahead, body.bottom - 5);
      const bool hole = !SolidAt(field, ahead, body.bottom + 5);
      if (wall || hole) jumpFrames = 16;
    }
    if (jumpFrames > 0) {
      --jumpFrames;
      mask |= kJump;
    }
    Game().inputMask = mask;
    MapButtonsToActions(mask);
  };
  for (int frame = 0; frame < 1200 && f.sceneRequests.empty(); ++frame) f.RunFrames(1, playerInput);
  return f.sceneRequests;
}

TEST(DemoStages, ATrialStagesTalkAreaNearItsEntryAsksForTheTrialResult) {
  for (int stage : {91, 99}) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(WalkAndJumpAt(stage, 0), std::vector<int>{ToInt(SceneId::TrialResult)});
  }
}

// The areas over the gallery's ladders sit out of a jump's reach: a walk
// that stops under the right-most one and jumps there, again and again,
// never reaches it (only a climb does). Every area sits at the same height,
// so one out of reach shows the others are too.
TEST(DemoStages, AJumpUnderTheLastGalleryLadderAreaDoesNotReachIt) {
  const DemoGalleryRow* last = nullptr;
  for (const DemoGalleryRow& row : DemoGalleryRows()) {
    if (!row.overLadder) continue;
    if (last != nullptr) {
      EXPECT_EQ(row.row, last->row);
    }
    if (last == nullptr || row.column > last->column) last = &row;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(WalkAndJumpAt(1, last->column), std::vector<int>{});
}

// Stage 1-1 is walked from its start to its exit, jumping the step, the
// gap and the pit, into stage 2; so are the rooms after it but the hazard
// course of stage 3 (a player has to dodge its spikes and blinkers, which
// take all four hit points of one who only runs and jumps).
TEST(DemoStages, AStagesExitIsReachedFromItsStartAndLeadsToTheNext) {
  for (int stage : {1, 2, 4, 5, 6}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const Walk walk = WalkToTheExit(stage);
    EXPECT_LT(walk.stuckFrames, 60) << "stuck";
    EXPECT_GE(walk.furthest + 15.0f, walk.doorLeft) << "never reached the exit door";
    EXPECT_EQ(walk.sceneRequests, std::vector<int>{ToInt(SceneId::Restart)});
  }
}

// A player who walks right until the wall stops her stands in the exit
// door, and up there takes it: the door ends at the wall. One a column
// short of it left her box outside the door's touch area (its middle 80
// px), so up did nothing until she stepped back left.
TEST(DemoStages, UpAgainstTheRightWallTakesTheExitDoor) {
  const struct {
    int area, stage;
  } rooms[] = {{7, 1}, {6, 1}, {1, 1}, {1, 4}};
  for (const auto& room : rooms) {
    SCOPED_TRACE(testing::Message() << "stage " << room.area << "-" << room.stage);
    FieldFixture f;
    f.game().hp = f.game().maxHp = 4;
    f.game().areaId = static_cast<uint8_t>(room.area);
    f.game().stageId = static_cast<uint8_t>(room.stage);
    f.WriteStageBytes(DemoStageBytes(room.area, room.stage));
    SceneField& field = f.StartField();
    const int kRight = 0x4, kUp = 0x8, kJump = 0x20;
    constexpr float kAgainstTheWall = 79 * 40.0f - 15.0f;  // the wall's left less half her box
    int jumpFrames = 0, atTheWall = 0;
    for (int frame = 0; frame < 1800 && f.sceneRequests.empty(); ++frame) {
      f.RunFrames(1, [&](int, SceneField& s) {
        const Player& p = s.player;
        atTheWall = p.x == kAgainstTheWall && p.standing ? atTheWall + 1 : 0;
        int mask = kRight;
        if (atTheWall > 30) {
          mask = atTheWall % 20 < 2 ? kUp : 0;  // let go, then up, once and again
        } else if (jumpFrames > 0) {
          --jumpFrames;
          mask |= kJump;
        } else if (p.standing && p.x < kAgainstTheWall - 40.0f) {
          const EntityRect body = p.GetHitRect();
          const int ahead = static_cast<int>(p.x) + 40;
          if (SolidAt(field, ahead, body.bottom - 5) || !SolidAt(field, ahead, body.bottom + 5)) jumpFrames = 16;
        }
        Game().inputMask = mask;
        MapButtonsToActions(mask);
      });
    }
    EXPECT_EQ(f.sceneRequests, std::vector<int>{ToInt(SceneId::Restart)}) << "up at the wall did not take the door";
    EXPECT_EQ(f.game().entryDoor, 1);
  }
}

TEST(DemoStages, ThePickupRoomHoldsStageCoinsTwoDarknessAreasAndWeather) {
  FieldFixture f;
  f.game().stageId = 6;
  ASSERT_TRUE(IsDemoPickupStage(1, 6));
  f.WriteStageBytes(DemoStageBytes(1, 6));
  SceneField& field = f.StartField();
  std::vector<int> kinds;
  for (const DropItem* d : field.dropItems) {
    kinds.push_back(d->type);
    EXPECT_EQ(d->persistent, 1);
  }
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int>{41, 41, 41, 42, 42, 42, 43, 43, 43}));
  bool weather = false;
  for (const FrontEffect* e : field.frontEffects) weather |= e->type == 15;
  EXPECT_TRUE(weather);
  field.SpawnEnemyWaves();
  ASSERT_EQ(field.darkSpaces.size(), 2u);
  const DarkSpace* refilling = field.darkSpaces.front();
  const DarkSpace* staying = field.darkSpaces.back();
  EXPECT_EQ(std::vector<int>({int(refilling->x), int(refilling->widthCells), int(refilling->heightCells),
                              refilling->refillOnLeave}),
            std::vector<int>({44 * 40, 6, 4, 1}));
  EXPECT_EQ(std::vector<int>({int(staying->x), int(staying->widthCells), int(staying->heightCells),
                              staying->refillOnLeave}),
            std::vector<int>({66 * 40, 6, 4, 0}));
}

}  // namespace

namespace {

// The gallery's talk area stands on a step left of stage 1-1's entry door:
// a jump to the left from the start lands the player in it, and its event
// asks for its scene once it has ended.
TEST(DemoStages, TheGallerysTalkAreaIsJumpedIntoLeftOfTheEntryAndAsksForItsScene) {
  for (int character : {1, 2}) {
    SCOPED_TRACE(character);
    FieldFixture f;
    f.game().character = static_cast<uint8_t>(character);
    f.game().stageId = 1;
    for (const DemoGalleryRow& row : DemoGalleryRows())
      f.folder().Write("patch1/evx/" + std::to_string(row.event) + ".txt", DemoEventBytes(row.event));
    f.WriteStageBytes(DemoStageBytes(1, 1));
    f.StartField();
    const int kLeft = 0x2, kJump = 0x20;
    bool eventSeen = false;
    for (int frame = 0; frame < 300 && f.sceneRequests.empty(); ++frame) {
      f.RunFrames(1, [&](int, SceneField& s) {
        eventSeen = eventSeen || s.eventScript != nullptr;
        const int mask = frame < 60 ? (kLeft | (frame < 12 ? kJump : 0)) : 0;
        Game().inputMask = mask;
        MapButtonsToActions(mask);
      });
    }
    EXPECT_TRUE(eventSeen);
    EXPECT_EQ(f.sceneRequests, std::vector<int>{DemoGalleryRows()[0].scene});
  }
}

// No enemy of stage 1-1, in any wave, stands within a fairy's sight
// (350 px, nine cells) and patrol (two cells) of a gallery ladder, where a
// player stops to climb: one there would knock her off or back.
TEST(DemoStages, NoEnemyOfTheFirstStageStandsNearTheGalleryLadders) {
  FieldFixture f;
  f.WriteStageBytes(DemoStageBytes(1, 1));
  f.StartField();
  const GameState& game = f.game();
  constexpr int kReach = 11;
  int enemies = 0;
  for (int j = 0; j < kStageRecordCount; ++j) {
    const int type = game.enemyRecords[0][j];
    if (type == 0 || game.markerColumns[j] == 0 || type == int(EnemyType::TalkArea)) continue;
    ++enemies;
    for (const DemoGalleryRow& row : DemoGalleryRows()) {
      if (!row.overLadder) continue;
      EXPECT_GT(std::abs(game.markerColumns[j] - row.column), kReach)
          << "type " << type << " at column " << game.markerColumns[j] << " beside the area at " << row.column;
    }
  }
  EXPECT_GE(enemies, 3);  // the fairies and the area seal
}

}  // namespace
