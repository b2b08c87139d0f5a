/*
 * Draws the skill screen and runs its frame loop, from loading the pictures to the fade back to
 * area select. Each Update paints the whole screen from the current page, cursor and dialog
 * fields, then advances a fade or reads input, so a change made by input shows on the next frame.
 * Prices, costs and slot states come from the shared game state and the content tables. The two
 * slot rules, locked and shown, are free functions because both the drawing and the input need
 * them. Dimming and blending stay set between draw calls, so the order of the draw methods
 * matters.
 */
#include "scenes/scene_customize.h"

#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/effect_list.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/progress.h"
#include "core/progress_rules.h"
#include "core/scene_id.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/customize_layout.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

using namespace customize_layout;

// Indexed by the Picture enum, so the entries must keep its order and number. Load fills the null
// entries for characters 1 and 2; for another character they stay null and give the handle -1.
constexpr const char* kPictureFiles[] = {
    "res/gsx/system/wall_01.png",
    nullptr,  // the portrait, by character and route
    "res/gsx/system/custom_01.png",
    "res/gsx/system/custom_02.png",
    "res/gsx/system/custom_03.png",
    "res/gsx/system/custom_04.png",
    "res/gsx/system/custom_05.png",
    "res/gsx/system/custom_06.png",
    nullptr,  // the icons, by character
    nullptr,  // the names, by character
    // Loaded with the others; this screen draws nothing of it.
    "res/gsx/system/custom_c_01.png",
};
constexpr const char kFirstPortrait[] = "res/gsx/system/custom_ch_01.png";
constexpr const char kFirstGhostPortrait[] = "res/gsx/system/custom_ch_02.png";
constexpr const char kSecondPortrait[] = "res/gsx/system/custom_ch_03.png";
constexpr const char* kIconFiles[2] = {"res/gsx/system/custom_i_01.png", "res/gsx/system/custom_i_02.png"};
constexpr const char* kNameFiles[2] = {"res/gsx/system/custom_name_01.png",
                                       "res/gsx/system/custom_name_02.png"};
constexpr uint8_t kGhostRoute = 2;

// The page text's size; it stays in force after the scene.
constexpr int kFontSize = 14;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kDimmed = 128;

// The digit sheet, entry 2 of the interface pictures: the skill counter
// cuts its digits from the row at y 10.
constexpr int kDigitSheet = 2;
constexpr int kCountRowY = 10;
// Digits are 9 wide but set 10 apart, which leaves one pixel between them. Digit 4, for example,
// is cut from x 36.
constexpr int kDigitWidth = 9;
constexpr int kDigitHeight = 16;
constexpr int kDigitPitch = 10;
constexpr int kCountY = 121;

const GameState& G() { return Game(); }
int Character() { return Game().character; }

int ShownPrice(int page, int slot) { return SkillPrice(Character(), page, slot); }
// Pages count from 1 and the state rows from 0, so this must not be called for the overview, whose
// page 0 would index row -1.
uint8_t StateOf(int page, int slot) { return Game().skillStates[page - 1][slot]; }

void DrawCell(KitHandle picture, const Cell& cell, int x, int y) {
  DrawMenuCell(picture, cell.x, cell.y, cell.width, cell.height, x, y);
}

// Stays in force for every later draw until it is set again; whoever dims must see that 255 is
// restored.
void Brightness(int level) { KitSetDrawBrightness(level, level, level); }

}  // namespace

// ---- Slot rules shared by the drawing and the input ----

bool IsLockedBonusSkill(int page, int slot) {
  // Prices below 100000 are ordinary skills and are not locked, whatever the unlock table says.
  // From 100000 on, a slot needs a matching table entry with a set flag.
  if (ShownPrice(page, slot) < kBonusSkillPrice) return false;
  const uint8_t* flags = Game().gameFlags;
  for (const BonusUnlock& unlock : kBonusUnlocks) {
    if (unlock.page != page || unlock.slot != slot) continue;
    for (int flag : unlock.flags) {
      // One set flag is enough, and several entries for the same slot act as alternatives.
      // Negative entries are skipped because they cannot index the flags.
      if (flag >= 0 && flags[flag] != 0) return false;
    }
  }
  // Also reached when the table has no entry for the slot, so a bonus price without an unlock
  // entry keeps the slot locked.
  return true;
}

