/*
 * Runs a modal shop list whose popup value decides both what is drawn over the list and how the
 * next key is read. Open loads the stock and must come first, with the open flag already set so
 * the pictures load; after that Update draws and then reads input each frame. Deciding on a good
 * runs the checks and picks a popup, and a yes in the confirmation leads to Purchase, which tests
 * nothing itself. The cursor is shared by all steps, and a cursor equal to itemCount means the
 * exit row.
 */
#include "scenes/mansion_shop.h"

#include <algorithm>

#include "core/content_tables.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "platform/kit_graphics.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

constexpr const char kShopParts[] = "./data/gsx/RPG/shop_parts.png";
constexpr const char* kShopItemStrings[2] = {"./data/gsx/RPG/shop_string.png",
                                             "./data/gsx/RPG/shop_string_f.png"};
constexpr const char* kShopDescriptions[2] = {"./data/gsx/RPG/string2.png",
                                              "./data/gsx/RPG/string2_f.png"};
constexpr const char kPurchaseSound[] = "data/efx/rpg_01_item_make.wav";

// Goods per character (1, 2); the rows after them are the exit row.
constexpr int kShopGoods[2] = {14, 13};
// ShopTables rows: item ids of character c in row c, prices in row c + 2.
constexpr int kPriceRowOffset = 2;
// ItemValueTable: the limits of character c start at entry 7 x (c - 1).
constexpr int kLimitsPerCharacter = 7;

// The shop's pictures are 800 x 600; so is its dimming.
constexpr int kShopWidth = 800;
constexpr int kShopHeight = 600;
constexpr int kShopDim = 168;
constexpr int kPopupDim = 128;

constexpr int kDigitWidth = 30;
constexpr int kDigitHeight = 26;
constexpr int kDigitSpacing = 14;
// Goes with kLargestShown: six digits hold 999999, so a clamped value always fits the digit
// buffer.
constexpr int kMaxDigits = 6;
constexpr int kLargestShown = 999999;

constexpr int kRowHeight = 26;
constexpr int kRowY = 90;

// The popup frame's zoom: it opens up to 50, holds there and closes past
// 100, 5 per frame.
constexpr float kZoomHeld = 50.0f;
constexpr float kZoomGone = 100.0f;
constexpr float kZoomStep = 5.0f;

// Tints what is drawn next by lowering green and blue. Passing false changes nothing, so
// BrightnessBack has to follow the highlighted draw or the tint carries over to later cells.
void Highlight(bool on) {
  if (on) KitSetDrawBrightness(255, 128, 128);
}
void BrightnessBack() { KitSetDrawBrightness(255, 255, 255); }

void DimShop(int alpha) {
  KitSetBlendMode(KitBlendMode::Alpha, alpha);
  KitDrawRectangle(0, 0, kShopWidth, kShopHeight, KitMakeColor(0, 0, 0), 1);
  KitSetBlendMode(KitBlendMode::None, 0);
}

}  // namespace

MansionShop::MansionShop(SceneStageSelect* owner) : owner(owner) {}

int MansionShop::Character() const {
  const int character = Game().character;
  return character == 1 || character == 2 ? character : 0;
}

// Character 2 reads its prices from row 4 of ShopTables. An unknown character or a row outside the
// stock, the exit row included, costs 0.
int MansionShop::Price(int row) const {
  const int c = Character();
  if (c == 0 || row < 0 || row >= kShopGoods[c - 1]) return 0;
  return ShopTables[c + kPriceRowOffset][row];
}

// For character 2, row 3 reads entry 3 + 7 x 1 = 10. Accessory rows have no entry here and give 0.
int MansionShop::Limit(int row) const {
  const int c = Character();
  if (c == 0 || row < 0 || row >= kFirstAccessoryRow) return 0;
  return ItemValueTable[row + kLimitsPerCharacter * (c - 1)];
}

int MansionShop::AccessoryId(int row) const {
  const int c = Character();
  if (c == 0 || row < kFirstAccessoryRow || row >= kShopGoods[c - 1]) return 0;
  return ShopTables[c][row];
}

void MansionShop::Open() {
  GameState& game = Game();
  game.sceneFirstFrameDone = 0;
  const int c = Character();
  itemCount = static_cast<uint8_t>(c == 0 ? 0 : kShopGoods[c - 1]);
  // A reopened window may belong to another character: load afresh.
  resources_.Release(pictures_);
  resources_.Release(sounds_);
  if (open != 0) {
    pictures_[kParts] = resources_.LoadPicture(kShopParts);
    if (c != 0) {
      pictures_[kItemStrings] = resources_.LoadPicture(kShopItemStrings[c - 1]);
      pictures_[kDescriptions] = resources_.LoadPicture(kShopDescriptions[c - 1]);
    }
  }
  sounds_[kPurchase] = resources_.LoadSound(kPurchaseSound, 3);
  // The kept cursor may lie past a shorter stock; it then lands on the exit row. Without a valid
  // character the stock is empty, which leaves the exit as the one row.
  cursor = std::min(cursor, itemCount);
}

