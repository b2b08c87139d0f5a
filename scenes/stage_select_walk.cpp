// The floor map's input and walks: the command panel, move mode with its
// locked doors and stairs, the walk along a room's path, the arrival and the
// encounter check that may start a forced fight.
#include "core/game_state.h"
#include "core/progress.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "platform/kit_system.h"
#include "scenes/mansion_shop.h"
#include "scenes/menu_frame.h"
#include "scenes/scene_stage_select.h"

namespace {

// Turns input on the floor map into state changes and walks. The command menu switches to move
// mode, where Decide takes stairs or enters a stage and TryWalk starts a walk. A walk reads its
// direction's path codes one segment at a time: TryWalk loads the first, StepWalk scrolls the map
// and loads the next, and Arrive commits the target room and rolls for a fight. Scene changes are
// made by setting nextScene together with state kLeaving, and messages hand control back through
// returnState.
constexpr int kWalkStep = 5;
constexpr const char kStairsSound[] = "data/efx/kaidan.ogg";
constexpr const char kFightSound[] = "data/efx/Makuu.ogg";

// The stairs: floor 1's stage 23 and the first basement's stage 7 lead to
// each other.
struct Stairs {
  MansionFloor from;
  // Compared with the current room's stage, not its room number; the destination needs both, as
  // TakeStairs writes them straight into the game state.
  int16_t stage;
  MansionFloor to;
  uint8_t toStage;
  uint8_t toRoom;
};
constexpr Stairs kStairs[] = {
    {MansionFloor::First, 23, MansionFloor::FirstBasement, 7, 1},
    {MansionFloor::FirstBasement, 7, MansionFloor::First, 23, 8},
};

// Every third counted arrival cracks the talisman further, up to level 9,
// from which on each arrival may start a fight (KitRandom(9) below 3).
constexpr int kArrivalsPerCrack = 3;
constexpr int kFullyCracked = 9;
constexpr int kFightChanceMax = 9;
constexpr int kFightBelow = 3;
constexpr float kCrackX = 60.0f;
constexpr float kCrackY = 150.0f;

// Key 0 and numbers outside doorKeys count as not owned, so callers must test for 0, meaning no
// lock, before asking.
bool KeyOwned(const GameState& game, int key) {
  return key > 0 && key < static_cast<int>(std::size(game.doorKeys)) && game.doorKeys[key] != 0;
}

int16_t Neighbour(const RoomRecord& room, WalkDirection direction) {
  switch (direction) {
    case WalkDirection::Up:
      return room.neighbourUp;
    case WalkDirection::Down:
      return room.neighbourDown;
    case WalkDirection::Right:
      return room.neighbourRight;
    case WalkDirection::Left:
      return room.neighbourLeft;
  }
  return 0;
}

uint8_t WayKey(const DoorLockRecord& lock, WalkDirection direction) {
  // Indexed by the direction's numeric value, so the order up, down, right, left must match
  // WalkDirection, as it must in kFacingOf and in StepWalk's two step tables.
  constexpr uint8_t DoorLockRecord::*kKeys[kWalkDirectionCount] = {
      &DoorLockRecord::keyUp, &DoorLockRecord::keyDown, &DoorLockRecord::keyRight, &DoorLockRecord::keyLeft};
  return lock.*kKeys[static_cast<int>(direction)];
}

constexpr uint8_t kFacingOf[kWalkDirectionCount] = {
    SceneStageSelect::kFacingUp, SceneStageSelect::kFacingDown, SceneStageSelect::kFacingRight,
    SceneStageSelect::kFacingLeft};

}  // namespace

void SceneStageSelect::CloseWindow() {
  GameState& game = Game();
  const MenuInput input = ReadLatchedInput(game, {MenuInput::Decide, MenuInput::Cancel});
  if (input == MenuInput::None) return;
  // A message returns to whichever state its opener stored, move mode for a refusal or the command
  // menu for a save; any other window goes back to the command menu.
  state = state == kMessage ? returnState : static_cast<int16_t>(kCommandMenu);
  PlayBackSound(game);
}