// Each page has its own rule. A price of 0 hides a slot on the first three pages, while special
// abilities go by the lock alone, so a slot with price 0 is still shown there.
bool IsSlotShown(int page, int slot) {
  switch (static_cast<CustomizePage>(page)) {
    case CustomizePage::SwordTechniques:
      return ShownPrice(page, slot) != 0 && !IsLockedBonusSkill(page, slot);
    case CustomizePage::Spells:
    case CustomizePage::Upgrades:
      return ShownPrice(page, slot) != 0;
    case CustomizePage::SpecialAbilities:
      return !IsLockedBonusSkill(page, slot);
    case CustomizePage::QuickItems:
      return true;
    case CustomizePage::Overview:
      break;
  }
  return false;
}

// ---- Life ----

SceneCustomize::SceneCustomize(Nemesis* owner) {
  frame = owner;
  // The backdrop is set up here and not in Load, because Load may run again and releases just the
  // handles in pictures_, not the backdrop's layers.
  backdrop.Init(resources_);
  Load();
}

SceneCustomize::~SceneCustomize() {
  // The effects were built with a pointer to this scene, so they go first, while the scene and its
  // pictures still exist.
  effects.clear();
  resources_.ReleaseAll();
}

void SceneCustomize::Load() {
  GameState& game = Game();
  game.cameraX = 0.0f;
  game.cameraY = 0.0f;
  game.returnToMansion = 0;

  state = kFadeIn;
  fade = 0;
  page = static_cast<int16_t>(CustomizePage::Overview);
  // Has no effect on the overview, which uses the row alone; opening a page sets the column to 0.
  column = 1;
  row = 0;
  buyDialogOpen = false;
  itemDialogOpen = false;
  buyChoice = 0;
  itemChoice = 0;
  noMoneyMessage = false;
  stockFullMessage = false;
  noStockMessage = false;
  savedColumn = 0;
  savedRow = 0;
  portraitX = kPortraitStartX;
  effects.clear();

  // A second load replaces the pictures of the first. The portrait, icons
  // and names exist for the two story characters only.
  resources_.Release(pictures_);
  for (int p = 0; p < kPictureCount; ++p) {
    const char* path = kPictureFiles[p];
    if (game.character == 1 || game.character == 2) {
      const int c = game.character - 1;
      if (p == kPortrait) {
        // The route matters for the first character only: with humanGhostRoute 2 it gets the ghost
        // portrait, otherwise the plain one. The second character has one portrait for all routes.
        path = c == 1 ? kSecondPortrait : game.humanGhostRoute == kGhostRoute ? kFirstGhostPortrait : kFirstPortrait;
      }
      if (p == kIcons) path = kIconFiles[c];
      if (p == kNames) path = kNameFiles[c];
    }
    pictures_[p] = path != nullptr ? resources_.LoadPicture(path) : -1;
  }
  // The same two calls, in the same order, that the input makes after switching a skill, so the
  // derived values match the slot states before the first frame is drawn.
  SumSkillCosts();
  ComputeStatMaxima(game);
  KitSetDefaultFontSize(kFontSize);
}

void SceneCustomize::SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                                 int32_t variant) {
  // The list owns the effect, and Update runs it with the others. Appending to a std::list leaves
  // iterators to its other elements valid.
  effects.push_back(std::make_unique<Explosion>(this, type, x, y, vx, vy, param, variant, 0, 0));
}

// ---- One frame ----

