// The full-screen layers (mist, flashes, backdrops, letterbox, black screen,
// telop), the event scroll and plain waiting. The fades are in their own
// file. A load replaces the picture or model before it and releases it.
#include <cstring>
#include <iterator>

#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/wrapped_sum.h"
#include "event/event_commands.h"
#include "event/event_script.h"
#include "platform/kit_graphics.h"

namespace {

constexpr int16_t kBurstStart = 400;
constexpr int16_t kTelopLast = 650;

int32_t N(const EventScript& e) { return e.NumberArgument(1); }
int32_t M(const EventScript& e) { return e.NumberArgument(2); }

// On a line's first frame: true once, and the line is no longer new.
bool FirstFrame(EventScript& e) {
  if (e.lineStart == 0) return false;
  e.lineStart = 0;
  return true;
}

// ---- Mist ----
void LoadMist(EventScript& e, SceneBase*) {
  e.mistPictures[0].reset(KitLoadImage("res/gsx/bg/common/bg_1.png"));
  e.mistPictures[1].reset(KitLoadImage("res/gsx/bg/common/bg_3.png"));
  // The first picture drifts left from 0 and 800, the second right from 0
  // and -800.
  constexpr int32_t kStartX[kMistCopies] = {0, 800, 0, -800};
  for (int copy = 0; copy < kMistCopies; ++copy) {
    e.mistX[copy] = kStartX[copy];
    e.mistY[copy] = 0;
  }
  e.NextLine();
}
void SetMist(EventScript& e, SceneBase*) {
  e.mistOn = 1;
  e.NextLine();
}

// ---- White flash ----
void ScreenFlash(EventScript& e, SceneBase*) {
  const int32_t n = N(e);
  e.flashMode = static_cast<uint8_t>(n);
  if (n == static_cast<int32_t>(FlashMode::Burst)) e.flashTimer = kBurstStart;
  if (n == static_cast<int32_t>(FlashMode::Strobe) || n == static_cast<int32_t>(FlashMode::FadeToWhite)) {
    e.flashTimer = 0;
  }
  e.NextLine();
}

// ---- Telop ----
void TelopLoad(EventScript& e, SceneBase*) {
  e.telopPicture.reset(KitLoadImage("data/evx/telop.png"));
  e.NextLine();
}
void TelopSet(EventScript& e, SceneBase*) {
  e.telopRow = static_cast<uint8_t>(N(e));
  e.NextLine();
}
void TelopOff(EventScript& e, SceneBase*) {
  e.telopRow = 0;
  e.NextLine();
}
void TelopStart(EventScript& e, SceneBase*) {
  if (FirstFrame(e)) {
    e.telopRunning = 1;
    e.lineTimer = 0;
  }
  e.lineTimer = static_cast<int16_t>(e.lineTimer + 1);
  if (e.lineTimer > kTelopLast) {
    e.telopRunning = 0;
    e.NextLine();
  }
}

// ---- Black screen, backdrops, letterbox ----
void BlackOn(EventScript& e, SceneBase*) {
  e.blackOn = 1;
  e.NextLine();
}
void BlackOff(EventScript& e, SceneBase*) {
  e.blackOn = 0;
  e.NextLine();
}
void Load3DBack(EventScript& e, SceneBase*) {
  e.backdrop3DOn = 1;
  e.backdropModel.reset(KitLoadModel(e.Argument(1)));
  e.NextLine();
}
void LoadBack(EventScript& e, SceneBase*) {
  e.backPicture.reset(KitLoadImage(e.Argument(1)));
  e.NextLine();
}
void SetBack(EventScript& e, SceneBase*) {
  e.backOn = 1;
  e.NextLine();
}
void CinemaCut(EventScript& e, SceneBase*) {
  e.letterboxOn = N(e) == 1 ? 1 : 0;
  e.NextLine();
}

// ---- Event scroll and camera ----
int32_t Truncated(float v) { return TruncToInt(v); }

void SetGlobalPosNow(EventScript& e, SceneBase*) {
  e.scrollX = Truncated(Game().cameraX);
  e.scrollY = Truncated(Game().cameraY);
  e.NextLine();
}
void SetGlobalPos(EventScript& e, SceneBase*) {
  e.scrollX = N(e);
  e.scrollY = M(e);
  e.NextLine();
}
void SetGameGlobalPos(EventScript& e, SceneBase*) {
  Game().cameraX = static_cast<float>(N(e));
  Game().cameraY = static_cast<float>(M(e));
  e.NextLine();
}

// Scrolls one axis by the step each frame until the distance is passed;
// the last step is taken in full. A negative distance scrolls the other way.
// The script's numbers are outside data: the sums wrap.
void MoveScroll(EventScript& e, int32_t& axis) {
  if (FirstFrame(e)) e.scrollMoveDistance = 0;
  const int32_t distance = N(e);
  const int32_t step = M(e);
  if (distance >= 0) {
    e.scrollMoveDistance = WrappedSum(e.scrollMoveDistance, step);
    axis = WrappedSum(axis, step);
    if (e.scrollMoveDistance > distance) e.NextLine();
  } else {
    e.scrollMoveDistance = WrappedDifference(e.scrollMoveDistance, step);
    axis = WrappedDifference(axis, step);
    if (e.scrollMoveDistance < distance) e.NextLine();
  }
}
void MoveGlobalX(EventScript& e, SceneBase*) { MoveScroll(e, e.scrollX); }
void MoveGlobalY(EventScript& e, SceneBase*) { MoveScroll(e, e.scrollY); }

void GlobalPosLink(EventScript& e, SceneBase*) {
  const bool link = M(e) == 1;
  const char* axis = e.Argument(1);
  if (std::strcmp(axis, "x") == 0) e.scrollX = link ? Truncated(Game().cameraX) : 0;
  if (std::strcmp(axis, "y") == 0) e.scrollY = link ? Truncated(Game().cameraY) : 0;
  e.NextLine();
}

// ---- Waiting: n + 1 frames ----
void WaitTime(EventScript& e, SceneBase*) {
  if (FirstFrame(e)) e.lineTimer = 0;
  e.lineTimer = static_cast<int16_t>(e.lineTimer + 1);
  if (e.lineTimer > N(e)) e.NextLine();
}

constexpr EventCommandEntry kScreen[] = {
    {"load_mist", &LoadMist},
    {"set_mist", &SetMist},
    {"screen_flash", &ScreenFlash},
    {"telop_load", &TelopLoad},
    {"telop_set", &TelopSet},
    {"telop_off", &TelopOff},
    {"telop_start", &TelopStart},
    {"set_black_on", &BlackOn},
    {"set_black_off", &BlackOff},
    {"load_3D_back", &Load3DBack},
    {"load_back", &LoadBack},
    {"set_back", &SetBack},
    {"cinema_cut", &CinemaCut},
    {"set_global_pos_now", &SetGlobalPosNow},
    {"set_global_pos", &SetGlobalPos},
    {"set_game_global_pos", &SetGameGlobalPos},
    {"move_global_x", &MoveGlobalX},
    {"move_global_y", &MoveGlobalY},
    {"global_pos_link", &GlobalPosLink},
    {"wait_time", &WaitTime},
};

}  // namespace

std::span<const EventCommandEntry> ScreenCommands() { return kScreen; }
