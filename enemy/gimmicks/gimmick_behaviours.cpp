// The gimmick family's entries, by type.
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/gimmicks/gimmick_behaviours.h"

#include "enemy/enemy_type.h"

namespace {

constexpr EnemyBehaviourEntry kEntries[] = {
    {EnemyType::MimicChest, UpdateTreasureBox},
    {EnemyType::WaterBody, UpdateWaterBody},
    {EnemyType::Placeholder, UpdatePlaceholder},
    {EnemyType::IdleLauncher, UpdateIdleLauncher},
    {EnemyType::FlameLauncher, UpdateFlameLauncher},
    {EnemyType::WindGust, UpdateWindGust},
    {EnemyType::NoFlightZone, UpdateNoFlightZone},
    {EnemyType::WaterZone, UpdateWaterZone},
    {EnemyType::BubbleVent, UpdateBubbleVent},
    {EnemyType::AreaSeal, UpdateAreaSeal},
    {EnemyType::TalkArea, UpdateTalkArea},
    {EnemyType::VoiceArea, UpdateVoiceArea},
    {EnemyType::NerineRemains, UpdateNerineRemains},
};

}  // namespace

std::span<const EnemyBehaviourEntry> GimmickBehaviours() { return kEntries; }
