// Kit: pictures, movies, drawing, blending, text and the 3D backdrop.
#pragma once
#include <cstddef>
#include <cstdint>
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

// Movie pictures. A movie that fails while it plays (a frame of another
// size than it declares, one that cannot be converted, no way back to its
// start) is said once on stderr and given up: it shows nothing, reports
// stopped, and starts and seeks give -1 until it is loaded again.
int KitStartMovie(KitHandle movie, int playType);
int KitSeekMovie(KitHandle movie, int positionMs);
int KitGetMovieState(KitHandle movie);  // 1 playing, 0 stopped

// 3D backdrop.
// A model file read through the kit's stream table, as every data file is
// (so from a packed archive as from a plain folder, any letter case, either
// separator); the material library, buffers and textures it names are
// found in its folder the same way. Formats: Wavefront OBJ with its MTL
// and glTF 2.0 (.gltf and .glb). Each material's diffuse
// texture (a file or embedded) goes through the picture decoders; a
// material without one, or whose texture fails (said once on stderr),
// draws in its diffuse colour. -1, with one message naming the file and
// the reason, for a missing, empty, damaged or oversized file (past the
// bounds below), a file of no triangles, a glTF that requires an extension
// the kit does not read, holds sparse vertex attributes as integers
// (quantized; a colour of four components excepted) or Draco data that
// does not decode, or an OBJ whose material library cannot be read whole;
// what a model uses
// that the kit draws without (a glTF extension, a missing material
// library) is said once and the model loads. glTF URIs are percent-decoded;
// an OBJ's texture is looked for beside the material library naming it,
// then beside the model. KitDeleteHandle frees a model and its textures.
KitHandle KitLoadModel(const char* path);
// What a model may ask for. A file past one of these is refused before the
// importer reads it (a texture past the texture bounds is refused before it
// is decoded, and its material drawn in its colour).
// All the model's files together (the model, its material library, buffers
// and textures), each counted once however often it is read, and the floats
// the kit makes of a glTF's integer vertex attributes.
constexpr size_t kKitModelMaxInputBytes = size_t(64) << 20;
// Counted from the file's own numbers (a glTF mesh once for each node that
// places it).
constexpr size_t kKitModelMaxTriangles = 1000000;
// glTF: levels of JSON arrays and objects inside one another (a glTF file
// needs about eight; the importer's parser recurses once per level and dies
// past some tens of thousands).
constexpr int kKitModelMaxJsonDepth = 128;
// glTF: JSON values in all, each member and array element one (a scene of
// the most nodes below, at some twenty values a node for its name, mesh,
// children and transform, holds about two million; the check keeps 32
// bytes for each). A root that is not an object is refused at its first
// byte.
constexpr size_t kKitModelMaxJsonValues = size_t(4) << 20;
// glTF: nodes in a chain, each the child of the one before (a deep skeleton
// has some tens; the importer recurses for each and dies past a few
// thousand on an 8 MiB stack).
constexpr int kKitModelMaxNodeDepth = 512;
// glTF: the nodes of the scene as the importer builds them, a node shared
// by several parents counted once for each (each costs it about a kilobyte).
constexpr size_t kKitModelMaxNodes = 100000;
// A texture's size in pixels, each side (the most common desktop GPU limit;
// SDL's software renderer has none, and the picture decoders take no more)
// and in all (8192 x 8192: 256 MiB decoded, as much again as a texture).
constexpr int kKitModelMaxTextureSide = 16384;
constexpr int64_t kKitModelMaxTexturePixels = int64_t(8192) * 8192;
// A vertex's coordinates, each at most this far from the file's origin
// (a backdrop spans some hundreds of units). The game draws its backdrop
// scaled by 400; placed, viewed and clipped, a model's numbers then stay
// far inside the float range (about 3.4e38), which a model some 1e35 wide
// would leave. A vertex past it, or not a number, refuses the model.
constexpr float kKitModelMaxCoordinate = 1e24f;
// The model's own vertices are scaled, then placed at the position, then
// viewed. Both stay with the model. -1 for a handle that is not a live model.
int KitSetModelPosition(KitHandle model, float x, float y, float z);
int KitSetModelScale(KitHandle model, float x, float y, float z);
// Draws over the back buffer's contents (no depth buffer between draws, so
// later draws cover earlier ones): a left-handed view (x right, y up, z into
// the screen) from the camera, a perspective projection with a 45 degree
// vertical field of view and the back buffer's 4:3 aspect; the triangles
// clipped at the near and far planes, drawn farthest first and from either
// side. A face shows its texture (past 0..1 repeated, mirrored or held at its
// edge on each axis as the material says, repeated where it says nothing; a
// face repeating it more often than one draw can cut pieces for shows the
// picture's mean colour, said once on stderr) times its vertex colours times
// the material's diffuse colour. Alpha as a glTF material's alphaMode says:
// OPAQUE (its default) ignores it, MASK draws what reaches alphaCutoff fully
// and drops the rest, BLEND blends; an OBJ's material blends where its colour
// or texture is see-through. The kit's blend mode and brightness do not apply.
int KitDrawModel(KitHandle model);
// Eye and target, up +y. Until set: eye (0, 0, -100), target the origin.
int KitSetCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ);
// Distances from the eye along the view direction; 0 < near < far, else -1
// and the range is kept. Until set: 1 to 10000.
int KitSetCameraClipRange(float nearZ, float farZ);
// 0 (the start): unlit, the colours above as they are. 1: a
// white directional light along the view direction, each face lit by 0.3
// ambient plus 0.7 times the cosine between its normal and the view
// direction on whichever side the face is seen.
int KitSetLighting(int on);
