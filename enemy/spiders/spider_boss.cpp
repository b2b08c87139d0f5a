// The spider boss on the area bosses' frame: it keeps acting while a window
// is open, plays its own death and draws the strike mark.
#include "enemy/boss_shared/area_boss_frame.h"
#include "enemy/enemy.h"
#include "enemy/spiders/spider_behaviours.h"
#include "enemy/spiders/spider_boss.h"

namespace {

constexpr area_boss::Hooks kSpiderHooks = {
    &spider_boss::Draw,
    &spider_boss::Act,
    spider_boss::state::Climbing,
    area_boss::kOwnDeath,
    area_boss::WindowStop::BossItself,
    area_boss::Marks::Strike,
};

}  // namespace

bool UpdateSpiderBoss(Enemy& spider, FieldWorld& field) {
  const bool appearing = spider.state == EnemyState::New;
  const bool tail = area_boss::RunFrame(spider, field, kSpiderHooks);
  if (appearing && spider.state != EnemyState::New) spider_boss::Appeared(spider);
  return tail;
}
