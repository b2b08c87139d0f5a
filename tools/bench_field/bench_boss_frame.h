// The boss-frame benchmark's untimed check: runs the frames and verifies
// that the shot, enemy and block counts hold. 0 when they do.
#pragma once

int CheckBossFrame(int frames);
