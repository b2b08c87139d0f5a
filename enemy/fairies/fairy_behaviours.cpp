// The fairies' entries in the enemy behaviour table.
#include <array>
#include <span>

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"
#include "enemy/fairies/fairy_behaviours.h"

namespace {

constexpr EnemyBehaviourEntry Entry(EnemyType type, EnemyBehaviour run) {
  return {static_cast<int16_t>(type), run};
}

constexpr std::array kFairyEntries = {
    Entry(EnemyType::Bomber, fairy::RunBomber),
    Entry(EnemyType::SmallFairy, fairy::RunSmallFairy),
    Entry(EnemyType::MediumFairy, fairy::RunMediumFairy),
    Entry(EnemyType::LargeFairy, fairy::RunLargeFairy),
    Entry(EnemyType::BigFairy, fairy::RunBigFairy),
    Entry(EnemyType::ShooterFairy, fairy::RunShooterFairy),
    Entry(EnemyType::LargeFairy2, fairy::RunLargeFairy),  // released by breakable blocks; the same fairy
};

}  // namespace

std::span<const EnemyBehaviourEntry> FairyBehaviours() { return kFairyEntries; }
