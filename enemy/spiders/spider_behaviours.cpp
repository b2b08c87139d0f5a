// The spiders' family table: each type to the file of its behaviour.
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"
#include "enemy/spiders/spider_behaviours.h"

namespace {

constexpr int16_t Route(EnemyType type) { return static_cast<int16_t>(type); }

constexpr EnemyBehaviourEntry kSpiders[] = {
    {Route(EnemyType::Spider), &UpdateSpider},
    {Route(EnemyType::SmallSpider), &UpdateSmallSpider},
    {Route(EnemyType::SpiderThread), &UpdateSpiderThread},
    {Route(EnemyType::SpiderBoss), &UpdateSpiderBoss},
};

}  // namespace

std::span<const EnemyBehaviourEntry> SpiderBehaviours() { return kSpiders; }
