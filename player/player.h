// The character the user controls: one per field scene, a member of
// FieldWorld that lives as long as the scene. The scene's frame calls its
// operations one by one in a fixed order (drawing, physics, regeneration,
// the air and ailment ticks, control); the player never calls its own
// per-frame operations. Control, blocks and enemies only post requests
// during a frame (moves, pushes, wind, a jump) and UpdatePhysics applies
// them in one step.
#pragma once
#include <cstdint>
#include <vector>

#include "core/position_trail.h"
#include "field/entity.h"
#include "player/shots/bullet_kind.h"

class FieldWorld;

class Player : public Entity, public States {
 public:
  // Every member at its start value; the points and the selected spell from
  // the saved progress in GameState; then Init.
  Player();
  // Rectangles, radius, facing 0 and the accessory stats.
  void Init() override;

  // ---- Pose flags ----
  // The 17 flag bytes lie in memory in the order 1, 2, 3, 4, 5, 12, 13, 6,
  // 7, 14, 8, 9, 10, 11, 15, 16, 17 (indices 6-11 and 13 have no pose).
  static constexpr int kStateFlagCount = 17;
  // The byte of a flag index in stateFlags, -1 for an index without a flag.
  static int StateFlagSlot(int index);
  // Stores the value into the flag of that index (another index stores
  // nothing); restart sets frame to 0 either way.
  void SetStateFlag(uint8_t value, uint8_t index, bool restart);
  // The flag of that index; 0 for an index without a flag.
  uint8_t StateFlag(int index) const;

  // ---- State resets: each touches only the members it names ----
  void ResetJump();           // fallSpeed, jumping, jumpPower, jumpSpent, highJumpArmed
  void ResetJumpAndFlight();  // and flying
  void ResetMotion();         // and climbing
  // Ends a jump or a flight in mid air: the player falls and may not jump
  // again before landing on a block.
  void Land();

  // ---- Requests applied by the next physics step ----
  void MoveHorizontal(float amount);
  void MoveVertical(float amount);
  void PushDown(float amount);   // each push capped at 10
  void PushRight(float amount);
  void PushLeft(float amount);
  void SetWindUp(float amount);  // stored negated, down to -10
  void SetWindDown(float amount);
  void SetWindRight(float amount);
  void SetWindLeft(float amount);
  void Jump(FieldWorld* scene, float power);

  // ---- Physics ----
  // Block collision after moving: 0 right, 1 left, 2 up, 3 down.
  void CollideBlocks(FieldWorld* scene, int mode);
  void UpdatePhysics(FieldWorld* scene);
  // Steps.
  void LandFallAttack(FieldWorld* scene);
  void UpdateWarpFlight(FieldWorld* scene);
  void Integrate(FieldWorld* scene);

  // ---- Drawing ----
  void Draw(FieldWorld* scene);
  void DrawCastAura();

  // ---- Control ----
  void UpdateControl(FieldWorld* scene);
  // Steps of one frame of control.
  void ControlMovement(FieldWorld* scene, bool up, bool down, bool left, bool right);
  void ControlAttack(FieldWorld* scene, bool up, bool down);
  void Stroke(FieldWorld* scene, bool up, bool down);
  void AttackChain(FieldWorld* scene, bool up, bool down);
  void WaveShot(FieldWorld* scene, bool up, bool down);
  void ControlChargeRelease(FieldWorld* scene);
  void ControlJump(FieldWorld* scene, bool up, bool down);
  // False when the spell input took this frame (the other inputs wait).
  bool ControlSpell(FieldWorld* scene, bool up, bool down);
  void CastSpell(FieldWorld* scene, bool up, bool down);
  void StarFan(FieldWorld* scene);
  void UseSkill(FieldWorld* scene);
  void ControlInteractions(FieldWorld* scene, bool up, bool down);
  // A side-0 shot with the arguments control varies.
  void Shot(FieldWorld* scene, BulletKind kind, float sx, float sy, float angle, float speed,
            float speedFactor = 1.0f, float variant = 0.0f, float turnRate = 0.0f);

