// Every hostile or scripted actor of the field: fairies, ghosts, plants,
// traps, invisible trigger areas, non-player characters and bosses. One class
// serves them all; Entity::type (the EnemyType) selects the behaviour.
//
// Enemies are made only by FieldWorld::SpawnEnemy and live in the field's
// enemy list. The field runs Update once per frame for each live enemy; an
// enemy ends by setting Entity::dead, and the field's next walk unlinks it.
#pragma once
#include <cstdint>

#include "core/position_trail.h"
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_spawn_bytes.h"
#include "enemy/enemy_type.h"
#include "field/entity.h"

class FieldWorld;
class Player;

class Enemy : public Entity, public States {
 public:
  Enemy(FieldWorld& field, int16_t type, uint8_t level, float x, float y, uint8_t facing,
        const EnemySpawnBytes& bytes);
  ~Enemy() override;

  // Per-type start values; run only at the end of the constructor.
  void Init() override;
  // Hit points (hp and maxHp) from type and level, and the HP bar's place.
  // Also run by the second boss phase after it raised the level, so every
  // enemy restarts full.
  void SetMaxHp();

  // ---- Damage and phases ----
  // One hit. True only when it killed the enemy (state Dying); false when
  // ignored, survived or a boss phase changed.
  bool TakeDamage(int16_t damage);
  // The hit points of the phase just entered (the level was raised) and the
  // phase-change state.
  void NextPhase();

  // ---- The frame ----
  // The type's behaviour (it draws, then acts), then the common tail:
  // contact with the player, the position history, the HP bar.
  void Update(FieldWorld& field);

  // ---- Helpers the behaviours share ----
  void SyncFacingAngle();
  // Faces left when x + dx is right of the player, else right; the angle is
  // left alone.
  void FacePlayer(FieldWorld& field, float dx);
  // A decoy shot turns a lurable enemy toward its x.
  void TurnTowardX(float targetX);
  void SetPose(int16_t newPose, bool restart);
  // Steps the animation cell (Entity::timer) every period + 1 frames while
  // the field runs.
  void AnimationTick(FieldWorld& field, int16_t period);
  void Wobble();
  void WobbleY();
  bool CanSeePlayerInCone(FieldWorld& field, int eyeX, int eyeY, int range, int halfAngle);
  bool CanSeePlayer(FieldWorld& field, int eyeX, int eyeY);
  void DrawStrikeMark(int dx, int dy);
  void DrawStackMark(int dx);
  void DrawHpBar();
  static bool IsInvincible(const Player& player);
  // Used by one boss on the other enemies.
  void ForceState4();

  // ---- The spawn bytes all types read alike ----
  uint8_t shotKind() const { return spawnParams[0]; }    // p0: the BulletKind fairies fire
  uint8_t eventId() const { return spawnParams[6]; }     // p6: event-area id
  uint8_t wave() const { return spawnParams[8]; }        // p8: wave number
  uint8_t defeatSlot() const { return spawnParams[10]; } // p10: slot in the defeated table

  // ---- Members, in order ----
  FieldWorld* owner = nullptr;
  int16_t pose = 0;
  int16_t timerA = 0;
  int16_t timerB = 0;
  int16_t timerC = 0;
  int16_t timerD = 0;
  int16_t fadeAlpha = 0;       // 0..255 of appearing and dying fades
  int32_t moneyValue = 0;      // dropped when a shot kills the enemy
  int32_t gaugeValue = 0;      // paid into the ghost meter when it is removed
  EnemySpawnBytes spawnParams{};
  uint8_t state = EnemyState::New;
  uint8_t subState = 0;
  uint8_t stateInit = 1;       // 1 while the state's entry step is due
  uint8_t spare1 = 0;
  uint8_t spare2 = 1;          // per-type one-shot flag
  float facingAngle = 0.0f;    // 0 right, 180 left
  uint8_t cooldown = 0;        // 10 once the player is noticed; never counts down
  float drawScale = 1.0f;
  float speed = 0.0f;          // p5 at creation
  float velocityX = 0.0f;
  float velocityY = 0.0f;
  PositionTrail<5> history;    // last five positions, newest first
  float targetX = 0.0f;
  float targetY = 0.0f;
  float anchorX = 0.0f;
  float anchorY = 0.0f;
  int16_t timerE = 0;
  int32_t wobblePhase = 0;     // degrees; only grows
  float moveAngle = 0.0f;
  uint8_t driftDir = 2;        // 2 or 3: a fairy's vertical drift
  uint8_t lurable = 1;         // a decoy shot turns it
  uint8_t invulnerable = 0;    // damage and shots pass; touching does not hurt
  uint8_t noContactDamage = 0;
  uint8_t guarding = 0;        // player shots touching it are destroyed
  uint8_t stackMark = 0;
  float stackMarkScale = 3.0f;
  uint8_t markCount = 0;       // stacked marks shown beside the HP bar
  uint8_t markedKill = 0;
  uint8_t strikeMark = 0;
  float strikeMarkScale = 3.0f;
  int16_t flashTimer = 0;
  uint8_t showHpBar = 0;
  int32_t hpBarOffsetX = 50;   // the bar's top-left corner from the screen position
  int32_t hpBarOffsetY = 50;
  int16_t hpBarTimer = 0;      // frames the bar stays (180 after each damage)
  int16_t timerF = 0;
  uint8_t flagA = 0;           // the enemy's own per-type flags (not States')
  uint8_t flagB = 0;
  uint8_t flagC = 0;

 private:
  EnemyBehaviour behaviour_ = nullptr;  // the type's own, taken at Init
};

// A stage boss was defeated (called once, from its death sequence): the
// follow-up event or the stage's white-out, the room and area cleared
// (outside the final chapter), the ending route, the achievements. Only the
// enemy's type is read.
void OnBossDefeated(FieldWorld& field, const Enemy& enemy);
