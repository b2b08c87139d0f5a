// PLACEHOLDER: a minimal frame effect until the explosion module provides the
// real Explosion class; it keeps only what the frame's effect list needs.
#pragma once
class Explosion {
 public:
  virtual ~Explosion() = default;
  bool dead = false;
};
