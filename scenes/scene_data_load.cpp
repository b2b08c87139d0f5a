/*
 * Runs the save-slot screen as a state machine: Update draws the whole screen, then gives the
 * frame to the handler of the current state, which draws its window on top and reads input. column
 * and row pick a slot or a panel entry, and the slot windows work on slots[row], so row must not
 * change while one is open. ReadSlotSummaries fills slots at Load and again after a deletion.
 * Leaving has two stages: a handler sets targetScene and enters a leave state, and once the
 * fade-out ends a FinishLeaving method copies targetScene to game.nextSceneId.
 */
#include "scenes/scene_data_load.h"

#include <cstdio>
#include <cstring>

#include "core/draw_helpers.h"
#include "core/picture_tables.h"
#include "core/progress.h"
#include "core/progress_rules.h"
#include "core/save_slot.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "platform/kit_audio.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

// Load fills pictures_ by position, so the order must match the Picture enum: kBase, kParts,
// kLabels, kBack. A new picture needs an entry at the same place in both.
constexpr const char* kPictureFiles[] = {
    "res/gsx/system/DataSelectBase_new.png",
    "res/gsx/system/DataSelectParts_new.png",
    "data/gsx/system/load_data.png",
    "res/gsx/system/DataSelectParts.png",
};
constexpr const char kTitleMusic[] = "res/bgm/title.ogg";
constexpr const char kDeleteSound[] = "data/efx/etc_delete.wav";

// Texts (Shift-JIS).
constexpr const char kDateFormat[] = "%4d/%02d/%02d  %02d:%02d";
// "月守 空音"
constexpr const char kNameFirst[] = "\x8C\x8E\x8E\xE7 \x8B\xF3\x89\xB9";
// "鏡野 千晶"
constexpr const char kNameSecond[] = "\x8B\xBE\x96\xEC \x90\xE7\x8F\xBB";
// "リトライ回数：%d"
constexpr const char kRetryFormat[] = "\x83\x8A\x83g\x83\x89\x83" "C\x89\xF1\x90\x94\x81" "F%d";
// "リトライ回数：100 over"
constexpr const char kRetryOver[] = "\x83\x8A\x83g\x83\x89\x83" "C\x89\xF1\x90\x94\x81" "F100 over";
// Inclusive: 100 is still printed as a number, and 101 to 254 show the "over" text.
constexpr int kRetryShownUpTo = 100;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kSlotSpacing = 194;
constexpr int kLabelWidth = 130;
constexpr int kLabelHeight = 22;
constexpr int kPortraitWidth = 384;
constexpr int kPortraitHeight = 192;
// A brightness out of 255 with two uses: unselected portraits are lowered to it, while the final
// chapter panel is raised to it from 96 when the cursor is there.
constexpr int kDimmed = 168;
constexpr int kSummaryFontSize = 18;
constexpr int kDefaultFontSize = 20;
// Highlights and windows flicker on 3 draws in 11.
constexpr int kFlickerRoll = 10;
constexpr int kFlickerBelow = 3;
constexpr int kFlickerStrength = 48;

// Flags of the settings that unlock things here.
constexpr int kFlagCharacterChoiceA = 49;
constexpr int kFlagCharacterChoiceB = 50;
constexpr int kFlagFinalChapter = 51;

// The digit keys 1..6 of the keyboard, scan codes 2..7.
constexpr int kFirstDigitScanCode = 2;
// UpdateMain stores the digit in finalChapterStage without a further check, so this count is also
// the highest stage StartFinalChapter can be given.
constexpr int kDigitKeyCount = 6;

// Opening events of a new game and of the final chapter.
constexpr uint8_t kPrologueFirst = 1;
constexpr uint8_t kPrologueSecond = 4;
constexpr uint8_t kFinalChapterEvent = 3;

// The slots sit at 120, 314 and 508; WindowBase gives a point 40 pixels below the top of the same
// row, so a slot's window opens beside it.
int SlotY(int index) { return 120 + kSlotSpacing * index; }
int WindowBase(int row) { return 160 + kSlotSpacing * row; }