void SceneStageSelect::CommandMenu() {
  GameState& game = Game();
  const MenuInput input = ReadListMenuInput(game, {MenuInput::Decide}, {MenuInput::Up, MenuInput::Down});
  if (input == MenuInput::Up || input == MenuInput::Down) {
    PlayMoveSound(game);
    if (input == MenuInput::Up) {
      // The ends are tested before stepping because 0 - 1 cast to uint8_t would give 255 instead
      // of the last command.
      commandCursor = commandCursor == 0 ? kCommandCount - 1 : static_cast<uint8_t>(commandCursor - 1);
    } else {
      commandCursor = commandCursor >= kCommandCount - 1 ? 0 : static_cast<uint8_t>(commandCursor + 1);
    }
    return;
  }
  if (input != MenuInput::Decide) return;
  PlayDecideSound(game);
  switch (commandCursor) {
    case kMove:
      state = kMoveMode;
      break;
    case kInfo:
      state = kItemWindow;
      break;
    case kShop:
      // The shop is marked by its own flag and state stays at the command menu, unlike the item
      // window, which is a state.
      shop->open = 1;
      shop->Open();
      break;
    case kSave:
      // "Saved" is shown only for a save that was written; a failed one
      // leaves the command menu open under the could-not-save notice.
      if (TakeSnapshot(game, 1, game.currentSaveSlot)) {
        // Set here because an earlier refusal may have left move mode in returnState.
        returnState = kCommandMenu;
        message = static_cast<int16_t>(MansionMessage::Saved);
        state = kMessage;
      }
      break;
    default:
      nextScene = ToInt(SceneId::Title);
      state = kLeaving;
      break;
  }
}

void SceneStageSelect::MoveMode() {
  GameState& game = Game();
  const MenuInput input = ReadLatchedInput(game, {MenuInput::Decide, MenuInput::Cancel, MenuInput::Up,
                                                  MenuInput::Down, MenuInput::Right, MenuInput::Left});
  switch (input) {
    case MenuInput::Decide:
      Decide();
      break;
    case MenuInput::Cancel:
      state = kCommandMenu;
      PlayBackSound(game);
      break;
    case MenuInput::Up:
      TryWalk(WalkDirection::Up);
      break;
    case MenuInput::Down:
      TryWalk(WalkDirection::Down);
      break;
    case MenuInput::Right:
      TryWalk(WalkDirection::Right);
      break;
    case MenuInput::Left:
      TryWalk(WalkDirection::Left);
      break;
    case MenuInput::None:
      break;
  }
}

// Shows the lock's message and resumes move mode when it is closed; the caller picks the sound.
void SceneStageSelect::Refuse(int16_t lockMessage) {
  message = lockMessage;
  returnState = kMoveMode;
  state = kMessage;
}

// Writes the position directly instead of going through Arrive, so taking the stairs neither
// counts as an arrival nor rolls for a fight.
void SceneStageSelect::TakeStairs(uint8_t floor, uint8_t stage, uint8_t room) {
  GameState& game = Game();
  game.areaId = floor;
  game.stageId = stage;
  game.roomId = room;
  LoadRoomPictures();
  reinit = 1;
  PlayStreamedSound(kStairsSound);
}

void SceneStageSelect::Decide() {
  GameState& game = Game();
  const RoomRecord& room = MansionRoom(game.areaId, game.roomId);
  // Stairs are matched before the stage and lock tests, so the room's enter key is not asked for
  // on them.
  for (const Stairs& stairs : kStairs) {
    if (static_cast<int>(stairs.from) == game.areaId && room.stage == stairs.stage) {
      TakeStairs(static_cast<uint8_t>(stairs.to), stairs.toStage, stairs.toRoom);
      return;
    }
  }
  if (room.stage == 0) {
    PlayBackSound(game);
    PlayBackSound(game);
    return;
  }
  const DoorLockRecord& lock = MansionDoorLock(game.character, game.areaId, game.roomId);
  if (lock.keyEnter != 0 && !KeyOwned(game, lock.keyEnter)) {
    Refuse(lock.message);
    PlaySound(SoundEffect::Close1);
    return;
  }
  nextScene = ToInt(SceneId::Field);
  state = kLeaving;
  PlayDecideSound(game);
}

void SceneStageSelect::TryWalk(WalkDirection direction) {
  GameState& game = Game();
  // Kept for the whole walk: a path may turn, but its later codes are still read from the list of
  // the direction first pressed.
  pathDirection = static_cast<uint8_t>(direction);
  const int code = MansionPath(game.areaId, game.roomId, direction)[pathStep & 3];
  // The first code must lead in the pressed direction. This comes before the key test, so a way
  // without a path is ignored silently rather than reported as locked.
  if (!PathCodeIn(code, direction)) return;
  const DoorLockRecord& lock = MansionDoorLock(game.character, game.areaId, game.roomId);
  const uint8_t key = WayKey(lock, direction);
  if (key != 0 && !KeyOwned(game, key)) {
    Refuse(lock.message);
    // Character 1 hears the closing sound only when going left with message 2; going up with
    // message 2 gives Select3. Other characters get Close1 for every refusal.
    const bool closes = game.character != 1 || (direction == WalkDirection::Left && lock.message == 2);
    PlaySound(closes ? SoundEffect::Close1 : SoundEffect::Select3);
    return;
  }
  walkCounter = 0;
  walking = 1;
  StartSegment(direction, code);
  const RoomRecord& room = MansionRoom(game.areaId, game.roomId);
  // The target is only remembered here. game.roomId must stay at the starting room until Arrive,
  // because StepWalk looks up the remaining path codes by it.
  targetRoom = static_cast<uint8_t>(Neighbour(room, direction));
  const RoomRecord& target = MansionRoom(game.areaId, targetRoom);
  targetStage = static_cast<uint8_t>(target.stage);
  targetDoor = static_cast<uint8_t>(target.entryDoor);
}

