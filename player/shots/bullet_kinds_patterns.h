// The bosses' star and pellet patterns: drifting, splitting and swirling
// stars, spirals and streams, the golden orb, the great pinwheel and its
// orbiting blades, and the orbiting emitter with its waiting pellets.
#pragma once

class Bullet;
class FieldWorld;

// Kinds 140, 203, 204, 216 and 220 to 230.
void UpdatePatternKind(Bullet& shot, FieldWorld* scene);
