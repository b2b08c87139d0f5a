// The pellet family: the small and large ball-shaped shots, the emitters
// that fan pellets out on their first update, the timed aimed barrage and
// the pellet that turns into another shot after a delay.
#pragma once

class Bullet;
class FieldWorld;

// Kinds 0, 5, 10 to 12, 15 to 18, 30 to 35, 37 and 57: drawing, and their
// step while the field runs.
void UpdatePelletKind(Bullet& shot, FieldWorld* scene);
