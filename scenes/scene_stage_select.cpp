/*
 * Shows a mansion floor map, loads what it needs and steers the player's commands, walks and
 * departure. Each Update applies a pending change of room, draws the map in layers from back to
 * front, and then lets at most one handler act: the shop, an open window, the walk, the command
 * menu or move mode. The state and walking fields decide which one. Departure is a state of its
 * own: StepLeaving darkens the screen over several frames and sets the next scene only at the end.
 */
#include "scenes/scene_stage_select.h"

#include "core/draw_helpers.h"
#include "core/effect_list.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/progress.h"
#include "core/sound.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/mansion_shop.h"

namespace {

constexpr const char* kWalkerSheets[2] = {"./data/gsx/ojyou_map_01.png", "./data/gsx/rosel_map_01.png"};
constexpr const char* kItemWindows[2] = {"./data/gsx/RPG/get_item.png", "./data/gsx/RPG/get_item_f.png"};
constexpr const char kStageSelectMusic[] = "res/bgm/stage_select.ogg";
constexpr const char kTalismanH[] = "./patch2/gsx/RPG/talisman_h.png";
constexpr const char kTalismanX[] = "./patch2/gsx/RPG/talisman_x.png";
constexpr const char kTalismanPlain[] = "./data/gsx/RPG/talisman.png";

// The pictures of one floor: the floor itself, its room pictures and room
// names.
struct FloorFiles {
  MansionFloor floor;
  const char* map;
  const char* roomIcons;
  const char* roomNames;
};
// The order must match kPictureFloor1 to kPictureFloorB2: Load fills those pictures by index, and
// FloorPicture adds the index found here to kPictureFloor1.
constexpr FloorFiles kFloorFiles[] = {
    {MansionFloor::First, "./data/gsx/RPG/map_f1.png", "./data/gsx/RPG/room_icon.png",
     "./data/gsx/RPG/room_name_1f.png"},
    {MansionFloor::Second, "./data/gsx/RPG/map_f2.png", "./data/gsx/RPG/room_icon_f2.png",
     "./data/gsx/RPG/room_name_2f.png"},
    {MansionFloor::Third, "./data/gsx/RPG/map_f3.png", "./data/gsx/RPG/room_icon_f3.png",
     "./data/gsx/RPG/room_name_3f.png"},
    {MansionFloor::FirstBasement, "./data/gsx/RPG/map_b1.png", "./data/gsx/RPG/room_icon_b1.png",
     "./data/gsx/RPG/room_name_b1.png"},
    {MansionFloor::SecondBasement, "./data/gsx/RPG/map_b2.png", "./data/gsx/RPG/room_icon_b2.png",
     "./data/gsx/RPG/room_name_b2.png"},
};

// Gives null for a floor that is not in the table; LoadRoomPictures then loads nothing.
const FloorFiles* FilesOfFloor(int floor) {
  for (const FloorFiles& files : kFloorFiles) {
    if (static_cast<int>(files.floor) == floor) return &files;
  }
  return nullptr;
}

// The screen the fade-outs cover.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kFadeStep = 15;
// A plain fade-out ends past full black, a fight's red flicker much later.
constexpr int kBlackFadeEnd = 255;
// At 15 a frame from 0, the black fade ends on its 18th step (270, since 255 is not yet past the
// end) and the red one on its 41st (615).
constexpr int kFightFadeEnd = 600;

// Where a fight takes the player: floor 1's battle stage.
constexpr uint8_t kBattleArea = 1;
constexpr uint8_t kBattleStage = 30;
constexpr uint8_t kBattleRoom = 1;
constexpr uint8_t kBattleDoor = 1;

}  // namespace

// Constructing the scene also loads it. Within a constructor the virtual call runs this class's
// own Load, even for a derived object.
SceneStageSelect::SceneStageSelect(Nemesis* owner) {
  frame = owner;
  Load();
}

SceneStageSelect::~SceneStageSelect() { Release(); }

void SceneStageSelect::Load() {
  GameState& game = Game();
  resources_.Release(pictures_);
  // The sheets are indexed by character - 1, so any other character gets neither a walker nor an
  // item window picture.
  if (game.character == 1 || game.character == 2) {
    pictures_[kPictureWalker] = resources_.LoadPicture(kWalkerSheets[game.character - 1]);
    pictures_[kPictureItemWindow] = resources_.LoadPicture(kItemWindows[game.character - 1]);
  }
  pictures_[kPictureFloor1] = resources_.LoadPicture(kFloorFiles[0].map);
  pictures_[kPictureFloor2] = resources_.LoadPicture(kFloorFiles[1].map);
  pictures_[kPictureFloor3] = resources_.LoadPicture(kFloorFiles[2].map);
  pictures_[kPictureFloorB1] = resources_.LoadPicture(kFloorFiles[3].map);
  pictures_[kPictureFloorB2] = resources_.LoadPicture(kFloorFiles[4].map);
  pictures_[kPictureFrame] = resources_.LoadPicture("./data/gsx/RPG/map_waku.png");
  pictures_[kPictureParts] = resources_.LoadPicture("./data/gsx/RPG/map_parts.png");
  pictures_[kPictureStrings] = resources_.LoadPicture("./data/gsx/RPG/string.png");
  pictures_[kPictureInfo] = resources_.LoadPicture("./data/gsx/RPG/info.png");
  pictures_[kPictureMoveFrame] = resources_.LoadPicture("./data/gsx/RPG/map_waku_select.png");
  pictures_[kPictureNameWindow] = resources_.LoadPicture("./data/gsx/RPG/name_window.png");
  LoadRoomPictures();
  // The H variant wins when both flags are set.
  const char* talisman = game.loadingVariantH != 0   ? kTalismanH
                         : game.loadingVariantX != 0 ? kTalismanX
                                                     : kTalismanPlain;
  pictures_[kPictureTalisman] = resources_.LoadPicture(talisman);
  pictures_[kPictureTalismanGlow] = resources_.LoadPicture("./data/gsx/RPG/talisman_ef.png");

  StartMusic(game, kStageSelectMusic);

  // The shop keeps no life beyond the scene whose pointer it is given: Release drops it, and
  // loading again replaces it.
  shop = std::make_unique<MansionShop>(this);
  shop->Open();
  // Entering the mansion is a checkpoint.
  TakeSnapshot(game, 0, game.currentSaveSlot);
}

