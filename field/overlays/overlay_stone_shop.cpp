// The stone shop (overlay mode 8): stones traded for raises of the maximum
// hit and magic points, three purchases and money, with a confirm popup and
// the popups of a refused purchase.
#include <optional>

#include "core/achievements.h"
#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/overlays/field_overlay_window.h"
#include "field/overlays/overlay_window_support.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"

using overlay::Key;

namespace {

// FieldOverlayWindow::pictures while the shop is open.
constexpr int kParts = 1;
constexpr int kStrings = 2;
constexpr int kDescriptions = 3;

constexpr int kGoods = 6;
constexpr int kExitRow = 6;
enum Good : int16_t { kMaxHpRaise, kMaxMpRaise, kPurchase31, kPurchase32, kPurchase33, kMoney };
// The three purchases own flags 31 to 33 in row order: kPurchase32 is row 3, and 31 + 3 - 2 gives
// flag 32.
constexpr int kFirstPurchaseFlag = 31;

// The state picks the popup to draw and what the keys mean. The three refusals share one popup and
// return to kBrowsing when it has shrunk away; kConfirm goes back directly on a key.
enum ShopState : uint8_t {
  kBrowsing = 0,
  kConfirm = 1,
  kTooFewStones = 2,
  kAlreadyBought = 4,
  kAtMaximum = 6,
};
enum ConfirmChoice : uint8_t { kYes, kNo };

// The popup grows and shrinks by 5 of 50 per frame.
constexpr int kPopupFull = 50;
// popupTimer runs from 0 to 50 while the popup grows, waits at 50, and runs on to 100 while it
// shrinks. The step must divide 50, because the wait depends on hitting kPopupFull exactly.
constexpr int kPopupGone = 100;
constexpr int kPopupStep = 5;

// The maxima and the money good, by character 1 and 2.
struct CharacterGoods {
  // maxHp and maxMp are the limits at which the shop refuses a raise, and reaching both unlocks an
  // achievement. money is what the money good pays out.
  int16_t maxHp, maxMp;
  int32_t money;
};
constexpr CharacterGoods kCharacterGoods[2] = {{14, 28, 5000}, {7, 14, 3000}};

// A good's price in stones: the 32-bit value of two entries of the item value
// table, the rows of character c from entry 14 + 12 (c - 1). Character 3
// reads values far above any stone count, so it can buy nothing; a character
// outside 1 to 3 has no prices at all.
std::optional<int32_t> StoneShopPrice(int character, int row) {
  if (character < 1 || character > 3 || row < 0 || row >= kGoods) return std::nullopt;
  const int entry = 14 + 12 * (character - 1) + 2 * row;
  const uint32_t low = static_cast<uint16_t>(ItemValueTable[entry]);
  const uint32_t high = static_cast<uint16_t>(ItemValueTable[entry + 1]);
  return static_cast<int32_t>(low | high << 16);
}

// Characters other than 1 and 2 get a null pointer. Callers must test it, and then skip the
// limits, the money and the achievement.
const CharacterGoods* GoodsOf(int character) {
  return character == 1 || character == 2 ? &kCharacterGoods[character - 1] : nullptr;
}

// The brightness stays set for whatever is drawn next, so each lit stretch has to end with
// Tint(false).
void Tint(bool lit) {
  if (lit) {
    KitSetDrawBrightness(255, 128, 128);
  } else {
    KitSetDrawBrightness(255, 255, 255);
  }
}

}  // namespace

// Right-aligned at rightX with 14 pixels a digit. 1234 at 470 has four digits, so it starts at x
// 414 with place 1000 and picks 1, 2, 3 and 4 as place falls to 1.
void FieldOverlayWindow::DrawShopDigits(int32_t value, int rightX, int y) {
  // Six places at most: a longer value shows its lowest six digits.
  int digits = 1;
  // Starts from one digit so that 0 is still drawn. A negative value never enters the loop and
  // comes out as a single 0.
  for (int32_t rest = value / 10; rest > 0 && digits < 6; rest /= 10) ++digits;
  int32_t shown = value < 0 ? 0 : value;
  int x = rightX - 14 * digits;
  int32_t place = 1;
  for (int i = 1; i < digits; ++i) place *= 10;
  for (int i = 0; i < digits; ++i) {
    // The remainder drops all digits above the current place, which is also what cuts off places
    // beyond the sixth.
    const int digit = static_cast<int>(shown / place % 10);
    overlay::DrawCell(pictures[kStrings].get(), 0, 26 * digit, 30, 26, x, y);
    x += 14;
    place /= 10;
  }
}

