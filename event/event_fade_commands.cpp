// "fade_out" and "fade_in": the black fade layer rises or falls by 5 a
// frame. Drawing comes before execution, so the layer shows the level of the
// frame before.
#include <iterator>

#include "event/event_commands.h"
#include "event/event_script.h"

namespace {
constexpr int kFadeStep = 5;
constexpr int kFadeBlack = 255;
constexpr int kFadeClear = 5;  // a fade-in stops here, leaving a faint black layer

void FadeOut(EventScript& e, SceneBase*) {
  if (e.lineStart != 0) {
    e.fadeLevel = 0;
    e.fadeOn = 1;
    e.lineStart = 0;
  }
  e.fadeLevel = static_cast<int16_t>(e.fadeLevel + kFadeStep);
  if (e.fadeLevel >= kFadeBlack) e.NextLine();
}

void FadeIn(EventScript& e, SceneBase*) {
  if (e.lineStart != 0) {
    e.fadeLevel = kFadeBlack;
    e.fadeOn = 1;
    e.lineStart = 0;
  }
  e.fadeLevel = static_cast<int16_t>(e.fadeLevel - kFadeStep);
  if (e.fadeLevel <= kFadeClear) e.NextLine();
}

constexpr EventCommandEntry kFades[] = {
    {"fade_out", &FadeOut},
    {"fade_in", &FadeIn},
};
}  // namespace

std::span<const EventCommandEntry> FadeCommands() { return kFades; }
