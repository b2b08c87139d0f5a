// The skill screen's input: the overview, the pages, the buy dialog and the
// item dialog; purchases, switching skills on and off within the budget,
// choosing the quick-use item, and the achievements of purchases.
#include "core/achievements.h"
#include "core/content_tables.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "platform/kit_system.h"
#include "scenes/menu_frame.h"
#include "scenes/scene_customize.h"

namespace {

constexpr int kQuickItemGroup = 5;
// UseItem resets this many states, more than the ten slots a page shows, so the group's row in
// skillStates must be at least this long.
constexpr int kQuickItemSlots = 16;
// Stored in selectedQuickItem when no item is chosen; it lies outside the page's slots 0 to 9.
constexpr int16_t kNoQuickItem = 99;
constexpr int kParticles = 18;

// The two first sword techniques exclude each other.
constexpr int kSwordSlotA = 0;
constexpr int kSwordSlotB = 1;

// A page's group achievement: every slot up to the last (for the first
// character, and for the others) bought or active.
struct PageAchievement {
  // Both bounds are inclusive, and "first" means character 1. In the second entry below, {7, 4},
  // character 1 needs slots 0 to 7 and the others slots 0 to 4.
  int lastSlotFirst, lastSlotOther;
  AchievementId first, other;
};
// Indexed by page - 1 and holding the four skill pages alone; the items' page must be turned away
// before the lookup.
constexpr PageAchievement kPageAchievements[4] = {
    {5, 5, AchievementId::AllSwordSkills, AchievementId::SecondAllSwordSkills},
    {7, 4, AchievementId::AllSpells, AchievementId::SecondAllSpells},
    {7, 6, AchievementId::AllUpgrades, AchievementId::SecondAllUpgrades},
    {8, 8, AchievementId::AllSpecialAbilities, AchievementId::SecondAllSpecialAbilities},
};
// The items whose stock together grants the last item achievement.
constexpr int kAllItemsLast = 8;

// Points into the live game state, so writes through it take effect at once. The page must be 1 or
// higher.
uint8_t* PageStates(int page) { return Game().skillStates[page - 1]; }
int32_t SlotPrice(int page, int slot) { return SkillPrice(Game().character, page, slot); }
bool IsItemsPage(int page) { return page == static_cast<int>(CustomizePage::QuickItems); }

void PlayEquipSound(const GameState& game) {
  PlaySoundHandle(game.soundEffects[static_cast<int>(SoundEffect::Equip1)]);
}
void PlayRecoverySound(const GameState& game) {
  PlaySoundHandle(game.soundEffects[static_cast<int>(SoundEffect::Recovery1)]);
}

void GrantFirstPurchase(GameState& game) {
  if (game.character == 1) UnlockAchievement(game, AchievementId::FirstSkillOrItem);
}

}  // namespace

void SceneCustomize::ReadInput() {
  // One reader runs per frame, so the press that opens a dialog cannot also answer it in the same
  // frame.
  if (page == static_cast<int16_t>(CustomizePage::Overview)) {
    ReadOverview();
  } else if (itemDialogOpen) {
    ReadItemDialog();
  } else if (buyDialogOpen) {
    ReadBuyDialog();
  } else {
    ReadPageView();
  }
}

void SceneCustomize::ReadOverview() {
  GameState& game = Game();
  switch (ReadLatchedInput(game, {MenuInput::Up, MenuInput::Down, MenuInput::Decide})) {
    case MenuInput::Up:
      PlayMoveSound(game);
      row = static_cast<int16_t>(row == 0 ? kExitRow : row - 1);
      break;
    case MenuInput::Down:
      PlayMoveSound(game);
      row = static_cast<int16_t>(row == kExitRow ? 0 : row + 1);
      break;
    case MenuInput::Decide:
      PlayDecideSound(game);
      if (row == kExitRow) {
        state = kFadeOut;
      } else {
        // Row 0 opens page 1 and row 4 page 5. The page must be taken from the row before the row
        // is reset for the slot cursor.
        page = static_cast<int16_t>(row + 1);
        column = 0;
        row = 0;
      }
      break;
    default:
      break;
  }
}