// Rolls anew on each call, so two windows drawn in the same frame flicker independently.
bool Flicker() { return KitRandom(kFlickerRoll) < kFlickerBelow; }

// The main list's inputs: the menu inputs and, last, the digit keys, all
// under the one edge latch. A digit that acts is stored in *digit (1..6).
MenuInput ReadMainInput(GameState& game, int* digit) {
  *digit = 0;
  // The first input held in this list wins, so Up beats Decide when both are down, and a digit
  // counts only when no menu input is held.
  MenuInput down = MenuInput::None;
  for (MenuInput input : {MenuInput::Up, MenuInput::Down, MenuInput::Right, MenuInput::Left,
                          MenuInput::Decide, MenuInput::Cancel}) {
    if (IsMenuInputDown(game, input)) {
      down = input;
      break;
    }
  }
  // Digit and scan code differ by one: scan code 4 is found at k = 2 and gives digit 3.
  int digitDown = 0;
  if (down == MenuInput::None) {
    for (int k = 0; k < kDigitKeyCount; ++k) {
      if (KitCheckKey(kFirstDigitScanCode + k) != 0) {
        digitDown = k + 1;
        break;
      }
    }
  }
  // The latch opens again only when nothing in either group is held. Sliding from one key to
  // another without a gap therefore gives no second input.
  if (down == MenuInput::None && digitDown == 0) {
    game.menuInputLatch = 0;
    return MenuInput::None;
  }
  if (game.menuInputLatch != 0) return MenuInput::None;
  game.menuInputLatch = 1;
  *digit = digitDown;
  // For a digit this returns None with *digit set, so the caller has to test *digit before it
  // looks at the input.
  return down;
}

// Up and down over 0..2 with wrap.
void MoveWrapped(int16_t& cursor, MenuInput input) {
  // Up from 0 gives 2 and Down from 2 gives 0. Inputs other than these two leave the cursor as it
  // is.
  if (input == MenuInput::Up) cursor = static_cast<int16_t>(cursor == 0 ? 2 : cursor - 1);
  if (input == MenuInput::Down) cursor = static_cast<int16_t>(cursor == 2 ? 0 : cursor + 1);
}

}  // namespace

// Slot files are numbered from 1 and summaries from 0, so file n fills slots[n - 1]. A missing
// file makes this start a blank game in Game() to have something to write, so it must run before a
// chosen game is loaded or started, not after.
void ReadSlotSummaries(SceneDataLoad& scene) {
  GameState& game = Game();
  for (int n = 1; n <= kSaveSlotCount; ++n) {
    SlotSummary& summary = scene.slots[n - 1];
    const SlotFileState read = ReadSlotFile(n, summary.fileImage);
    if (read == SlotFileState::Missing) {
      StartNewGame(game, 0);
      TakeSnapshot(game, 1, n);
      continue;
    }
    const uint8_t* image = summary.fileImage;
    summary.damaged = read == SlotFileState::Damaged;
    // Only the two flags are refreshed for an empty slot. The other fields may hold old values,
    // which is harmless because DrawSlot returns before reading them.
    if (read == SlotFileState::Empty) {
      summary.used = false;
      continue;
    }
    // A damaged slot shows as used, so that nothing is started over it,
    // with no portrait, name or date; it refuses to load and can be deleted.
    summary.used = true;
    // Character 0 matches neither portrait nor name in DrawSlot, which is how a damaged slot comes
    // to show neither.
    summary.character = summary.damaged ? 0 : image[SaveSlotOffset::kCharacter];
    // Nor a date (the screen draws none): a damaged file's bytes are no date.
    const bool dated = !summary.damaged;
    // The year is stored in two bytes, high byte first: 7 and 232 give 7 * 256 + 232 = 2024.
    summary.year = dated ? image[SaveSlotOffset::kYearHigh] * 256 + image[SaveSlotOffset::kYearLow] : 0;
    summary.month = dated ? image[SaveSlotOffset::kMonth] : 0;
    summary.day = dated ? image[SaveSlotOffset::kDay] : 0;
    summary.hour = dated ? image[SaveSlotOffset::kHour] : 0;
    summary.minute = dated ? image[SaveSlotOffset::kMinute] : 0;
    summary.second = dated ? image[SaveSlotOffset::kSecond] : 0;
    const uint8_t retries = image[SaveSlotOffset::kRetryCount];
    summary.retryCount = retries == 255 ? 0 : retries;
  }
}

