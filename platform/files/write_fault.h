// The file layer's own test switch: game-file writes that fail as on a full
// disk. Tests turn it on with KitTestFailGameFileWrites (platform/
// kit_test_control.h); the atomic write asks it before writing its bytes.
#pragma once

// The errno every game-file write fails with while the switch is on; 0 off.
int KitGameFileWriteFault();
