// The clock tower's best clear times in "cdata.dat": 200 bytes, every value
// stored twice, plainly and times a per-position factor, so that a file
// edited by hand is found out and reset.
#pragma once
#include <cstdint>

constexpr int kBestTimesFileSize = 200;

// Offset of row r's first value (place 0 hours); its nine values follow as
// place 0 h, m, s, place 1 h, m, s, place 2 h, m, s. The check byte of the
// value at offset n stands at n + 100.
constexpr int BestTimesValueOffset(int row) { return 10 + 20 * row; }
constexpr int kBestTimesCheckDistance = 100;

// The factor of value k (k = 9 x row + 3 x place + part): 1 to 4, so that
// 59 times any of them still fits a byte.
extern const uint8_t kBestTimesCheckFactors[27];

// Every GameState::bestTimes byte := 59 (59:59:59 in every place).
void ResetBestTimes();
// Packs GameState::bestTimes with its check bytes, writes the file, then
// waits 500 ms. False when the file could not be written: the old file is
// kept and the could-not-save notice started.
bool WriteBestTimes();
// Loads the file into GameState::bestTimes; a missing file, or one whose
// values do not match their check bytes, is reset and written anew. One
// that exists but cannot be read is reset in memory only and never written
// this run.
void ReadBestTimes();
