// The beast bosses' family: the frog (81), the fox (83) and the snake (84),
// each on the area bosses' shared frame with the hooks of beast_bosses.h;
// beast_behaviours.cpp routes the types to them.
#pragma once

class Enemy;
class FieldWorld;

bool UpdateFrogBoss(Enemy& frog, FieldWorld& field);
bool UpdateFoxBoss(Enemy& fox, FieldWorld& field);
bool UpdateSnakeBoss(Enemy& snake, FieldWorld& field);
