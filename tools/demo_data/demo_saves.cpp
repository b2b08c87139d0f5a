#include "tools/demo_data/demo_saves.h"

#include "core/content_tables.h"
#include "core/game_state.h"
#include "core/progress.h"
#include "core/progress_rules.h"
#include "core/save_slot.h"

namespace {

constexpr uint8_t kLearned = 2;
constexpr int kStockedItems = 9;  // quick items 0..8
constexpr uint8_t kStock = 3;
constexpr int16_t kAccessories[2] = {22, 5};
// With sword skill (1, 1) learned the strike button only charges (a stroke
// comes from releasing the charge); the first character's slot leaves it
// out, so a tap of strike makes a stroke there.
constexpr int kChargeOnlyGroup = 1;
constexpr int kChargeOnlyIndex = 1;
// Character 1 starts on the spell the demo replay casts.
constexpr uint8_t kFirstCharacterSpell = 101;
// A fixed date, so the set is the same bytes on every run.
constexpr KitDateTime kSavedAt = {2024, 4, 1, 12, 0, 0, 0};

std::vector<uint8_t> PreparedSlot(int character) {
  ResetGame();
  GameState& game = Game();
  StartNewGame(game, character);
  // Every skill the character can buy: the ones with a cost.
  for (int group = 1; group <= 4; ++group)
    for (int index = 0; index < 16; ++index)
      if (SkillCost(character, group, index) != 0) game.skillStates[group - 1][index] = kLearned;
  if (character == 1) game.skillStates[kChargeOnlyGroup - 1][kChargeOnlyIndex] = 0;
  ComputeStatMaxima(game);
  for (int item = 0; item < kStockedItems; ++item) game.quickItemStock[item] = kStock;
  game.selectedQuickItem = 0;
  game.equippedAccessories[0] = kAccessories[0];
  game.equippedAccessories[1] = kAccessories[1];
  if (character == 1) game.selectedSpell = kFirstCharacterSpell;
  TakeSnapshot(game, 0, 1);
  std::vector<uint8_t> image(kSaveSlotFileSize, 0);
  PackSaveSlot(game.snapshot, kSavedAt, image.data());
  return image;
}

}  // namespace

std::vector<DemoSave> DemoSaves() {
  std::vector<DemoSave> saves = {{"save1.dat", PreparedSlot(1)}, {"save2.dat", PreparedSlot(2)}};
  ResetGame();
  return saves;
}
