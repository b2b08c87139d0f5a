// Drawing one sprite character of the event engine.
#pragma once

class EventScript;

// Draws the visible sprite character of a slot (0..9) at the screen place
// (x, y), the event scroll already applied: the cell of its layout,
// animation and phase, mirrored when it faces left. Then the phase moves on,
// a walk plays its footsteps and a hovering layout bobs.
void DrawDotCharacter(EventScript& engine, int slot, int x, int y);
