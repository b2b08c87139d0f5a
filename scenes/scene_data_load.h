// The save-slot screen: the three slots with a summary of each, loading a
// slot, a new game with the character choice, deleting a slot, and the panel
// that starts the final chapter once it is unlocked.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "scenes/menu_backdrop.h"

constexpr int kSaveSlotCount = 3;

// What the screen shows of one slot file.
struct SlotSummary {
  uint8_t character = 0;              // 1 or 2 for a used slot
  uint8_t fileImage[kSlotFileImageSize] = {};
  bool used = false;
  bool damaged = false;               // shown as used, refuses to load
  int year = 0;
  uint8_t month = 0;
  uint8_t day = 0;
  uint8_t hour = 0;
  uint8_t minute = 0;
  uint8_t second = 0;
  uint8_t retryCount = 0;             // a stored 255 (none yet) reads as 0
};

class SceneDataLoad : public SceneBase {
 public:
  // The screen's states.
  enum State : uint8_t {
    kFadeIn = 0,
    kMain = 1,
    kSlotMenu = 2,
    kLeaveToGame = 3,
    kDeleteConfirm = 4,
    kCharacterChoice = 5,
    kFinalChapterMenu = 7,
    kLeaveToFinalChapter = 8,
  };

  explicit SceneDataLoad(Nemesis* owner);

  void Load() override;
  int Update() override;

  // A new game for the character, leaving for its opening event.
  void StartNewGameWithPrologue(int character);

  uint8_t state = kFadeIn;
  int16_t column = 0;        // 0 the slots, 1 the right panel
  int16_t row = 0;           // 0..2
  int16_t slotMenuCursor = 0;
  int16_t choiceCursor = 0;
  int16_t fade = 0;
  int targetScene = 0;
  uint8_t finalChapterStage = 1;  // 1..6, chosen with the digit keys
  MenuBackdrop backdrop;
  SlotSummary slots[kSaveSlotCount];

 private:
  enum Picture { kBase, kParts, kLabels, kBack, kPictureCount };

  void DrawScreen();
  void DrawSlot(int index);
  void DrawWindow(int x, int y);
  void DrawLabel(int srcX, int srcY, int x, int y);
  // The three rows of a choice window (two choices, then back) from the
  // label sheet's column srcX, the first at x, y, the row under the cursor
  // highlighted.
  void DrawChoices(int srcX, int x, int y);
  // A choice window's inputs: rows 0 and 1 are chosen with the decide
  // sound; row 2 and Cancel go back to backState with the cursor home.
  // Returns the row chosen, or -1.
  int ReadChoice(uint8_t backState);

  void UpdateMain();
  void UpdateSlotMenu();
  void UpdateDeleteConfirm();
  void UpdateCharacterChoice();
  void UpdateFinalChapterMenu();
  void FinishLeavingToGame();
  void FinishLeavingToFinalChapter();

  // Owns the scene's pictures (the backdrop's layers among them); pictures_
  // names them.
  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
};

// Refills the scene's three summaries from "save/save1.dat" to
// "save/save3.dat", each read by ReadSlotFile's rule, as the load reads it.
// A slot file that does not open is written as an empty slot; its summary
// keeps what it held.
void ReadSlotSummaries(SceneDataLoad& scene);

// The bonus accessories of a game start: the two trial-record files and three
// unlock flags.
void GrantBonusAccessories(GameState& game);
