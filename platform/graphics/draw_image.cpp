// The kit's picture draws: whole pictures or cells, at a point, stretched
// over a rectangle, or scaled and turned about a centre.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/graphics/draw_cell.h"
#include "platform/graphics/graphics_state.h"
#include "platform/graphics/picture.h"
#include "platform/kit_graphics.h"
#include "platform/kit_trace.h"

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// Records a picture draw with the picture's path (only while the trace is
// on: the game draws thousands of cells a frame).
void TraceDraw(const char* op, std::initializer_list<double> args, KitHandle image) {
  // The path lookup is skipped with the trace off. A handle KitFindPicture does not know, such as
  // a movie picture's, is recorded with an empty path.
  if (!KitTraceEnabled()) return;
  KitPicture* picture = KitFindPicture(image);
  KitTrace(op, args, picture != nullptr ? std::string_view(picture->path()) : "");
}

// Places a cell stretched over (x1, y1)-(x2, y2), right and bottom edges
// exclusive; reversed corners draw it flipped on that axis.
int DrawStretched(int x1, int y1, int x2, int y2, int srcX, int srcY, int width, int height, KitHandle image,
                  int transparent, int mirror) {
  // A stretch of no width or a cell of no size would give a zero scale or a division by zero.
  // Nothing is drawn, but an unknown handle still returns -1.
  if (x1 == x2 || y1 == y2 || width <= 0 || height <= 0) {
    return KitCheckPictureHandle(image);
  }
  KitCellPlacement p;
  p.x = float(std::min(x1, x2));
  p.y = float(std::min(y1, y2));
  // The difference is taken in double because far-apart corners can overflow an int. A cell 32
  // wide over x 100 to 164 gets the scale 64 / 32 = 2.
  p.scaleX = float(std::abs(double(x2) - x1) / width);
  p.scaleY = float(std::abs(double(y2) - y1) / height);
  // Mirroring and reversed x corners cancel each other: with x1 = 164, x2 = 100 and mirror set,
  // the cell starts at x 100 unflipped.
  p.flipX = (mirror != 0) != (x2 < x1);
  p.flipY = y2 < y1;
  return KitDrawPictureCell(image, srcX, srcY, width, height, p, transparent != 0);
}

// Scales by one factor and turns about the cell's centre, placed at
// (cx, cy). A negative scale is the point reflection (half a turn more).
int DrawRotated(int cx, int cy, int srcX, int srcY, int width, int height, double scale, double angle,
                KitHandle image, int transparent, int mirror) {
  // A NaN scale passes the first test, as NaN differs from 0, and is caught by isfinite. With
  // nothing to place, only the handle is checked.
  if (!(scale != 0) || !std::isfinite(scale) || !std::isfinite(angle)) {
    return KitCheckPictureHandle(image);
  }
  double degrees = angle * kDegreesPerRadian;
  // KitCellPlacement takes only positive scales, so a scale of -2 at angle 0 becomes scale 2
  // turned by 180 degrees.
  if (scale < 0) {
    scale = -scale;
    degrees += 180.0;
  }
  KitCellPlacement p;
  p.scaleX = p.scaleY = float(scale);
  // The placement wants the top-left of the unturned cell. With cx = 100, width 32 and scale 2
  // that is 100 - 32 = 68, so the cell spans 68 to 132 and turns about 100.
  p.x = float(cx - width * scale / 2);
  p.y = float(cy - height * scale / 2);
  // Exactly 360 degrees becomes 0, which KitDrawPictureCell draws as a plain copy instead of a
  // turned one.
  p.angleDegrees = std::fmod(degrees, 360.0);
  p.flipX = mirror != 0;
  return KitDrawPictureCell(image, srcX, srcY, width, height, p, transparent != 0);
}

}  // namespace

int KitDrawImage(int x, int y, KitHandle image, int transparent) {
  if (!KitGraphicsReady()) return -1;
  TraceDraw("KitDrawImage", {double(x), double(y), double(image), double(transparent)}, image);
  int w = 0, h = 0;
  // Without a size there is no cell to place; the result is then 0 for a movie picture's handle
  // and -1 for one that names nothing.
  if (!KitPictureSize(image, &w, &h)) return KitCheckPictureHandle(image);
  KitCellPlacement p;
  p.x = float(x);
  p.y = float(y);
  return KitDrawPictureCell(image, 0, 0, w, h, p, transparent != 0);
}

int KitDrawImageRect(int x, int y, int srcX, int srcY, int width, int height, KitHandle image, int transparent,
                     int mirror) {
  if (!KitGraphicsReady()) return -1;
  TraceDraw("KitDrawImageRect",
           {double(x), double(y), double(srcX), double(srcY), double(width), double(height), double(image),
            double(transparent), double(mirror)}, image);
  KitCellPlacement p;
  p.x = float(x);
  p.y = float(y);
  p.flipX = mirror != 0;
  // The cell may reach outside the picture: with srcX -8 and width 32, an unmirrored draw leaves
  // out the first 8 columns and starts 8 pixels right of x.
  return KitDrawPictureCell(image, srcX, srcY, width, height, p, transparent != 0);
}

int KitDrawImageStretched(int x1, int y1, int x2, int y2, KitHandle image, int transparent) {
  if (!KitGraphicsReady()) return -1;
  TraceDraw("KitDrawImageStretched",
           {double(x1), double(y1), double(x2), double(y2), double(image), double(transparent)}, image);
  int w = 0, h = 0;
  if (!KitPictureSize(image, &w, &h)) return KitCheckPictureHandle(image);
  return DrawStretched(x1, y1, x2, y2, 0, 0, w, h, image, transparent, 0);
}

int KitDrawImageRectStretched(int x1, int y1, int x2, int y2, int srcX, int srcY, int width, int height,
                              KitHandle image, int transparent, int mirror) {
  if (!KitGraphicsReady()) return -1;
  TraceDraw("KitDrawImageRectStretched",
           {double(x1), double(y1), double(x2), double(y2), double(srcX), double(srcY), double(width),
            double(height), double(image), double(transparent), double(mirror)}, image);
  return DrawStretched(x1, y1, x2, y2, srcX, srcY, width, height, image, transparent, mirror);
}

int KitDrawImageRotated(int cx, int cy, double scale, double angle, KitHandle image, int transparent, int mirror) {
  if (!KitGraphicsReady()) return -1;
  TraceDraw("KitDrawImageRotated",
           {double(cx), double(cy), scale, angle, double(image), double(transparent), double(mirror)}, image);
  int w = 0, h = 0;
  if (!KitPictureSize(image, &w, &h)) return KitCheckPictureHandle(image);
  return DrawRotated(cx, cy, 0, 0, w, h, scale, angle, image, transparent, mirror);
}

int KitDrawImageRectRotated(int cx, int cy, int srcX, int srcY, int width, int height, double scale, double angle,
                            KitHandle image, int transparent, int mirror) {
  if (!KitGraphicsReady()) return -1;
  TraceDraw("KitDrawImageRectRotated",
           {double(cx), double(cy), double(srcX), double(srcY), double(width), double(height), scale, angle,
            double(image), double(transparent), double(mirror)}, image);
  // The turn is about the centre of the cell as given, even where part of it lies outside the
  // picture.
  return DrawRotated(cx, cy, srcX, srcY, width, height, scale, angle, image, transparent, mirror);
}
