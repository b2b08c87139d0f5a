// When the small and medium fairies fire in their attack cycle (0 to
// 100), by their firing pattern (p1: 0 a volley, 1 a stream, any other
// none) and level: every shot is of the kind p0 names, aimed at the
// player from the fairy.
#pragma once

class Enemy;
class FieldWorld;

namespace fairy {

void FireSmallFairyShots(Enemy& enemy, FieldWorld& field);
void FireMediumFairyShots(Enemy& enemy, FieldWorld& field);

}  // namespace fairy
