// Building an enemy: the constructor, the per-type start values and the hit
// points by level.
#include "enemy/enemy.h"
#include "enemy/enemy_start_tables.h"
#include "enemy/enemy_traits.h"
#include "field/field_world.h"
#include "player/player.h"

namespace {
constexpr uint8_t kFacePlayer = 4;
}

Enemy::Enemy(FieldWorld& field, int16_t type_, uint8_t level_, float x_, float y_,
             uint8_t facing_, const EnemySpawnBytes& bytes)
    : owner(&field), spawnParams(bytes) {
  // The Entity counters and state bytes start at 0 and every States member
  // at 1 (their defaults); the level replaces its 1.
  x = x_;
  y = y_;
  type = type_;
  level = level_;
  drawScale = 1.0f;
  speed = static_cast<float>(bytes[5]);
  facing = facing_;

  state = EnemyState::New;
  subState = 0;
  stateInit = 1;
  spare1 = 0;
  spare2 = 1;

  if (facing_ == kFacePlayer) {
    // Without a player it faces left, as for a player level with it.
    const Player* player = field.GetPlayer();
    if (player != nullptr && player->x > x) {
      facing = 0;
      facingAngle = 0.0f;
    } else {
      facing = 1;
      facingAngle = 180.0f;
    }
  } else {
    facingAngle = facing == 0 ? 0.0f : 180.0f;
  }

  targetX = targetY = 0.0f;
  hitCentreX = hitCentreY = 0.0f;
  hpBarOffsetX = hpBarOffsetY = 50;
  flashTimer = 0;
  strikeMarkScale = stackMarkScale = 3.0f;
  cooldown = 0;
  lurable = 1;
  strikeMark = stackMark = markCount = markedKill = 0;
  showHpBar = 0;
  hpBarTimer = 0;
  timerF = 0;
  flagA = flagB = flagC = 0;

  Init();
}

Enemy::~Enemy() { owner = nullptr; }

void Enemy::Init() {
  behaviour_ = FindEnemyBehaviour(type);
  velocityX = velocityY = moveAngle = 0.0f;
  timerA = timerB = timerC = timerD = timerE = 0;
  fadeAlpha = pose = 0;
  frame = timer = auxTimer = 0;
  wobblePhase = 0;
  radius = 20.0f;
  strikeMarkScale = 3.0f;
  hp = maxHp = 10;
  driftDir = 2;
  invulnerable = noContactDamage = guarding = strikeMark = 0;
  flashTimer = 0;

  if (EnemyStartTables::Invulnerable(type)) invulnerable = 1;
  if (EnemyStartTables::MarksBossPresent(type)) owner->MarkBossPresent();
  SetMaxHp();

  const EnemyLevelValues* money = EnemyStartTables::Money(type);
  moneyValue = money != nullptr ? money->At(level) : 0;
  const EnemyLevelValues* gauge = EnemyStartTables::Gauge(type);
  gaugeValue = gauge != nullptr ? gauge->At(level) : 0;

  if (const float* r = EnemyStartTables::Radius(type)) radius = *r;
  const EnemyHitRectValues* rect = EnemyStartTables::HitRect(type);
  if (rect != nullptr) {
    SetHitRect(rect->left, rect->top, rect->right, rect->bottom);
  } else {
    SetHitRect(0, 0, 0, 0);
  }
  const EnemyOffsetValues* centre = EnemyStartTables::HitCentre(type);
  hitCentreX = centre != nullptr ? centre->x : 0.0f;
  hitCentreY = centre != nullptr ? centre->y : 0.0f;
  if (!EnemyTraitsOf(type).lurable) lurable = 0;
  if (EnemyStartTables::SetsFieldFlag(type)) owner->SetFieldFlag(1);
}

void Enemy::SetMaxHp() {
  // A type without a row keeps its hit points as the new maximum.
  if (const EnemyLevelValues* points = EnemyStartTables::HitPoints(type))
    hp = static_cast<int16_t>(points->At(level));
  maxHp = hp;

  if (const EnemyBarPlace* bar = EnemyStartTables::HpBar(type)) {
    showHpBar = 1;
    hpBarOffsetX = bar->x;
    hpBarOffsetY = bar->y;
  }
}
