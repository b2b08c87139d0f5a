// Playing effects and voices, the one-shot channel and the music.
#include <cstdio>
#include <span>

#include "core/sound.h"
#include "platform/kit_audio.h"
#include "platform/kit_system.h"
#include "platform/owned_handle.h"

namespace {

// The one-shot volume that quiets the voice still playing before a new one.
constexpr int kQuietedOneShotVolume = 32;

// The voice table of a kind; empty for a kind without one.
std::span<KitHandle> VoiceTable(GameState& game, VoiceTableKind kind) {
  switch (kind) {
    case VoiceTableKind::Heroine: return game.heroineVoices;
    case VoiceTableKind::Second: return game.secondVoices;
    case VoiceTableKind::Boss:
    case VoiceTableKind::BossAlt: return game.bossVoices;
    case VoiceTableKind::Third: return game.thirdVoices;
  }
  return {};
}

// An index outside the table (a ghost variant raised past its end, say)
// plays nothing rather than reading beyond the table.
void PlayVoice(std::span<const KitHandle> table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return;
  PlaySoundHandle(table[index]);
}

bool GhostVariant(const GameState& game, bool ghostFlag) {
  return ghostFlag && game.ghostActive != 0;
}

void PlayVoiceFile(const char* format, const char* name) {
  if (name == nullptr) return;
  char path[128];
  // A script may name a voice longer than the path buffer: such a voice is
  // not played (the name would otherwise run past the buffer).
  int length = std::snprintf(path, sizeof path, format, name);
  if (length < 0 || length >= static_cast<int>(sizeof path)) return;
  KitSetOneShotVolume(kQuietedOneShotVolume);
  KitSetOneShotVolume(kQuietedOneShotVolume);
  KitPlayOneShot(path, KitPlayType::Background);
}

int MusicVolume(const GameState& game) { return game.musicVolume * 2; }

}  // namespace

void PlaySoundHandle(KitHandle handle) {
  if (!KitHandleIsSet(handle)) return;
  KitPlaySound(handle, KitPlayType::Background, 1);
}

void PlaySound(SoundEffect effect) { PlaySoundHandle(Game().soundEffects[static_cast<int>(effect)]); }

void PlayVoiceByChance(int voiceIndex, VoiceTableKind kind, GameState& game, bool ghostFlag,
                       int percent) {
  int r = KitRandom(100);
  if (GhostVariant(game, ghostFlag)) voiceIndex += 1;
  if (kind == VoiceTableKind::Third) return;
  if (r < percent) PlayVoice(VoiceTable(game, kind), voiceIndex);
}

void PlayOneOfTwoVoices(int voiceA, int voiceB, VoiceTableKind kind, GameState& game,
                        bool ghostFlag, int percentB, int percentA) {
  int r = KitRandom(100);
  if (GhostVariant(game, ghostFlag) && kind == VoiceTableKind::Heroine) {
    voiceA += 1;
    voiceB += 1;
  }
  std::span<const KitHandle> table = VoiceTable(game, kind);
  if (r < percentB) PlayVoice(table, voiceB);
  else if (r < percentB + percentA) PlayVoice(table, voiceA);
}

void PlayOneOfThreeVoices(int voiceA, int voiceB, int voiceC, GameState& game, bool ghostFlag,
                          int percentB, int percentA, int percentC, VoiceTableKind kind) {
  int r = KitRandom(100);
  if (GhostVariant(game, ghostFlag)) {
    voiceA += 1;
    voiceB += 1;
    voiceC += 1;
  }
  if (kind != VoiceTableKind::Heroine && kind != VoiceTableKind::Second) return;
  std::span<const KitHandle> table = VoiceTable(game, kind);
  if (r < percentB) PlayVoice(table, voiceB);
  else if (r < percentB + percentA) PlayVoice(table, voiceA);
  else if (r < percentB + percentA + percentC) PlayVoice(table, voiceC);
}

void PlayStreamedSound(const char* path) { KitPlayOneShot(path, KitPlayType::Background); }

void PlayEventVoice(const char* name) { PlayVoiceFile("res/voice/event/%s.ogg", name); }

void PlayReleaseVoice(const char* name) { PlayVoiceFile("res/voice/release/%s.ogg", name); }

void StartMusic(GameState& game, const char* path) {
  // The kit sets the volume only on a piece already playing, so it is set
  // both before and after the start.
  KitSetMusicVolume(MusicVolume(game));
  if (game.keepMusic == 0) KitPlayBackgroundMusic(path, KitPlayType::Loop);
  KitSetMusicVolume(MusicVolume(game));
  game.keepMusic = 0;
}

void ApplyMusicFade(GameState& game) {
  KitSetMusicVolume(static_cast<int>(static_cast<float>(MusicVolume(game)) * game.musicFade));
}