// Draws the popup's frame and advances its timer. It returns true only at full size, so callers
// put text on it only while it stands still.
bool FieldOverlayWindow::DrawShopPopupFrame() {
  if (popupTimer > kPopupGone) {
    // The shrinking popup ends itself here. UpdateStoneShop draws before it switches on the key,
    // so a key of the same call already acts on the list.
    shopState = kBrowsing;
    return false;
  }
  overlay::ShopBox(128);
  SetAlphaBlend(255);
  const bool full = popupTimer == kPopupFull;
  // A timer of 25 gives scale 0.5 on the way up, and 75 gives 0.5 again on the way down.
  const double scale = popupTimer < kPopupFull ? popupTimer / double(kPopupFull)
                       : full                  ? 1.0
                                               : 1.0 - (popupTimer - kPopupFull) / double(kPopupFull);
  KitDrawImageRectRotated(400, 280, 335, 10, 240, 170, scale, 0.0, pictures[kParts].get(), 1, 0);
  // At full size the timer rests. Only the step added by a key in UpdateStoneShop moves it on to
  // 55 and starts the shrinking.
  if (!full) popupTimer = static_cast<int16_t>(popupTimer + kPopupStep);
  return full;
}

void FieldOverlayWindow::DrawShopConfirm() {
  if (!DrawShopPopupFrame()) return;
  const KitHandle strings = pictures[kStrings].get();
  // Shows the name of the good under the list cursor, which cannot move while the question is
  // open.
  overlay::DrawCell(strings, 40, 26 * listCursor, 190, 26, 328, 230);
  overlay::DrawCell(strings, 220, 0, 210, 26, 328, 260);
  Tint(confirmCursor == kYes);
  overlay::DrawCell(strings, 220, 26, 210, 26, 372, 290);
  Tint(confirmCursor == kNo);
  overlay::DrawCell(strings, 220, 52, 210, 26, 365, 315);
  Tint(false);
}

void FieldOverlayWindow::DrawShopResult() {
  if (!DrawShopPopupFrame()) return;
  const KitHandle strings = pictures[kStrings].get();
  if (shopState == kTooFewStones) {
    overlay::DrawCell(strings, 220, 78, 210, 26, 323, 270);
  } else if (shopState == kAlreadyBought) {
    overlay::DrawCell(strings, 220, 130, 210, 26, 300, 270);
  } else if (shopState == kAtMaximum) {
    overlay::DrawCell(strings, 220, 208, 210, 26, 300, 270);
  }
}

// Checks nothing itself. It relies on UpdateStoneShop having tested price, limit and flag before
// it opened the question, and on listCursor not having moved since. With the price covered, the
// subtraction cannot go below zero.
void FieldOverlayWindow::BuyShopGood() {
  GameState& game = Game();
  Player& player = owner->player;
  const int row = listCursor;
  game.stones = static_cast<uint8_t>(game.stones - StoneShopPrice(game.character, row).value_or(0));
  const CharacterGoods* goods = GoodsOf(game.character);
  switch (row) {
    case kMaxHpRaise:
      // Game state and player are raised together. UpdateLeaveRoom copies the player's maxima back
      // over the game's, so a raise of the game's alone would be lost on leaving the room.
      ++game.maxHp;
      ++player.maxHp;
      break;
    case kMaxMpRaise:
      // UpdateStoneShop tests the limit for equality, so steps of 2 have to land exactly on 28 or
      // 14.
      game.maxMp = static_cast<uint8_t>(game.maxMp + 2);
      player.maxMp = static_cast<int16_t>(player.maxMp + 2);
      break;
    case kPurchase31:
    case kPurchase32:
    case kPurchase33:
      game.purchaseFlags[kFirstPurchaseFlag + row - kPurchase31] = 1;
      break;
    case kMoney:
      // Not capped at the counter's 999999, as the shop always gave it.
      if (goods != nullptr) game.money += goods->money;
      break;
    default:
      break;
  }
  PlaySound(SoundEffect::Recovery1);
  // Tested after the raise, so the purchase that completes the second maximum unlocks it at once.
  // The other goods never trigger it.
  if ((row == kMaxHpRaise || row == kMaxMpRaise) && goods != nullptr &&
      game.maxHp >= goods->maxHp && game.maxMp >= goods->maxMp) {
    UnlockAchievement(game, AchievementId::AllSpecialAbilities);
  }
}

