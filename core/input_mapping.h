// Turns this frame's pad mask into the eight action flags through the button
// table (GameState::buttonActions).
#pragma once

// Clears GameState::actionFlags, then for each held pad button 1..8 whose
// table entry is an action 1..8 sets that action's flag. Any other entry
// gives the button no action. No edge detection: a held button raises its
// flag in every frame.
void MapButtonsToActions(int inputMask);
