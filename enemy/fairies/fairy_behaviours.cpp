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
    Entry(EnemyType::Bomber, UpdateBomber),
    Entry(EnemyType::SmallFairy, UpdateSmallFairy),
    Entry(EnemyType::MediumFairy, UpdateMediumFairy),
    Entry(EnemyType::LargeFairy, UpdateLargeFairy),
    Entry(EnemyType::BigFairy, UpdateBigFairy),
    Entry(EnemyType::ShooterFairy, UpdateShooterFairy),
    Entry(EnemyType::LargeFairy2, UpdateLargeFairy),  // released by breakable blocks; the same fairy
};

}  // namespace

std::span<const EnemyBehaviourEntry> FairyBehaviours() { return kFairyEntries; }