  // ---- Damage, death, revival, recovery ----
  void TakeHit(FieldWorld* scene, int16_t amount);
  void PoisonTick(FieldWorld* scene);
  void DrownTick(FieldWorld* scene);
  void Revive(FieldWorld* scene);
  void DropOnHit(FieldWorld* scene);
  void RegenerateHp(FieldWorld* scene);
  void RegenerateMp(FieldWorld* scene);
  // True when the amount was paid (always for 0 or less).
  bool SpendMp(int16_t amount, FieldWorld* scene);
  // The MP cost of the selected spell for the current character.
  int SpellCost() const;

  // ---- Items, accessories, flight gauge ----
  void UseSelectedItem(FieldWorld* scene);
  void ApplyItemFirst(FieldWorld* scene);
  void ApplyItemOther(FieldWorld* scene);
  void ApplyAccessoryStats();
  void AddFlightGauge(int16_t amount);
  void DrainFlightGauge(int16_t amount);

  // ---- Members, in declaration order (the Entity part holds fallSpeed,
  // counter2 (combo window), frame (pose frame), timer (idle cycle),
  // hitRect, radius, bodyRect, x, y, facing and dead) ----
  int16_t auraFrame = 0;         // aura animation 0..39
  uint8_t lastFacing = 0;        // facing of the previous drawn frame
  uint8_t stateFlags[kStateFlagCount] = {};
  int16_t airLeft = 2000;
  int16_t airMax = 2000;
  int16_t hurt = 0;              // 1 on a hit, counts up, 0 again at 30
  int16_t invincibleTimer = 0;
  uint8_t leapChargeCycle = 0;   // effect cycles 0..61 of the two charges
  uint8_t waveChargeCycle = 0;
  int16_t chargeCounter = 0;     // frames the attack input was held, 0..100
  float jumpPower = 0.0f;
  uint8_t jumping = 0;
  uint8_t jumpLatch = 0;         // the jump input is held since it last acted
  uint8_t jumpSpent = 0;         // no jump until landing on a block
  uint8_t highJumpArmed = 0;
  uint8_t jumpFalling = 0;       // in the falling part of a jump
  uint8_t inWater = 0;           // set by a water area, cleared by the field each frame
  uint8_t webbed = 0;
  uint8_t standing = 0;
  uint8_t wasStanding = 0;
  int16_t deathFrame = 0;        // game-over pose, up to 25
  uint8_t flying = 0;
  uint8_t flightDrainPhase = 0;
  float pushDown = 0.0f;         // decaying pushes, 0..10
  float pushRight = 0.0f;
  float pushLeft = 0.0f;
  float windUp = 0.0f;           // this frame's wind; windUp is negative
  float windDown = 0.0f;
  float windRight = 0.0f;
  float windLeft = 0.0f;
  float horizontalVelocity = 0.0f;  // this frame's requested displacement
  float verticalVelocity = 0.0f;
  uint8_t locked = 0;            // control and damage locked
  int16_t busyTimer = 0;         // no stroke, jump or interaction while above 0
  uint8_t selectedSpell = 255;   // 100 + index in skill group 2; 255 none
  int16_t hpRegenCounter = 0;
  int16_t mpRegenCounter = 0;
  PositionTrail<6> trail;        // the last six drawn positions
  int16_t flightGauge = 900;     // 0..900
  uint8_t flightExhausted = 0;   // cleared only when the gauge is full again
  int16_t auraTimer = 0;         // cast aura: 0 off, 1..70 running
  uint8_t climbing = 0;
  uint8_t atLadder = 0;          // touches a ladder body this frame
  float ladderX = 0.0f;          // ladder centre the climbing player snaps to
  float ladderTopY = 0.0f;       // y when climbing off the top
  uint8_t atLadderTop = 0;
  uint8_t onLadderTop = 0;       // touches a ladder top this frame
  uint8_t climbFrame = 0;        // 0..39
  uint8_t climbingDown = 0;
  uint8_t triggerArea = 0;       // trigger area 1..8 touched this frame, 0 none
  uint8_t nextHitCritical = 0;
  uint8_t leapCharge = 0;
  uint8_t waveCharge = 0;
  int16_t companionTimer = 0;
  uint8_t comboStep = 0;         // 0..3 of the second character's chain
  uint8_t fallAttack = 0;        // 0 none, 1 diving, 2 landed
  uint8_t warpFlying = 0;
  uint8_t warpTarget = 0;        // index into the scene's warp-exit arrays
  float warpSpeed = 0.0f;
  uint8_t intangible = 0;        // no damage and no block collision
  uint8_t spellCooldown = 0;
};
