// A heavy boss-like frame through the field's real frame on the headless
// software renderer: 2,000 live shots of a mix of kinds held at that count
// at least (the rings and fans add their pellets above it), 100 enemies
// that run only the common tail, 40 fairies awake, a level-2 doll boss kept
// in its volley attack and the stage gimmicks (dripping water bodies,
// level-3 flame bars, wind and water zones round the player and area
// seals), the ground and melee enemies and the haunts and boss minions at
// work, the doll formation cutting and the doll-user flying, the last doll's
// collapse under its four rings and Akari's pillar of light, the snake boss
// guarded by small snakes and a level-2 fox boss held in its lightning, the
// last area's bosses at their heaviest (Sorane's last spell in its storm, the
// mask in its stream), and
// about 300 blocks, with the HUD. The frame is timed with drawing off (the
// kit's test control: the game's own logic) and then drawn, flip included,
// as the whole frame a player waits for.
#include "bench_boss_frame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/nemesis.h"
#include "enemy/enemy.h"
#include "enemy/enemy_type.h"
#include "core/game_state.h"
#include "field/object_ref.h"
#include "field/scene_field.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_test_control.h"
#include "platform/kit_trace.h"
#include "player/shots/bullet.h"

namespace {

constexpr int kLiveShots = 2000;
constexpr int kEnemies = 100;
constexpr int kBlockColumns = 30;
constexpr int kBlockRows = 10;  // 300 blocks
constexpr int kTimedFrames = 600;
// Fewer drawn frames than logic ones: on SDL's software renderer a drawn
// frame takes a few hundred milliseconds, and both runs together stay
// within a minute on one core.
constexpr int kDrawnFrames = 40;

// The gimmicks among the enemies, each kept at its count: type, level,
// how many, p4..p7, and whether they stand round the player (their corner
// 40 px left of it and the given height above).
struct GimmickHold {
  EnemyType type;
  uint8_t level;
  int count;
  uint8_t p4, p5, p6, p7;
  bool aroundPlayer;
  float above = 0.0f;
};
constexpr GimmickHold kGimmicks[] = {
    {EnemyType::WaterBody, 1, 10, 30, 0, 0, 0, false},      // a drip every 30 frames
    {EnemyType::FlameLauncher, 3, 4, 5, 0, 10, 0, false},   // four arms of five
    {EnemyType::WindGust, 1, 3, 40, 6, 4, 0, true, 40.0f},
    {EnemyType::WaterZone, 1, 3, 6, 5, 0, 0, true, 120.0f},
    {EnemyType::AreaSeal, 1, 2, 0, 0, 0, 0, false},
};

// How a mix entry's shots move. A kind whose behaviour is built moves
// itself (Kind); until then the benchmark moves it with the building block
// its kind will use, once per frame before the field's frame.
enum class Mover { Kind, Straight, Axis };

struct MixEntry {
  int16_t kind;
  uint8_t side;
  float speed;
  float speedFactor;
  Mover mover;
  float variant = 0.0f;
  float turnRate = 0.0f;
  bool onAxis = false;  // spawned along one of the four axis angles
};

// The mix: enemy pellets and large pellets, the rings, fans and barrages
// that throw pellets, the player's straight and big shots and melee
// strikes, drifting, splitting and swirling stars and pellet streams, spear
// segments, orbiting blades and sparkles. The kind issues extend it and
// switch entries to Mover::Kind.
constexpr MixEntry kMix[] = {
    {0, 1, 3.0f, 1.0f, Mover::Kind},    {0, 1, 5.0f, 0.99f, Mover::Kind},
    {5, 1, 2.5f, 1.0f, Mover::Kind},    {0, 10, 4.0f, 1.01f, Mover::Kind},
    {1, 0, 16.0f, 1.0f, Mover::Kind},   {40, 0, 15.0f, 1.0f, Mover::Kind},
    {0, 0, 6.0f, 1.0f, Mover::Kind},    {5, 2, 2.0f, 1.0f, Mover::Kind},
    {32, 1, 3.0f, 1.0f, Mover::Kind},   {11, 1, 4.0f, 1.0f, Mover::Kind},
    {37, 1, 3.0f, 1.0f, Mover::Kind},   {62, 0, 10.0f, 1.0f, Mover::Kind},
    {236, 0, 20.0f, 1.0f, Mover::Kind},  {203, 1, 1.0f, 1.0f, Mover::Kind},
    {204, 1, 2.0f, 1.0f, Mover::Kind},   {226, 1, 5.0f, 1.0f, Mover::Kind},
    {227, 1, 0.0f, 1.0f, Mover::Kind},
    // Spear segments, orbiting blades (radius 60 round (500, 200)) and sparkles.
    {123, 0, 20.0f, 1.0f, Mover::Kind, 0.6f, 0.0f, true},
    {136, 0, 60.0f, 500.0f, Mover::Kind, 200.0f, 20.0f},
    {171, 0, 10.0f, 1.0f, Mover::Kind},
};
constexpr int kMixSize = sizeof kMix / sizeof kMix[0];

const float kAxisAngles[4] = {0.0f, kShotLeft, kShotUp, kShotDown};

// The fairies held awake among the other enemies: small fairies streaming
// pellets facing the player, medium fairies shooting volleys, large fairies
// on their clock, big fairies in their middle-distance attack and shooter
// fairies sweeping.
struct FairyHold {
  EnemyType type;
  uint8_t level;
  int count;
  uint8_t state, subState;
  EnemySpawnBytes bytes;
};
const FairyHold kFairies[] = {
    {EnemyType::SmallFairy, 2, 20, 1, 0, {0, 1, 0, 0, 40, 1, 2, 0, 1, 0, 0}},
    {EnemyType::MediumFairy, 2, 10, 2, 0, {0, 0, 0, 1, 40, 1, 2, 0, 1, 0, 0}},
    {EnemyType::LargeFairy, 1, 4, 1, 0, {}},
    {EnemyType::BigFairy, 1, 3, 1, 2, {0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0}},
    {EnemyType::ShooterFairy, 2, 3, 1, 2, {}},
};
constexpr uint8_t kFacePlayer = 4;  // the spawn facing that turns it to the player

constexpr int kSheetSide = 512;

// The effect-table entries of the pickups' orb pictures, which the game
// draws whole (six trail copies and the core for each orb), at 10 to 30
// pixels a side; the largest size stands for them all.
constexpr int kOrbEffectSheets[] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 73, 74, 75};
constexpr int kOrbSide = 30;

