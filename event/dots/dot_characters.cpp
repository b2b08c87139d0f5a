#include "event/dots/dot_characters.h"

#include "core/game_state.h"
#include "core/sound.h"
#include "core/wrapped_sum.h"
#include "event/dots/dot_animations.h"
#include "event/event_script.h"
#include "platform/kit_graphics.h"

namespace {

constexpr int kTransparent = 1;
constexpr int16_t kFootstepPhases[] = {0, 20};
constexpr uint8_t kBobWait = 10;   // frames between two 1-pixel steps, less one
constexpr float kBobSteps = 10.0f;  // steps beyond which the direction turns

bool IsFootstepPhase(int16_t phase) {
  for (int16_t p : kFootstepPhases) {
    if (phase == p) return true;
  }
  return false;
}

void Footsteps(const EventScript& e, const DotSequence& sequence, int16_t drawnPhase) {
  const bool on = sequence.footsteps == DotFootsteps::Always ||
                  (sequence.footsteps == DotFootsteps::WhenOn && e.footstepsOn != 0);
  if (on && IsFootstepPhase(drawnPhase)) PlaySound(SoundEffect::Foot1);
}

// One pixel every eleven frames, eleven up, then eleven down; the stored
// place moves.
void Hover(EventScript& e, int slot) {
  if (e.dotBobTimer[slot] < kBobWait) {
    ++e.dotBobTimer[slot];
    return;
  }
  e.dotBobTimer[slot] = 0;
  e.dotBobSteps[slot] += 1.0f;
  const uint32_t up = e.dotBobDown[slot] == 0 ? 1u : 0u;
  e.dotPos[slot].y = int32_t(uint32_t(e.dotPos[slot].y) + 1u - 2u * up);
  if (e.dotBobSteps[slot] > kBobSteps) {
    e.dotBobSteps[slot] = 0.0f;
    e.dotBobDown[slot] = e.dotBobDown[slot] == 0 ? 1 : 0;
  }
}

// The phase after drawing: a still picture keeps it; a sequence moves on and
// restarts past its end; a run that plays once goes over to idling.
void Advance(EventScript& e, int slot, const DotSequence& sequence) {
  int16_t& phase = e.dotPhase[slot];
  switch (sequence.end) {
    case DotEnd::Still:
      return;
    case DotEnd::OnceThenIdle:
      if (phase >= sequence.length - 1) {
        e.dotAnim[slot] = int16_t(DotAnim::Idle);
        phase = 0;
        return;
      }
      ++phase;
      return;
    case DotEnd::Repeats:
      phase = phase >= sequence.length - 1 ? int16_t(0) : int16_t(phase + 1);
      return;
  }
}

}  // namespace

void DrawDotCharacter(EventScript& e, int slot, int x, int y) {
  if (slot < 0 || slot >= kDotSlots) return;
  const DotSequence& sequence = FindDotSequence(e.dotSize[slot], e.dotAnim[slot]);
  if (!sequence.cells.empty()) {
    const int16_t phase = e.dotPhase[slot];
    if (const DotCell* cell = FindDotCell(sequence, phase)) {
      // A script may place the character anywhere: the cell's offset wraps.
      KitDrawImageRect(WrappedSum(x, cell->dx), WrappedSum(y, cell->dy), cell->srcX, cell->srcY, cell->width, cell->height,
                       e.dotSheets[slot].get(), kTransparent, e.dotFacing[slot] != 0 ? 1 : 0);
      Advance(e, slot, sequence);
      Footsteps(e, sequence, phase);
    } else {
      e.dotPhase[slot] = 0;  // beyond every range: unseen this frame, then from the start
    }
  }
  if (sequence.hovers) Hover(e, slot);
}
