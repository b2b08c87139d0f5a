// The sound-effect and voice files and their loaders.
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/sound.h"
#include "platform/kit_audio.h"
#include "platform/owned_handle.h"

namespace {

// Turns fixed lists of sound files into handles in the game state's tables, where the playing code
// looks them up by index. For start-up, StartUpSounds gathers the effect and character voice paths
// into two batches and starts both in its constructor; its Finish completes them and sets the
// volumes, which needs the handles in place. LoadSounds does both steps at once. Boss voices go a
// separate way: LoadBossVoices loads them one at a time for the enemy type given and skips entries
// already filled.
constexpr int kPlayBuffers = 3;

// One effect and its file. The id, cast to int, is the index into the soundEffects table, so it
// must lie within that table.
struct EffectFile {
  SoundEffect id;
  const char* path;
};

// The order of the rows does not decide where a handle goes, the id does: GigoBig stands before
// BSquare1 here and still lands in its own slot. The numbers in the file names play no part
// either. An effect without a row gets no handle from this loader.
constexpr EffectFile kEffectFiles[] = {
    {SoundEffect::Explosion1, "data/efx/01_explosion_01.wav"},
    {SoundEffect::Break1, "data/efx/02_break_01.wav"},
    {SoundEffect::RubelleShoot, "data/efx/03_Rubelle_Shoot.wav"},
    {SoundEffect::DoorOpen1, "data/efx/04_Door_open_1.wav"},
    {SoundEffect::DoorClose1, "data/efx/05_Door_close_1.wav"},
    {SoundEffect::EnBreak1, "data/efx/06_En_Break_01.ogg"},
    {SoundEffect::EnBreak2, "data/efx/07_En_Break_02.ogg"},
    {SoundEffect::EnBreak3, "data/efx/08_En_Break_03.ogg"},
    {SoundEffect::EnDrain, "data/efx/09_En_Drain.ogg"},
    {SoundEffect::Spawn1, "data/efx/10_spawn_01.wav"},
    {SoundEffect::Hit1, "data/efx/11_hit_01.wav"},
    {SoundEffect::Death1, "data/efx/12_death_01.wav"},
    {SoundEffect::BYousei1, "data/efx/13_b_yousei_01.wav"},
    {SoundEffect::Vesper1, "data/efx/14_Vesper_1.wav"},
    {SoundEffect::Charge1, "data/efx/15_charge_01.wav"},
    {SoundEffect::Dash1, "data/efx/16_dash_01.wav"},
    {SoundEffect::Select1, "data/efx/17_select_01.wav"},
    {SoundEffect::Select2, "data/efx/18_select_02.wav"},
    {SoundEffect::Select3, "data/efx/19_select_03.wav"},
    {SoundEffect::Explosion2, "data/efx/20_explosion_02.wav"},
    {SoundEffect::EnShoot1, "data/efx/21_En_shoot_01.wav"},
    {SoundEffect::Cri1, "data/efx/22_Cri_01.wav"},
    {SoundEffect::Sword1, "data/efx/23_sword_01.wav"},
    {SoundEffect::Charge2, "data/efx/24_charge_02.wav"},
    {SoundEffect::Foot1, "data/efx/25_foot_01.wav"},
    {SoundEffect::Damage1, "data/efx/26_damage_01.wav"},
    {SoundEffect::Bomb1, "data/efx/27_bomb_01.wav"},
    {SoundEffect::EnShoot2, "data/efx/28_En_Shoot_02.wav"},
    {SoundEffect::WallHit1, "data/efx/29_wall_hit_01.wav"},
    {SoundEffect::TBox1, "data/efx/30_t_box_01.wav"},
    {SoundEffect::Equip1, "data/efx/31_equip_01.wav"},
    {SoundEffect::HJump1, "data/efx/32_h_jump_01.wav"},
    {SoundEffect::YoroiB1, "data/efx/33_yoroi_b_01.wav"},
    {SoundEffect::Fire1, "data/efx/34_fire_01.wav"},
    {SoundEffect::CutIn1, "data/efx/35_cut_in_01.wav"},
    {SoundEffect::Kama1, "data/efx/36_kama_01.wav"},
    {SoundEffect::Kama2, "data/efx/37_kama_02.wav"},
    {SoundEffect::Close1, "data/efx/38_close_01.wav"},
    {SoundEffect::Recovery1, "data/efx/39_recovery_01.wav"},
    {SoundEffect::Shutter1, "data/efx/40_shutter_01.wav"},
    {SoundEffect::Do, "data/efx/41_do.ogg"},
    {SoundEffect::Re, "data/efx/42_re.ogg"},
    {SoundEffect::Mi, "data/efx/43_mi.ogg"},
    {SoundEffect::Fa, "data/efx/44_fa.ogg"},
    {SoundEffect::So, "data/efx/45_so.ogg"},
    {SoundEffect::Ra, "data/efx/46_ra.ogg"},
    {SoundEffect::Si, "data/efx/47_si.ogg"},
    {SoundEffect::DoHigh, "data/efx/48_do.ogg"},
    {SoundEffect::Erace1, "data/efx/49_erace_01.ogg"},
    {SoundEffect::BulletBan1, "data/efx/50_bullet_ban_01.ogg"},
    {SoundEffect::Ionazun1, "data/efx/51_ionazun_01.ogg"},
    {SoundEffect::Gigadein1, "data/efx/52_gigadein_01.ogg"},
    {SoundEffect::SpellCast1, "data/efx/53_dq_cast_01.ogg"},
    {SoundEffect::BigFire1, "data/efx/54_big_fire_01.ogg"},
    {SoundEffect::GigoBig, "data/efx/66_gigo_big.ogg"},
    {SoundEffect::BSquare1, "data/efx/61_b_square_1.ogg"},
    {SoundEffect::BSquare2, "data/efx/62_b_square_2.ogg"},
    {SoundEffect::Stone1, "data/efx/63_stone_1.ogg"},
    {SoundEffect::Fly1, "data/efx/64_fly_01.ogg"},
    {SoundEffect::GigoMini, "data/efx/65_gigo_mini.ogg"},
    {SoundEffect::BulletCommon, "data/efx/67_bullet_common.ogg"},
    {SoundEffect::Execute, "patch1/efx/68_execute.ogg"},
    {SoundEffect::Katana1, "res/efx/g_01_katana_01.wav"},
    {SoundEffect::KatanaHit1, "res/efx/g_02_katana_hit_01.wav"},
    {SoundEffect::KatanaHit2, "res/efx/g_03_katana_hit_02.wav"},
    {SoundEffect::KatanaHit3, "res/efx/g_04_katana_hit_03.wav"},
    {SoundEffect::KatanaHit4, "res/efx/g_05_katana_hit_04.wav"},
    {SoundEffect::KatanaSwing1, "res/efx/g_06_katana_swing_01.wav"},
    {SoundEffect::Kodou1, "res/efx/g_07_kodou_001.wav"},
    {SoundEffect::Hardmode1, "res/efx/g_08_hardmode_01.ogg"},
    {SoundEffect::Guard1, "res/efx/g_09_guard_01.ogg"},
    {SoundEffect::Amulet1, "res/efx/g_10_amulet_01.wav"},
    {SoundEffect::Electric1, "res/efx/g_11_electric_01.ogg"},
    {SoundEffect::SpellFire, "res/efx/g_12_spell_fire.ogg"},
    {SoundEffect::DoorOpen2, "res/efx/g_13_door_open.mp3"},
    {SoundEffect::Cqc1, "res/efx/g_14_cqc_01.wav"},
    {SoundEffect::Cqc2, "res/efx/g_15_cqc_02.wav"},
    {SoundEffect::SpellGeard1, "res/efx/g_16_spell_geard_01.ogg"},
    {SoundEffect::SpellLight1, "res/efx/g_17_spell_light_01.ogg"},
    {SoundEffect::SpellOn1, "res/efx/g_18_spell_on_01.ogg"},
    {SoundEffect::SpellTou1, "res/efx/g_19_spell_tou_01.ogg"},
    {SoundEffect::SoraneSpell1, "res/efx/g_20_sorane_spell_01.ogg"},
    {SoundEffect::SpExp1, "res/efx/g_21_sp_exp_01.ogg"},
    {SoundEffect::SpExp2, "res/efx/g_22_sp_exp_02.ogg"},
    {SoundEffect::SoraneSpellC, "res/efx/g_23_sorane_spell_c.ogg"},
    {SoundEffect::Ghost1, "res/efx/g_24_ghost_01.ogg"},
    {SoundEffect::Ghost2, "res/efx/g_25_ghost_02.ogg"},
    {SoundEffect::Ghost3, "res/efx/g_26_ghost_03.ogg"},
    {SoundEffect::Ghost4, "res/efx/g_27_ghost_04.ogg"},
    {SoundEffect::Poison1, "res/efx/g_28_poison_01.ogg"},
    {SoundEffect::Wow1, "res/efx/g_29_wow_01.ogg"},
};

// A voice file: <folder>v_<number, 3 digits>_<variant>.ogg, variant 0 the
// normal voice and 1 the ghost-state voice.
struct VoiceFile {
  // Index into the voice table the file is loaded for; it is used unchecked, so it must be below
  // that table's size.
  int entry;
  const char* folder;
  int number;
  int variant;
};

// The folders end in a slash because VoicePath joins folder and file name without adding one.
constexpr const char* kNormal = "res/voice/normal/";
constexpr const char* kGhost = "res/voice/ghost/";
constexpr const char* kChiaki = "res/voice/chiaki/";
constexpr const char* kAkari = "res/voice/akari/";
constexpr const char* kNerine = "res/voice/nerine/";

// The first character's paired voices: the k-th number fills entry 2k with
// its normal voice and 2k + 1 with its ghost-state voice.
constexpr int kHeroinePairNumbers[] = {
    0,   1,   2,   3,                                                             //
    100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,  //
    200, 201, 202, 203,                                                         //
    300, 301, 302, 303, 304, 305,                                               //
    400, 401, 402, 403,                                                         //
    500, 501, 502,                                                              //
    600, 601, 602, 603};

// Entries after the pairs. The 40 pair numbers fill entries 0 to 79, so these start above them and
// name their entry outright, as not all come in pairs: 800 has both voices (94 and 95), while 703
// has a normal one alone. Entries not listed, such as 80 and 82, are left as they are.
constexpr VoiceFile kHeroineSingles[] = {
    {81, kGhost, 700, 1},  {83, kGhost, 701, 1},  {85, kGhost, 702, 1},  {86, kNormal, 703, 0},
    {88, kNormal, 704, 0}, {91, kGhost, 705, 1},  {93, kGhost, 706, 1},  {94, kNormal, 800, 0},
    {95, kGhost, 800, 1},  {96, kNormal, 801, 0}, {97, kGhost, 801, 1}};

// Entries match the first character's normal voices of the same number, so one voice index serves
// both tables: number 100 is entry 8 in each. The odd entries, where the first character has her
// ghost-state voices, get no file here.
constexpr VoiceFile kSecondVoices[] = {
    {0, kChiaki, 0, 0},    {2, kChiaki, 1, 0},    {8, kChiaki, 100, 0},  {10, kChiaki, 101, 0},
    {12, kChiaki, 102, 0}, {14, kChiaki, 103, 0}, {16, kChiaki, 104, 0}, {26, kChiaki, 109, 0},
    {28, kChiaki, 110, 0}, {30, kChiaki, 111, 0}, {46, kChiaki, 300, 0}, {48, kChiaki, 301, 0},
    {50, kChiaki, 302, 0}, {52, kChiaki, 303, 0}, {54, kChiaki, 304, 0}, {56, kChiaki, 305, 0},
    {58, kChiaki, 400, 0}, {60, kChiaki, 401, 0}, {62, kChiaki, 402, 0}, {64, kChiaki, 403, 0},
    {66, kChiaki, 500, 0}, {68, kChiaki, 501, 0}, {70, kChiaki, 502, 0}, {74, kChiaki, 601, 0},
    {94, kChiaki, 800, 0}};

constexpr VoiceFile kThirdVoices[] = {
    {28, kAkari, 700, 0}, {29, kAkari, 701, 0}, {30, kAkari, 702, 0},
    {31, kAkari, 703, 0}, {32, kAkari, 704, 0}, {33, kAkari, 705, 0},
    {34, kAkari, 706, 0}, {35, kAkari, 707, 0}, {36, kAkari, 800, 0}};

// Boss voice sets: numbers filling consecutive entries from `first`.
struct VoiceRun {
  // The first number goes to this entry and the i-th after it to first + i; a gap in the table
  // therefore needs a new run.
  int first;
  const char* folder;
  // A view, not a copy: the number arrays must outlive the run, which the constants below do.
  std::span<const int> numbers;
};

constexpr int kNerineNumbersA[] = {0, 100, 101, 102, 103, 104, 200, 201, 202, 300, 301, 302};
constexpr int kNerineNumbersB[] = {400, 401, 402};  // entry 12 stays empty
// The twelve numbers of the first run fill entries 0 to 11. The second starts at 13, so 400, 401
// and 402 become entries 13, 14 and 15.
constexpr VoiceRun kNerineVoices[] = {{0, kNerine, kNerineNumbersA}, {13, kNerine, kNerineNumbersB}};

// The position in this list is the voice index the boss code passes: voice 1 is number 100, voice
// 8 is number 202 and voice 12 is number 303. Inserting a number would shift the voices after it.
constexpr int kAkariBossNumbers[] = {0,   100, 101, 102, 103, 104, 200, 201, 202, 300,
                                     301, 302, 303, 400, 401, 402, 403, 404, 405, 406,
                                     500, 501, 502, 503, 504, 505, 600, 601};
constexpr VoiceRun kAkariBossVoices[] = {{0, kAkari, kAkariBossNumbers}};

constexpr int16_t kNerineType = 87;
constexpr int16_t kAkariType = 95;

// Number 7 of the normal folder with variant 0 gives "res/voice/normal/v_007_0.ogg". The buffer
// holds 63 characters and the terminator; a longer path would be cut short, so a longer folder
// name may need a larger buffer.
std::string VoicePath(const char* folder, int number, int variant) {
  char path[64];
  std::snprintf(path, sizeof path, "%sv_%03d_%d.ogg", folder, number, variant);
  return path;
}

KitHandle LoadVoice(const char* folder, int number, int variant) {
  return KitLoadSound(VoicePath(folder, number, variant).c_str(), kPlayBuffers, kKitNoHandle);
}

// Sound loads gathered to run as one batch (decoded side by side, loaded in
// the order added); it keeps the paths until then. Start reads the files and
// begins decoding them, Finish makes the loads.
class SoundBatch {
 public:
  // The handle's address is kept, not its value, so the table entry must stay where it is until
  // the batch has finished. Paths and handles share an index and must be added together.
  void Add(std::string path, KitHandle* handle) {
    paths_.push_back(std::move(path));
    handles_.push_back(handle);
  }
  // The path pointers are taken here and not in Add, because a growing vector may move its strings
  // and leave earlier pointers dangling. For the same reason nothing should be added once the
  // batch has started.
  void Start() {
    std::vector<KitSoundLoad> loads;
    for (size_t i = 0; i < paths_.size(); ++i)
      loads.push_back({paths_[i].c_str(), kPlayBuffers, kKitNoHandle, handles_[i]});
    batch_ = std::make_unique<KitSoundBatch>(loads);
  }
  // Needs Start first, since the kit's batch does not exist before it.
  void Finish() { batch_->Finish(); }

