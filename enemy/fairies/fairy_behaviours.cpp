// The fairies' entries in the enemy behaviour table.
#include <span>

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"
#include "enemy/fairies/fairy_behaviours.h"

namespace {

constexpr EnemyBehaviourEntry kFairyEntries[] = {
    {EnemyType::Bomber, UpdateBomber},
    {EnemyType::SmallFairy, UpdateSmallFairy},
    {EnemyType::MediumFairy, UpdateMediumFairy},
    {EnemyType::LargeFairy, UpdateLargeFairy},
    {EnemyType::BigFairy, UpdateBigFairy},
    {EnemyType::ShooterFairy, UpdateShooterFairy},
    {EnemyType::LargeFairy2, UpdateLargeFairy},  // released by breakable blocks; the same fairy
};

}  // namespace

std::span<const EnemyBehaviourEntry> FairyBehaviours() { return kFairyEntries; }
