// The stage gimmicks and trigger areas: the treasure box, the fixed hazards,
// the field zones, the area seal, the talk and voice areas and the
// doll-user's remains. Each step draws, then acts; all answer that the
// common tail runs.
#pragma once
#include "enemy/enemy_behaviour_routes.h"

bool TreasureBoxStep(Enemy& box, SceneBase* scene);            // 13
bool WaterBodyStep(Enemy& body, SceneBase* scene);             // 14
bool PlaceholderStep(Enemy& placeholder, SceneBase* scene);    // 15
bool IdleLauncherStep(Enemy& launcher, SceneBase* scene);      // 16
bool FlameLauncherStep(Enemy& launcher, SceneBase* scene);     // 17
bool WindGustStep(Enemy& wind, SceneBase* scene);              // 18
bool NoFlightZoneStep(Enemy& zone, SceneBase* scene);          // 19
bool WaterZoneStep(Enemy& zone, SceneBase* scene);             // 20
bool BubbleVentStep(Enemy& vent, SceneBase* scene);            // 21
bool AreaSealStep(Enemy& seal, SceneBase* scene);              // 24
bool TalkAreaStep(Enemy& area, SceneBase* scene);              // 40
bool VoiceAreaStep(Enemy& area, SceneBase* scene);             // 41
bool NerineRemainsStep(Enemy& remains, SceneBase* scene);      // 59
