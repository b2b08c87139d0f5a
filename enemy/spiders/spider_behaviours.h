// The spiders' family: the spider that hangs from where it was placed (75),
// the small spiders (77) and the sticky thread (78) the spider boss calls
// up, and the spider boss itself (82). One file each; spider_family.cpp
// routes the types to them.
#pragma once
#include <cstdint>

class Enemy;
class SceneBase;

bool UpdateSpider(Enemy& spider, SceneBase* scene);
bool UpdateSmallSpider(Enemy& spider, SceneBase* scene);
bool UpdateSpiderThread(Enemy& thread, SceneBase* scene);
bool UpdateSpiderBoss(Enemy& boss, SceneBase* scene);