// A side x side half-transparent picture, written into dir and loaded; -1
// when either failed.
KitHandle LoadPatternPicture(const kit_harness::TempDir& dir, const std::string& name, int side) {
  std::vector<uint32_t> argb(size_t(side) * side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      argb[size_t(y) * side + x] = uint32_t((x ^ y) & 0x40 ? 0xE0 : 0x50) << 24 | uint32_t(x & 0xFF) << 16 |
                                   uint32_t(y & 0xFF) << 8 | 0x90;
  const std::string path = dir.File(name);
  if (!kit_harness::WritePng(path, argb.data(), side, side)) return -1;
  return KitLoadImage(path.c_str());
}

// One half-transparent sheet in every entry of the sprite, shot, effect,
// block and HUD tables, so that everything that draws draws pixels; the
// pictures drawn whole at a fixed small size (the orbs) get one of that
// size, or each of their copies would cover a whole sheet.
bool LoadSheets(const kit_harness::TempDir& dir) {
  const KitHandle handle = LoadPatternPicture(dir, "sheet.png", kSheetSide);
  const KitHandle orb = LoadPatternPicture(dir, "orb.png", kOrbSide);
  if (handle <= 0 || orb <= 0) return false;
  GameState& game = Game();
  const auto fill = [handle](auto& table) {
    for (KitHandle& entry : table) entry = handle;
  };
  fill(game.playerSprites);
  fill(game.enemySprites);
  fill(game.bulletSheets);
  fill(game.explosionSheets);
  fill(game.blockSkins);
  fill(game.uiSheets);
  fill(game.effectSheets);
  fill(game.particleSheets);
  for (const int entry : kOrbEffectSheets) game.effectSheets[entry] = orb;
  game.tileBrightness = 255;
  return true;
}

// The doll boss's volley attack (state 2, action 4) at level 2: rings of
// eight and twelve every third frame of its windows.
constexpr EnemyType kDollBoss = EnemyType::DollBoss;
constexpr uint8_t kDollAttacking = 2;
constexpr int16_t kDollVolleys = 4;
// The fox's lightning (state 2, action 2) and the snake beside its own two
// small snakes (it counts the haunts' ones too).
constexpr uint8_t kFoxAttacking = 2;
constexpr int16_t kFoxLightning = 2;

struct BossFrame {
  Nemesis frame;
  SceneField field{&frame, SceneField::Unloaded{}};
  int spawned = 0;
  // Invulnerable, so it stays linked for the whole run.
  ObjectRef<Enemy> doll;
  ObjectRef<Enemy> fox;
  ObjectRef<Enemy> snake;
  // The shots the benchmark spawned, with their mix entry, while alive. The
  // references keep a shot that died readable until it is dropped here.
  std::vector<std::pair<ObjectRef<Bullet>, int>> benchShots;

  // The last doll held in its collapse and Akari in her pillar.
  bool withLateBosses = true;
  // Sorane in its last spell's storm and the mask in its stream.
  bool lastAreaBosses = true;

  explicit BossFrame(bool withDoll = true, bool withBeasts = true, bool lateBosses = true,
                     bool withLastAreaBosses = true)
      : withLateBosses(lateBosses), lastAreaBosses(withLastAreaBosses) {
    GameState& game = Game();
    game.nextSceneId = 20;
    game.character = 1;
    game.cameraX = 0;
    game.cameraY = 0;
    // The player is alive, held still and takes no hits, as in a cut-in: a
    // hit on the unloaded field's player (no hit points) would end the run
    // in the first frame, and the game-over window would freeze every shot
    // for the rest of it.
    field.player.hp = field.player.maxHp = 5;
    field.player.locked = 1;
    for (int row = 0; row < kBlockRows; ++row)
      for (int column = 0; column < kBlockColumns; ++column)
        field.SpawnBlock(static_cast<int16_t>(10 + (row * kBlockColumns + column) % 25),
                         static_cast<float>(column), static_cast<float>(9 + row));
    if (withDoll) {
      field.SpawnEnemy(2, kDollBoss, 500.0f, 200.0f, 1, EnemySpawnBytes{});
      doll = ObjectRef<Enemy>(field.enemies.back());
      doll->invulnerable = 1;
      HoldDoll();
    }
    if (withBeasts) {
      field.SpawnEnemy(2, EnemyType::FoxBoss, 700.0f, 200.0f, 1, EnemySpawnBytes{});
      fox = ObjectRef<Enemy>(field.enemies.back());
      field.SpawnEnemy(1, EnemyType::SnakeBoss, 300.0f, 150.0f, 0, EnemySpawnBytes{});
      snake = ObjectRef<Enemy>(field.enemies.back());
      for (const float x : {200.0f, 400.0f}) field.SpawnEnemy(1, EnemyType::SmallSnake, x, 100.0f, 0, EnemySpawnBytes{});
      fox->invulnerable = snake->invulnerable = 1;
      fox->state = snake->state = 15;  // past their entrances
      HoldFox();
    }
    HoldEnemies();
    HoldShots();
  }

  void SpawnShot() {
    const int n = spawned++;
    const MixEntry& e = kMix[n % kMixSize];
    const float x = static_cast<float>((n * 37) % 1000 + 12);
    const float y = static_cast<float>((n * 53) % 340 + 10);
    const bool axis =
        e.mover == Mover::Axis || e.onAxis || e.kind == 1 || e.kind == 40 || e.kind == 62 || e.kind == 236;
    const float angle = axis ? kAxisAngles[n % 4] : static_cast<float>(n % 628) / 100.0f;
    field.SpawnBullet(static_cast<BulletKind>(e.kind), x, y, angle, e.speed, e.side, e.speedFactor, 0, e.variant, e.turnRate);
    benchShots.emplace_back(ObjectRef<Bullet>(field.bullets.back()), n % kMixSize);
  }

  void HoldShots() {
    int live = 0;
    for (Bullet* b : field.bullets) live += b->dead == 0 ? 1 : 0;
    for (; live < kLiveShots; ++live) SpawnShot();
  }

  // Back into the volleys whenever the attack ended.
  void HoldDoll() {
    if (!doll) return;
    if (doll->state == kDollAttacking && doll->timerA == kDollVolleys) return;
    doll->state = kDollAttacking;
    doll->timerA = kDollVolleys;
    doll->timerB = doll->timerC = 0;
  }

  // Back into the lightning whenever the attack ended; the snake runs on
  // its own, attacking while small snakes are listed.
  void HoldFox() {
    if (!fox) return;
    if (fox->state == kFoxAttacking && fox->timerA == kFoxLightning) return;
    fox->state = kFoxAttacking;
    fox->timerA = kFoxLightning;
    fox->timerB = fox->timerC = 0;
  }

  void HoldGimmicks() {
    for (const GimmickHold& g : kGimmicks) {
      int live = 0;
      for (Enemy* e : field.enemies) live += e->dead == 0 && IsEnemyType(e->type, g.type) ? 1 : 0;
      for (int n = live; n < g.count; ++n) {
        EnemySpawnBytes bytes{};
        bytes[4] = g.p4;
        bytes[5] = g.p5;
        bytes[6] = g.p6;
        bytes[7] = g.p7;
        const float x = g.aroundPlayer ? field.player.x - 40.0f : static_cast<float>((n * 211) % 900 + 50);
        const float y = g.aroundPlayer ? field.player.y - g.above : static_cast<float>((n * 71) % 250 + 40);
        field.SpawnEnemy(g.level, g.type, x, y, 0, bytes);
        // A seal has 10 hit points and the mix's player shots would burst
        // it every few frames: kept whole, the frame measures its living
        // step, not a stream of bursts.
        if (g.type == EnemyType::AreaSeal) field.enemies.back()->invulnerable = 1;
      }
    }
  }

  void HoldEnemies() {
    HoldGimmicks();
    int live = 0;
    for (Enemy* e : field.enemies) live += e->dead == 0 && IsEnemyType(e->type, EnemyType::Reserved1) ? 1 : 0;
    for (int n = live; n < kEnemies; ++n)
      field.SpawnEnemy(1, static_cast<EnemyType>(1), static_cast<float>((n * 97) % 1000 + 12), static_cast<float>((n * 31) % 300 + 20), 0,
                       EnemySpawnBytes{});
    HoldFairies();
    HoldGroundEnemies();
    HoldHaunts();
    HoldDollBosses();
    HoldLateBosses();
    if (lastAreaBosses) HoldLastAreaBosses();
  }

  // Sorane kept in the storm of its last spell (frames 141 to 289 of its
  // step 3: the effects, orbs and sounds every frame) and the mask kept in
  // the stream at the arena's centre (frames 300 to 389 of its attack).
  // Both invulnerable; counted by type and state each frame.
  void HoldLastAreaBosses() {
    constexpr uint8_t kLastSpell = 4, kStream = 2;
    constexpr int16_t kStormFirst = 141, kStormLast = 289, kStreamFirst = 300, kStreamLast = 389;
    bool sorane = false, mask = false;
    for (Enemy* e : field.enemies) {
      if (e->dead != 0) continue;
      if (IsEnemyType(e->type, EnemyType::Sorane) && e->state == kLastSpell) {
        sorane = true;
        if (e->timerC >= kStormLast) e->timerC = kStormFirst - 1;
      }
      if (IsEnemyType(e->type, EnemyType::MaskBoss)) {
        mask = true;
        if (e->state != kStream || e->timerE >= kStreamLast) {
          e->state = kStream;
          e->timerA = 2;
          e->timerE = kStreamFirst;
        }
      }
    }
    if (!sorane) {
      field.SpawnEnemy(1, EnemyType::Sorane, 700.0f, 200.0f, 0, EnemySpawnBytes{});
      Enemy& s = *field.enemies.back();
      s.invulnerable = 1;
      s.state = kLastSpell;
      s.timerA = 1;  // past the spell's entry
      s.timerB = 3;
      s.timerC = kStormFirst - 1;
      s.flagA = 1;
    }
    if (!mask) {
      field.SpawnEnemy(1, EnemyType::MaskBoss, 2080.0f, 480.0f, 0, EnemySpawnBytes{});
      Enemy& m = *field.enemies.back();
      m.invulnerable = 1;
      m.state = kStream;
      m.timerA = 2;
      m.timerE = kStreamFirst;
    }
  }

  // The late bosses at their heaviest: the last doll's collapse between its
  // fourth ring (frame 241) and its second burst of 100 (310), over again;
  // Akari's pillar (four 512 x 768 additive draws a frame) from frame 77 to
  // 129, over again, her hit points kept full against the mix's shots.
  void HoldLateBosses() {
    if (!withLateBosses) return;
    constexpr int16_t kCollapseFrom = 241, kCollapseTo = 310;
    constexpr int16_t kPillarFrom = 77, kPillarTo = 129;
    constexpr uint8_t kOnlyDraws = 99;
    constexpr int16_t kAkariHp = 30000;
    bool lastDoll = false, akari = false;
    for (Enemy* e : field.enemies) {
      if (e->dead != 0) continue;
      if (IsEnemyType(e->type, EnemyType::LastDollBoss)) {
        lastDoll = true;
        if (e->frame > kCollapseTo || e->frame < kCollapseFrom) e->frame = kCollapseFrom;
      } else if (IsEnemyType(e->type, EnemyType::Akari)) {
        akari = true;
        e->state = kOnlyDraws;
        e->pose = 4;
        e->hp = e->maxHp = kAkariHp;
        if (e->frame > kPillarTo || e->frame < kPillarFrom) e->frame = kPillarFrom;
      }
    }
    if (!lastDoll) {
      field.SpawnEnemy(2, EnemyType::LastDollBoss, 700.0f, 250.0f, 1, EnemySpawnBytes{});
      Enemy& doll = *field.enemies.back();
      doll.state = EnemyState::Dying;
      doll.pose = 30;
      doll.frame = kCollapseFrom;
    }
    if (!akari) {
      field.SpawnEnemy(1, EnemyType::Akari, 300.0f, 250.0f, 0, EnemySpawnBytes{});
      Enemy& boss = *field.enemies.back();
      boss.state = kOnlyDraws;
      boss.pose = 4;
      boss.hp = boss.maxHp = kAkariHp;
      boss.frame = kPillarFrom;
    }
  }

  // The fairies, each kept at its count in its attacking state round the
  // player, facing it: shots of theirs join the mix.
  void HoldFairies() {
    for (const FairyHold& hold : kFairies) {
      int live = 0;
      for (Enemy* e : field.enemies) live += e->dead == 0 && IsEnemyType(e->type, hold.type) ? 1 : 0;
      for (int n = live; n < hold.count; ++n) {
        const float x = field.player.x + static_cast<float>(60 + (n * 47) % 240) * (n % 2 == 0 ? 1.0f : -1.0f);
        const float y = field.player.y - static_cast<float>(20 + (n * 29) % 120);
        field.SpawnEnemy(hold.level, hold.type, x, y, kFacePlayer, hold.bytes);
        Enemy& e = *field.enemies.back();
        e.state = hold.state;
        e.subState = hold.subState;
      }
    }
  }

  // The ground and melee enemies at work: slimes walking the top row of
  // blocks (y 360), walking bombs circling, reapers held in their volley,
  // ghosts walking on the blocks, bud plants firing at the player (at the
  // origin). Counted by type each frame, so no pointer outlives a frame.
  void HoldGroundEnemies() {
    struct Group {
      EnemyType type;
      int count;
      uint8_t level;
      float x0, dx, y;
    };
    constexpr Group kGroups[] = {
        {EnemyType::Slime, 10, 1, 60.0f, 110.0f, 320.0f},   {EnemyType::WalkingBomb, 6, 1, 100.0f, 150.0f, 150.0f},
        {EnemyType::Reaper, 2, 3, 300.0f, 400.0f, 200.0f},  {EnemyType::ArmoredGhost, 6, 2, 80.0f, 180.0f, 320.0f},
        {EnemyType::BudPlant, 10, 1, 100.0f, 30.0f, 100.0f},
    };
    for (const Group& g : kGroups) {
      int live = 0;
      for (Enemy* e : field.enemies) {
        if (e->dead != 0 || !IsEnemyType(e->type, g.type)) continue;
        ++live;
        // The reapers stay in their volley, the ghosts on the walk.
        if (g.type == EnemyType::Reaper && e->state != 4 && e->state != EnemyState::Dying) {
          e->ForceState4();
          e->frame = 0;
        }
        if (g.type == EnemyType::ArmoredGhost && e->subState == 0) e->subState = 1;
      }
      for (int n = live; n < g.count; ++n)
        field.SpawnEnemy(g.level, g.type, g.x0 + g.dx * static_cast<float>(n), g.y, 0, EnemySpawnBytes{});
    }
  }

  // The Sorane of the last area's hold, apart from the orbs' creator.
  static bool StormSorane(const Enemy& e) {
    constexpr uint8_t kLastSpell = 4;
    return IsEnemyType(e.type, EnemyType::Sorane) && e.state == kLastSpell;
  }

  // The haunts and boss minions: bones walking the top row of blocks,
  // spirits and wisps of each level, phantoms near the player, orbs firing
  // for an invulnerable dark double (its hit points at the pellet volley),
  // ghost fairies circling an invulnerable doll-user and shooting, and
  // snakes of every shot. Counted by type each frame; the creators too.
  void HoldHaunts() {
    struct Group {
      EnemyType type;
      int count;
      int levels;  // levels 1..levels in turn
      uint8_t p0s[3];
      int p0Count;  // p0 from p0s in turn
      uint8_t p4, p5;
      float x0, dx, y;
    };
    constexpr Group kGroups[] = {
        {EnemyType::Sorane, 1, 1, {}, 0, 0, 0, 800.0f, 0.0f, 100.0f},
        {EnemyType::Nerine, 1, 1, {}, 0, 0, 0, 600.0f, 0.0f, 150.0f},
        {EnemyType::Bones, 10, 1, {}, 0, 3, 2, 70.0f, 100.0f, 320.0f},
        {EnemyType::VengefulSpirit, 6, 2, {}, 0, 0, 0, 120.0f, 150.0f, 320.0f},
        {EnemyType::WillOWisp, 10, 3, {}, 0, 0, 0, 50.0f, 95.0f, 60.0f},
        {EnemyType::Phantom, 2, 1, {}, 0, 0, 0, 150.0f, 100.0f, 80.0f},
        {EnemyType::YinYangOrb, 4, 1, {}, 0, 0, 0, 350.0f, 120.0f, 40.0f},
        {EnemyType::GhostFairy, 10, 1, {0, 1, 3}, 3, 0, 0, 480.0f, 30.0f, 120.0f},  // two for the doll-user's flight
        {EnemyType::SmallSnake, 4, 1, {0, 1, 2}, 3, 0, 0, 200.0f, 180.0f, 250.0f},
    };
    constexpr int16_t kCreatorMaxHp = 1000;
    constexpr int16_t kCreatorHp = 800;
    constexpr uint8_t kCreatorIdleState = 99;
    for (const Group& g : kGroups) {
      int live = 0;
      for (Enemy* e : field.enemies)
        live += e->dead == 0 && IsEnemyType(e->type, g.type) && !StormSorane(*e) ? 1 : 0;
      for (int n = live; n < g.count; ++n) {
        EnemySpawnBytes bytes{};
        if (g.p0Count > 0) bytes[0] = g.p0s[n % g.p0Count];
        bytes[4] = g.p4;
        bytes[5] = g.p5;
        const uint8_t level = static_cast<uint8_t>(1 + n % g.levels);
        field.SpawnEnemy(level, g.type, g.x0 + g.dx * static_cast<float>(n), g.y, 0, bytes);
        if (g.type == EnemyType::Sorane || g.type == EnemyType::Nerine) {
          Enemy& creator = *field.enemies.back();
          creator.invulnerable = 1;
          creator.maxHp = kCreatorMaxHp;
          creator.hp = kCreatorHp;
          // Only there for the orbs to read: a state that only draws.
          if (g.type == EnemyType::Sorane) creator.state = kCreatorIdleState;
        }
      }
    }
  }

  // The doll bosses: a level-2 doll formation kept in its blade attack (five
  // cuts a charge), and the doll-user (the fairies' creator) kept flying at
  // her goals: after each arrival's volley she is sent off again before she
  // can rest or summon. Both invulnerable, found by type each frame.
  void HoldDollBosses() {
    constexpr uint8_t kFormationAttacking = 2;
    constexpr int16_t kFormationBlades = 1;
    constexpr uint8_t kNerineAttacking = 1;
    bool formation = false;
    for (Enemy* e : field.enemies) {
      if (e->dead != 0) continue;
      if (IsEnemyType(e->type, EnemyType::DollFormation)) {
        formation = true;
        if (e->state != kFormationAttacking || e->timerA != kFormationBlades) {
          e->state = kFormationAttacking;
          e->timerA = kFormationBlades;
          e->timerB = e->timerE = 0;
        }
      } else if (IsEnemyType(e->type, EnemyType::Nerine) && e->state != kNerineAttacking) {
        e->state = kNerineAttacking;
        e->timerA = e->timerE = 0;
      }
    }
    if (formation) return;
    field.SpawnEnemy(2, EnemyType::DollFormation, 700.0f, 220.0f, 1, EnemySpawnBytes{});
    field.enemies.back()->invulnerable = 1;
  }

  // The movers of the kinds not built yet.
  void MoveUnbuiltKinds() {
    std::erase_if(benchShots, [](const auto& shot) { return shot.first->dead != 0; });
    for (const auto& [b, entry] : benchShots) {
      const MixEntry& e = kMix[entry];
      if (e.mover == Mover::Straight) {
        b->MoveStraight(&field);
      } else if (e.mover == Mover::Axis) {
        b->MoveAlongAxis(b->speed, b->speed);
        b->EndShot(&field);
      }
    }
  }

  // Heap allocations made inside the field's frame, over every Run.
  long updateAllocations = 0;

  struct FrameTimes {
    double logic;  // the game's work, its draw calls included
    double whole;  // with the flip, where the renderer rasterises the queued draws
  };

  // One frame, timed in milliseconds.
  FrameTimes Run() {
    const auto start = std::chrono::steady_clock::now();
    MoveUnbuiltKinds();
    const long allocationsBefore = HeapAllocations();
    field.Update();
    updateAllocations += HeapAllocations() - allocationsBefore;
    const auto end = std::chrono::steady_clock::now();
    KitFlipScreen();
    const auto flipped = std::chrono::steady_clock::now();
    HoldShots();
    HoldDoll();
    HoldFox();
    HoldEnemies();
    return FrameTimes{std::chrono::duration<double, std::milli>(end - start).count(),
                      std::chrono::duration<double, std::milli>(flipped - start).count()};
  }

  int LiveShots() {
    int live = 0;
    for (Bullet* b : field.bullets) live += b->dead == 0 ? 1 : 0;
    return live;
  }
};

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
  return values[index];
}