// Being able to open a trial file is what earns its accessories; a file that does not open is
// passed over. Flags are only ever set here, so accessories already owned stay owned.
void GrantBonusAccessories(GameState& game) {
  uint8_t head[100];
  if (std::FILE* trial = KitOpenGameFile("Trial_o.dat", "rb")) {
    std::fread(head, 1, sizeof head, trial);
    game.purchaseFlags[31] = 1;
    game.purchaseFlags[32] = 1;
    std::fclose(trial);
  }
  if (std::FILE* trial = KitOpenGameFile("Trial2_o.dat", "rb")) {
    std::fread(head, 1, sizeof head, trial);
    game.purchaseFlags[33] = 1;
    std::fclose(trial);
  }
  // Game flags 45, 46 and 47 map in order to purchase flags 34, 35 and 36, and a flag has to be
  // exactly 1 to count.
  for (int k = 0; k < 3; ++k) {
    if (game.gameFlags[45 + k] == 1) game.purchaseFlags[34 + k] = 1;
  }
}

SceneDataLoad::SceneDataLoad(Nemesis* owner) {
  frame = owner;
  backdrop.Init(resources_);
  Load();
}


// Puts the cursors, fade and state back to their start, so the scene can be loaded again.
// targetScene is not reset; each change to a leave state sets it first.
void SceneDataLoad::Load() {
  GameState& game = Game();
  // The title's music keeps playing.
  if (!CameFrom(game, {SceneId::Title})) StartMusic(game, kTitleMusic);
  column = 0;
  row = 0;
  slotMenuCursor = 0;
  choiceCursor = 0;
  fade = 0;
  state = kFadeIn;
  finalChapterStage = 1;
  // A second load replaces the pictures of the first.
  resources_.Release(pictures_);
  for (int p = 0; p < kPictureCount; ++p) pictures_[p] = resources_.LoadPicture(kPictureFiles[p]);
  ReadSlotSummaries(*this);
}

// The screen is drawn before the state's handler runs, so windows lie over it, and a cursor moved
// in this frame shows in the next one. The fade states read no input, so a choice cannot be
// changed once the screen is leaving.
int SceneDataLoad::Update() {
  DrawScreen();
  switch (state) {
    case kFadeIn:
      if (StepFadeIn(fade)) state = kMain;
      break;
    case kMain:
      UpdateMain();
      break;
    case kSlotMenu:
      UpdateSlotMenu();
      break;
    case kLeaveToGame:
      if (StepFadeOut(fade)) FinishLeavingToGame();
      break;
    case kDeleteConfirm:
      UpdateDeleteConfirm();
      break;
    case kCharacterChoice:
      UpdateCharacterChoice();
      break;
    case kFinalChapterMenu:
      UpdateFinalChapterMenu();
      break;
    case kLeaveToFinalChapter:
      if (StepFadeOut(fade)) FinishLeavingToFinalChapter();
      break;
    default:
      break;
  }
  return 0;
}

// Fills the game at once but changes scene only after the fade-out. Character 1 gets event 1 and
// any other value event 4, so callers should pass 1 or 2.
void SceneDataLoad::StartNewGameWithPrologue(int character) {
  GameState& game = Game();
  game.character = static_cast<uint8_t>(character);
  state = kLeaveToGame;
  StartNewGame(game, character);
  targetScene = ToInt(SceneId::Event);
  // Set after StartNewGame, so that nothing reset there can undo it.
  game.pendingEventId = character == 1 ? kPrologueFirst : kPrologueSecond;
}

