// The voice area (41): an invisible rectangle that plays one voice line the
// first time the player walks in, and is used up then even if the draw
// stays silent.
#include "core/sound.h"
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/field_world.h"

namespace {

constexpr int kLastBossLine = 5;
constexpr int kBossLines = 13;       // + id
constexpr int kGhostBossLines = 20;  // + id, on the ghost route
constexpr uint8_t kGhostRoute = 2;
constexpr int kHeroineLine = 99;
constexpr int kHeroineVoice = 76;

void Speak(int id) {
  GameState& game = Game();
  if (id <= kLastBossLine) {
    const int base = game.humanGhostRoute == kGhostRoute ? kGhostBossLines : kBossLines;
    PlayVoiceByChance(base + id, VoiceTableKind::Boss, game, false, 100);
  } else if (id == kHeroineLine) {
    if (game.character == 1) {
      PlayVoiceByChance(kHeroineVoice, VoiceTableKind::Heroine, game, true, 100);
    } else {
      PlayVoiceByChance(kHeroineVoice, VoiceTableKind::Second, game, false, 100);
    }
  }
}

}  // namespace

bool UpdateVoiceArea(Enemy& area, FieldWorld& field) {
  gimmicks::VoiceAreaSlots slots(area);
  gimmicks::SetAreaRectOnce(area);
  if (!IsFieldRunning(field) || slots.used != 0) return true;
  const Player* player = field.GetPlayer();
  if (player == nullptr || !gimmicks::PlayerOverlaps(area, *player) || player->intangible != 0) return true;
  slots.used = 1;
  Speak(area.eventId());
  return true;
}
