// The boss-frame benchmark's untimed check: runs the frames and verifies
// that the shot, enemy and block counts hold. 0 when they do.
#pragma once

int CheckBossFrame(int frames);

// Runs the boss frame N frames with drawing off and prints the median and
// 95th percentile of the game's work: a quick figure, and a clean run of the
// game's logic to profile (the software renderer's work at the flip would
// otherwise take nearly all the samples).
int ProfileBossFrame(int frames);

// Heap allocations made so far by the program (the counting operator new of
// bench_field.cpp).
long HeapAllocations();
