// The stage gimmicks and trigger areas: the treasure box, the fixed hazards,
// the field zones, the area seal, the talk and voice areas and the
// doll-user's remains. Each step draws, then acts; all answer that the
// common tail runs.
#pragma once
#include "enemy/enemy_behaviour_routes.h"

bool TreasureBoxStep(Enemy& box, FieldWorld& field);            // 13
bool WaterBodyStep(Enemy& body, FieldWorld& field);             // 14
bool PlaceholderStep(Enemy& placeholder, FieldWorld& field);    // 15
bool IdleLauncherStep(Enemy& launcher, FieldWorld& field);      // 16
bool FlameLauncherStep(Enemy& launcher, FieldWorld& field);     // 17
bool WindGustStep(Enemy& wind, FieldWorld& field);              // 18
bool NoFlightZoneStep(Enemy& zone, FieldWorld& field);          // 19
bool WaterZoneStep(Enemy& zone, FieldWorld& field);             // 20
bool BubbleVentStep(Enemy& vent, FieldWorld& field);            // 21
bool AreaSealStep(Enemy& seal, FieldWorld& field);              // 24
bool TalkAreaStep(Enemy& area, FieldWorld& field);              // 40
bool VoiceAreaStep(Enemy& area, FieldWorld& field);             // 41
bool NerineRemainsStep(Enemy& remains, FieldWorld& field);      // 59
