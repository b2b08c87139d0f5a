// Kit: loaded sounds and their play buffers.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio/audio_kit.h"
#include "platform/audio/audio_sound_resource.h"
#include "platform/audio/audio_whole_decode.h"
#include "platform/kit_audio.h"
#include "platform/kit_files.h"
#include "platform/kit_handles.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"
#include "platform/system/loading/ordered_jobs.h"

using kit_audio::AudioKit;
using kit_audio::SoundBank;

// Ownership passes to the kit because voices may still be fading and reading the samples. A
// resource that was never given a bank has nothing to release.
KitSoundResource::~KitSoundResource() {
  if (bank != nullptr) AudioKit::Get().ReleaseBank(std::move(bank));
}

namespace {

bool AudioRunning() { return KitIsRunning() && AudioKit::Get().started(); }

// A load in three steps, like a picture's: the file is read on the game
// thread (the file layer is not thread-safe), decoded on any thread (memory
// only), and registered with the mixer and the handle table on the game
// thread.
struct SoundLoad {
  std::string bytes;
  bool read = false;
  bool decoded = false;
  std::string error;
  std::unique_ptr<SoundBank> bank;
};

void ReadSound(const char* path, SoundLoad* load) { load->read = KitReadWholeFile(path, &load->bytes); }

// Touches nothing but *load.
void DecodeSound(SoundLoad* load) {
  // An unread file leaves decoded false and error empty; FinishSound then returns no handle and
  // prints nothing.
  if (!load->read) return;
  load->bank = std::make_unique<SoundBank>();
  load->decoded = kit_audio::DecodeWholeSound(load->bytes, &load->bank->pcm, &load->error);
  if (!load->decoded) load->bank.reset();
  // Swapping with a temporary gives up the file's memory now, which counts in a batch where many
  // loads wait for Finish.
  std::string().swap(load->bytes);
}

KitHandle FinishSound(const char* path, int playBuffers, SoundLoad* load) {
  if (!load->read) return kKitNoHandle;
  if (!load->decoded) {
    std::fprintf(stderr, "KitLoadSound: %s: %s\n", KitDataFileLabel(path).c_str(), load->error.c_str());
    return kKitNoHandle;
  }
  std::unique_ptr<SoundBank> bank = std::move(load->bank);
  // A frame is one sample per channel, so 88200 stereo samples make 44100 frames.
  bank->frames = static_cast<int64_t>(bank->pcm.size() / kit_audio::kMixChannels);
  // At least one voice must exist, since Play falls back on voices.front().
  bank->voices.resize(static_cast<size_t>(std::max(playBuffers, 1)));
  auto resource = std::make_unique<KitSoundResource>();
  {
    // The mixer keeps the raw pointer. Moving the unique_ptr into the resource afterwards does not
    // move the bank itself, so that pointer stays good.
    std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
    AudioKit::Get().mixer().AddBank(bank.get());
  }
  resource->bank = std::move(bank);
  return KitAddHandle(std::move(resource));
}

void TraceLoad(const char* path, int playBuffers, KitHandle unionHandle) {
  if (KitTraceEnabled())
    KitTrace("KitLoadSound", {static_cast<double>(playBuffers), static_cast<double>(unionHandle)},
             path != nullptr ? path : "");
}

}  // namespace

KitHandle KitLoadSound(const char* path, int playBuffers, KitHandle unionHandle) {
  TraceLoad(path, playBuffers, unionHandle);
  if (!AudioRunning() || path == nullptr) return kKitNoHandle;
  SoundLoad load;
  ReadSound(path, &load);
  DecodeSound(&load);
  return FinishSound(path, playBuffers, &load);
}

// The list is copied, so the caller's span may go once the constructor returns, but the handle
// pointers inside it must stay valid until Finish writes through them. The jobs take addresses of
// elements of sounds, which is therefore sized up front and must not be resized.
struct KitSoundBatch::Work {
  explicit Work(std::span<const KitSoundLoad> list)
      : loads(list.begin(), list.end()),
        running(AudioRunning()),
        sounds(list.size()),
        // All of them may decode before Finish: the caller has other work.
        jobs(list.size(), [this](size_t i) { DecodeSound(&sounds[i]); }, list.size()) {}

  std::vector<KitSoundLoad> loads;
  bool running;
  bool finished = false;
  std::vector<SoundLoad> sounds;
  KitOrderedJobs jobs;  // last: its workers stop before the rest goes
};

KitSoundBatch::KitSoundBatch(std::span<const KitSoundLoad> loads) {
  // Has to come before the first Submit, after which decodes may run side by side.
  if (AudioRunning()) kit_audio::PrepareConcurrentDecoding();
  work_ = std::make_unique<Work>(loads);
  for (size_t i = 0; i < work_->loads.size(); ++i) {
    // The read must be complete before Submit, because the worker takes load.bytes from there on.
    // Entries without a path are submitted too: DecodeSound returns at once for them, and Finish
    // can wait on every index alike.
    if (work_->running && work_->loads[i].path != nullptr) ReadSound(work_->loads[i].path, &work_->sounds[i]);
    work_->jobs.Submit(i);
  }
}

// A batch dropped without Finish registers no sound and leaves the callers' handles unwritten.
KitSoundBatch::~KitSoundBatch() = default;

// Registers the sounds in list order, whatever order they were decoded in. A second call does
// nothing, as the banks have already been moved out.
void KitSoundBatch::Finish() {
  if (work_->finished) return;
  work_->finished = true;
  for (size_t i = 0; i < work_->loads.size(); ++i) {
    // Until this returns, the worker may still be writing to sounds[i].
    work_->jobs.Wait(i);
    const KitSoundLoad& load = work_->loads[i];
    TraceLoad(load.path, load.playBuffers, load.unionHandle);
    // Whether the kit runs is asked again: it is what a load made now finds.
    *load.handle = work_->running && AudioRunning() && load.path != nullptr
                       ? FinishSound(load.path, load.playBuffers, &work_->sounds[i])
                       : kKitNoHandle;
  }
}

// The temporary batch reads and submits everything in its constructor, then Finish waits for each
// sound in turn.
void KitLoadSounds(std::span<const KitSoundLoad> loads) { KitSoundBatch(loads).Finish(); }

// Returns 0 even when Play leaves an already sounding voice as it is; -1 means that audio is not
// running or the handle is not a sound.
int KitPlaySound(KitHandle sound, KitPlayType type, int fromStart) {
  if (KitTraceEnabled())
    KitTrace("KitPlaySound", {static_cast<double>(sound), static_cast<double>(type),
                              static_cast<double>(fromStart)});
  if (!AudioRunning()) return -1;
  auto* resource = KitFindHandleAs<KitSoundResource>(sound);
  if (resource == nullptr) return -1;
  std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
  AudioKit::Get().mixer().Play(*resource->bank, type == KitPlayType::Loop, fromStart != 0);
  return 0;
}

// Out-of-range volumes are clamped, not refused: 300 is stored as 255. Voices already playing
// glide to the new gain in MixBank.
int KitSetSoundVolume(int volume, KitHandle sound) {
  if (KitTraceEnabled())
    KitTrace("KitSetSoundVolume", {static_cast<double>(volume), static_cast<double>(sound)});
  if (!AudioRunning()) return -1;
  auto* resource = KitFindHandleAs<KitSoundResource>(sound);
  if (resource == nullptr) return -1;
  std::lock_guard<std::mutex> guard(AudioKit::Get().mixer().mutex());
  AudioKit::Get().mixer().SetVolume(*resource->bank, volume);
  return 0;
}
