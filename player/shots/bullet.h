// A shot of the field: every projectile, blast area, emitter and lingering
// spell effect, the player's or an enemy's. It lives in the field's bullet
// list, is created only through the scene's SpawnBullet, and each frame the
// field tests it against enemies and the player, then runs its Update: the
// kind's drawing and, while the field runs, its step, then the common tail.
//
// A shot owns nothing but its own values: its pictures belong to the game
// state's tables. It ends by setting `dead`; the field's walk unlinks it.
#pragma once
#include <cstdint>

#include "core/game_math.h"
#include "core/position_trail.h"
#include "field/entity.h"
#include "player/shots/bullet_kind.h"
#include "player/shots/shot_kind_routes.h"

class Enemy;
class SceneBase;
class FieldWorld;

// The direction constants of the axis movers (and the angles spawners give
// them): compared for exact equality, so a slightly different angle moves
// right.
inline constexpr float kShotLeft = 3.141592f;
inline constexpr float kShotUp = 1.570796f;
inline constexpr float kShotDown = 4.712388f;
// Degrees and radians convert with this value in every kind, so the
// direction constants are whole degrees.
inline constexpr float kShotPi = kPi;
float ShotRadians(float degrees);
float ShotDegrees(float radians);

class Bullet : public Entity, public States {
 public:
  // Header zeroed, States at 1, the arguments kept, then Init. side and
  // param are bytes passed as int.
  Bullet(SceneBase* owner, int16_t kind, float x, float y, float angle, float speed, int side,
         float speedFactor, int param, float variant, float turnRate);
  ~Bullet() override;

  // Defaults, the kind's hit box, radius, damage and flags, then the
  // accessory bonus for the player's side.
  void Init() override;
  // One frame: the kind's drawing and (while the field runs) its step, then
  // the common tail.
  void Update(FieldWorld* scene);

  // ---- Hits and helpers ----
  // What the shot leaves when it hits an enemy or the player; every kind
  // but the piercing ones ends.
  void SpawnImpactEffects(FieldWorld* scene);
  // The fire impact's scattered debris around the shot: five, ten and five
  // pieces, ever wider and faster.
  void ScatterImpactDebris(FieldWorld* scene) const;
  // The worn accessories' damage bonus, each factor truncated in turn.
  void ApplyAccessoryDamage();
  // Breaks every touched solid or shot-stopping block in list order; 1 when
  // one was touched. Never ends the shot (the caller does); 0 when dead.
  uint8_t HitBlocks(FieldWorld* scene);
  // Dead when 100 (far: 500) pixels outside the view.
  void KillIfOffscreen();
  void KillIfFarOffscreen();
  // 0 when the segment from the shot to (4000, 4000) crosses a-b, else 1.
  uint8_t SegmentsCross(float ax, float ay, float bx, float by) const;
  // Inside the coin spell's diamond the shot turns into coins.
  void CheckMoneyZone(FieldWorld* scene);
  static bool IsPiercingKind(int16_t kind);

  // ---- Building blocks the kinds share ----
  // A: speed times the factor (at least 0.5), velocity from the angle, the
  // turn, the move, the straight movers' view limits, the money zone.
  void MoveStraight(FieldWorld* scene);
  // A's steps 1 to 4 (the turn only when asked).
  void AccelerateAndMove(bool turn);
  // A's step 5: dead beyond 1200 / -400 across or 700 / -100 down.
  void KillIfPastStraightLimits();
  // B: along one axis by the direction constant in `angle`.
  void MoveAlongAxis(float horizontalSpeed, float verticalSpeed);
  bool AxisMirrored() const { return angle == kShotLeft; }
  // C: one kind-0 shot at this position with this shot's values and the
  // angle plus the offset in degrees. The emitter sets its own dead flag.
  void EmitPellet(FieldWorld* scene, float offsetDegrees);
  // D: off-screen removal; a block hit ends the shot with Explosion 27 and
  // sound 28.
  void EndShot(FieldWorld* scene);

  // After each drawing step: blending off and the tint back to white.
  static void EndDrawStep();

  // Screen position of the world position, each term truncated, plus a
  // drawing's offset; the sums saturate (core/screen_position.h).
  int ScreenX(int offset = 0) const;
  int ScreenY(int offset = 0) const;

  // The int16 after `timer` in the header, counted by kind 210.
  int16_t& fadeCounter() { return auxTimer; }

  // ---- Own members, in order ----
  SceneBase* owner = nullptr;
  float angle = 0.0f;      // radians, 0 right, clockwise on screen
  int16_t damage = 0;      // dealt to an enemy
  float velocityX = 0.0f;
  float velocityY = 0.0f;
  float anchorX = 0.0f;    // a second point some kinds circle or return to
  float anchorY = 0.0f;
  float speed = 0.0f;      // pixels per frame
  int16_t step = 0;
  int16_t counterA = 0;
  int16_t counterB = 0;
  float workValue = 0.0f;
  uint8_t side = 0;        // 0 player, 1 enemy, 10 enemies only, other both
  float speedFactor = 0.0f;
  PositionTrail<5> history;  // positions at the end of the last five frames, newest first
  uint8_t param = 0;
  float variant = 0.0f;
  float turnRate = 0.0f;   // radians per frame
  uint8_t noCollision = 0;
  uint8_t sparesEnemies = 0;
  uint8_t uncancellable = 0;

 private:
  void CommonTail();

  ShotKindFn kindRun_ = nullptr;  // the kind's behaviour, taken at Init
};

// atan2 of the direction from the object to its owner scene's player; 0
// when the scene has no player.
float AngleToPlayer(const Bullet& bullet);
float AngleToPlayer(const Enemy& enemy);
