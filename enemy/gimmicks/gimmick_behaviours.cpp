// The gimmick family's entries, by type.
#include "enemy/gimmicks/gimmick_behaviours.h"

#include "enemy/enemy_type.h"

namespace {

constexpr EnemyBehaviourEntry kEntries[] = {
    {EnemyType::MimicChest, TreasureBoxStep},
    {EnemyType::WaterBody, WaterBodyStep},
    {EnemyType::Placeholder, PlaceholderStep},
    {EnemyType::IdleLauncher, IdleLauncherStep},
    {EnemyType::FlameLauncher, FlameLauncherStep},
    {EnemyType::WindGust, WindGustStep},
    {EnemyType::NoFlightZone, NoFlightZoneStep},
    {EnemyType::WaterZone, WaterZoneStep},
    {EnemyType::BubbleVent, BubbleVentStep},
    {EnemyType::AreaSeal, AreaSealStep},
    {EnemyType::TalkArea, TalkAreaStep},
    {EnemyType::VoiceArea, VoiceAreaStep},
    {EnemyType::NerineRemains, NerineRemainsStep},
};

}  // namespace

std::span<const EnemyBehaviourEntry> GimmickBehaviours() { return kEntries; }
