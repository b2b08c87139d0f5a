// The portrait sets a script loads into a slot by name, and the expression
// words that pick a slot's picture. The demo generator reads the sets too.
#pragma once
#include <span>

#include "event/event_script.h"
#include "event/event_types.h"

struct PortraitSet {
  const char* name;                     // CP932
  const char* pictures[kPortraitFaces];  // by PortraitFace
};

std::span<const PortraitSet> PortraitSets();
// The set of a name, none for a name the table does not hold.
const PortraitSet* FindPortraitSet(const char* name);
// The picture an expression word selects: Normal for any word not listed
// (a word with a blank after it too).
PortraitFace PortraitFaceOf(const char* word);
