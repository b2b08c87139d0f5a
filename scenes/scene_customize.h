// Scene 85: skill customisation. Money buys skills in four groups and stock
// of the quick-use items; bought skills are switched on within a budget of
// ten skill points, and one stocked item is chosen for the item button. An
// overview lists the active skills of each group; each group has a page of
// ten slots with a buy dialog, and the items' page an item dialog.
// Leaving writes the slot in use.
#pragma once
#include <cstdint>
#include <list>
#include <memory>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "field/effects/explosions/explosion.h"
#include "platform/kit_types.h"
#include "scenes/menu_backdrop.h"

enum class CustomizePage : int16_t {
  Overview = 0,
  SwordTechniques = 1,
  Spells = 2,
  Upgrades = 3,
  SpecialAbilities = 4,
  QuickItems = 5,
};

// A slot's state in GameState::skillStates; on the items' page active is
// the chosen quick-use item.
enum SkillState : uint8_t { kSkillNotBought = 0, kSkillBought = 1, kSkillActive = 2 };

// The skill-point budget.
constexpr int kSkillPointBudget = 10;
// Slots per page, two rows of five.
constexpr int kSlotsPerPage = 10;
constexpr int kSlotColumns = 5;
// A price from here on marks a bonus skill, offered only once unlocked.
constexpr int32_t kBonusSkillPrice = 100000;

// A bonus skill whose unlock flag is not set: shown as an empty slot and
// never offered.
bool IsLockedBonusSkill(int page, int slot);
// Whether a page draws the slot's icon and description.
bool IsSlotShown(int page, int slot);

class SceneCustomize : public SceneBase {
 public:
  enum State : uint8_t { kFadeIn = 0, kActive = 1, kFadeOut = 2 };
  // The overview's rows: one per page, then the exit button.
  static constexpr int kExitRow = 5;

  explicit SceneCustomize(Nemesis* owner);
  ~SceneCustomize() override;

  void Load() override;
  int Update() override;
  // A scene-owned effect appended to the list.
  void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                   int32_t variant) override;

  // The skill points: digits of the digit sheet's row at y 10, at y 121;
  // alignment 2 ends the number at x, any other starts it there.
  void DrawCount(int value, int x, int alignment);
  // Maximum and current HP and MP as pips of the HP-bar sheet.
  void DrawStatPips();

  // The selected slot of the open page.
  int Slot() const { return column + kSlotColumns * row; }

  uint8_t state = kFadeIn;
  int16_t fade = 0;
  int16_t page = 0;  // a CustomizePage
  int16_t column = 1;
  int16_t row = 0;   // on the overview its row 0..5
  bool buyDialogOpen = false;
  bool itemDialogOpen = false;
  int16_t buyChoice = 0;   // 0 buy, 1 no
  int16_t itemChoice = 0;  // 0 buy one more, 1 use as the quick-use item
  bool noMoneyMessage = false;
  bool stockFullMessage = false;
  bool noStockMessage = false;
  int16_t savedColumn = 0;
  int16_t savedRow = 0;
  int16_t portraitX = -300;
  std::list<std::unique_ptr<Explosion>> effects;
  MenuBackdrop backdrop;

 private:
  enum Picture {
    kWall,
    kPortrait,
    kSheet1,
    kSheet2,
    kOverview,
    kRows,
    kDialogs,
    kPoints,
    kIcons,
    kNames,
    kUnused,
    kPictureCount
  };

  // Drawing, in the order of a frame.
  void DrawOverviewLayer();
  void DrawActiveSkills();
  void DrawSkillPoints();
  void DrawMoneyAndCounts();
  void DrawPage();
  void DrawSelectedSlot();
  void DrawSlotIcons();
  void DrawStocks();
  void DrawPriceAndCost();
  void DrawBuyDialog();
  void DrawItemDialog();
  void DrawDialogNumbers(int slot);
  void DrawIcon(int page, int slot, int x, int y);

  // Input of the active state.
  void ReadInput();
  void ReadOverview();
  void ReadItemDialog();
  void ReadBuyDialog();
  void ReadPageView();
  void DecideSlot();
  void ActivateBought(int slot);
  void BuyInDialog();
  void BuyItem();
  void UseItem();
  void GrantPageAchievement();

  // Owns the scene's pictures (the backdrop's layers among them).
  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
};