// Argument 1 with the late and the last area's bosses, 0 without them.
void BM_BossFrame(benchmark::State& state) {
  kit_harness::HeadlessKit kit;
  kit_harness::TempDir dir;
  if (!kit.ok() || !LoadSheets(dir)) {
    state.SkipWithError("the headless kit or its sheet did not start");
    return;
  }
  KitTraceSetEnabled(false);
  for (auto _ : state) {
    BossFrame boss(true, true, state.range(0) != 0, state.range(0) != 0);
    std::vector<double> logic;
    std::vector<double> drawn;
    KitTestSetDrawing(false);
    for (int i = 0; i < kTimedFrames; ++i) logic.push_back(boss.Run().logic);
    KitTestSetDrawing(true);
    for (int i = 0; i < kDrawnFrames; ++i) drawn.push_back(boss.Run().whole);
    state.counters["update_allocs_per_frame"] =
        double(boss.updateAllocations) / double(kTimedFrames + kDrawnFrames);
    // The coverage over a few frames more, untimed: the kit counts it only
    // when asked, as it is no part of the game's draw.
    constexpr int kCountedFrames = 8;
    KitTestCountCoveredPixels(true);
    const uint64_t coveredBefore = KitTestCoveredPixels();
    for (int i = 0; i < kCountedFrames; ++i) boss.Run();
    const double pixelsPerFrame = double(KitTestCoveredPixels() - coveredBefore) / kCountedFrames;
    KitTestCountCoveredPixels(false);
    const double logicMedian = Percentile(logic, 0.5);
    const double drawnMedian = Percentile(drawn, 0.5);
    state.counters["logic_median_ms"] = logicMedian;
    state.counters["logic_p95_ms"] = Percentile(logic, 0.95);
    // The whole drawn frame: the logic, the draw calls and the flip.
    state.counters["drawn_median_ms"] = drawnMedian;
    state.counters["drawn_p95_ms"] = Percentile(drawn, 0.95);
    state.counters["covered_px_per_frame"] = pixelsPerFrame;
    if (pixelsPerFrame > 0) state.counters["ns_per_covered_px"] = (drawnMedian - logicMedian) * 1e6 / pixelsPerFrame;
    state.counters["live_shots"] = boss.LiveShots();
    state.counters["enemies"] = static_cast<double>(boss.field.enemies.size());
    state.counters["blocks"] = static_cast<double>(boss.field.blocks.size());
  }
}
BENCHMARK(BM_BossFrame)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The command-line modes' start: the headless kit up, the sheets loaded and
// the trace off; false (said on stderr) when either failed.
bool StartedWithSheets(const kit_harness::HeadlessKit& kit, const kit_harness::TempDir& dir) {
  if (!kit.ok() || !LoadSheets(dir)) {
    std::fprintf(stderr, "boss frame: the headless kit or its sheet did not start\n");
    return false;
  }
  KitTraceSetEnabled(false);
  return true;
}

}  // namespace

