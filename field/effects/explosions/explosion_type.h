// The effect kinds an Explosion's type selects, with what each one shows.
// Numbers 0 to 244; a type without a behaviour of its own (see
// EffectTypesWithoutCase) only keeps its position trails, and so does any
// number above 244.
#pragma once
#include <cstdint>

enum class ExplosionType : int16_t {
  Blast = 0,  // explosion cells of exp01, drifting with its velocity
  Plasma = 1,  // plasma fleck sliding left and up or down; case shared with 2
  Plasma2 = 2,  // as 1 with plasma_2; case shared with 1
  SpearGlow = 3,  // three bright copies of a spear-shot cell fading
  SpearBurst = 4,  // small spear burst drifting
  SpearBurstLarge = 5,  // large spear burst, 7 cells
  SpearBurstSmall = 8,  // small spear burst drifting faster
  Destroy = 9,  // destroy_2 explosion, 24 cells; case shared with 57
  BlockShardA = 10,  // block debris piece (tall); case shared with 11, 12
  BlockShardB = 11,  // block debris piece (tall); case shared with 10, 12
  BlockShardC = 12,  // block debris piece (tall); case shared with 10, 11
  BlockChunkA = 13,  // block debris piece (wide); case shared with 14, 15
  BlockChunkB = 14,  // block debris piece (wide); case shared with 13, 15
  BlockChunkC = 15,  // block debris piece (wide); case shared with 13, 14
  PlasmaRise = 16,  // plasma fleck rising
  RockShard = 17,  // rock piece falling
  PlasmaFleck = 18,  // plasma fleck rising, red when param 1
  SpearSpark = 19,  // spear spark rising
  RingRise = 20,  // door ring rising
  EnemyAppear = 21,  // enemy appearance glow
  SpearFlare = 22,  // spear flare flying off in a random direction
  PackBurst = 23,  // pack burst flying off, speed from variant
  Charge = 24,  // charge glow, 10 draws
  Spark = 25,  // red spark, 10 draws; case shared with 27
  SparkLarge = 26,  // small spark, 10 draws
  SparkAlt = 27,  // spark, 10 draws; case shared with 25
  BulletErase = 28,  // hit flash where a shot was erased
  NormalBlast = 29,  // normal explosion drifting; case shared with 30
  NormalBlast2 = 30,  // as 29 with normal_exp_2; case shared with 29
  Pop = 31,  // pop flying with its velocity
  HomingPower = 32,  // power orb homing on the player
  ChargeShot = 33,  // charge-shot glow stretched
  JumpRing = 34,  // high-jump ring
  DigitPop = 35,  // digit popping up and falling
  PowerGlow = 36,  // power glow fading fast
  TileShard = 37,  // tile piece falling
  PlayerAura = 38,  // aura copy of the player
  Hit2 = 39,  // large hit flash, scale 7
  SparkRing = 40,  // spark ring growing
  FairyGlow = 41,  // fairy glow growing
  ScreenFlash = 42,  // blue full-screen flash
  Particle = 43,  // small blue particle rising
  Wind = 44,  // wind streak crossing
  Erase = 45,  // evade (erase) flash
  TargetOrb = 46,  // target broken into four flying quarters
  PowerWaveStill = 48,  // power wave ring
  PowerWave = 49,  // power wave ring, angle from vy
  CastBlast = 50,  // cast orb that flies to a point and casts
  Fire = 52,  // flame column growing and shrinking
  DarkDreamD = 53,  // dark dream picture, half size
  RingEmitter = 54,  // rising ring that fires shot spirals
  ShockCircle = 55,  // white circle expanding
  PowerWaveSpin = 56,  // power wave ring, scale 4
  Destroy2 = 57,  // destroy_2 explosion at scale 3; case shared with 9
  Gravity = 58,  // gravity streak falling
  Spear = 59,  // spear-shot cell at scale 3
  ChargeShot2 = 60,  // charge-shot glow, longer
  PowerBurst = 61,  // power particle rising
  DarkDreamA = 62,  // dark dream picture spinning
  Shard = 63,  // coloured shard drifting and spinning
  ShardRing = 64,  // shard spiral that leaves shards
  ShardRing2 = 65,  // shard ring around the player
  Flare = 66,  // petal drifting and spinning; case shared with 67
  FlareB = 67,  // as 66 with the second picture; case shared with 66
  CutIn = 68,  // cut-in animation of 16 pictures
  BulletFlash = 70,  // bullet_05 cell fading
  HpBarFloat = 80,  // HP-bar piece floating up
  MagicCircle = 81,  // magic circle rotating
  ScreenFlash2 = 82,  // red full-screen flash
  Air = 83,  // air bubble rising
  HomingPower2 = 84,  // power orb flying to a point
  SpellOrb = 100,  // boss spell orb firing shot rings
  SpellOrb2 = 101,  // orb that flies to a point and fires one shot
  SpearRain = 110,  // spear rain emitter
  SpearDrop = 111,  // spear sliding sideways
  KatanaCrossEmitter = 120,  // emitter of five katana crosses
  KatanaCross = 121,  // katana cross fading
  Slash2 = 122,  // slash strip sliding
  Slash1 = 123,  // slash, 18 cells
  Slash3 = 124,  // thin slash strip sliding
  DarkSpell = 125,  // dark spell flying to a point
  BulletSpark = 126,  // bullet spark fading
  Slash4 = 127,  // slash, 4 cells at scale 1.5
  Slash2b = 128,  // vertical slash strip rising, scale 2
  Slash2c = 129,  // vertical slash strip rising
  Explode1 = 140,  // explosion exp_001 after a delay
  Explode2 = 141,  // explosion exp_002 after a delay
  AppearGlow = 142,  // appearance glow with random tint
  FrogSplash = 143,  // frog splash pieces falling
  TargetMark = 144,  // target mark blinking
  CompanionSpirit = 170,  // companion spirit of the second character
  KatanaFlash = 172,  // katana flash shedding pack bursts
  FireTrail = 173,  // fire trail
  AkariSpecial = 174,  // special attack of the third character's boss form
  RisingColumn = 175,  // rising light column
  BulletBurstEmitter = 176,  // invisible emitter of aimed shot bursts
  AkariAppear = 177,  // boss figure hovering and firing
  SlashSpin = 178,  // slash strip flying at an angle
  YinYangOrb = 179,  // spinning yin-yang orb
  Card = 180,  // card flying to a point
  CardVolley = 181,  // card volley emitter
  KatanaMovie = 183,  // movie overlay
  KatanaMovie2 = 184,  // movie overlay on the first free of four movies
  SparkBurst = 190,  // spark burst at a random angle
  SkillHi = 191,  // skill name (first picture)
  SkillTou = 192,  // skill name (second picture)
  SpawnMarker = 200,  // event spawn marker
  DarkDreamB = 201,  // event dark dream picture
  DarkDreamC = 202,  // event dark dream strips
  ScreenFlash3 = 203,  // blue full-screen flash (any scene)
  EmotionIcon = 204,  // emotion icon
  ScreenFlash4 = 205,  // blue full-screen flash (any scene)
  FloatingShardEmitter = 206,  // creates seven floating shards
  FloatingShard = 207,  // shard drifting over the screen for ever
  RunningSprite = 208,  // sprite running right with afterimages
  RisingGhost = 209,  // sprite rising with afterimages
  BigDestroy = 220,  // destroy_2 explosion in the map scene
  AchievementBanner = 230,  // achievement-unlocked banner
  BannerSparkle = 231,  // banner sparkle
  EnemyRing = 232,  // ring animation; case shared with 233
  EnemyRing2 = 233,  // ring animation; case shared with 232
  WaveBurst = 234,  // wave-banner burst
  SparkShower = 241,  // spark shower growing
  SpellStart = 242,  // spell-start glyph
  Gravity2 = 243,  // gravity streak rising
  Shock = 244,  // electric shock
};

constexpr int16_t ToInt(ExplosionType type) { return static_cast<int16_t>(type); }

// The type `by` numbers after `type`: a random pick among neighbouring types.
constexpr ExplosionType TypeAfter(ExplosionType type, int by) {
  return static_cast<ExplosionType>(ToInt(type) + by);
}

constexpr int16_t kLastExplosionType = 244;

// The types that never consult their scene and so advance on every call:
// those made for the menu scenes, the story scene and the frame. Types 43
// and 68 count only outside the field (nextSceneId is not the field).
bool ExplosionIsSceneFree(int type, int nextSceneId);