// Depends on the current areaId, so it has to run again whenever the floor changes. The old
// pictures go first, even when the new floor has none.
void SceneStageSelect::LoadRoomPictures() {
  resources_.Release(pictures_[kPictureRoomIcons]);
  resources_.Release(pictures_[kPictureRoomNames]);
  if (const FloorFiles* files = FilesOfFloor(Game().areaId)) {
    pictures_[kPictureRoomIcons] = resources_.LoadPicture(files->roomIcons);
    pictures_[kPictureRoomNames] = resources_.LoadPicture(files->roomNames);
  }
}

// Returns -1 for an unknown floor, which Update takes as nothing to draw.
KitHandle SceneStageSelect::FloorPicture() const {
  const int floor = Game().areaId;
  for (int i = 0; i < static_cast<int>(std::size(kFloorFiles)); ++i) {
    if (static_cast<int>(kFloorFiles[i].floor) == floor) return pictures_[kPictureFloor1 + i];
  }
  return -1;
}

// Can run more than once, since the shop is tested first and reset afterwards. The effects were
// created with a pointer to this scene, so they are dropped here too.
void SceneStageSelect::Release() {
  resources_.ReleaseAll();
  effects.clear();
  if (shop) {
    shop->Release();
    shop.reset();
  }
}

void SceneStageSelect::SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                                   int32_t variant) {
  effects.push_back(std::make_unique<Explosion>(this, type, x, y, vx, vy, param, variant, 0, 0));
}

// Runs once per request: reinit starts at 1, so the first Update places the map, and later ones
// return at once until it is set again. Map position and entry door are set before the snapshot is
// taken.
void SceneStageSelect::ApplyReinit() {
  GameState& game = Game();
  if (reinit == 0) return;
  reinit = 0;
  const RoomRecord& room = MansionRoom(game.areaId, game.roomId);
  mapX = room.mapX;
  mapY = room.mapY;
  game.entryDoor = static_cast<uint8_t>(room.entryDoor);
  if (game.autoSave != 0) TakeSnapshot(game, 1, game.currentSaveSlot);
}

int SceneStageSelect::Update() {
  ApplyReinit();
  KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, KitMakeColor(0, 0, 0), 1);
  const KitHandle floorPicture = FloorPicture();
  if (floorPicture != -1) DrawImageShaken(floorPicture, static_cast<float>(mapX), static_cast<float>(mapY));
  DrawWalker();
  DrawImageShaken(pictures_[kPictureFrame], 0.0f, 0.0f);
  DrawNameWindow();
  if (state == kMoveMode) DrawImageShaken(pictures_[kPictureMoveFrame], 0.0f, 0.0f);
  DrawCommandPanel();
  if (walking == 0) DrawRoomName();
  DrawRoomPicture();
  DrawItemMarker();
  DrawMarks();
  DrawHelpLine();
  DrawTalisman();
  if (state == kItemWindow) DrawItemWindow();
  if (state == kMessage) DrawMessage();
  // Read once, before the shop runs. If the shop closes itself during its Update, this frame still
  // returns early, so the command menu does not act in the same frame.
  const bool shopOpen = shop && shop->open != 0;
  if (shopOpen) shop->Update();
  RunEffectList(effects);
  // Comes after all other drawing, so the fade covers the map, the windows and the effects.
  if (state == kLeaving) StepLeaving();
  if (shopOpen) return 0;
  // Windows come before the walk, so a walk under way waits until the message or item window is
  // closed.
  if (state == kMessage || state == kItemWindow) {
    CloseWindow();
  } else if (walking != 0) {
    StepWalk();
  } else if (state == kCommandMenu) {
    CommandMenu();
  } else if (state == kMoveMode) {
    MoveMode();
  }
  return 0;
}

void SceneStageSelect::StepLeaving() {
  GameState& game = Game();
  fade = static_cast<int16_t>(fade + kFadeStep);
  if (game.returnToMansion != 0) {
    // Rolled anew each frame, so the red jumps between two shades while it thickens.
    const int red = KitRandom(10) < 5 ? 128 : 96;
    SetAlphaBlend(fade);
    KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, KitMakeColor(red, 0, 0), 1);
    ResetBlend();
    if (fade > kFightFadeEnd) {
      // The battle place is written only when the fade is over. FloorPicture reads areaId each
      // frame, so an earlier change could swap the map under the fade.
      game.stageId = kBattleStage;
      game.roomId = kBattleRoom;
      game.entryDoor = kBattleDoor;
      game.areaId = kBattleArea;
      game.nextSceneId = nextScene;
      DrawLoadingScreen();
    }
    // Keeps the black fade below from being drawn over the red one and from ending the scene at
    // its own, lower limit.
    return;
  }
  SetAlphaBlend(fade);
  KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, KitMakeColor(0, 0, 0), 1);
  ResetBlend();
  if (fade > kBlackFadeEnd) {
    game.nextSceneId = nextScene;
    DrawLoadingScreen();
  }
}