void MansionShop::Release() {
  owner = nullptr;
  resources_.Release(pictures_);
  resources_.Release(sounds_);
  resources_.ReleaseAll();
}

// Digits are collected from the lowest up and drawn in reverse. 250 at rightX 480 starts at 480 -
// 14 x 3 = 438 and puts its digits at 438, 452 and 466. The loop body runs once even for 0, so a
// zero is shown; negative values are clamped to it.
void MansionShop::DrawNumber(int value, int rightX, int y) const {
  value = std::clamp(value, 0, kLargestShown);
  int digits[kMaxDigits];
  int count = 0;
  do {
    digits[count++] = value % 10;
    value /= 10;
  } while (value > 0 && count < kMaxDigits);
  const int left = rightX - kDigitSpacing * count;
  for (int i = 0; i < count; ++i) {
    const int d = digits[count - 1 - i];
    DrawMenuCell(pictures_[kItemStrings], 0, kDigitHeight * d, kDigitWidth, kDigitHeight,
                 left + kDigitSpacing * i, y);
  }
}

void MansionShop::Update() {
  DrawList();
  if (popup == kConfirm) {
    DrawConfirm();
  } else if (popup >= kNoMoney && popup <= kOwned) {
    DrawResult();
  }
  ReadInput();
}

void MansionShop::DrawList() {
  const GameState& game = Game();
  DimShop(kShopDim);
  DrawMenuCell(pictures_[kParts], 0, 0, 330, 517, 200, 30);
  DrawMenuCell(pictures_[kParts], 338, 191, 206, 144, 530, 406);
  DrawNumber(game.money, 680, 510);
  DrawMenuCell(pictures_[kItemStrings], 0, 260, 40, 26, 690, 510);
  DrawMenuCell(pictures_[kParts], 0, 558, 674, 44, 63, 550);
  const bool onExit = cursor >= itemCount;
  // The bar sits 8 pixels above its text: row 2 has the bar at 134 and the text at 142, the exit
  // row 472 and 480.
  const int barY = onExit ? 472 : 82 + kRowHeight * cursor;
  for (int twice = 0; twice < 2; ++twice) DrawMenuCell(pictures_[kParts], 0, 520, 300, 35, 215, barY);
  for (int i = 0; i < itemCount; ++i) {
    Highlight(i == cursor);
    DrawMenuCell(pictures_[kItemStrings], 40, kRowHeight * i, 180, kRowHeight, 225, kRowY + kRowHeight * i);
    DrawNumber(Price(i), 480, kRowY + kRowHeight * i);
    BrightnessBack();
  }
  DrawSelectedCount();
  Highlight(onExit);
  DrawMenuCell(pictures_[kItemStrings], 0, 312, 40, 26, 345, 480);
  BrightnessBack();
  // The cursor also picks the description row, so the exit row uses the one right after the last
  // good.
  DrawMenuCell(pictures_[kDescriptions], 0, 24 * cursor, 512, 24, 85, 560);
}

void MansionShop::DrawSelectedCount() {
  const GameState& game = Game();
  if (cursor >= itemCount) return;
  if (cursor < kFirstAccessoryRow) {
    // Item counts are indexed from 1, hence cursor + 1. A stored -1 is shown as 0, since the count
    // directly selects the digit cell's row.
    const int count = std::max<int>(game.itemCounts[cursor + 1], 0);
    const int limit = Limit(cursor);
    Highlight(count >= limit);
    DrawMenuCell(pictures_[kItemStrings], 0, kDigitHeight * count, kDigitWidth, kDigitHeight, 614, 425);
    BrightnessBack();
    DrawMenuCell(pictures_[kItemStrings], 0, kDigitHeight * limit, kDigitWidth, kDigitHeight, 644, 425);
    return;
  }
  // Accessories read as 0 or 1 out of a fixed 1, taken from the purchase flag instead of a count.
  const bool owned = game.purchaseFlags[AccessoryId(cursor)] != 0;
  DrawMenuCell(pictures_[kItemStrings], 0, kDigitHeight, kDigitWidth, kDigitHeight, 644, 425);
  DrawMenuCell(pictures_[kItemStrings], 0, owned ? kDigitHeight : 0, kDigitWidth, kDigitHeight, 614, 425);
}

