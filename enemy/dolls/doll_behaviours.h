// The two doll bosses fought in area 5's arena: the doll formation (90),
// shuttling between two points, and the doll-user (87), whose fight an
// event starts. Each has its drawing and its states in files of its own;
// doll_behaviours.cpp routes the types to these steps.
#pragma once

class Enemy;
class FieldWorld;

bool UpdateDollFormation(Enemy& doll, FieldWorld& field);
bool UpdateNerine(Enemy& nerine, FieldWorld& field);
