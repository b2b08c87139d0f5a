// The timed casts that stand in for a spell while it plays (they wait, fire
// or place the spell's shots on a schedule, then release the player) and the
// shot barriers that strike every enemy shot inside a circle.
#pragma once

class Bullet;
class FieldWorld;

// Casts 131, 133, 135, 138, 160, 161, 162, 180, 183, 185, 188, 200, 202;
// barriers 156, 176, 189.
void UpdateCastKind(Bullet& shot, FieldWorld* scene);