bool MansionShop::DrawPopupFrame() {
  const GameState& game = Game();
  DimShop(kPopupDim);
  float scale = 1.0f;
  // The exact comparison works because zoom starts at 0 and moves in steps of 5, which float holds
  // without rounding. Scale grows from 0 to 1 as zoom goes to 50 and shrinks back to 0 at 100; at
  // 75 it is 0.5. The step to 105 returns to the list.
  const bool held = zoom == kZoomHeld;
  if (zoom < kZoomHeld) {
    scale = zoom / kZoomHeld;
  } else if (zoom > kZoomHeld) {
    scale = 1.0f - (zoom - kZoomHeld) / kZoomHeld;
  }
  KitDrawImageRectRotated(400 + static_cast<int>(game.shakeX), 280 + static_cast<int>(game.shakeY), 335, 10,
                          240, 170, scale, 0.0, pictures_[kParts], 1, 0);
  if (!held) {
    zoom += kZoomStep;
    if (zoom > kZoomGone) popup = kList;
  }
  return held;
}

void MansionShop::DrawConfirm() {
  if (!DrawPopupFrame()) return;
  DrawMenuCell(pictures_[kItemStrings], 40, kRowHeight * cursor, 190, 26, 328, 230);
  DrawMenuCell(pictures_[kItemStrings], 220, 0, 210, 26, 328, 260);
  Highlight(choice == kYes);
  DrawMenuCell(pictures_[kItemStrings], 220, 26, 210, 26, 372, 290);
  BrightnessBack();
  Highlight(choice == kNo);
  DrawMenuCell(pictures_[kItemStrings], 220, 52, 210, 26, 365, 315);
  BrightnessBack();
}

void MansionShop::DrawResult() {
  // Read before the frame is drawn, because DrawPopupFrame can set popup back to kList.
  const int kind = popup;
  if (!DrawPopupFrame()) return;
  // Rows 78, 104 and 130 of the strings: no money, at the limit, owned.
  DrawMenuCell(pictures_[kItemStrings], 220, 78 + 26 * (kind - kNoMoney), 210, 26, 300, 270);
}

void MansionShop::ReadInput() {
  GameState& game = Game();
  const MenuInput input =
      ReadListMenuInput(game, {MenuInput::Decide, MenuInput::Cancel}, {MenuInput::Up, MenuInput::Down});
  if (input == MenuInput::None) return;
  if (input == MenuInput::Up || input == MenuInput::Down) {
    PlayMoveSound(game);
    if (popup == kConfirm) {
      choice = choice == kYes ? kNo : kYes;
    } else if (popup == kList) {
      if (input == MenuInput::Up) {
        // The exit row is part of the cycle: with 14 goods, up from row 0 goes to 14, and down
        // from 14 goes to 0.
        cursor = cursor == 0 ? itemCount : static_cast<uint8_t>(cursor - 1);
      } else {
        cursor = cursor >= itemCount ? 0 : static_cast<uint8_t>(cursor + 1);
      }
    }
    return;
  }
  const bool decide = input == MenuInput::Decide;
  switch (popup) {
    case kList:
      if (!decide) {
        PlayBackSound(game);
        open = 0;
      } else if (cursor >= itemCount) {
        PlayDecideSound(game);
        open = 0;
      } else {
        DecideInList();
      }
      break;
    case kConfirm:
      // Either answer returns to the list at once, without the closing zoom. The cursor cannot
      // move during the confirmation, so Purchase acts on the very row DecideInList checked.
      popup = kList;
      if (!decide) {
        PlayBackSound(game);
      } else if (choice == kYes) {
        Purchase();
        PlaySoundHandle(sounds_[kPurchase]);
      }
      break;
    default:
      // A result popup holds at zoom 50 until a key pushes it to 55; DrawPopupFrame then carries
      // the closing on by itself.
      zoom += kZoomStep;
      break;
  }
}

void MansionShop::DecideInList() {
  GameState& game = Game();
  choice = kYes;
  zoom = 0.0f;
  const int price = Price(cursor);
  // The order of the checks decides the message. A consumable that is both too dear and at its
  // limit reports the missing money, while an owned accessory reports ownership whatever the
  // money.
  if (cursor < kFirstAccessoryRow) {
    if (game.money < price) {
      popup = kNoMoney;
    } else if (game.itemCounts[cursor + 1] >= Limit(cursor)) {
      popup = kAtLimit;
    } else {
      popup = kConfirm;
    }
  } else {
    if (game.purchaseFlags[AccessoryId(cursor)] != 0) {
      popup = kOwned;
    } else if (game.money < price) {
      popup = kNoMoney;
    } else {
      popup = kConfirm;
    }
  }
  PlaySound(popup == kConfirm ? SoundEffect::Select2 : SoundEffect::Select3);
}

void MansionShop::Purchase() {
  GameState& game = Game();
  game.money -= Price(cursor);
  if (cursor < kFirstAccessoryRow) {
    int16_t& count = game.itemCounts[cursor + 1];
    // A count of -1 stands for none, so the first purchase has to give 1 where a plain increment
    // would give 0.
    count = count == -1 ? 1 : static_cast<int16_t>(count + 1);
  } else {
    game.purchaseFlags[AccessoryId(cursor)] = 1;
  }
}