// ---- Drawing ----

void SceneDataLoad::DrawLabel(int srcX, int srcY, int x, int y) {
  DrawMenuCell(pictures_[kLabels], srcX, srcY, kLabelWidth, kLabelHeight, x, y);
}

// Lays two cells of the label sheet over each other at the same point. On a flicker the upper one
// is added once more for a brief glow, and the blend mode is then put back so later draws are not
// affected.
void SceneDataLoad::DrawWindow(int x, int y) {
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  DrawImageRectShaken(fx, fy, pictures_[kLabels], 530, 0, 235, 120, 1, 0, 1);
  DrawImageRectShaken(fx, fy, pictures_[kLabels], 530, 130, 235, 120, 1, 0, 1);
  if (Flicker()) {
    KitSetBlendMode(KitBlendMode::Add, kFlickerStrength);
    DrawImageRectShaken(fx, fy, pictures_[kLabels], 530, 130, 235, 120, 1, 0, 1);
    KitSetBlendMode(KitBlendMode::None, 0);
  }
}

void SceneDataLoad::DrawSlot(int index) {
  const SlotSummary& slot = slots[index];
  const int y = SlotY(index);
  // Returns before the brightness or font size is touched, so there is nothing to restore on this
  // path.
  if (!slot.used) {
    DrawLabel(670, row == index ? 424 : 512, 253, y + 87);
    return;
  }
  // The portraits lie side by side on the sheet, 384 pixels apart; -1 means that no portrait is
  // drawn.
  const int portraitX = slot.character == 1 ? 0 : slot.character == 2 ? 384 : -1;
  const bool selected = column == 0 && row == index;
  if (portraitX >= 0) {
    if (!selected) KitSetDrawBrightness(kDimmed, kDimmed, kDimmed);
    DrawImageRectShaken(195.0f, static_cast<float>(y), pictures_[kParts], portraitX, 576,
                        kPortraitWidth, kPortraitHeight, 1, 0, 1);
    KitSetDrawBrightness(255, 255, 255);
  }
  // The smaller size applies to all text drawn after it, so it has to be set back to the default
  // at the end of the method.
  KitSetDefaultFontSize(kSummaryFontSize);
  const KitColor colour = KitMakeColor(196, 196, 255);
  if (!slot.damaged) {
    KitDrawFormattedText(130, y + 80, colour, kDateFormat, slot.year, slot.month, slot.day, slot.hour,
                         slot.minute);
  }
  const char* name = slot.character == 1 ? kNameFirst : slot.character == 2 ? kNameSecond : nullptr;
  if (name != nullptr) KitDrawFormattedText(130, y + 110, colour, "%s", name);
  if (slot.retryCount <= kRetryShownUpTo) {
    KitDrawFormattedText(130, y + 140, colour, kRetryFormat, slot.retryCount);
  } else {
    KitDrawFormattedText(130, y + 140, colour, "%s", kRetryOver);
  }
  KitSetDefaultFontSize(kDefaultFontSize);
}

