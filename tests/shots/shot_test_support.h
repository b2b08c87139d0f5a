// What the shot tests share: an empty loaded field, the game state's skill
// switches behind the upgrade levels, and the lists read back by kind.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <type_traits>
#include <vector>

#include "common/field_fixture.h"
#include "core/game_state.h"
#include "player/shots/bullet.h"

inline SceneField& EmptyShotField(FieldFixture& f) {
  f.WriteStage(StageSpec{});
  SceneField& field = f.StartField();
  // The camera at the origin, not on the stage's start.
  f.game().cameraX = 0.0f;
  f.game().cameraY = 0.0f;
  return field;
}

// Level A 0..3 from upgrades 2..4 and level B 0..2 from upgrades 0 and 1,
// all in skill group 3.
inline void SetUpgradeLevels(GameState& game, int levelA, int levelB) {
  uint8_t* group = game.skillStates[2];
  for (int i = 0; i < 5; ++i) group[i] = 0;
  for (int i = 0; i < levelA; ++i) group[2 + i] = 2;
  for (int i = 0; i < levelB; ++i) group[i] = 2;
}

inline void LearnSkill(GameState& game, int group, int index) { game.skillStates[group - 1][index] = 2; }

inline Bullet& Spawn(SceneField& field, int16_t kind, float x = 0, float y = 0, int side = 0,
                     float angle = 0, float speed = 0, float speedFactor = 1) {
  field.SpawnBullet(static_cast<BulletKind>(kind), x, y, angle, speed, static_cast<uint8_t>(side), speedFactor, 0, 0, 0);
  return *field.bullets.back();
}

inline std::vector<int16_t> ExplosionTypes(SceneField& field) {
  std::vector<int16_t> types;
  for (Explosion* e : field.explosions) types.push_back(e->type);
  return types;
}

// Updates the shot until it dies or `limit` updates have run (the count in
// *updates) and lists, for each update that threw shots, the update's number
// (byUpdate) or the shot's own frame after it.
enum class ThrowMark { byUpdate, byFrame };
inline std::vector<int> ThrowingUpdates(Bullet& shot, SceneField& field, int limit, int* updates,
                                        ThrowMark mark) {
  std::vector<int> marks;
  *updates = 0;
  while (shot.dead == 0 && *updates < limit) {
    const size_t before = field.bullets.size();
    shot.Update(&field);
    ++*updates;
    if (field.bullets.size() != before) marks.push_back(mark == ThrowMark::byUpdate ? *updates : shot.frame);
  }
  return marks;
}

inline std::vector<Bullet*> ShotsOfKind(SceneField& field, int16_t kind) {
  std::vector<Bullet*> shots;
  for (Bullet* b : field.bullets)
    if (b->type == kind) shots.push_back(b);
  return shots;
}

inline int CountExplosions(SceneField& field, int16_t type) {
  int n = 0;
  for (const Explosion* e : field.explosions) n += e->type == type ? 1 : 0;
  return n;
}

template <typename T>
int CountOf(const std::vector<T>& values, std::type_identity_t<T> value) {
  return static_cast<int>(std::count(values.begin(), values.end(), value));
}

// The shots' angles in whole degrees.
inline std::vector<float> Degrees(const std::vector<Bullet*>& shots) {
  std::vector<float> d;
  for (const Bullet* b : shots) d.push_back(std::round(ShotDegrees(b->angle)));
  return d;
}

inline void Tick(Bullet& b, SceneField& field, int frames = 1) {
  for (int i = 0; i < frames; ++i) b.Update(&field);
}

// Updates until the shot is dead; the number of updates, or -1 past the limit.
inline int UpdatesUntilDead(Bullet& shot, SceneField& field, int limit = 2000) {
  for (int n = 1; n <= limit; ++n) {
    shot.Update(&field);
    if (shot.dead != 0) return n;
  }
  return -1;
}

inline Player& PlacePlayer(SceneField& field, float x, float y) {
  field.player.x = x;
  field.player.y = y;
  return field.player;
}

// The player at (x, y) with `hp` of `hp` points, the target of a hurting shot.
inline Player& PlacePlayerWithHp(SceneField& field, float x, float y, int16_t hp) {
  Player& p = PlacePlayer(field, x, y);
  p.hp = hp;
  p.maxHp = hp;
  return p;
}

inline std::vector<int16_t> BulletKinds(SceneField& field) {
  std::vector<int16_t> kinds;
  for (Bullet* b : field.bullets) kinds.push_back(b->type);
  return kinds;
}

// A shot another put out while it ran: the running frame it appeared in
// (1 = the runner's first update) and the shot.
struct Spawned {
  int frame;
  Bullet* shot;
};

// What a run of one shot's updates put out, in order; finishedAt is the
// running frame it died in (0: it lived on).
struct ShotRun {
  std::vector<Spawned> spawned;
  int finishedAt = 0;
  std::vector<Bullet*> Of(int16_t kind) const {
    std::vector<Bullet*> shots;
    for (const Spawned& s : spawned)
      if (s.shot->type == kind) shots.push_back(s.shot);
    return shots;
  }
  // The running frames that put out shots of the kind, each once.
  std::vector<int> FramesOf(int16_t kind) const {
    std::vector<int> frames;
    for (const Spawned& s : spawned)
      if (s.shot->type == kind && (frames.empty() || frames.back() != s.frame)) frames.push_back(s.frame);
    return frames;
  }
};

// Up to `frames` updates of the shot, or until it dies; `before` runs ahead
// of each update and `after` behind it, both given the running frame.
template <class Before, class After>
ShotRun RunShot(SceneField& field, Bullet& shot, int frames, Before&& before, After&& after) {
  ShotRun run;
  std::set<Bullet*> seen(field.bullets.begin(), field.bullets.end());
  for (int i = 1; i <= frames && shot.dead == 0; ++i) {
    before(i);
    shot.Update(&field);
    after(i);
    for (Bullet* b : field.bullets)
      if (seen.insert(b).second) run.spawned.push_back({i, b});
    if (shot.dead != 0) run.finishedAt = i;
  }
  return run;
}
template <class Before>
ShotRun RunShot(SceneField& field, Bullet& shot, int frames, Before&& before) {
  return RunShot(field, shot, frames, before, [](int) {});
}
inline ShotRun RunShot(SceneField& field, Bullet& shot, int frames) {
  return RunShot(field, shot, frames, [](int) {});
}