// ---- The item dialog (the items' page) ----

void SceneCustomize::ReadItemDialog() {
  GameState& game = Game();
  // An open message blocks the dialog: the first Decide or Cancel just dismisses it, and the
  // choice beneath stays as it was.
  if (noMoneyMessage || stockFullMessage || noStockMessage) {
    if (ReadLatchedInput(game, {MenuInput::Decide, MenuInput::Cancel}) != MenuInput::None) {
      PlayDecideSound(game);
      noMoneyMessage = stockFullMessage = noStockMessage = false;
    }
    return;
  }
  switch (ReadLatchedInput(game, {MenuInput::Up, MenuInput::Down, MenuInput::Decide, MenuInput::Cancel})) {
    case MenuInput::Up:
    case MenuInput::Down: {
      // The direction picks a fixed choice and does not toggle, so pressing towards the current
      // one does nothing and makes no sound. If both are held, Up wins.
      const int16_t wanted = IsMenuInputDown(game, MenuInput::Up) ? 0 : 1;
      if (itemChoice != wanted) {
        itemChoice = wanted;
        PlayMoveSound(game);
      }
      break;
    }
    case MenuInput::Decide:
      if (itemChoice == 0) {
        BuyItem();
      } else {
        UseItem();
      }
      break;
    case MenuInput::Cancel:
      PlayDecideSound(game);
      itemDialogOpen = false;
      break;
    default:
      break;
  }
}

void SceneCustomize::BuyItem() {
  GameState& game = Game();
  const int slot = Slot();
  const int32_t price = SlotPrice(page, slot);
  // Checked before the money, so a full stock is reported even when the player could not pay
  // either. A cap of 0 refuses every purchase.
  if (game.quickItemStock[slot] >= QuickItemCaps(game.character, slot)) {
    stockFullMessage = true;
    PlayDecideSound(game);
    return;
  }
  if (game.money < price) {
    noMoneyMessage = true;
    PlayDecideSound(game);
    return;
  }
  game.money -= price;
  // The stock is below its cap here, and the cap is checked on every purchase, so the dialog can
  // stay open for buying several in a row.
  game.quickItemStock[slot] = static_cast<uint8_t>(game.quickItemStock[slot] + 1);
  SpawnEffect(ToInt(ExplosionType::ScreenFlash4), 0, 0, 0, 0, 0, 0);
  PlayRecoverySound(game);
  GrantFirstPurchase(game);
  if (game.character != 1) return;
  // Slots 0 to 8 must all be in stock at the same moment; slot 9 does not count.
  for (int item = 0; item <= kAllItemsLast; ++item) {
    if (game.quickItemStock[item] == 0) return;
  }
  UnlockAchievement(game, AchievementId::AllItemsAtOnce);
}

void SceneCustomize::UseItem() {
  GameState& game = Game();
  const int slot = Slot();
  if (game.quickItemStock[slot] == 0) {
    noStockMessage = true;
    PlayDecideSound(game);
    return;
  }
  uint8_t* states = game.skillStates[kQuickItemGroup - 1];
  // Must be read before the loop below, which overwrites the state it looks at.
  const bool wasActive = states[slot] == kSkillActive;
  for (int i = 0; i < kQuickItemSlots; ++i) states[i] = kSkillBought;
  // Choosing the active item again switches it off. Otherwise it becomes the single active slot,
  // and selectedQuickItem must be set along with it so that the two agree.
  if (wasActive) {
    game.selectedQuickItem = kNoQuickItem;
  } else {
    states[slot] = kSkillActive;
    game.selectedQuickItem = static_cast<int16_t>(slot);
  }
  itemDialogOpen = false;
  PlayEquipSound(game);
}

// ---- The buy dialog ----

