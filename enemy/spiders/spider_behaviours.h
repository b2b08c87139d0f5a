// The spiders' family: the spider that hangs from where it was placed (75),
// the small spiders (77) and the sticky thread (78) the spider boss calls
// up, and the spider boss itself (82). One file each; spider_family.cpp
// routes the types to them.
#pragma once
#include <cstdint>
#include <vector>

class Enemy;
class FieldWorld;

bool UpdateSpider(Enemy& spider, FieldWorld& field);
bool UpdateSmallSpider(Enemy& spider, FieldWorld& field);
bool UpdateSpiderThread(Enemy& thread, FieldWorld& field);
bool UpdateSpiderBoss(Enemy& boss, FieldWorld& field);

namespace spiders {

// A cell the family cuts from one of its sheets (GameState::enemySprites
// slot), for the checks that every sheet holds its cells.
struct SheetCell {
  int slot;
  int x, y, width, height;
};

// Every cell the spider, the small spider and the thread cut, each from
// the file of its type.
std::vector<SheetCell> SpiderSheetCells();
std::vector<SheetCell> SmallSpiderSheetCells();
std::vector<SheetCell> ThreadSheetCells();
// Every cell the spider boss's poses cut.
std::vector<SheetCell> BossSheetCells();

}  // namespace spiders
