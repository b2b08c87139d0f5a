// Writes stage files: a grid of cell codes, 40 enemy records (each placed by
// its marker cell), the header bytes and a file length. Used by the demo
// data generator, the field test fixture and the stage fuzzer's seeds;
// nothing in the game writes stage files.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "field/stage/stage_file.h"

// The 13 bytes of one enemy record, byte 0 (type) first.
using StageRecordBytesArray = std::array<uint8_t, kStageRecordBytes>;

// Named record bytes, for readable test and generator code.
struct StageRecordSpec {
  uint8_t type = 0;
  uint8_t level = 1;
  uint8_t facing = 0;
  uint8_t wave = 1;
  uint8_t triggerArea = 0;  // byte 12
  // Bytes 2, 3 and 5..10 (byte 9 the event area; for type 19, 7..9 width,
  // height and refill).
  uint8_t params[8] = {};
  StageRecordBytesArray Bytes() const;
};

struct StageSpec {
  uint8_t cells[kStageColumns][kStageRows] = {};  // [column][row]
  StageRecordBytesArray records[kStageRecordCount] = {};
  uint8_t header[kStageFileLength - kStageHeaderOffset] = {};
  int length = kStageFileLength;  // the file is padded with zeros or cut to it

  void SetCell(int column, int row, uint8_t code) { cells[column][row] = code; }
  // Fills the rectangle of cells (inclusive corners).
  void Fill(int column0, int row0, int column1, int row1, uint8_t code);
  void SetHeader(StageHeaderByte which, uint8_t value) {
    header[static_cast<int>(which) - kStageHeaderOffset] = value;
  }
  // Record j with its marker (code 201 + j) at the cell.
  void PlaceRecord(int j, int column, int row, const StageRecordBytesArray& bytes);
  void PlaceRecord(int j, int column, int row, const StageRecordSpec& record) {
    PlaceRecord(j, column, row, record.Bytes());
  }
};

// The file's bytes.
std::vector<uint8_t> StageFileBytes(const StageSpec& stage);