int SceneCustomize::Update() {
  DrawMenuCell(pictures_[kWall], 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  // The test comes before the step, so the portrait may come to rest past the limit by less than
  // one step. It slides in every state, during the fades too.
  if (portraitX < kPortraitStopBelowX) portraitX = static_cast<int16_t>(portraitX + kPortraitStep);
  DrawMenuCell(pictures_[kPortrait], 0, 0, kPortraitWidth, kScreenHeight, portraitX, 0);
  backdrop.Draw();
  DrawCell(pictures_[kSheet1], kTitle, kTitleX, kTitleY);
  DrawOverviewLayer();
  DrawActiveSkills();
  DrawSkillPoints();
  DrawMoneyAndCounts();
  if (page != static_cast<int16_t>(CustomizePage::Overview)) DrawPage();
  if (buyDialogOpen) DrawBuyDialog();
  if (itemDialogOpen) DrawItemDialog();
  RunEffectList(effects);

  // The branches exclude each other, so the frame that ends the fade-in reads no input yet; the
  // first input is read one frame later.
  if (state == kFadeIn) {
    if (StepFadeIn(fade)) state = kActive;
  } else if (state == kFadeOut) {
    if (StepFadeOut(fade)) {
      GameState& game = Game();
      // Input has stopped since the fade-out began, so the snapshot holds every purchase and
      // switch made on this screen.
      TakeSnapshot(game, 1, game.currentSaveSlot);
      LeaveTo(game, SceneId::AreaSelect);
    }
  } else if (state == kActive) {
    ReadInput();
  }
  return 0;
}

// ---- Drawing ----

void SceneCustomize::DrawOverviewLayer() {
  const bool overview = page == static_cast<int16_t>(CustomizePage::Overview);
  // Off the overview its layer becomes a dimmed background for the page window. The dimming is
  // left on when this method returns, so that the icons of DrawActiveSkills are dimmed too.
  if (!overview) Brightness(kDimmed);
  DrawMenuCell(pictures_[kOverview], 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  DrawCell(pictures_[kSheet1], kExitButton, kExitX, kExitY);
  if (!overview) return;
  // Rows 0 to 3 are the skill groups, row 4 the quick items with a highlight of its own, and row 5
  // the exit button.
  if (row < kExitRow - 1) {
    DrawCell(pictures_[kRows], kPageRowHighlight, kRowHighlightX, kRowHighlightY + kOverviewRowPitch * row);
  } else if (row == kExitRow - 1) {
    DrawCell(pictures_[kRows], kItemRowHighlight, kRowHighlightX, kRowHighlightY + kOverviewRowPitch * row);
  } else {
    DrawCell(pictures_[kSheet1], kExitHighlight, kExitX, kExitY);
    // A new random strength each frame makes the glow flicker. The blend mode must be reset
    // afterwards, or the following draws would be added too.
    SetAddBlend(32 + KitRandom(96));
    DrawCell(pictures_[kSheet1], kExitGlow, kExitX, kExitY);
    ResetBlend();
  }
}

void SceneCustomize::DrawActiveSkills() {
  const bool overview = page == static_cast<int16_t>(CustomizePage::Overview);
  for (int group = 1; group <= 5; ++group) {
    const int y0 = kActiveRowY + kOverviewRowPitch * (group - 1);
    // Counts the active slots alone, so the icons close up to the left: with slots 2 and 7 active
    // they stand at positions 0 and 1.
    int k = 0;
    for (int slot = 0; slot < kSlotsPerPage; ++slot) {
      if (StateOf(group, slot) != kSkillActive) continue;
      const int x = kActiveX + kActivePitch * k;
      if (overview) {
        // The frames belong to the overview, where the group under the cursor gets a white one and
        // the others a dark grey one.
        const int grey = row == group - 1 ? 255 : 96;
        KitDrawRectangle(x - 3, y0 - 3, x + 51, y0 + 51, KitMakeColor(grey, grey, grey), 1);
      }
      DrawIcon(group, slot, x, y0);
      ++k;
    }
  }
  // Ends the dimming begun in DrawOverviewLayer. Without it the skill points, the page and the
  // dialogs would be drawn dark.
  Brightness(255);
}

void SceneCustomize::DrawSkillPoints() {
  const KitHandle points = pictures_[kPoints];
  // All the empty pips go down first, and the used points are then painted over them from the
  // left.
  for (int n = 0; n < kSkillPointBudget; ++n) DrawCell(points, kEmptyPip, kPipX + kPipPitch * n, kPipY);
  for (int k = 0; k < G().skillPointsUsed; ++k) {
    DrawCell(points, kFullPip, kPipX + kPipPitch * k, kPipY);
    // Two additive passes, each with its own random strength, make the glow brighter and less even
    // than one would.
    for (int twice = 0; twice < 2; ++twice) {
      SetAddBlend(128 + KitRandom(128));
      DrawCell(points, kPipGlow, kPipX - 1 + kPipPitch * k, kPipY - 3);
    }
    ResetBlend();
  }
}

void SceneCustomize::DrawMoneyAndCounts() {
  DrawCell(pictures_[kSheet2], kMoneyFrame, kMoneyFrameX, kMoneyFrameY);
  DrawNumber(static_cast<uint32_t>(G().money), kMoneyX, kMoneyY, 0, 0);
  // "used / 10": the count ends before the slash, the ten follows it. The
  // sheets hold no slash, so none is drawn.
  DrawCount(G().skillPointsUsed, kCountEndX, 2);
  const KitHandle digits = G().uiSheets[kDigitSheet];
  // The ten is written out as the digits 1 and 0, so it does not follow a change of
  // kSkillPointBudget.
  KitDrawImageRect(kBudgetX, kCountY, kDigitWidth * 1, kCountRowY, kDigitWidth, kDigitHeight, digits, 1, 0);
  KitDrawImageRect(kBudgetX + kDigitPitch, kCountY, 0, kCountRowY, kDigitWidth, kDigitHeight, digits, 1, 0);
  DrawStatPips();
}

void SceneCustomize::DrawCount(int value, int x, int alignment) {
  if (value < 0) value = 0;
  // Three digits are the most the divisor below is set up for, so larger values show as 999 and
  // negative ones as 0.
  if (value > 999) value = 999;
  const int count = value >= 100 ? 3 : value >= 10 ? 2 : 1;
  // Right alignment steps back one pitch per digit: 7 starts at x - 10 and 10 at x - 20, and both
  // end at the same place.
  const int startX = alignment == 2 ? x - kDigitPitch * count : x;
  const KitHandle digits = G().uiSheets[kDigitSheet];
  int divisor = count == 3 ? 100 : count == 2 ? 10 : 1;
  for (int i = 0; i < count; ++i, divisor /= 10) {
    // The divisor starts at the highest place and shrinks by ten each turn. For 10 it is 10 and
    // then 1, giving the digits 1 and 0, cut from x 9 and x 0.
    const int digit = value / divisor % 10;
    KitDrawImageRect(startX + kDigitPitch * i, kCountY, kDigitWidth * digit, kCountRowY, kDigitWidth, kDigitHeight,
                     digits, 1, 0);
  }
}

void SceneCustomize::DrawStatPips() {
  const GameState& game = G();
  const KitHandle bar = game.uiSheets[kHpBarEntry];
  auto cell = [bar](int srcX, int srcY, int width, int x, int y) {
    KitDrawImageRect(x, y, srcX, srcY, width, 16, bar, 1, 0);
  };
  cell(64, 0, 32, 390, 44);
  // The maximum is drawn first and the current value over it, so the missing points stay visible
  // as empty pips. The MP pips below work the same way at half the spacing.
  for (int k = 0; k < game.maxHp; ++k) cell(0, 0, 32, 412 + 28 * k, 45);
  for (int k = 0; k < game.hp; ++k) cell(32, 0, 32, 412 + 28 * k, 45);
  cell(64, 32, 32, 390, 60);
  for (int k = 0; k < game.maxMp; ++k) cell(0, 32, 16, 412 + 14 * k, 61);
  for (int k = 0; k < game.mp; ++k) cell(32, 32, 32, 412 + 14 * k, 61);
}

void SceneCustomize::DrawIcon(int group, int slot, int x, int y) {
  // The sheet holds a block 96 high for each group, with two rows of five icons. Group 2, slot 7
  // is column 2 of the second row: x is 2 * kIconSize and y is 96 + kIconSize.
  DrawMenuCell(pictures_[kIcons], kIconSize * (slot % kSlotColumns), 96 * (group - 1) + kIconSize * (slot / kSlotColumns),
               kIconSize, kIconSize, x, y);
}

void SceneCustomize::DrawPage() {
  DrawCell(pictures_[kSheet2], kPageWindow, kPageWindowX, kPageWindowY);
  DrawCell(pictures_[kSheet2], kPageFoot, kPageWindowX, kPageFootY);
  DrawSelectedSlot();
  DrawSlotIcons();
  if (page == static_cast<int16_t>(CustomizePage::QuickItems)) DrawStocks();
  DrawPriceAndCost();
  // Drawn last so that the cursor lies over the slot's icon and frame.
  DrawCell(pictures_[kSheet1], kSlotCursor, kSlotCursorX + kSlotPitchX * column, kSlotCursorY + kSlotPitchY * row);
}

void SceneCustomize::DrawSelectedSlot() {
  const int slot = Slot();
  if (!IsSlotShown(page, slot)) return;
  // The name sheet has one column per page and one row per slot: page 3, slot 4 is cut from 2 *
  // kNameWidth, 4 * kNameHeight.
  DrawMenuCell(pictures_[kNames], kNameWidth * (page - 1), kNameHeight * slot, kNameWidth, kNameHeight, kNameX,
               kNameY);
  // The rotating call is used for its scale, which enlarges the icon; the angle is 0.
  KitDrawImageRectRotated(kPreviewX, kPreviewY, kIconSize * (slot % kSlotColumns),
                          96 * (page - 1) + kIconSize * (slot / kSlotColumns), kIconSize, kIconSize, kPreviewScale,
                          0.0, pictures_[kIcons], 1, 0);
  const bool sword = page == static_cast<int16_t>(CustomizePage::SwordTechniques);
  // One line stands out in a paler colour: the second, or the third of the
  // second sword technique.
  const int paleLine = sword && slot == 1 ? 2 : 1;
  for (int line = 0; line < kSkillDescriptionLines; ++line) {
    const int t = line == paleLine ? 148 : 255;
    // With t at 255 both colours are white, so ordinary lines look alike on every page. At 148 the
    // line turns pale red for sword techniques and pale blue elsewhere.
    const KitColor colour = sword ? KitMakeColor(255, t, t) : KitMakeColor(t, t, 255);
    // The text goes through "%s" so that a percent sign in a description is not taken for a
    // format.
    KitDrawFormattedText(kDescriptionX, kDescriptionY + kDescriptionPitch * line, colour, "%s",
                         SkillDescriptionLine(page, Character(), slot, line));
  }
}

void SceneCustomize::DrawSlotIcons() {
  const KitHandle sheet1 = pictures_[kSheet1];
  for (int r = 0; r < 2; ++r) {
    for (int t = 0; t < kSlotColumns; ++t) {
      const int slot = t + kSlotColumns * r;
      if (!IsSlotShown(page, slot)) continue;
      const int frameX = kSlotFrameX + kSlotPitchX * t;
      const int frameY = kSlotFrameY + kSlotRowPitchY * r;
      DrawIcon(page, slot, frameX + 8, frameY + 8);
      const uint8_t s = StateOf(page, slot);
      // A slot that is bought but switched off gets neither frame, and the plain icon tells it
      // apart from the other two states.
      if (s == kSkillNotBought && ShownPrice(page, slot) != 0) {
        DrawCell(sheet1, kNotBoughtFrame, frameX, frameY);
      } else if (s == kSkillActive) {
        DrawCell(sheet1, kActiveFrame, frameX, frameY);
        if (page == static_cast<int16_t>(CustomizePage::SwordTechniques) && r == 0) {
          SetAddBlend(32 + KitRandom(96));
          DrawCell(sheet1, kActiveGlow, frameX, frameY);
          ResetBlend();
        }
      }
    }
  }
}

void SceneCustomize::DrawStocks() {
  const GameState& game = G();
  // "stock / cap"; the sheets hold no slash, so none is drawn.
  const int selected = Slot();
  if (QuickItemCaps(game.character, selected) != 0) {
    DrawNumber(game.quickItemStock[selected], 521, 396, 0, 0);
    DrawNumber(QuickItemCaps(game.character, selected), 542, 396, 0, 0);
  }
  for (int slot = 0; slot < kSlotsPerPage; ++slot) {
    const uint8_t cap = QuickItemCaps(game.character, slot);
    // A cap of 0 means the character can hold none of this item, so the slot shows no numbers.
    if (cap == 0) continue;
    const int t = slot % kSlotColumns;
    const int y = slot < kSlotColumns ? 316 : 399;
    DrawNumber(game.quickItemStock[slot], 611 + kSlotPitchX * t, y, 0, 0);
    DrawNumber(cap, 632 + kSlotPitchX * t, y, 0, 0);
  }
}

void SceneCustomize::DrawPriceAndCost() {
  const GameState& game = G();
  const int slot = Slot();
  const bool items = page == static_cast<int16_t>(CustomizePage::QuickItems);
  const uint8_t s = StateOf(page, slot);
  const int32_t price = ShownPrice(page, slot);
  // Skills are bought once, so a bought one shows the frame in place of its price. Items can be
  // bought again and keep their price.
  if (!items && s != kSkillNotBought) {
    DrawCell(pictures_[kSheet1], kBoughtFrame, kBoughtFrameX, kBoughtFrameY);
  } else if (price != 0) {
    DrawNumber(static_cast<uint32_t>(price), kPriceX, kPriceY, game.money < price ? 2 : 0, 0);
  }
  if (items) return;
  const int cost = SkillCost(game.character, page, slot);
  if (cost != 0) {
    // Style 2 marks a cost that would break the budget: with 8 points used a cost of 3 makes 11
    // and is marked, while a cost of 2 makes exactly 10 and is not.
    DrawNumber(static_cast<uint32_t>(cost), kCostX, kPriceY, cost + game.skillPointsUsed > kSkillPointBudget ? 2 : 0,
               0);
  }
}

void SceneCustomize::DrawDialogNumbers(int slot) {
  const GameState& game = G();
  const int32_t price = ShownPrice(page, slot);
  DrawNumber(static_cast<uint32_t>(price), 750, 337, game.money < price ? 2 : 0, 2);
  DrawNumber(static_cast<uint32_t>(game.money), 790, 337, 0, 0);
}

void SceneCustomize::DrawBuyDialog() {
  const KitHandle dialogs = pictures_[kDialogs];
  DrawCell(dialogs, kBuyDialog, kDialogX, kDialogY);
  DrawCell(dialogs, kBuyChoice, 657 + 103 * buyChoice, 360);
  SetAddBlend(KitRandom(128));
  DrawCell(dialogs, kBuyChoiceGlow, 657 + 103 * buyChoice, 360);
  ResetBlend();
  // Uses the slot saved when the dialog opened, the same one BuyInDialog charges for, so the price
  // shown is the price paid.
  DrawDialogNumbers(savedColumn + kSlotColumns * savedRow);
  if (noMoneyMessage) DrawCell(dialogs, kNoMoneyMessage, kMessageX, kMessageY);
}

void SceneCustomize::DrawItemDialog() {
  const KitHandle dialogs = pictures_[kDialogs];
  DrawCell(dialogs, kItemDialog, kDialogX, kDialogY);
  DrawDialogNumbers(Slot());
  DrawCell(dialogs, kItemChoice, 668, 267 + 92 * itemChoice);
  SetAddBlend(KitRandom(128));
  DrawCell(dialogs, kItemChoiceGlow, 668, 267 + 92 * itemChoice);
  ResetBlend();
  // At most one of the three is set at a time: each refusal sets one and returns, and
  // ReadItemDialog accepts nothing else until it is dismissed.
  if (noMoneyMessage) DrawCell(dialogs, kNoMoneyMessage, kMessageX, kMessageY);
  if (stockFullMessage) DrawCell(dialogs, kStockFullMessage, kMessageX, kMessageY);
  if (noStockMessage) DrawCell(dialogs, kNoStockMessage, kMessageX, kMessageY);
}
