// One walk over a list of effects, shared by the frame's own list and the
// scenes that keep one.
#pragma once
#include <list>
#include <memory>

#include "core/explosion_stand_in.h"

// Drops the effects that are dead and runs each of the others once, in list
// order. An effect appended during the walk runs in the same walk; one that
// dies while it runs is dropped on the next walk.
void RunEffectList(std::list<std::unique_ptr<Explosion>>& effects);
