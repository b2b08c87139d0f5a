// The talk area (40): an invisible rectangle that starts its field event
// when the player walks in, for the characters its level names and, for the
// gated events, once enough area bosses have been met. Starting the event
// does not use the area up: the event sets its flag or removes the area.
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "enemy/gimmicks/talk_area_gates.h"
#include "field/field_world.h"

namespace {

constexpr uint8_t kEveryCharacter = 3;
constexpr int kFirstCountedArea = 1;
constexpr int kLastCountedArea = 7;

// The last matching row of the scanned ones, or none.
const TalkAreaGate* GateOf(int eventId) {
  const TalkAreaGate* found = nullptr;
  const auto gates = TalkAreaGates().first(kTalkAreaGatesScanned);
  for (const TalkAreaGate& gate : gates)
    if (gate.eventId == eventId) found = &gate;
  return found;
}

int AreasMet(const GameState& game) {
  int met = 0;
  for (int area = kFirstCountedArea; area <= kLastCountedArea; ++area) met += game.areaBossState[area] != 0;
  return met;
}

}  // namespace

bool UpdateTalkArea(Enemy& area, FieldWorld& field) {
  gimmicks::SetAreaRectOnce(area);
  if (!IsFieldRunning(field)) return true;
  GameState& game = Game();
  if (area.level != game.character && area.level != kEveryCharacter) return true;
  Player* player = field.GetPlayer();
  if (player == nullptr || !gimmicks::PlayerOverlaps(area, *player) || player->intangible != 0) return true;
  const uint8_t eventId = area.eventId();
  if (eventId == 0 || game.eventFlags[eventId] != 0) return true;
  const TalkAreaGate* gate = GateOf(eventId);
  if (gate == nullptr) {
    game.pendingEventId = eventId;
    StartFieldEvent(&field, 0.0f, 0.0f);
    return true;
  }
  if (AreasMet(game) < gate->areasNeeded) return true;
  game.pendingEventId = eventId;
  StartFieldEvent(&field, area.x, area.y);
  return true;
}
