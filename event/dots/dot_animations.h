// The sprite characters' animations as data: for each sheet layout and
// animation, the cells by phase (source corner, size, drawing offset), the
// sequence's length and how it ends, and what the layout does besides
// (footsteps, hovering).
#pragma once
#include <cstdint>
#include <span>

#include "event/event_types.h"

// The last phase of a cell that holds from its first phase on.
constexpr int16_t kDotOpenEnded = INT16_MAX;

struct DotCell {
  int16_t first;  // phases first..last, inclusive
  int16_t last;
  int16_t srcX;
  int16_t srcY;
  int16_t width;
  int16_t height;
  int16_t dx;  // drawn this many pixels right of the slot's place
  int16_t dy;  // and this many lower
};

enum class DotEnd : uint8_t {
  Repeats,       // back to phase 0 once the phase passes the last frame
  Still,         // one picture; the phase stays
  OnceThenIdle,  // after drawing the last frame (or later) the character idles at phase 0
};

enum class DotFootsteps : uint8_t { None, WhenOn, Always };

struct DotSequence {
  std::span<const DotCell> cells;  // empty: nothing is drawn
  int16_t length;                  // frames of one run (Repeats, OnceThenIdle)
  DotEnd end;
  DotFootsteps footsteps;
  bool hovers;
};

// The sequence of a layout and animation; every pair has one (those that
// draw nothing have no cells). Values outside the enums draw nothing.
const DotSequence& FindDotSequence(int16_t size, int16_t anim);

// The cell of the phase, none when the phase lies beyond every range.
const DotCell* FindDotCell(const DotSequence& sequence, int16_t phase);

// Every sequence with cells, for the tests that check cells against the
// sheets: the layout, the animation (-1 for every animation) and the cells.
struct DotSequenceRow {
  DotSize size;
  int16_t anim;
  const DotSequence* sequence;
};
std::span<const DotSequenceRow> DotSequenceRows();