void SceneDataLoad::DrawScreen() {
  const GameState& game = Game();
  DrawImageRectShaken(0.0f, 0.0f, pictures_[kBase], 0, 0, kScreenWidth, kScreenHeight, 0, 0, 1);
  for (int i = 0; i < kSaveSlotCount; ++i) DrawSlot(i);

  if (game.gameFlags[kFlagFinalChapter] != 0) {
    // Tests for "not row 2" instead of row 0, because Left or Right from the middle slot enters
    // the panel with row still 1. Row 1 then counts as the final chapter entry, as it does in
    // UpdateMain.
    const int level = column == 1 && row != 2 ? kDimmed : 96;
    KitSetDrawBrightness(level, level, level);
    DrawImageRectShaken(670.0f, 184.0f, pictures_[kParts], 320, 192, 256, 384, 1, 0, 1);
    KitSetDrawBrightness(255, 255, 255);
  } else {
    DrawImageRectShaken(750.0f, 347.0f, pictures_[kLabels], 270, 505, 94, 32, 1, 0, 1);
  }

  auto drawFlickering = [](KitHandle picture, int srcX, int srcY, int w, int h, int x, int y) {
    DrawMenuCell(picture, srcX, srcY, w, h, x, y);
    if (Flicker()) {
      KitSetBlendMode(KitBlendMode::Add, kFlickerStrength);
      DrawMenuCell(picture, srcX, srcY, w, h, x, y);
      KitSetBlendMode(KitBlendMode::None, 0);
    }
  };
  // Exactly one highlight is drawn: the frame around a slot, the back button, or the panel's
  // frame, which alone does not flicker.
  if (column == 0) {
    drawFlickering(pictures_[kParts], 0, 0, 576, 196, 44, 124 + kSlotSpacing * row);
  } else if (row == 2) {
    drawFlickering(pictures_[kBack], 0, 211, 200, 88, 705, 587);
  } else {
    DrawImageRectShaken(654.0f, 173.0f, pictures_[kParts], 0, 192, 320, 384, 1, 0, 1);
  }
  // Drawn after the slots and the panel, so it lies over them, but under the windows that the
  // state handlers draw later.
  backdrop.Draw();
}

// ---- States ----

void SceneDataLoad::UpdateMain() {
  GameState& game = Game();
  int digit = 0;
  const MenuInput input = ReadMainInput(game, &digit);
  // A digit comes with MenuInput::None, so it is handled before the switch. It changes the stage
  // silently, and has no effect in the other states.
  if (digit != 0) {
    finalChapterStage = static_cast<uint8_t>(digit);
    return;
  }
  switch (input) {
    case MenuInput::Up:
      PlayMoveSound(game);
      row = static_cast<int16_t>(row == 0 ? 2 : row - 1);
      if (column == 1 && row == 1) row = 0;  // the panel has rows 0 and 2 only
      break;
    case MenuInput::Down:
      PlayMoveSound(game);
      row = static_cast<int16_t>(row == 2 ? 0 : row + 1);
      if (column == 1 && row == 1) row = 2;
      break;
    case MenuInput::Right:
    case MenuInput::Left:
      PlayMoveSound(game);
      // row is kept when changing sides, so going to the panel and back returns to the same slot
      // unless the cursor moved up or down there.
      column = static_cast<int16_t>(column == 0 ? 1 : 0);
      break;
    case MenuInput::Decide:
      if (column == 0) {
        PlayDecideSound(game);
        state = kSlotMenu;
      } else if (row == 2) {
        PlayBackSound(game);
        game.keepMusic = 1;
        targetScene = ToInt(SceneId::Title);
        // The way back to the title uses this state too; targetScene, not the state, decides where
        // the scene goes.
        state = kLeaveToGame;
      } else if (game.gameFlags[kFlagFinalChapter] != 0) {
        PlayDecideSound(game);
        state = kFinalChapterMenu;
      } else {
        PlayBackSound(game);
      }
      break;
    case MenuInput::Cancel:
      PlayBackSound(game);
      game.keepMusic = 1;
      targetScene = ToInt(SceneId::Title);
      state = kLeaveToGame;
      break;
    default:
      break;
  }
}