int CheckBossFrame(int frames) {
  kit_harness::HeadlessKit kit;
  kit_harness::TempDir dir;
  if (!StartedWithSheets(kit, dir)) return 1;
  BossFrame boss;
  KitTestCountCoveredPixels(true);
  const uint64_t coveredBefore = KitTestCoveredPixels();
  for (int i = 0; i < frames; ++i) {
    KitTestSetDrawing(i % 2 == 0);
    boss.Run();
    const int shots = boss.LiveShots();
    const size_t enemies = boss.field.enemies.size();
    const size_t blocks = boss.field.blocks.size();
    // Emitters' pellets may lift the count above the held number.
    if (shots < kLiveShots || enemies < kEnemies || blocks != size_t(kBlockColumns) * kBlockRows) {
      std::fprintf(stderr, "boss frame %d: %d live shots, %zu enemies, %zu blocks\n", i, shots, enemies, blocks);
      return 1;
    }
    // A window (the game over) would freeze the shots: the frame would no
    // longer be the one measured.
    if (boss.field.GetOverlayMode() != 0) {
      std::fprintf(stderr, "boss frame %d: overlay window %d open\n", i, boss.field.GetOverlayMode());
      return 1;
    }
  }
  KitTestSetDrawing(true);
  const int drawnFrames = (frames + 1) / 2;
  std::printf("boss frame: %d frames with %d shots, %d enemies, %d blocks; %.0f pixels covered per drawn frame\n",
              frames, kLiveShots, kEnemies, kBlockColumns * kBlockRows,
              double(KitTestCoveredPixels() - coveredBefore) / double(drawnFrames > 0 ? drawnFrames : 1));
  return 0;
}

