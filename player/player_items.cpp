// The quick-use item: the selected item of the stock is spent on the item
// input, either as the second character's thrown blade or as one of the
// characters' item effects with the recovery sound.
#include <algorithm>
#include <array>
#include <cstddef>

#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input_action.h"
#include "core/sound.h"
#include "platform/kit_system.h"
#include "player/shots/bullet_kind.h"
#include "player/player.h"
#include "player/player_support.h"

using player_support::Effect;

namespace {

constexpr int16_t kNoItem = 99;
constexpr int kItemSlots = 16;
constexpr int16_t kBladeItem = 6;
constexpr uint8_t kUseCountCap = 254;
constexpr uint8_t kUseCountNone = 255;

// The input bits of GameState::inputMask the throw reads.
constexpr int kDownBit = 1 << 0;
constexpr int kUpBit = 1 << 3;


int16_t Raised(int16_t value, int amount, int16_t maximum) {
  return static_cast<int16_t>(std::min<int>(value + amount, maximum));
}

// The thrown blade's angle, measured from straight down toward the right.
float BladeAngle(bool facingLeft, bool up, bool down) {
  if (facingLeft) return (up ? 1.25f : down ? 1.75f : 1.5f) * kPi;
  return (up ? 0.75f : down ? 0.25f : 0.5f) * kPi;
}

// The flash and the rising particles every item effect starts with.
void ShowUse(FieldWorld* scene, float x, float y) {
  Effect(scene, ExplosionType::ScreenFlash, x, y);
  for (int i = 0; i < 18; ++i) {
    const float px = x - 30.0f + static_cast<float>(KitRandom(60));
    const float py = y + 40.0f - static_cast<float>(KitRandom(25));
    Effect(scene, ExplosionType::Particle, px, py);
  }
}

}  // namespace

void Player::UseSelectedItem(FieldWorld* scene) {
  GameState& game = Game();
  const int16_t item = game.selectedQuickItem;
  // A selection outside the stock counts as none: reading it would run past
  // the stock's sixteen slots.
  if (item == kNoItem || item < 0 || item >= kItemSlots) return;
  if (game.quickItemStock[item] == 0) return;
  --game.quickItemStock[item];

  if (game.character == 2 && item == kBladeItem) {
    SetStateFlag(1, 5, true);
    PlaySound(SoundEffect::KatanaSwing1);
    const bool left = facing != 0;
    const bool up = (game.inputMask & kUpBit) != 0;
    const bool down = (game.inputMask & kDownBit) != 0;
    scene->SpawnBullet(BulletKind::ThrownBlade, left ? x - 20.0f : x + 20.0f, y - 10.0f,
                       BladeAngle(left, up, down), 20.0f, 0, 1.0f, 0, 0.0f, 0.0f);
    if (standing) busyTimer = 20;
    counter2 = 10;
    return;
  }

  if (game.character == 1)
    ApplyItemFirst(scene);
  else
    ApplyItemOther(scene);
  PlaySound(SoundEffect::Recovery1);
  if (game.itemUseCount == kUseCountNone)
    game.itemUseCount = 1;
  else if (game.itemUseCount < kUseCountCap)
    ++game.itemUseCount;
}

namespace {

// What one quick item does for a character: up to two raises, applied in
// order (each capped at its maximum), then at most one special effect.
enum class Gauge : uint8_t { None, Hp, Mp };
enum class ItemSpecial : uint8_t { None, EndAilment, DoubleGhost, HalveGhost };

struct ItemRaise {
  Gauge gauge = Gauge::None;
  int16_t amount = 0;
};

struct ItemEffect {
  ItemRaise first;
  ItemRaise second;
  ItemSpecial special = ItemSpecial::None;
};

constexpr int kEffectItems = 8;
using ItemTable = std::array<ItemEffect, kEffectItems>;

constexpr ItemTable kFirstCharacterItems = {{
    {{Gauge::Hp, 2}, {}, ItemSpecial::None},
    {{Gauge::Hp, 4}, {}, ItemSpecial::None},
    {{Gauge::Mp, 4}, {}, ItemSpecial::None},
    {{Gauge::Mp, 8}, {}, ItemSpecial::None},
    {{Gauge::Hp, 20}, {Gauge::Mp, 30}, ItemSpecial::None},
    {{}, {}, ItemSpecial::EndAilment},
    {{}, {}, ItemSpecial::DoubleGhost},
    {{}, {}, ItemSpecial::HalveGhost},
}};

// Item 6 of the second character is the thrown blade, which never gets here.
constexpr ItemTable kOtherCharacterItems = {{
    {{Gauge::Hp, 2}, {}, ItemSpecial::None},
    {{Gauge::Hp, 4}, {}, ItemSpecial::None},
    {{Gauge::Hp, 8}, {}, ItemSpecial::None},
    {{Gauge::Mp, 4}, {}, ItemSpecial::None},
    {{Gauge::Mp, 20}, {Gauge::Mp, 30}, ItemSpecial::None},
    {{}, {}, ItemSpecial::EndAilment},
    {{}, {}, ItemSpecial::None},
    {{}, {}, ItemSpecial::None},
}};

void Raise(Player& player, ItemRaise raise) {
  switch (raise.gauge) {
    case Gauge::Hp: player.hp = Raised(player.hp, raise.amount, player.maxHp); break;
    case Gauge::Mp: player.mp = Raised(player.mp, raise.amount, player.maxMp); break;
    case Gauge::None: break;
  }
}

// The use's flash first, then the selected item's entry of the table; an
// item past the table does nothing more.
void ApplyItem(Player& player, FieldWorld* scene, const ItemTable& table) {
  GameState& game = Game();
  ShowUse(scene, player.x, player.y);
  const int item = game.selectedQuickItem;
  if (item < 0 || item >= kEffectItems) return;
  const ItemEffect& effect = table[static_cast<std::size_t>(item)];
  Raise(player, effect.first);
  Raise(player, effect.second);
  switch (effect.special) {
    case ItemSpecial::EndAilment:
      game.ailmentActive = 0;
      game.ailmentTimer = 0;
      break;
    case ItemSpecial::DoubleGhost:
      // One short of the ghost state: the item never turns the heroine.
      game.ghostMeter = static_cast<int16_t>(std::min(game.ghostMeter * 2, 3999));
      break;
    case ItemSpecial::HalveGhost:
      if (game.ghostMeter > 1) game.ghostMeter = static_cast<int16_t>(game.ghostMeter / 2);
      break;
    case ItemSpecial::None: break;
  }
}

}  // namespace

void Player::ApplyItemFirst(FieldWorld* scene) { ApplyItem(*this, scene, kFirstCharacterItems); }

void Player::ApplyItemOther(FieldWorld* scene) { ApplyItem(*this, scene, kOtherCharacterItems); }
