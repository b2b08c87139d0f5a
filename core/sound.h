// Sound effects, character voices and music: the handle tables' contents,
// their loaders and the small helpers that play them.
#pragma once
#include <cstdint>
#include <memory>

#include "core/game_state.h"
#include "platform/kit_types.h"

// Index of GameState::soundEffects. 55 to 59 stay empty.
enum class SoundEffect : int {
  Explosion1 = 0,
  Break1 = 1,
  RubelleShoot = 2,
  DoorOpen1 = 3,
  DoorClose1 = 4,
  EnBreak1 = 5,
  EnBreak2 = 6,
  EnBreak3 = 7,
  EnDrain = 8,
  Spawn1 = 9,
  Hit1 = 10,
  Death1 = 11,
  BYousei1 = 12,
  Vesper1 = 13,
  Charge1 = 14,
  Dash1 = 15,
  Select1 = 16,
  Select2 = 17,
  Select3 = 18,
  Explosion2 = 19,
  EnShoot1 = 20,
  Cri1 = 21,
  Sword1 = 22,
  Charge2 = 23,
  Foot1 = 24,
  Damage1 = 25,
  Bomb1 = 26,
  EnShoot2 = 27,
  WallHit1 = 28,
  TBox1 = 29,
  Equip1 = 30,
  HJump1 = 31,
  YoroiB1 = 32,
  Fire1 = 33,
  CutIn1 = 34,
  Kama1 = 35,
  Kama2 = 36,
  Close1 = 37,
  Recovery1 = 38,
  Shutter1 = 39,
  Do = 40,
  Re = 41,
  Mi = 42,
  Fa = 43,
  So = 44,
  Ra = 45,
  Si = 46,
  DoHigh = 47,
  Erace1 = 48,
  BulletBan1 = 49,
  Ionazun1 = 50,
  Gigadein1 = 51,
  SpellCast1 = 52,
  BigFire1 = 53,
  GigoBig = 54,
  BSquare1 = 60,
  BSquare2 = 61,
  Stone1 = 62,
  Fly1 = 63,
  GigoMini = 64,
  BulletCommon = 65,
  Execute = 66,
  Katana1 = 67,
  KatanaHit1 = 68,
  KatanaHit2 = 69,
  KatanaHit3 = 70,
  KatanaHit4 = 71,
  KatanaSwing1 = 72,
  Kodou1 = 73,
  Hardmode1 = 74,
  Guard1 = 75,
  Amulet1 = 76,
  Electric1 = 77,
  SpellFire = 78,
  DoorOpen2 = 79,
  Cqc1 = 80,
  Cqc2 = 81,
  SpellGeard1 = 82,
  SpellLight1 = 83,
  SpellOn1 = 84,
  SpellTou1 = 85,
  SoraneSpell1 = 86,
  SpExp1 = 87,
  SpExp2 = 88,
  SoraneSpellC = 89,
  Ghost1 = 90,
  Ghost2 = 91,
  Ghost3 = 92,
  Ghost4 = 93,
  Poison1 = 94,
  Wow1 = 95,
};

// Which voice table a chance helper plays from.
enum class VoiceTableKind : int {
  Heroine = 1,  // GameState::heroineVoices
  Second = 2,   // GameState::secondVoices
  Boss = 4,     // GameState::bossVoices
  BossAlt = 5,  // the same boss table
  Third = 6,    // GameState::thirdVoices
};

// Loads every sound effect and the three characters' voices into their
// tables (3 play buffers each) and sets the sound volume on every entry.
void LoadSounds();
// LoadSounds in two steps, for the start-up, which loads its pictures in
// between: the constructor reads every file and starts decoding them,
// Finish makes the loads and sets the volumes just as LoadSounds does.
class StartUpSounds {
 public:
  StartUpSounds();
  ~StartUpSounds();
  StartUpSounds(const StartUpSounds&) = delete;
  StartUpSounds& operator=(const StartUpSounds&) = delete;
  void Finish();

 private:
  struct Batches;
  std::unique_ptr<Batches> batches_;
};
// Loads the voice set of enemy type 87 or 95 into the empty entries of
// GameState::bossVoices, then sets the volume of all 50 entries (also for
// the other types, which load nothing).
void LoadBossVoices(int16_t enemyType);

// The kit volume of a sound handle: GameState::soundVolume x 2.5, truncated.
int SoundHandleVolume(const GameState& game);

// Plays the handle once from its start; an empty handle plays nothing.
void PlaySoundHandle(KitHandle handle);
// Plays the sound effect once from its start; an unloaded one plays nothing.
void PlaySound(SoundEffect effect);

// One KitRandom(100) draw r (0..100). With ghostFlag set while the ghost
// state is on the index moves to its ghost variant (+1). Plays the kind's
// entry when r < percent. Kinds 1, 2, 4, 5.
void PlayVoiceByChance(int voiceIndex, VoiceTableKind kind, GameState& game, bool ghostFlag,
                       int percent);
// r < percentB plays voice B, else r < percentB + percentA plays voice A.
// The ghost variant applies to kind 1 only. Kinds 1, 2, 4, 5, 6.
void PlayOneOfTwoVoices(int voiceA, int voiceB, VoiceTableKind kind, GameState& game,
                        bool ghostFlag, int percentB, int percentA);
// r below the first percent plays B, below the first two A, below all three
// C. The ghost variant applies to every kind. Kinds 1 and 2 only.
void PlayOneOfThreeVoices(int voiceA, int voiceB, int voiceC, GameState& game, bool ghostFlag,
                          int percentB, int percentA, int percentC, VoiceTableKind kind);

// Plays a file on the kit's one-shot channel, replacing what it played.
void PlayStreamedSound(const char* path);
// "res/voice/event/<name>.ogg" and "res/voice/release/<name>.ogg" on the
// one-shot channel; the voice still playing is quieted first.
void PlayEventVoice(const char* name);
void PlayReleaseVoice(const char* name);

// Sets the music volume, starts the file looping unless
// GameState::keepMusic is set, sets the volume again and clears keepMusic.
void StartMusic(GameState& game, const char* path);
// The music volume times GameState::musicFade.
void ApplyMusicFade(GameState& game);