// Draws the shop and any popup from the current state first, then lets one key change that state
// for the next call.
void FieldOverlayWindow::UpdateStoneShop() {
  GameState& game = Game();
  const KitHandle parts = pictures[kParts].get();
  const KitHandle strings = pictures[kStrings].get();

  overlay::ShopBox(168);
  SetAlphaBlend(255);
  overlay::DrawCell(parts, 0, 0, 330, 517, 200, 110);
  overlay::DrawCell(parts, 338, 270, 206, 66, 530, 322);
  DrawShopDigits(game.stones, 680, 345);
  // The exit row stands apart from the list: row 5 has its bar at 292, while the exit's is at 318
  // and not on a multiple of the row pitch from the exit's label.
  const int barY = listCursor == kExitRow ? 318 : 162 + 26 * listCursor;
  for (int i = 0; i < 2; ++i) overlay::DrawCell(parts, 0, 520, 300, 35, 215, barY);
  for (int i = 0; i < kGoods; ++i) {
    const int y = 170 + 26 * i;
    Tint(listCursor == i);
    overlay::DrawCell(strings, 40, 26 * i, 180, 26, 225, y);
    // A character without prices still sees the goods, only without numbers.
    if (const std::optional<int32_t> price = StoneShopPrice(game.character, i)) {
      DrawShopDigits(*price, 470, y);
    }
    overlay::DrawCell(strings, 0, 338, 40, 26, 475, y);
  }
  Tint(listCursor == kExitRow);
  overlay::DrawCell(strings, 0, 312, 40, 26, 345, 326);
  Tint(false);
  overlay::DrawCell(parts, 0, 558, 674, 44, 63, 430);
  if (listCursor >= 0 && listCursor < kGoods) {
    overlay::DrawCell(pictures[kDescriptions].get(), 0, 24 * listCursor, 512, 24, 85, 440);
  }
  if (shopState == kConfirm) {
    DrawShopConfirm();
  } else if (shopState == kTooFewStones || shopState == kAlreadyBought || shopState == kAtMaximum) {
    DrawShopResult();
  }
  ResetBlend();

  auto leave = [&] {
    PlaySound(SoundEffect::Select2);
    owner->SetOverlayMode(ToByte(OverlayMode::None));
    owner->eventEnded = 1;
  };
  // True for the three refusals, where a key can do nothing but move the popup on.
  const bool popup = shopState != kBrowsing && shopState != kConfirm;
  const Key key = overlay::ReadListInput(game, {Key::Decide, Key::Cancel}, {Key::Up, Key::Down});
  switch (key) {
    case Key::Decide:
      if (shopState == kConfirm) {
        // Yes and No both close the question at once, without the shrinking; only Yes buys.
        shopState = kBrowsing;
        if (confirmCursor == kYes) BuyShopGood();
      } else if (popup) {
        // Pushes a popup resting at 50 on to 55, from where DrawShopPopupFrame shrinks it by
        // itself.
        popupTimer = static_cast<int16_t>(popupTimer + kPopupStep);
      } else if (listCursor == kExitRow) {
        leave();
      } else {
        // Every popup, the question included, grows from 0 again, and the question starts on Yes.
        popupTimer = 0;
        confirmCursor = kYes;
        const std::optional<int32_t> price = StoneShopPrice(game.character, listCursor);
        const CharacterGoods* goods = GoodsOf(game.character);
        const Player& player = owner->player;
        const bool atMaximum =
            goods != nullptr && ((listCursor == kMaxHpRaise && player.maxHp == goods->maxHp) ||
                                 (listCursor == kMaxMpRaise && player.maxMp == goods->maxMp));
        const bool bought = listCursor >= kPurchase31 && listCursor <= kPurchase33 &&
                            game.purchaseFlags[kFirstPurchaseFlag + listCursor - kPurchase31] != 0;
        // The order decides which refusal shows: lack of stones comes before a reached limit or an
        // earlier purchase. The empty price is tested first, so it is never dereferenced and reads
        // as too few stones.
        if (!price || game.stones < *price) {
          shopState = kTooFewStones;
          PlaySound(SoundEffect::Select3);
        } else if (atMaximum) {
          shopState = kAtMaximum;
          PlaySound(SoundEffect::Select3);
        } else if (bought) {
          shopState = kAlreadyBought;
          PlaySound(SoundEffect::Select3);
        } else {
          shopState = kConfirm;
          PlaySound(SoundEffect::Select2);
        }
      }
      break;
    case Key::Cancel:
      if (shopState == kConfirm) {
        shopState = kBrowsing;
      } else if (popup) {
        popupTimer = static_cast<int16_t>(popupTimer + kPopupStep);
      } else {
        leave();
      }
      break;
    case Key::Up:
    case Key::Down:
      if (shopState == kConfirm) {
        PlaySound(SoundEffect::Select1);
        confirmCursor = confirmCursor == kYes ? kNo : kYes;
      } else if (shopState == kBrowsing) {
        PlaySound(SoundEffect::Select1);
        const int next = listCursor + (key == Key::Up ? -1 : 1);
        // Seven rows wrap around: Up from row 0 goes to the exit and Down from the exit goes to
        // row 0.
        listCursor = static_cast<int16_t>(next < 0 ? kExitRow : next > kExitRow ? 0 : next);
      }
      break;
    default:
      break;
  }
}
