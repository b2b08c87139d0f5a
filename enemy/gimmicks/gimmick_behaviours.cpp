// The gimmick family's entries, by type.
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/gimmicks/gimmick_behaviours.h"

#include "enemy/enemy_type.h"

namespace {

// Pairs each gimmick's type number with its update function in a constant table and hands the
// table out as a span. Type turns the enum into the int16_t the entries hold.
constexpr int16_t Type(EnemyType type) { return static_cast<int16_t>(type); }

constexpr EnemyBehaviourEntry kEntries[] = {
    {Type(EnemyType::MimicChest), UpdateTreasureBox},
    {Type(EnemyType::WaterBody), UpdateWaterBody},
    {Type(EnemyType::Placeholder), UpdatePlaceholder},
    {Type(EnemyType::IdleLauncher), UpdateIdleLauncher},
    {Type(EnemyType::FlameLauncher), UpdateFlameLauncher},
    {Type(EnemyType::WindGust), UpdateWindGust},
    {Type(EnemyType::NoFlightZone), UpdateNoFlightZone},
    {Type(EnemyType::WaterZone), UpdateWaterZone},
    {Type(EnemyType::BubbleVent), UpdateBubbleVent},
    {Type(EnemyType::AreaSeal), UpdateAreaSeal},
    {Type(EnemyType::TalkArea), UpdateTalkArea},
    {Type(EnemyType::VoiceArea), UpdateVoiceArea},
    {Type(EnemyType::NerineRemains), UpdateNerineRemains},
};

}  // namespace

// The span only points at kEntries, which has static storage and so stays valid after the return.
std::span<const EnemyBehaviourEntry> GimmickBehaviours() { return kEntries; }
