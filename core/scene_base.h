// The base of every scene. The frame drives a scene through Load, Update and
// Release; field objects reach their owning scene through the operations from
// GetPlayer on. The defaults are harmless, so a menu scene overrides only what
// it needs and any object may call any of these on any scene.
#pragma once
#include <cstdint>

class Nemesis;
class Player;
// The field's shot kinds (player/shots/bullet_kind.h); a scene only passes
// one on.
enum class BulletKind : int16_t;

class SceneBase {
 public:
  SceneBase() = default;
  SceneBase(const SceneBase&) = delete;
  SceneBase& operator=(const SceneBase&) = delete;

  // The virtual operations in their fixed order.
  virtual void Load() {}
  // The frame ignores the result: a scene ends the game through
  // GameState::quitRequested, never by returning a value.
  virtual int Update() { return 0; }
  virtual void Release() {}
  virtual ~SceneBase() = default;
  virtual void DrawDebug() {}
  virtual void Reserved5() {}
  // Only the field has a player; every other scene answers none.
  virtual Player* GetPlayer() { return player; }
  virtual void Reserved7() {}
  virtual void SpawnBullet(BulletKind kind, float x, float y, float angle, float speed,
                           uint8_t side, float speedFactor, uint8_t param, float variant,
                           float turnRate) {
    (void)kind, (void)x, (void)y, (void)angle, (void)speed, (void)side, (void)speedFactor,
        (void)param, (void)variant, (void)turnRate;
  }
  virtual void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                           int32_t variant) {
    (void)type, (void)x, (void)y, (void)vx, (void)vy, (void)param, (void)variant;
  }
  virtual void RequestItemDrop(int16_t kind, float x, float y, int32_t param,
                               int32_t attractDelay) {
    (void)kind, (void)x, (void)y, (void)param, (void)attractDelay;
  }
  virtual void RequestCoinDrop(int16_t value, float x, float y) {
    (void)value, (void)x, (void)y;
  }
  virtual void SpawnFrontEffect(int16_t type, float x, float y, float a, float b, int32_t param,
                                void* data) {
    (void)type, (void)x, (void)y, (void)a, (void)b, (void)param, (void)data;
  }
  virtual void AddCombo() {}
  virtual void PostMessageBanner(uint8_t kind, int16_t value) { (void)kind, (void)value; }
  virtual void SetOverlayMode(uint8_t mode) { (void)mode; }
  // 1 tells a field object hosted by a non-field scene that an overlay is
  // open, so it draws but does not move.
  virtual uint8_t GetOverlayMode() { return 1; }
  virtual void MarkBossPresent() {}
  virtual void SetFieldFlag(uint8_t value) { (void)value; }

  Player* player = nullptr;  // no scene sets it; the field overrides GetPlayer
  Nemesis* frame = nullptr;  // the owning frame, set by the factory before loading
};
