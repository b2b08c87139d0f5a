// The spiders' family table: each type to the file of its behaviour.
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"
#include "enemy/spiders/spider_behaviours.h"

namespace {

constexpr EnemyBehaviourEntry kSpiders[] = {
    {EnemyType::Spider, &UpdateSpider},
    {EnemyType::SmallSpider, &UpdateSmallSpider},
    {EnemyType::SpiderThread, &UpdateSpiderThread},
    {EnemyType::SpiderBoss, &UpdateSpiderBoss},
};

}  // namespace

std::span<const EnemyBehaviourEntry> SpiderBehaviours() { return kSpiders; }