// A code is its direction's base plus the distance, so base + 60 leaves 60 to go, or 12 steps of
// 5. The distance must be above 0, since StepWalk passes over a direction with nothing remaining
// and would not see it finish.
void SceneStageSelect::StartSegment(WalkDirection direction, int code) {
  facing = kFacingOf[static_cast<int>(direction)];
  remaining[static_cast<int>(direction)] = static_cast<int16_t>(code - PathBase(direction));
}

void SceneStageSelect::StepWalk() {
  GameState& game = Game();
  // The floor picture moves against the walk.
  constexpr int kMapDx[kWalkDirectionCount] = {0, 0, -kWalkStep, kWalkStep};
  constexpr int kMapDy[kWalkDirectionCount] = {kWalkStep, -kWalkStep, 0, 0};
  bool finished = false;
  for (int d = 0; d < kWalkDirectionCount; ++d) {
    if (remaining[d] <= 0) continue;
    mapX += kMapDx[d];
    mapY += kMapDy[d];
    remaining[d] = static_cast<int16_t>(remaining[d] - kWalkStep);
    // A distance that is no multiple of 5 is overshot: 12 runs 12, 7, 2, -3 and moves the map 15.
    if (remaining[d] <= 0) finished = true;
  }
  if (!finished) return;
  if (pathStep < kPathCodeCount - 1) {
    ++pathStep;
    const int code = MansionPath(game.areaId, game.roomId, static_cast<WalkDirection>(pathDirection & 3))[pathStep];
    WalkDirection next;
    if (PathCodeDirection(code, &next)) {
      StartSegment(next, code);
      return;
    }
  }
  // Code 0 (or none past the last) is the arrival.
  Arrive();
}

void SceneStageSelect::Arrive() {
  GameState& game = Game();
  // The next TryWalk reads its first code at this index, so it must start from 0 again.
  pathStep = 0;
  walking = 0;
  facing = kFacingDown;
  nameWindowCounter = 1;
  game.roomId = targetRoom;
  game.stageId = static_cast<uint8_t>(MansionRoom(game.areaId, targetRoom).stage);
  game.entryDoor = targetDoor;
  // Has to come last, as it saves the room, stage and door just set as the place to return to.
  CheckEncounter();
}

void SceneStageSelect::CheckEncounter() {
  GameState& game = Game();
  // Only the counting is limited to these characters; the fight roll below applies to any
  // character once the level is 9.
  if (game.character == 2 || (game.character == 1 && game.mansionStateFlags[1] != 0)) {
    ++game.mansionArrivalCount;
    if (game.mansionArrivalCount >= kArrivalsPerCrack) {
      game.mansionArrivalCount = 0;
      SpawnEffect(static_cast<int16_t>(ExplosionType::BigDestroy), kCrackX, kCrackY, 0.0f, 0.0f, 0, 0);
      // From level 0 with an empty count, the 27th arrival reaches level 9 and can itself start a
      // fight, because the roll follows the increase. The effect still appears on every third
      // arrival after that.
      if (game.encounterLevel < kFullyCracked) ++game.encounterLevel;
    }
  }
  // Below level 9 the test stops early and no random number is drawn.
  if (game.encounterLevel < kFullyCracked || KitRandom(kFightChanceMax) >= kFightBelow) return;
  // Slot order is room, stage, entry door, floor; whatever reads the position back must use the
  // same order.
  game.mansionReturnPos[0] = game.roomId;
  game.mansionReturnPos[1] = game.stageId;
  game.mansionReturnPos[2] = game.entryDoor;
  game.mansionReturnPos[3] = game.areaId;
  game.returnToMansion = 1;
  nextScene = ToInt(SceneId::Field);
  state = kLeaving;
  PlayStreamedSound(kFightSound);
}
