// The gimmick family's entries, by type.
#include "enemy/gimmicks/gimmick_behaviours.h"

#include "enemy/enemy_type.h"

namespace {

constexpr int16_t Type(EnemyType type) { return static_cast<int16_t>(type); }

constexpr EnemyBehaviourEntry kEntries[] = {
    {Type(EnemyType::MimicChest), TreasureBoxStep},
    {Type(EnemyType::WaterBody), WaterBodyStep},
    {Type(EnemyType::Placeholder), PlaceholderStep},
    {Type(EnemyType::IdleLauncher), IdleLauncherStep},
    {Type(EnemyType::FlameLauncher), FlameLauncherStep},
    {Type(EnemyType::WindGust), WindGustStep},
    {Type(EnemyType::NoFlightZone), NoFlightZoneStep},
    {Type(EnemyType::WaterZone), WaterZoneStep},
    {Type(EnemyType::BubbleVent), BubbleVentStep},
    {Type(EnemyType::AreaSeal), AreaSealStep},
    {Type(EnemyType::TalkArea), TalkAreaStep},
    {Type(EnemyType::VoiceArea), VoiceAreaStep},
    {Type(EnemyType::NerineRemains), NerineRemainsStep},
};

}  // namespace

std::span<const EnemyBehaviourEntry> GimmickBehaviours() { return kEntries; }