void SceneCustomize::ReadBuyDialog() {
  GameState& game = Game();
  if (noMoneyMessage) {
    if (ReadLatchedInput(game, {MenuInput::Decide, MenuInput::Cancel}) != MenuInput::None) {
      PlayDecideSound(game);
      noMoneyMessage = false;
    }
    return;
  }
  switch (ReadLatchedInput(game, {MenuInput::Left, MenuInput::Right, MenuInput::Decide, MenuInput::Cancel})) {
    case MenuInput::Left:
    case MenuInput::Right: {
      // As in the item dialog, the direction sets the choice outright: Left is buy, Right is no,
      // and Left wins if both are held.
      const int16_t wanted = IsMenuInputDown(game, MenuInput::Left) ? 0 : 1;
      if (buyChoice != wanted) {
        buyChoice = wanted;
        PlayMoveSound(game);
      }
      break;
    }
    case MenuInput::Decide:
      if (buyChoice == 0) {
        BuyInDialog();
      } else {
        buyDialogOpen = false;
        PlayDecideSound(game);
      }
      break;
    case MenuInput::Cancel:
      PlayDecideSound(game);
      column = savedColumn;
      row = savedRow;
      buyDialogOpen = false;
      break;
    default:
      break;
  }
}

void SceneCustomize::BuyInDialog() {
  GameState& game = Game();
  const int slot = savedColumn + kSlotColumns * savedRow;
  const int32_t price = SlotPrice(page, slot);
  // Money equal to the price is enough: 500 buys a skill for 500 and leaves 0. A refusal keeps the
  // dialog open beneath the message.
  if (game.money < price) {
    noMoneyMessage = true;
    PlayDecideSound(game);
    return;
  }
  game.money -= price;
  // A purchase always marks the slot bought, on the items' page too: the
  // money is never taken for nothing.
  PageStates(page)[slot] = kSkillBought;
  SpawnEffect(ToInt(ExplosionType::ScreenFlash4), 0, 0, 0, 0, 0, 0);
  buyDialogOpen = false;
  PlayRecoverySound(game);
  for (int i = 0; i < kParticles; ++i) {
    // The height is drawn first.
    const int y = 351 + 84 * savedRow - KitRandom(25);
    // The offsets 77 and 84 move the burst to the bought slot. For column 2, row 1 the particles
    // start from x 744 and spread right, and from y 435 and spread up.
    const int x = 590 + 77 * savedColumn + KitRandom(60);
    SpawnEffect(ToInt(ExplosionType::Particle), static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 0);
  }
  SpawnEffect(ToInt(ExplosionType::CutIn), static_cast<float>(620 + 77 * savedColumn),
              static_cast<float>(311 + 84 * savedRow), 0, 0, 0, 0);
  GrantFirstPurchase(game);
  // Has to come after the slot is marked bought, because it reads the states and would otherwise
  // miss the skill that completes the page.
  GrantPageAchievement();
}

void SceneCustomize::GrantPageAchievement() {
  // The table has four entries, so page 5 would read past its end.
  if (IsItemsPage(page)) return;
  GameState& game = Game();
  const PageAchievement& rule = kPageAchievements[page - 1];
  const bool first = game.character == 1;
  const int last = first ? rule.lastSlotFirst : rule.lastSlotOther;
  const uint8_t* states = PageStates(page);
  for (int slot = 0; slot <= last; ++slot) {
    // Bought and active both count, so switching skills off does not stand in the way of the
    // achievement.
    if (states[slot] == kSkillNotBought) return;
  }
  UnlockAchievement(game, first ? rule.first : rule.other);
}

// ---- The page view ----

