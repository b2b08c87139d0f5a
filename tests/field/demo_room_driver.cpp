#include "field/demo_room_driver.h"

#include <cmath>
#include <limits>

#include "core/input_mapping.h"
#include "core/save_slot.h"
#include "enemy/enemy.h"
#include "platform/kit_test_control.h"
#include "player/shots/bullet.h"
#include "tools/demo_data/demo_events.h"
#include "tools/demo_data/demo_saves.h"
#include "tools/demo_data/demo_stages.h"

namespace {

constexpr int kJumpHeld = 16;
constexpr int kStillBeforeJump = 10;
// A shot that appears this close to an enemy's centre is taken for its own.
constexpr float kShotReach = 200.0f;

float CentreX(const Entity& e) {
  const EntityRect r = e.GetHitRect();
  return 0.5f * float(r.left + r.right);
}
float CentreY(const Entity& e) {
  const EntityRect r = e.GetHitRect();
  return 0.5f * float(r.top + r.bottom);
}

}  // namespace

DemoRoomDriver::DemoRoomDriver(int area, int stage, int slot) {
  const GameFolder& folder = fixture_.folder();
  for (const std::string& path : DemoEventPaths()) {
    int number = 0;
    if (IsDemoEventPath(path, &number)) folder.Write(path, DemoEventBytes(number));
  }
  const std::vector<DemoSave> saves = DemoSaves();
  const DemoSave& save = saves.at(size_t(slot - 1));
  folder.Write("save/" + save.name, save.bytes);
  GameState& game = fixture_.game();
  ReadSaveSlot(game, slot);
  game.character = static_cast<uint8_t>(slot);  // slot N holds character N
  game.areaId = static_cast<uint8_t>(area);
  game.stageId = static_cast<uint8_t>(stage);
  fixture_.WriteStageBytes(DemoStageBytes(area, stage));
  fixture_.StartField();
  KitTestSetDrawing(false);
  lastX_ = player().x;
}

int DemoRoomDriver::Run(int frames, const PadPolicy& pad, const std::function<bool(SceneField&)>& done) {
  bool stop = false;
  const int run = fixture_.RunFrames(frames, [&](int, SceneField& field) {
    NoteAttacks(field);
    if (done && done(field)) stop = true;
    field.player.hp = field.player.maxHp;
    GameState& game = Game();
    game.inputMask = stop ? 0 : pad(field);
    MapButtonsToActions(game.inputMask);
  });
  return run;
}

void DemoRoomDriver::NoteAttacks(SceneField& field) {
  // Where each enemy stood: now, or last frame for one that has ended since
  // (a diving ghost bursts as it dies).
  std::vector<Place> places = lastPlaces_;
  for (Enemy* e : field.enemies)
    if (e->type != int16_t(EnemyType::TalkArea)) places.push_back({e, CentreX(*e), CentreY(*e)});
  std::set<const Bullet*> shots;
  // A shot counts from the frame it appears, even one that ends on it (a
  // blast).
  for (Bullet* b : field.bullets) {
    shots.insert(b);
    if (b->side == 0 || knownShots_.count(b) != 0) continue;
    const Place* nearest = nullptr;
    float best = kShotReach;
    for (const Place& place : places) {
      const float d = std::hypot(place.x - b->x, place.y - b->y);
      if (d < best) {
        best = d;
        nearest = &place;
      }
    }
    if (nearest != nullptr) attackers_.insert(nearest->enemy);
  }
  knownShots_ = std::move(shots);
  places.erase(places.begin(), places.begin() + std::ptrdiff_t(lastPlaces_.size()));
  lastPlaces_ = std::move(places);
  // A touch that hurts, as the enemy's frame tests it (whether the player
  // is blinking from an earlier hit or not).
  Player& p = field.player;
  for (Enemy* e : field.enemies) {
    if (e->dead || e->noContactDamage || e->invulnerable || e->state == EnemyState::Dying ||
        e->state == EnemyState::Pause)
      continue;
    if (p.CircleHits(e->x, e->y, e->radius, e->hitCentreX, e->hitCentreY)) attackers_.insert(e);
  }
}

int DemoRoomDriver::PlainWalkRight() {
  const float x = player().x;
  stillFrames_ = std::abs(x - lastX_) < 0.5f ? stillFrames_ + 1 : 0;
  lastX_ = x;
  if (stillFrames_ >= kStillBeforeJump && walkFrame_ > jumpUntil_ + 2) {
    jumpUntil_ = walkFrame_ + kJumpHeld;
    stillFrames_ = 0;
  }
  ++walkFrame_;
  return kPadRight | (walkFrame_ <= jumpUntil_ ? kPadJump : 0);
}

std::string Describe(const Enemy& enemy) {
  return "type " + std::to_string(enemy.type) + " at (" + std::to_string(int(enemy.x)) + ", " +
         std::to_string(int(enemy.y)) + ")";
}
