// The base of every field object: the common header, the five virtual slots
// and the rectangle and circle tests all collision code shares. States is the
// second base of the fighting objects (player, blocks, shots, enemies).
//
// An object ends only by setting `dead`; the next walk of its list unlinks
// it, and it is destroyed as soon as nothing refers to it: a pointer kept
// beyond the frame must be an ObjectRef (field/object_ref.h).
#pragma once
#include <cstdint>

#include "field/entity_rect.h"
#include "field/object_life.h"

class SceneBase;

class Entity {
 public:
  // Zeroes the counters, the dead flag and the state flags; the other
  // members start at 0 as well rather than undefined, and the subclass sets
  // what it needs.
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // The five virtual slots, in order. Each subclass constructor ends with a
  // call of its own Init.
  virtual ~Entity() = default;
  virtual void Init() {}
  virtual void Hook2() {}  // never called
  virtual void Hook3() {}  // never called
  // Run once per frame for each live member of the field's spare list.
  virtual void Step() {}

  // trunc(x) + left .. trunc(y) + bottom of the hit rectangle (trunc rounds
  // toward zero).
  EntityRect GetHitRect() const;
  // The same with the body rectangle.
  EntityRect GetBodyRect() const;
  // The four hit-rectangle offsets as they are.
  EntityRect GetHitRectOffsets() const { return hitRect; }
  void SetHitRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Whether the world rectangle overlaps the hit rectangle placed at the
  // untruncated position; strict on all four sides, so touching edges miss.
  bool HitRectOverlaps(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  // Whether the circle of the radius at (x + dx, y + dy) meets this object's
  // circle: (r1 + r2)^2 >= squared distance, so touching circles hit.
  bool CircleHits(float x, float y, float radius, float dx, float dy) const;

  // ---- The header, in order ----
  int16_t type = 0;         // kind number (MapCell, EnemyType, BulletKind, ...)
  float fallSpeed = 0.0f;   // the player's vertical speed; per-class use elsewhere
  int16_t counter2 = 0;
  int16_t frame = 0;        // animation or step counter
  int16_t timer = 0;        // second counter (alpha or timer, per class)
  int16_t auxTimer = 0;     // free per-type counters
  int16_t auxFrame = 0;
  int32_t pulseDir = 0;     // direction of a pulsing fade: 0 rising, 1 falling
  int32_t auxValue = 0;
  EntityRect hitRect;       // offsets from (x, y)
  float radius = 0.0f;      // circle of the circle tests
  EntityRect bodyRect;      // body or feet, offsets from (x, y)
  float hitCentreX = 0.0f;  // circle centre offset; only enemies set it
  float hitCentreY = 0.0f;
  float x = 0.0f;           // world position in pixels
  float y = 0.0f;
  uint8_t facing = 0;       // 0 right, 1 left
  uint8_t classByte = 0;    // per-class
  uint8_t dead = 0;         // 1: the next walk of the list unlinks the object
  uint8_t deadPad = 0;      // cleared with dead
  uint8_t flags[18] = {};   // per-class state flags (1..17: the player's)

  // When the object ends (its list and the references to it decide).
  ObjectLife lifetime;
};

// The fighting objects' second base. Every constructor of these classes sets
// each member to 1 first.
struct States {
  uint8_t level = 1;        // an enemy's level or boss phase
  int32_t word1 = 1;
  int32_t word2 = 1;
  int16_t hp = 1;
  int16_t maxHp = 1;
  int16_t mp = 1;           // the player's spell stock
  int16_t maxMp = 1;
  uint8_t flagA = 1;
  uint8_t flagB = 1;
  uint8_t flagC = 1;
  int16_t hpRegenInterval = 1;  // frames per regenerated point
  int16_t mpRegenInterval = 1;
  uint8_t flagD = 1;
};

// True while the scene is not frozen by an overlay window (its overlay mode
// is 0). Objects draw always but move only while this holds. Without a
// scene (effects run by the frame) it is false, as in any scene but the
// field.
bool IsFieldRunning(SceneBase* scene);
