/*
 * Draws one of two kinds of picture onto the caller's canvas, chosen by how the path ends. A path
 * ending in a name from the floor table gets that floor's walking paths and room labels, read from
 * the mansion tables. Other paths get a border and a name. Both the paths and the labels are
 * placed from the walker's fixed screen spot minus the room's map offset, so they line up.
 */
#include "tools/demo_data/demo_mansion_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/mansion_map_tables.h"
#include "tools/demo_data/tiny_font.h"

namespace {

// Where the walker stands on screen; the floor picture lies at the room's
// (mapX, mapY), so the room's spot in the picture is this minus those.
constexpr int kWalkerX = 320;
constexpr int kWalkerY = 270;
constexpr int kLineWidth = 4;
// One-digit rooms in larger letters, so the label shows beside the walker.
constexpr int kSmallLabelScale = 4;
constexpr int kLargeLabelScale = 6;

struct FloorPicture {
  const char* name;
  int floor;
};
constexpr FloorPicture kFloorPictures[] = {
    {"map_f1.png", 1}, {"map_f2.png", 2}, {"map_f3.png", 3}, {"map_b1.png", 11}, {"map_b2.png", 12},
};

// The length test comes first: without it the unsigned subtraction would wrap for a string shorter
// than the tail.
bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// A straight walk from (x0, y0) to (x1, y1), one of them equal.
void Line(Canvas& canvas, int x0, int y0, int x1, int y1, uint32_t colour) {
  // Half the width is taken off the start and the full width added to the length, so joined legs
  // overlap at corners. From (100, 50) to (160, 50) the rectangle starts at (98, 48) and is 64 by
  // 4.
  const int left = std::min(x0, x1) - kLineWidth / 2;
  const int top = std::min(y0, y1) - kLineWidth / 2;
  canvas.FillRect(left, top, std::abs(x1 - x0) + kLineWidth, std::abs(y1 - y0) + kLineWidth, colour);
}

void DrawFloor(Canvas& canvas, int floor) {
  canvas.FillRect(0, 0, canvas.width, canvas.height, Rgba(34, 40, 56, 255));
  const uint32_t path = Rgba(150, 130, 90, 255);
  for (int room = 1; room < kMansionRoomCount; ++room) {
    const RoomRecord& record = MansionRoom(floor, room);
    for (int d = 0; d < kWalkDirectionCount; ++d) {
      const int16_t* codes = MansionPath(floor, room, static_cast<WalkDirection>(d));
      int x = kWalkerX - record.mapX;
      int y = kWalkerY - record.mapY;
      // A zero code ends a path early. Each leg starts where the last one stopped.
      for (int i = 0; i < kPathCodeCount && codes[i] != 0; ++i) {
        WalkDirection step;
        // An unknown code ends the path, since later legs would start from a wrong point.
        if (!PathCodeDirection(codes[i], &step)) break;
        // The code's excess over its direction's base is the leg's length in pixels.
        const int n = codes[i] - PathBase(step);
        const int nx = x + (step == WalkDirection::Right ? n : step == WalkDirection::Left ? -n : 0);
        const int ny = y + (step == WalkDirection::Down ? n : step == WalkDirection::Up ? -n : 0);
        Line(canvas, x, y, nx, ny, path);
        x = nx;
        y = ny;
      }
    }
  }
  // A second pass, so that no path line crosses a label.
  for (int room = 1; room < kMansionRoomCount; ++room) {
    const RoomRecord& record = MansionRoom(floor, room);
    // A record with all three fields zero gets no label; one nonzero field is enough to keep it.
    if (record.mapX == 0 && record.mapY == 0 && record.stage == 0) continue;
    const std::string label = std::to_string(room);
    const int scale = room < 10 ? kLargeLabelScale : kSmallLabelScale;
    const int w = TextWidth(label) * scale;
    const int h = kGlyphHeight * scale;
    const int x = kWalkerX - record.mapX - w / 2;
    const int y = kWalkerY - record.mapY - h / 2;
    canvas.FillRect(x - 4, y - 4, w + 8, h + 8, Rgba(70, 60, 40, 255));
    canvas.DrawText(x, y, label, scale, scale, Rgba(255, 255, 255, 255));
  }
  canvas.DrawText(8, 8, "FLOOR " + std::to_string(floor), 2, 2, Rgba(255, 255, 255, 255));
}

// A frame: its border band and name, transparent inside.
void DrawFrame(Canvas& canvas, const std::string& path) {
  const uint32_t border = EndsWith(path, "select.png") ? Rgba(200, 90, 90, 255) : Rgba(200, 190, 160, 255);
  // Only the four 6-pixel bands are filled; the inside keeps what the canvas already held.
  canvas.FillRect(0, 0, canvas.width, 6, border);
  canvas.FillRect(0, canvas.height - 6, canvas.width, 6, border);
  canvas.FillRect(0, 0, 6, canvas.height, border);
  canvas.FillRect(canvas.width - 6, 0, 6, canvas.height, border);
  canvas.DrawText(12, canvas.height - 20, ShortName(path), 1, 1, Rgba(255, 255, 255, 255));
}

}  // namespace

int DemoMansionFloorOf(const std::string& path) {
  for (const FloorPicture& f : kFloorPictures) {
    if (EndsWith(path, f.name)) return f.floor;
  }
  return 0;
}

void DrawDemoMansionPicture(Canvas& canvas, const std::string& path) {
  const int floor = DemoMansionFloorOf(path);
  if (floor != 0) {
    DrawFloor(canvas, floor);
  } else {
    DrawFrame(canvas, path);
  }
}
