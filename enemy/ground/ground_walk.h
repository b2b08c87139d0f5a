// The walk over blocks of the slime and the fire bud: feet held on the
// block below, a wall or the end of the ground ahead turns the walker, and a
// type-76 block in its way is broken.
#pragma once
#include <cstdint>

class Enemy;
class FieldWorld;

struct GroundProbe {
  bool landed = false;  // a block under the feet; y was set onto it
  bool wall = false;    // a solid block ahead at body height
  bool broke = false;   // that block was a type 76, broken just now
  bool ledge = true;    // no ground ahead of the feet
};

// Tests every block in list order: the feet first (landing moves y onto the
// block, and the later tests use the new y), then the wall and the ground
// ahead by the walker's facing (1 left, any other right).
GroundProbe ProbeGround(Enemy& walker, FieldWorld& field);

// One pixel on, or the facing flipped (0 <-> 1; 2 and 3 turn to 0) on a
// wall or a ledge. Facing 0 walks right, any other facing left.
void StepAlongGround(Enemy& walker, const GroundProbe& probe);