int ProfileBossFrame(int frames) {
  kit_harness::HeadlessKit kit;
  kit_harness::TempDir dir;
  if (!StartedWithSheets(kit, dir)) return 1;
  KitTestSetDrawing(false);
  // The pools and buffers grow to the frame's size first; the steady frame
  // is what comes after.
  constexpr int kWarmUpFrames = 600;
  struct Bosses {
    bool doll, beasts;
    const char* which;
  };
  constexpr Bosses kRuns[] = {{false, false, ""},
                              {true, false, " with the doll boss"},
                              {true, true, " with the doll, fox, snake and late bosses"}};
  for (const Bosses& run : kRuns) {
    BossFrame boss(run.doll, run.beasts, run.beasts);
    std::vector<double> logic;
    logic.reserve(static_cast<size_t>(frames > 0 ? frames : 0));
    long warmUpAllocations = 0;
    for (int i = 0; i < frames; ++i) {
      if (i == kWarmUpFrames) warmUpAllocations = boss.updateAllocations;
      logic.push_back(boss.Run().logic);
    }
    const char* which = run.which;
    std::printf("boss frame%s, drawing off: %d frames, logic median %.4f ms, p95 %.4f ms, %.1f allocations per frame\n",
                which, frames, Percentile(logic, 0.5), Percentile(logic, 0.95),
                double(boss.updateAllocations) / double(frames > 0 ? frames : 1));
    if (frames > kWarmUpFrames) {
      std::printf("boss frame%s, after the first %d frames: %.2f allocations per frame\n", which, kWarmUpFrames,
                  double(boss.updateAllocations - warmUpAllocations) / double(frames - kWarmUpFrames));
    }
  }
  KitTestSetDrawing(true);
  return 0;
}
