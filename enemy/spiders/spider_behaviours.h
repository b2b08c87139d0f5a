// The spiders' family: the spider that hangs from where it was placed (75),
// the small spiders (77) and the sticky thread (78) the spider boss calls
// up, and the spider boss itself (82). One file each; spider_behaviours.cpp
// routes the types to them.
#pragma once
#include <cstdint>

class Enemy;
class FieldWorld;

bool UpdateSpider(Enemy& spider, FieldWorld& field);
bool UpdateSmallSpider(Enemy& spider, FieldWorld& field);
bool UpdateSpiderThread(Enemy& thread, FieldWorld& field);
bool UpdateSpiderBoss(Enemy& boss, FieldWorld& field);
