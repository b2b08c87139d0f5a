// The dolls' family: the doll boss (80) on the area bosses' shared frame,
// and the two doll bosses fought in area 5's arena, the doll formation
// (90), shuttling between two points, and the doll-user (87), whose fight
// an event starts. Each has its drawing and its states in files of its
// own; doll_behaviours.cpp routes the types to these steps.
#pragma once

class Enemy;
class FieldWorld;

bool UpdateDollBoss(Enemy& doll, FieldWorld& field);
bool UpdateDollFormation(Enemy& doll, FieldWorld& field);
bool UpdateNerine(Enemy& nerine, FieldWorld& field);