void SceneCustomize::ReadPageView() {
  GameState& game = Game();
  const MenuInput input = ReadLatchedInput(game, {MenuInput::Up, MenuInput::Down, MenuInput::Right,
                                                  MenuInput::Left, MenuInput::Decide, MenuInput::Cancel});
  switch (input) {
    case MenuInput::Up:
    case MenuInput::Down:
      PlayMoveSound(game);
      // With two rows, up and down both come to the same thing: a move to the other row.
      row = static_cast<int16_t>(row == 0 ? 1 : 0);
      break;
    case MenuInput::Right:
      PlayMoveSound(game);
      column = static_cast<int16_t>(column == kSlotColumns - 1 ? 0 : column + 1);
      break;
    case MenuInput::Left:
      PlayMoveSound(game);
      column = static_cast<int16_t>(column == 0 ? kSlotColumns - 1 : column - 1);
      break;
    case MenuInput::Cancel:
      PlayDecideSound(game);
      // Puts the overview cursor back on the row of the page being left, page 3 on row 2. It must
      // be worked out before the page is set to the overview.
      row = static_cast<int16_t>(page - 1);
      page = static_cast<int16_t>(CustomizePage::Overview);
      break;
    case MenuInput::Decide:
      DecideSlot();
      break;
    default:
      break;
  }
}

void SceneCustomize::DecideSlot() {
  GameState& game = Game();
  const int slot = Slot();
  // A reference into the game state, so the assignment further down switches the skill off
  // directly.
  uint8_t& s = PageStates(page)[slot];
  // An item goes through the buy dialog while it is not bought; after that Decide opens the item
  // dialog, where stock is bought and the item chosen.
  if (IsItemsPage(page) && s != kSkillNotBought) {
    itemDialogOpen = true;
    itemChoice = 0;
    PlayEquipSound(game);
    return;
  }
  if (!IsItemsPage(page) && s == kSkillActive) {
    s = kSkillBought;
    // The costs are summed again after the state has changed; summed earlier, they would still
    // include this skill.
    SumSkillCosts();
    PlayEquipSound(game);
    ComputeStatMaxima(game);
    return;
  }
  if (!IsItemsPage(page) && s == kSkillBought) {
    ActivateBought(slot);
    return;
  }
  // Not bought.
  if (SlotPrice(page, slot) == 0) {
    // A price of 0 means there is nothing to buy in this slot, so it answers with a sound and no
    // dialog.
    PlayBackSound(game);
    return;
  }
  if (IsLockedBonusSkill(page, slot)) return;
  buyDialogOpen = true;
  buyChoice = 0;
  // The dialog works on this saved slot, both for drawing and for paying, and Cancel puts the
  // cursor back on it.
  savedColumn = column;
  savedRow = row;
  PlayBackSound(game);
}

void SceneCustomize::ActivateBought(int slot) {
  GameState& game = Game();
  uint8_t* states = PageStates(page);
  const bool sword = page == static_cast<int16_t>(CustomizePage::SwordTechniques);
  bool changed = false;
  if (sword && slot == kSwordSlotA && states[kSwordSlotB] == kSkillActive) {
    // The cheaper one comes back without a point check.
    states[kSwordSlotB] = kSkillBought;
    states[kSwordSlotA] = kSkillActive;
    changed = true;
  } else if (sword && slot == kSwordSlotB && states[kSwordSlotA] == kSkillActive) {
    // The swap frees the other technique's points, so just the one extra point is checked: with 9
    // used it makes 10 and passes, with 10 used it is refused and the first stays active.
    if (game.skillPointsUsed + 1 <= kSkillPointBudget) {
      states[kSwordSlotA] = kSkillBought;
      states[kSwordSlotB] = kSkillActive;
      changed = true;
    }
  } else if (SkillCost(game.character, page, slot) + game.skillPointsUsed <= kSkillPointBudget) {
    // Reached when the total stays within the budget: a cost of 3 fits with 7 points used, but not
    // with 8.
    states[slot] = kSkillActive;
    changed = true;
  }
  // A refusal leaves every state as it was, so there is nothing to sum again and just the sound
  // tells the player.
  if (changed) {
    SumSkillCosts();
    PlayEquipSound(game);
  } else {
    PlayBackSound(game);
  }
  ComputeStatMaxima(game);
}
