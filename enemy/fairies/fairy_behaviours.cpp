// The fairies' entries in the enemy behaviour table.
#include <span>

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"
#include "enemy/fairies/fairy_behaviours.h"

namespace {

constexpr EnemyBehaviourEntry kFairyEntries[] = {
    {EnemyType::Bomber, fairy::RunBomber},
    {EnemyType::SmallFairy, fairy::RunSmallFairy},
    {EnemyType::MediumFairy, fairy::RunMediumFairy},
    {EnemyType::LargeFairy, fairy::RunLargeFairy},
    {EnemyType::BigFairy, fairy::RunBigFairy},
    {EnemyType::ShooterFairy, fairy::RunShooterFairy},
    {EnemyType::LargeFairy2, fairy::RunLargeFairy},  // released by breakable blocks; the same fairy
};

}  // namespace

std::span<const EnemyBehaviourEntry> FairyBehaviours() { return kFairyEntries; }
