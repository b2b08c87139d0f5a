/*
 * Hands control to RunGame and returns its result as the exit code.
 */
#include "core/run_game.h"

int main() { return RunGame(); }