 private:
  std::vector<std::string> paths_;
  std::vector<KitHandle*> handles_;
  std::unique_ptr<KitSoundBatch> batch_;
};

void AddVoiceFiles(SoundBatch& batch, std::span<KitHandle> table, std::span<const VoiceFile> files) {
  for (const VoiceFile& f : files) batch.Add(VoicePath(f.folder, f.number, f.variant), &table[f.entry]);
}

// Fills the table run by run with variant 0 files. An entry that already holds a handle is kept,
// so calling again for the same boss does not load its voices twice, while an entry still unset is
// tried again.
void LoadBossRuns(std::span<KitHandle> table, std::span<const VoiceRun> runs) {
  for (const VoiceRun& run : runs)
    for (size_t i = 0; i < run.numbers.size(); ++i) {
      KitHandle& entry = table[run.first + i];
      if (!KitHandleIsSet(entry)) entry = LoadVoice(run.folder, run.numbers[i], 0);
    }
}

void SetVolumes(std::span<const KitHandle> table, int volume) {
  for (KitHandle handle : table) KitSetSoundVolume(volume, handle);
}

}  // namespace

// The product is cut to a whole number, not rounded: a setting of 5 gives 12.5 and so 12.
int SoundHandleVolume(const GameState& game) { return static_cast<int>(game.soundVolume * 2.5); }

