// PLACEHOLDER: the field event and the overlay window come with the field's
// frame; until they land a talk trigger starts nothing and the window
// reset does nothing.
#include "player/player_control_scene.h"

void StartTalkEvent(SceneField* scene) { (void)scene; }
void ResetOverlayWindow(SceneField* scene) { (void)scene; }
