// The player's own shots: the straight shot, the large shots, the decoy,
// the melee and rising strikes, the one-frame strike, the companion's shot
// and the sword wave (which a boss also fires).
#pragma once

class Bullet;
class FieldWorld;

// Kinds 1, 40, 41, 47, 62, 63, 64, 67, 68, 80 and 236.
void UpdatePlayerShotKind(Bullet& shot, FieldWorld* scene);
