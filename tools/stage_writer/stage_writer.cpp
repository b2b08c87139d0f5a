/*
 * Turns a StageSpec edited in memory into the bytes of a stage file; where two edits hit the same
 * cell the later one wins, markers included.
 */
#include "tools/stage_writer/stage_writer.h"

#include <algorithm>

StageRecordBytesArray StageRecordSpec::Bytes() const {
  // params[0] and params[1] become bytes 2 and 3, params[2] to params[7] bytes 5 to 10, with
  // facing between them.
  return {type,      level,     params[0], params[1], facing,    params[2], params[3],
          params[4], params[5], params[6], params[7], wave,      triggerArea};
}

void StageSpec::Fill(int column0, int row0, int column1, int row1, uint8_t code) {
  for (int c = std::max(column0, 0); c <= std::min(column1, kStageColumns - 1); ++c)
    for (int r = std::max(row0, 0); r <= std::min(row1, kStageRows - 1); ++r) cells[c][r] = code;
}

void StageSpec::PlaceRecord(int j, int column, int row, const StageRecordBytesArray& bytes) {
  // Unlike Fill, this does not clip: j and the cell must be in range.
  records[j] = bytes;
  cells[column][row] = static_cast<uint8_t>(map_cell::kMarkerFirst + j);
}

std::vector<uint8_t> StageFileBytes(const StageSpec& stage) {
  std::vector<uint8_t> bytes(kStageFileLength, 0);
  for (int row = 0; row < kStageRows; ++row)
    for (int column = 0; column < kStageColumns; ++column)
      bytes[row * kStageColumns + column] = stage.cells[column][row];
  for (int j = 0; j < kStageRecordCount; ++j)
    std::copy(stage.records[j].begin(), stage.records[j].end(),
              bytes.begin() + kStageRecordsOffset + kStageRecordBytes * j);
  std::copy(std::begin(stage.header), std::end(stage.header), bytes.begin() + kStageHeaderOffset);
  // Resized last, so the copies above have the full buffer; a negative length gives an empty file.
  bytes.resize(static_cast<size_t>(std::max(stage.length, 0)), 0);
  return bytes;
}