// Draws the window for the slot under the cursor, then reads one input. Row 0 loads the slot or
// starts a game in it, row 1 deletes it and row 2 goes back.
void SceneDataLoad::UpdateSlotMenu() {
  GameState& game = Game();
  const int base = WindowBase(row);
  const bool used = slots[row].used;
  DrawWindow(420, base);
  DrawLabel(670, 534, 462, base + 24);
  // Delete is drawn half transparent on an empty slot, where choosing it just plays the back
  // sound. The blend is reset at once so the third row stays solid.
  if (!used) SetAlphaBlend(128);
  DrawLabel(670, 556, 462, base + 49);
  if (!used) ResetBlend();
  DrawLabel(670, 578, 462, base + 74);
  // Draws the highlighted label over the plain one. It lies 88 pixels higher on the sheet: 534
  // becomes 446, 556 becomes 468 and 578 becomes 490.
  switch (slotMenuCursor) {
    case 0:
      DrawLabel(670, 446, 462, base + 24);
      break;
    case 1:
      if (!used) SetAlphaBlend(128);
      DrawLabel(670, 468, 462, base + 49);
      if (!used) ResetBlend();
      break;
    default:
      DrawLabel(670, 490, 462, base + 74);
      break;
  }

  const MenuInput input =
      ReadLatchedInput(game, {MenuInput::Up, MenuInput::Down, MenuInput::Decide, MenuInput::Cancel});
  if (input == MenuInput::Up || input == MenuInput::Down) {
    MoveWrapped(slotMenuCursor, input);
    PlayMoveSound(game);
    return;
  }
  const bool back = input == MenuInput::Cancel || (input == MenuInput::Decide && slotMenuCursor == 2);
  if (back) {
    PlayBackSound(game);
    slotMenuCursor = 0;
    state = kMain;
    return;
  }
  if (input != MenuInput::Decide) return;
  if (slotMenuCursor == 0) {
    if (used && slots[row].damaged) {
      // A damaged slot (a torn file, or no character the game has) would
      // load into a broken game: it is refused and left as it is.
      PlayBackSound(game);
      return;
    }
    PlayDecideSound(game);
    if (used) {
      // The game is filled from the slot now, while the old screen is still fading; the scene
      // change itself waits for FinishLeavingToGame.
      ReadSaveSlot(game, row + 1);
      targetScene = ToInt(SceneId::AreaSelect);
      state = kLeaveToGame;
    } else if (game.gameFlags[kFlagCharacterChoiceA] != 0 || game.gameFlags[kFlagCharacterChoiceB] != 0) {
      state = kCharacterChoice;
    } else {
      // With neither flag set there is no choice to offer and character 1 is taken. The result is
      // the same as StartNewGameWithPrologue(1), so a change to one belongs in the other.
      game.character = 1;
      StartNewGame(game, 1);
      targetScene = ToInt(SceneId::Event);
      game.pendingEventId = kPrologueFirst;
      state = kLeaveToGame;
    }
  } else if (used) {  // cursor 1: delete
    PlayDecideSound(game);
    state = kDeleteConfirm;
  } else {
    PlayBackSound(game);
  }
}

// Shares slotMenuCursor with the slot menu. Since that menu opens this window from row 1, the
// cursor starts on the second answer, which goes back, and deleting needs a deliberate move to row
// 0.
void SceneDataLoad::UpdateDeleteConfirm() {
  GameState& game = Game();
  const int base = WindowBase(row);
  DrawWindow(420, base);
  DrawWindow(440, base + 20);
  DrawImageRectShaken(475.0f, static_cast<float>(base + 42), pictures_[kLabels], 645, 314, 155, 22, 1, 0, 1);
  DrawLabel(670, 380, 487, base + 67);
  DrawLabel(670, 402, 487, base + 92);
  if (slotMenuCursor == 0) {
    DrawLabel(670, 336, 487, base + 67);
  } else {
    DrawLabel(670, 358, 487, base + 92);
  }

  const MenuInput input =
      ReadLatchedInput(game, {MenuInput::Up, MenuInput::Down, MenuInput::Decide, MenuInput::Cancel});
  switch (input) {
    case MenuInput::Up:
    case MenuInput::Down:
      slotMenuCursor = static_cast<int16_t>(slotMenuCursor == 0 ? 1 : 0);
      PlayMoveSound(game);
      break;
    case MenuInput::Decide:
      PlayDecideSound(game);
      if (slotMenuCursor == 0) {
        // A slot is deleted by writing a blank game over it, with character 0, and not by removing
        // its file. This also replaces the progress held in Game().
        StartNewGame(game, 0);
        TakeSnapshot(game, 1, row + 1);
        // Reads the files back so that the slot is shown as empty; without this the old summary
        // would stay on screen.
        ReadSlotSummaries(*this);
        KitPlayOneShot(kDeleteSound, KitPlayType::Background);
        slotMenuCursor = 0;
        state = kMain;
      } else {
        // The cursor is still 1 here, so the slot menu reopens on its delete row, the same place
        // that Cancel sets explicitly.
        state = kSlotMenu;
      }
      break;
    case MenuInput::Cancel:
      PlayBackSound(game);
      slotMenuCursor = 1;
      state = kSlotMenu;
      break;
    default:
      break;
  }
}

