/*
 * Finds the loaded picture that belongs to a cell grid and lists the grids under numbers. A grid
 * names a sheet table and an entry in it; SheetPicture turns the table name into a view of the
 * matching array in the game state and reads the entry from there. Handles are looked up at each
 * call and not stored here, so a changed handle in the game state is seen at the next lookup. The
 * list of grids is constant and plays no part in that lookup.
 */
#include "field/effects/explosions/explosion_sheets.h"

#include <span>

#include "core/game_state.h"

namespace {

using namespace explosion_grids;

// The numbers are neither sorted nor unique: 23, 35 and 61, among others, stand for two grids
// each, so a search by number must expect more than one match.
constexpr NamedGrid kGrids[] = {
    {0, &kBlast},          {1, &kPlasma},        {2, &kPlasma2},         {16, &kPlasmaFleck},
    {4, &kSpearBurst},     {5, &kSpearBurstLarge}, {9, &kDestroy},       {126, &kBulletSpark},
    {3, &kSpearShot},      {70, &kBulletFlash},  {63, &kShard},          {20, &kRingRise},
    {21, &kAppearGlow},    {24, &kCharge},       {25, &kSpark},          {190, &kSparkBurst},
    {26, &kSparkSmall},    {61, &kPowerSmall},   {61, &kPowerMedium},    {36, &kPowerLarge},
    {28, &kHit},           {29, &kNormalBlast},  {30, &kNormalBlast2},   {31, &kPop},
    {34, &kJumpRing},      {45, &kErase},        {48, &kPowerWave},      {66, &kFlare},
    {67, &kFlareB},        {232, &kEnemyRing},   {234, &kWaveBurst},     {242, &kSpellStart},
    {140, &kExplode1},     {141, &kExplode2},    {144, &kTargetMark},    {23, &kPackBurstA},
    {23, &kPackBurstB},    {244, &kShock},       {173, &kFireTrail},     {80, &kHpBarPiece},
    {35, &kDigits},        {35, &kDigitsAlt},    {41, &kFairyGlow},
    {10, &kBlockShard},    {13, &kBlockChunk},   {37, &kTileShard},      {37, &kTileShardB},
    {46, &kTargetQuarter}, {17, &kRock},         {143, &kFrogSplash},    {111, &kSpearDrop},
    {121, &kKatanaCross},  {123, &kSlash},       {122, &kSlashStrip},    {124, &kSlashThin},
    {127, &kSlashRing},    {172, &kKatanaFlash}, {170, &kSpirit},        {50, &kCastOrb},
    {54, &kRings},         {125, &kDarkSpell},   {174, &kAkariBody},     {174, &kAkariBodyUpper},
    {175, &kLightColumn},  {177, &kAkariFigure}, {179, &kYinYang},       {180, &kCard},
    {38, &kAuraBody},      {38, &kAuraBodyFlagged}, {68, &kCutIn},       {44, &kWind},
    {58, &kGravity},       {83, &kAir},          {52, &kFire},           {53, &kDarkDream},
    {62, &kDarkDreamSpin}, {202, &kDarkDreamStrip}, {81, &kMagicCircle}, {191, &kSkillHi},
    {192, &kSkillTou},     {204, &kEmotion},     {208, &kRunner},        {208, &kRunnerB},
    {209, &kGhost},        {231, &kBannerSparkle}, {230, &kBannerPanel}, {230, &kBannerIcon},
};

// Returns a view into the game state, not a copy; writing through it would change the game's own
// handles.
std::span<KitHandle> Table(SheetTable table) {
  GameState& game = Game();
  switch (table) {
    case SheetTable::Explosion: return game.explosionSheets;
    case SheetTable::Bullet: return game.bulletSheets;
    case SheetTable::Effect: return game.effectSheets;
    case SheetTable::Ui: return game.uiSheets;
    case SheetTable::Enemy: return game.enemySprites;
    case SheetTable::BlockSkin: return game.blockSkins;
    case SheetTable::Player: return game.playerSprites;
    case SheetTable::Particle: return game.particleSheets;
  }
  // Reached for a value that is none of the cases; the empty span then makes SheetPicture return
  // 0.
  return {};
}

}  // namespace

KitHandle SheetPicture(const CellGrid& grid) {
  const std::span<KitHandle> table = Table(grid.table);
  // The sign is tested before the cast, since a negative entry would turn into a huge unsigned
  // number. An entry equal to the table size is already outside and gives 0.
  if (grid.entry < 0 || static_cast<size_t>(grid.entry) >= table.size()) return 0;
  return table[static_cast<size_t>(grid.entry)];
}

std::span<const NamedGrid> ExplosionGrids() { return kGrids; }
