// The stage gimmicks and trigger areas: the treasure box, the fixed hazards,
// the field zones, the area seal, the talk and voice areas and the
// doll-user's remains. Each step draws, then acts; all answer that the
// common tail runs. gimmick_behaviours.cpp routes the types to them.
#pragma once

class Enemy;
class FieldWorld;

bool UpdateTreasureBox(Enemy& box, FieldWorld& field);
bool UpdateWaterBody(Enemy& body, FieldWorld& field);
bool UpdatePlaceholder(Enemy& placeholder, FieldWorld& field);
bool UpdateIdleLauncher(Enemy& launcher, FieldWorld& field);
bool UpdateFlameLauncher(Enemy& launcher, FieldWorld& field);
bool UpdateWindGust(Enemy& wind, FieldWorld& field);
bool UpdateNoFlightZone(Enemy& zone, FieldWorld& field);
bool UpdateWaterZone(Enemy& zone, FieldWorld& field);
bool UpdateBubbleVent(Enemy& vent, FieldWorld& field);
bool UpdateAreaSeal(Enemy& seal, FieldWorld& field);
bool UpdateTalkArea(Enemy& area, FieldWorld& field);
bool UpdateVoiceArea(Enemy& area, FieldWorld& field);
bool UpdateNerineRemains(Enemy& remains, FieldWorld& field);
