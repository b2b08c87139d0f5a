// Drawing one sprite character of the event engine.
#pragma once

class EventScript;

// Draws the visible sprite character of a slot (0..9) at the screen place
// (x, y), the event scroll already applied. Draws nothing until the sprite
// sheets and their animations are built.
void DrawDotCharacter(EventScript& engine, int slot, int x, int y);
