// The field's heads-up display.
#include "field/scene_field.h"

void SceneField::DrawStatusBar() {}
void SceneField::DrawBossGauge() {}
void SceneField::DrawMoney() {}
void SceneField::DrawPlayClock() {}
// The casts only mark both parameters as used, which avoids unused-parameter warnings.
void SceneField::DrawClockDigits(int kind, int x) { (void)kind, (void)x; }