void SceneDataLoad::DrawChoices(int srcX, int x, int y) {
  DrawLabel(srcX, 512, x, y);
  DrawLabel(srcX, 534, x, y + 25);
  DrawLabel(srcX, 556, x, y + 50);
  // Highlights are 22 pixels apart on the sheet and 25 on screen. With the cursor at 2 this copies
  // from 424 + 44 = 468 to y + 50, over the plain label taken from 556.
  DrawLabel(srcX, 424 + 22 * choiceCursor, x, y + 25 * choiceCursor);
}

// -1 covers moving, no input and going back. In the last case state has already changed, so a
// caller must simply return and not set state itself.
int SceneDataLoad::ReadChoice(uint8_t backState) {
  GameState& game = Game();
  const MenuInput input =
      ReadLatchedInput(game, {MenuInput::Up, MenuInput::Down, MenuInput::Decide, MenuInput::Cancel});
  if (input == MenuInput::Up || input == MenuInput::Down) {
    MoveWrapped(choiceCursor, input);
    PlayMoveSound(game);
    return -1;
  }
  if (input == MenuInput::Decide && choiceCursor != 2) {
    PlayDecideSound(game);
    return choiceCursor;
  }
  if (input == MenuInput::Decide || input == MenuInput::Cancel) {
    PlayBackSound(game);
    choiceCursor = 0;
    state = backState;
  }
  return -1;
}

void SceneDataLoad::UpdateCharacterChoice() {
  const int base = WindowBase(row);
  DrawWindow(420, base);
  DrawWindow(440, base + 20);
  DrawChoices(540, 482, base + 44);
  const int choice = ReadChoice(kSlotMenu);
  // Rows count from 0 and characters from 1, so row 0 starts character 1 and row 1 starts
  // character 2.
  if (choice >= 0) StartNewGameWithPrologue(choice + 1);
}

// Reached only from the panel when the unlock flag is set, so the flag is not tested again here.
void SceneDataLoad::UpdateFinalChapterMenu() {
  DrawWindow(690, 460);
  DrawChoices(395, 732, 483);
  const int choice = ReadChoice(kMain);
  if (choice < 0) return;
  GameState& game = Game();
  game.finalChapter = 1;
  // The chosen row goes in as 0 or 1, without the shift that the character choice makes, together
  // with the stage last picked by digit, or 1 if none was pressed.
  StartFinalChapter(game, choice, finalChapterStage);
  targetScene = ToInt(SceneId::Event);
  game.pendingEventId = kFinalChapterEvent;
  state = kLeaveToFinalChapter;
}

// Runs when the fade-out ends, by which time a chosen game has been loaded or started. The bonus
// accessories have to come this late, or loading the slot could overwrite them.
void SceneDataLoad::FinishLeavingToGame() {
  GameState& game = Game();
  game.nextSceneId = targetScene;
  DrawLoadingScreen();
  // Also on the way back to the title: the accessories then land in a
  // progress block that the next game start resets.
  game.currentSaveSlot = static_cast<uint8_t>(row + 1);
  LoadPlayerGraphics(game);
  GrantBonusAccessories(game);
}

// Unlike the other exit, this one leaves currentSaveSlot alone and grants no bonus accessories.
void SceneDataLoad::FinishLeavingToFinalChapter() {
  GameState& game = Game();
  game.nextSceneId = targetScene;
  DrawLoadingScreen();
  LoadPlayerGraphics(game);
}