// Effects and voices are kept apart so that Finish can complete the effects and set their volume
// before it turns to the voices.
struct StartUpSounds::Batches {
  SoundBatch effects;
  SoundBatch voices;
};

// Queues the files and starts decoding, but leaves the volumes to Finish. The batches hold
// addresses inside Game()'s tables, so those tables must not move or go away in between.
StartUpSounds::StartUpSounds() : batches_(std::make_unique<Batches>()) {
  GameState& game = Game();
  SoundBatch& effects = batches_->effects;
  for (const EffectFile& f : kEffectFiles) effects.Add(f.path, &game.soundEffects[static_cast<int>(f.id)]);
  SoundBatch& voices = batches_->voices;
  // Runs on across both loads of a pair, which makes the order of the two lines in the loop
  // matter: normal on the even entry, ghost on the odd one. Number 100, the fifth in the list,
  // takes entries 8 and 9.
  int entry = 0;
  for (int number : kHeroinePairNumbers) {
    voices.Add(VoicePath(kNormal, number, 0), &game.heroineVoices[entry++]);
    voices.Add(VoicePath(kGhost, number, 1), &game.heroineVoices[entry++]);
  }
  AddVoiceFiles(voices, game.heroineVoices, kHeroineSingles);
  AddVoiceFiles(voices, game.secondVoices, kSecondVoices);
  AddVoiceFiles(voices, game.thirdVoices, kThirdVoices);
  effects.Start();
  voices.Start();
}

// Defined here and not in the class because destroying the unique_ptr needs the full definition of
// Batches, which this file gives.
StartUpSounds::~StartUpSounds() = default;

// The volume is read now, not at construction, so a setting changed between the two steps still
// counts. Each table's volume is set after its batch has finished, as the handles are new then.
void StartUpSounds::Finish() {
  GameState& game = Game();
  batches_->effects.Finish();
  const int volume = SoundHandleVolume(game);
  SetVolumes(game.soundEffects, volume);
  batches_->voices.Finish();
  SetVolumes(game.heroineVoices, volume);
  SetVolumes(game.secondVoices, volume);
  SetVolumes(game.thirdVoices, volume);
}

void LoadSounds() { StartUpSounds().Finish(); }

// A type other than the two bosses loads nothing. The volume is set over the whole table in either
// case, so entries kept from an earlier call also follow the current setting.
void LoadBossVoices(int16_t enemyType) {
  GameState& game = Game();
  if (enemyType == kNerineType) LoadBossRuns(game.bossVoices, kNerineVoices);
  if (enemyType == kAkariType) LoadBossRuns(game.bossVoices, kAkariBossVoices);
  SetVolumes(game.bossVoices, SoundHandleVolume(game));
}
