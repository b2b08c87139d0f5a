// The two scene services control asks for: the field event of a talk
// trigger and the overlay window's reset before a window opens.
#pragma once

class SceneField;

void StartTalkEvent(SceneField* scene);
void ResetOverlayWindow(SceneField* scene);
