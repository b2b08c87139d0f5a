// Kit: pictures, movies, drawing, blending, text and the 3D backdrop.
#pragma once
#include <span>

#include "platform/kit_types.h"

// PNG, JPEG or BMP (by content); an AVI or MOV file gives a movie picture.
// -1 on failure.
KitHandle KitLoadImage(const char* path);
// Many pictures at once: each handle gets what KitLoadImage(path) would give
// it, with the calls made in the order listed (same handles, trace and
// messages), while the pictures are decoded on worker threads. A handle is
// written when its turn comes, so a later load into the same handle wins.
struct KitImageLoad {
  const char* path;
  KitHandle* handle;
};
void KitLoadImages(std::span<const KitImageLoad> loads);
int KitGetImageSize(KitHandle image, int* width, int* height);

// transparent: use the picture's alpha (off = opaque copy);
// mirror: left-right flip with the same top-left. Return -1 for a bad handle.
int KitDrawImage(int x, int y, KitHandle image, int transparent);
int KitDrawImageRect(int x, int y, int srcX, int srcY, int width, int height,
                     KitHandle image, int transparent, int mirror);
int KitDrawImageStretched(int x1, int y1, int x2, int y2, KitHandle image, int transparent);
int KitDrawImageRectStretched(int x1, int y1, int x2, int y2, int srcX, int srcY,
                              int width, int height, KitHandle image, int transparent, int mirror);
// Scaled by one factor and turned about the picture's (cell's) centre, which
// is placed at (cx, cy); angle in radians, clockwise on screen.
int KitDrawImageRotated(int cx, int cy, double scale, double angle, KitHandle image,
                        int transparent, int mirror);
int KitDrawImageRectRotated(int cx, int cy, int srcX, int srcY, int width, int height,
                            double scale, double angle, KitHandle image, int transparent,
                            int mirror);

// Blend mode and brightness stay in force until changed; the parameter is
// clamped to 0..255.
int KitSetBlendMode(KitBlendMode mode, int param);
int KitSetDrawBrightness(int red, int green, int blue);
KitColor KitMakeColor(int red, int green, int blue);
// Right and bottom edges exclusive; fill 0 draws a one-pixel outline.
int KitDrawRectangle(int x1, int y1, int x2, int y2, KitColor colour, int fill);
int KitDrawCircle(int x, int y, int radius, KitColor colour, int fill);
int KitDrawLineSegment(int x1, int y1, int x2, int y2, KitColor colour, int thickness);

// Text in the default font. Strings are Shift-JIS bytes.
int KitSetDefaultFontSize(int size);
int KitSetDefaultFontThickness(int thickness);
int KitGetTextWidth(const char* sjisText, int byteLength);
int KitDrawFormattedText(int x, int y, KitColor colour, const char* sjisFormat, ...)
    __attribute__((format(printf, 4, 5)));
// The text (not a format) with an edge in edgeColour drawn around it.
int KitDrawEdgedText(int x, int y, KitColor colour, KitColor edgeColour, const char* sjisText);

// Movie pictures.
int KitStartMovie(KitHandle movie, int playType);
int KitSeekMovie(KitHandle movie, int positionMs);
int KitGetMovieState(KitHandle movie);  // 1 playing, 0 stopped

// 3D backdrop.
KitHandle KitLoadModel(const char* path);
int KitSetModelPosition(KitHandle model, float x, float y, float z);
int KitSetModelScale(KitHandle model, float x, float y, float z);
int KitDrawModel(KitHandle model);
int KitSetCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ);
int KitSetCameraClipRange(float nearZ, float farZ);
int KitSetLighting(int on);
