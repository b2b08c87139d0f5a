/*
 * An empty drawing routine: it draws nothing and changes no state.
 */
#include "event/event_dot_characters.h"

#include "event/event_script.h"

void DrawDotCharacter(EventScript& engine, int slot, int x, int y) { (void)engine, (void)slot, (void)x, (void)y; }
