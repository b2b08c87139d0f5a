// The mansion floor map: a top-down picture of one mansion floor scrolling
// under a small walker in the middle of the screen, a command panel (move,
// info, shop, save, quit), walks along fixed paths from room to room past
// locked doors, the stairs between the first floor and the first basement,
// the talisman that cracks with the arrivals and the forced fights once it
// has cracked, and the way into each room's stage.
#pragma once
#include <cstdint>
#include <list>
#include <memory>

#include "core/mansion_map_tables.h"
#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "field/effects/explosions/explosion.h"
#include "scenes/mansion_walker.h"
#include "platform/kit_types.h"

class MansionShop;

class SceneStageSelect : public SceneBase {
 public:
  enum State : int16_t {
    kCommandMenu = 0,
    kMoveMode = 1,
    kItemWindow = 2,
    kMessage = 10,
    kLeaving = 20,
  };
  // The walker's rows of its sheet.
  using enum WalkerFacing;
  // The command panel's rows.
  enum Command : uint8_t { kMove = 0, kInfo = 1, kShop = 2, kSave = 3, kQuit = 4 };
  static constexpr int kCommandCount = 5;

  explicit SceneStageSelect(Nemesis* owner);
  ~SceneStageSelect() override;

  void Load() override;
  int Update() override;
  void Release() override;
  void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                   int32_t variant) override;

  void CommandMenu();
  void MoveMode();

  uint8_t reinit = 1;
  std::unique_ptr<MansionShop> shop;
  int32_t walkerX = 320;
  int32_t walkerY = 270;
  int32_t mapX = 0;
  int32_t mapY = 0;
  uint8_t commandCursor = 0;
  uint8_t pathStep = 0;
  uint8_t pathDirection = static_cast<uint8_t>(WalkDirection::Left);
  uint8_t facing = kFacingDown;
  int16_t state = kCommandMenu;
  int16_t message = 0;
  int16_t returnState = kCommandMenu;
  int16_t walkCounter = 0;
  uint8_t walking = 0;
  int16_t blinkCycle = 0;
  int16_t remaining[kWalkDirectionCount] = {};  // by WalkDirection
  uint8_t targetRoom = 0;
  uint8_t targetStage = 0;
  uint8_t targetDoor = 0;
  int16_t fade = 0;
  int32_t nextScene = 10;
  int16_t nameWindowCounter = 0;
  std::list<std::unique_ptr<Explosion>> effects;

 private:
  enum Picture {
    kPictureWalker,
    kPictureFloor1,
    kPictureFloor2,
    kPictureFloor3,
    kPictureFloorB1,
    kPictureFloorB2,
    kPictureFrame,
    kPictureParts,
    kPictureStrings,
    kPictureInfo,
    kPictureMoveFrame,
    kPictureItemWindow,
    kPictureNameWindow,
    kPictureRoomIcons,
    kPictureRoomNames,
    kPictureTalisman,
    kPictureTalismanGlow,
    kPictureCount = 20,
  };

  void LoadRoomPictures();
  void ApplyReinit();
  KitHandle FloorPicture() const;
  // Drawing steps of the frame.
  void DrawWalker();
  void DrawNameWindow();
  void DrawCommandPanel();
  void DrawRoomName();
  void DrawRoomPicture();
  void DrawItemMarker();
  void DrawMarks();
  void DrawHelpLine();
  void DrawTalisman();
  void DrawItemWindow();
  void DrawMessage();
  void StepLeaving();
  // Input and the walk.
  void CloseWindow();
  void Decide();
  void TryWalk(WalkDirection direction);
  void StartSegment(WalkDirection direction, int code);
  void StepWalk();
  void Arrive();
  void CheckEncounter();
  void Refuse(int16_t lockMessage);
  void TakeStairs(uint8_t floor, uint8_t stage, uint8_t room);

  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
};
