// How a model's surface draws: texture coordinates past the picture as the
// material's wrap says, never a texel read outside the picture, glTF's alpha
// modes, and vertex colours. Each model is one square written by the test,
// drawn face on over the screen's rectangle (419.3, 291.3)-(604.7, 476.7);
// pixels are read from the harness's captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "kit_graphics/gltf_test_bytes.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace {

// The square on the screen (see ModelTest's triangle: scale 20 at
// (-10, -10, 0), camera at (0, 0, -100)).
constexpr float kLeft = 419.3f, kTop = 291.3f, kSide = 185.4f;

struct SurfaceRgb {
  int r, g, b;
};

template <class T>
void Append(std::string* bytes, const std::vector<T>& values) {
  bytes->append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// The square in the file's axes (x right, y up), its corners top-left,
// top-right, bottom-right, bottom-left, the picture's [u0, u1] x [v0, v1]
// on it the right way up.
struct Square {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  std::string material = "{}";  // the glTF material object
  std::string sampler;          // a glTF sampler object, or none
  std::string texture;          // the texture file's name, or none
  // COLOR_0 of the four corners (RGBA floats), or none.
  std::vector<float> colours;
};

std::string SquareGltf(const Square& s) {
  const std::vector<float> positions = {0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0};
  const std::vector<float> uvs = {s.u0, s.v0, s.u1, s.v0, s.u1, s.v1, s.u0, s.v1};
  const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
  std::string bin;
  Append(&bin, positions);
  Append(&bin, uvs);
  Append(&bin, s.colours);
  Append(&bin, indices);
  const size_t colourAt = 80, indexAt = colourAt + s.colours.size() * 4;
  std::string views =
      "{\"buffer\":0,\"byteOffset\":0,\"byteLength\":48},{\"buffer\":0,\"byteOffset\":48,\"byteLength\":32}";
  std::string accessors =
      "{\"bufferView\":0,\"componentType\":5126,\"count\":4,\"type\":\"VEC3\",\"min\":[0,0,0],\"max\":[1,1,0]},"
      "{\"bufferView\":1,\"componentType\":5126,\"count\":4,\"type\":\"VEC2\"},"
      "{\"bufferView\":2,\"componentType\":5123,\"count\":6,\"type\":\"SCALAR\"}";
  views += ",{\"buffer\":0,\"byteOffset\":" + std::to_string(indexAt) + ",\"byteLength\":12}";
  std::string attributes = "\"POSITION\":0,\"TEXCOORD_0\":1";
  if (!s.colours.empty()) {
    views += ",{\"buffer\":0,\"byteOffset\":" + std::to_string(colourAt) + ",\"byteLength\":64}";
    accessors += ",{\"bufferView\":3,\"componentType\":5126,\"count\":4,\"type\":\"VEC4\"}";
    attributes += ",\"COLOR_0\":3";
  }
  std::string material = s.material;
  std::string textures;
  if (!s.texture.empty()) {
    // The base colour texture joins the material's pbrMetallicRoughness,
    // made where it has none.
    const std::string reference = "\"baseColorTexture\":{\"index\":0}";
    const size_t pbr = material.find("\"pbrMetallicRoughness\":{");
    if (pbr != std::string::npos) {
      material.insert(pbr + std::strlen("\"pbrMetallicRoughness\":{"), reference + ",");
    } else {
      material.insert(1, "\"pbrMetallicRoughness\":{" + reference + "}" + (material.size() > 2 ? "," : ""));
    }
    textures = ",\"images\":[{\"uri\":\"" + s.texture + "\"}],\"textures\":[{\"source\":0" +
               std::string(s.sampler.empty() ? "" : ",\"sampler\":0") + "}]" +
               (s.sampler.empty() ? "" : ",\"samplers\":[" + s.sampler + "]");
  }
  return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
         "\"meshes\":[{\"primitives\":[{\"attributes\":{" + attributes + "},\"indices\":2,\"material\":0}]}],"
         "\"materials\":[" + material + "]" + textures + ",\"accessors\":[" + accessors +
         "],\"bufferViews\":[" + views + "],\"buffers\":[{\"byteLength\":" + std::to_string(bin.size()) +
         ",\"uri\":\"" + DataUriOf(bin) + "\"}]}";
}

// A 64 x 64 picture of 4 x 4 blocks, block (x, y) coloured
// (40 + 60x, 40 + 60y, 128): which block shows tells both coordinates. (SDL's
// software renderer takes each corner's coordinate to a whole texel, so a
// picture of a few texels would draw askew however the kit hands it on.)
constexpr int kBlocks = 4;  // blocks a side
constexpr int kBlockSide = 16;
uint32_t BlockColour(int x, int y) { return 0xFF000080u | uint32_t(40 + 60 * x) << 16 | uint32_t(40 + 60 * y) << 8; }

::testing::AssertionResult WriteGridPicture(const std::string& path) {
  std::vector<uint32_t> argb;
  for (int y = 0; y < kBlocks * kBlockSide; ++y)
    for (int x = 0; x < kBlocks * kBlockSide; ++x) argb.push_back(BlockColour(x / kBlockSide, y / kBlockSide));
  if (kit_harness::WritePng(path, argb.data(), kBlocks * kBlockSide, kBlocks * kBlockSide))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cannot write " << path;
}

class ModelSurfaceTest : public ModelKitTest {
 protected:
  // Each case a frame of its own.
  void SetUp() override {
    kit_harness::HarnessOptions options;
    for (int frame = 0; frame < 32; ++frame) options.captureFrames.push_back(frame);
    options.captureDir = captures_.path();
    kit_ = std::make_unique<kit_harness::HeadlessKit>(options);
    ASSERT_TRUE(kit_->ok());
  }

  void WriteGrid(const std::string& name) { ASSERT_TRUE(WriteGridPicture(Path(name))); }

  // The model drawn face on (or seen from `eyeX` to the side), black behind
  // it, with no message on loading; scaled to `side` and centred on the
  // screen.
  KitPixels Draw(const std::string& name, float eyeX = 0, float side = 20) {
    ::testing::internal::CaptureStderr();
    const KitHandle model = KitLoadModel(Path(name).c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(model, 0);
    KitPixels pixels = CaptureNextFrame(captures_.path(), [&] {
      KitSetCamera(eyeX, 0, -100, 0, 0, 0);
      KitSetLighting(0);
      KitSetModelScale(model, side, side, side);
      KitSetModelPosition(model, -side / 2, -side / 2, 0);
      KitDrawModel(model);
    });
    EXPECT_EQ(pixels.width, 1024) << pixels.error;
    KitDeleteHandle(model);
    return pixels;
  }

  // The pixel at (s, t) across the square, each 0..1 from its top-left.
  static SurfaceRgb At(const KitPixels& p, float s, float t) {
    const int x = int(kLeft + s * kSide), y = int(kTop + t * kSide);
    const uint32_t v = p.argb[size_t(y) * size_t(p.width) + size_t(x)];
    return SurfaceRgb{int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)};
  }
  static ::testing::AssertionResult Near(const SurfaceRgb& got, const SurfaceRgb& want, int tolerance = 2) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
  }
};

SurfaceRgb BlockRgb(int x, int y) {
  const uint32_t c = BlockColour(x, y);
  return SurfaceRgb{int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)};
}

enum class Wrap { Repeat, Mirror, Clamp };

// The block a coordinate shows under a wrap, as glTF defines them.
int BlockOf(float c, Wrap wrap) {
  float inPicture = c;
  switch (wrap) {
    case Wrap::Repeat:
      inPicture = c - std::floor(c);
      break;
    case Wrap::Mirror: {
      const float tile = std::floor(c);
      inPicture = std::fmod(std::fabs(tile), 2.0f) == 1.0f ? tile + 1.0f - c : c - tile;
      break;
    }
    case Wrap::Clamp:
      inPicture = std::fmin(std::fmax(c, 0.0f), 1.0f);
      break;
  }
  return std::min(int(inPicture * kBlocks), kBlocks - 1);
}

const char* SamplerWrap(Wrap wrap) {
  switch (wrap) {
    case Wrap::Repeat:
      return "10497";
    case Wrap::Mirror:
      return "33648";
    case Wrap::Clamp:
      return "33071";
  }
  return "";
}

// Coordinates past 0..1 as the sampler says, each axis on its own: a box's
// face running u 0..6 and a model whose coordinates all lie in v 1..2 (no
// sampler: REPEAT), and the other modes. Every block's centre on the square
// shows the block the wrap names.
TEST_F(ModelSurfaceTest, CoordinatesPastThePictureWrapAsTheSamplerSays) {
  WriteGrid("grid.png");
  const struct {
    const char* name;
    float u0, v0, u1, v1;
    Wrap wrapU, wrapV;
    bool sampler;
  } cases[] = {
      {"six tiles across, no sampler", 0, 0, 6, 1, Wrap::Repeat, Wrap::Repeat, false},
      {"v from 1 to 2, no sampler", 0, 1, 1, 2, Wrap::Repeat, Wrap::Repeat, false},
      {"repeat from -2 to 1.5", -2, -1, 1.5f, 1, Wrap::Repeat, Wrap::Repeat, true},
      {"mirrored", -2, 0, 2, 3, Wrap::Mirror, Wrap::Mirror, true},
      {"clamped", -1, -0.5f, 2, 1.5f, Wrap::Clamp, Wrap::Clamp, true},
      {"repeat across, clamped down", 0, -1, 3, 2, Wrap::Repeat, Wrap::Clamp, true},
      {"mirrored across, repeat down", 1, 2, 3, 4, Wrap::Mirror, Wrap::Repeat, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Square square;
    square.u0 = c.u0, square.v0 = c.v0, square.u1 = c.u1, square.v1 = c.v1;
    square.texture = "grid.png";
    if (c.sampler)
      square.sampler = std::string("{\"wrapS\":") + SamplerWrap(c.wrapU) + ",\"wrapT\":" + SamplerWrap(c.wrapV) + "}";
    Write("square.gltf", SquareGltf(square));
    const KitPixels screen = Draw("square.gltf");
    ASSERT_EQ(screen.width, 1024);
    int wrong = 0;
    // Block centres, a quarter tile at a time, skipping the square's rim.
    for (float u = std::floor(c.u0) + 0.125f; u < c.u1; u += 0.25f) {
      for (float v = std::floor(c.v0) + 0.125f; v < c.v1; v += 0.25f) {
        const float s = (u - c.u0) / (c.u1 - c.u0), t = (v - c.v0) / (c.v1 - c.v0);
        if (s < 0.02f || s > 0.98f || t < 0.02f || t > 0.98f) continue;
        const SurfaceRgb want = BlockRgb(BlockOf(u, c.wrapU), BlockOf(v, c.wrapV));
        const ::testing::AssertionResult near = Near(At(screen, s, t), want, 0);
        if (!near && ++wrong <= 3) ADD_FAILURE() << "at u " << u << ", v " << v << ": " << near.message();
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// An OBJ's texture repeats too (its material library's default).
TEST_F(ModelSurfaceTest, AnObjTextureRepeats) {
  WriteGrid("grid.png");
  Write("square.mtl", "newmtl m\nKd 1 1 1\nmap_Kd grid.png\n");
  // vt counts v up from the picture's bottom: u 0..3 across, the picture once
  // down.
  Write("square.obj",
        "mtllib square.mtl\nv 0 1 0\nv 1 1 0\nv 1 0 0\nv 0 0 0\nvt 0 1\nvt 3 1\nvt 3 0\nvt 0 0\nusemtl m\n"
        "f 1/1 2/2 3/3\nf 1/1 3/3 4/4\n");
  const KitPixels screen = Draw("square.obj");
  ASSERT_EQ(screen.width, 1024);
  for (int tile = 0; tile < 3; ++tile)
    for (int x = 0; x < kBlocks; ++x)
      for (int y = 0; y < kBlocks; ++y)
        EXPECT_TRUE(Near(At(screen, (tile + (x + 0.5f) / kBlocks) / 3, (y + 0.5f) / kBlocks), BlockRgb(x, y), 0))
            << tile << ": " << x << ", " << y;
}

// Coordinates no picture repeats so often, or where a float holds no tile
// edge, still draw (each such triangle as one piece, held to its first
// tile), within the pieces one draw may cut; under the sanitizers no buffer
// of the draw passes their 64 MiB bound.
TEST_F(ModelSurfaceTest, CoordinatesFarPastThePictureStillDrawWithinBounds) {
  WriteGrid("grid.png");
  const struct {
    const char* name;
    float u0, v0, u1, v1;
  } cases[] = {
      {"a million tiles across", 0, 0, 1e6f, 1},
      {"two hundred tiles each way", 0, 0, 200, 200},
      {"far out", 1e30f, 0, 1.0001e30f, 1},
      {"past whole tiles", 1e8f, 0, 1e8f + 64, 1},
      {"below them", -3e9f, -1, -2e9f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Square square;
    square.u0 = c.u0, square.v0 = c.v0, square.u1 = c.u1, square.v1 = c.v1;
    square.texture = "grid.png";
    Write("far.gltf", SquareGltf(square));
    const KitPixels screen = Draw("far.gltf");
    ASSERT_EQ(screen.width, 1024);
    for (const float s : {0.1f, 0.5f, 0.9f})
      for (const float t : {0.1f, 0.5f, 0.9f}) {
        const SurfaceRgb got = At(screen, s, t);
        EXPECT_EQ(got.b, 128) << s << ", " << t;  // some block of the picture
      }
  }
}

// Pixels left unlit inside the drawn shape: black, with lit pixels on both
// sides in its row or above and below in its column (the shape is convex,
// so only a hole between pieces counts). With `columnsOnly`, only above and
// below count (a bumpy surface's rows may leave it and come back).
int UnlitInside(const KitPixels& p, bool columnsOnly = false) {
  const auto lit = [&](int x, int y) { return (p.argb[size_t(y) * size_t(p.width) + size_t(x)] & 0xFFFFFF) != 0; };
  std::vector<int> left(size_t(p.height), p.width), right(size_t(p.height), -1);
  std::vector<int> top(size_t(p.width), p.height), bottom(size_t(p.width), -1);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (lit(x, y)) {
        left[size_t(y)] = std::min(left[size_t(y)], x), right[size_t(y)] = x;
        top[size_t(x)] = std::min(top[size_t(x)], y), bottom[size_t(x)] = y;
      }
  int holes = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      holes += int(!lit(x, y) && ((!columnsOnly && left[size_t(y)] < x && x < right[size_t(y)]) ||
                                  (top[size_t(x)] < y && y < bottom[size_t(x)])));
  return holes;
}

// A picture repeated across a face is cut into a piece for each tile, and
// the pieces meet edge to edge with no pixel between them left unlit, face
// on (where SDL draws a screen-aligned rectangle of two triangles as a
// rectangle copy) and turned (where it draws triangles).
TEST_F(ModelSurfaceTest, RepeatedPicturesPiecesMeetWithoutCracks) {
  WriteGrid("grid.png");
  for (const float repeats : {1.0f, 3.0f, 10.0f, 40.0f}) {
    Square square;
    square.u1 = square.v1 = repeats;
    square.texture = "grid.png";
    Write("tiles.gltf", SquareGltf(square));
    for (const float eyeX : {0.0f, 30.0f}) {
      SCOPED_TRACE(::testing::Message() << repeats << " x " << repeats << " seen from x " << eyeX);
      const KitPixels screen = Draw("tiles.gltf", eyeX);
      ASSERT_EQ(screen.width, 1024);
      EXPECT_EQ(UnlitInside(screen), 0);
    }
  }
}

// A tile boundary that falls on a pixel edge, where rounding takes a corner
// to one row or the next: the pieces on either side of it meet there with
// no row between them. The square is 60 units a side, centred on the screen
// and face on: the boundaries through its centre lie on row 384 and column
// 512, where the square's two triangles meet.
TEST_F(ModelSurfaceTest, TileBoundariesOnAPixelEdgeLeaveNoCrack) {
  WriteGrid("grid.png");
  for (const float repeats : {40.0f, 64.0f, 80.0f, 180.0f}) {
    SCOPED_TRACE(::testing::Message() << repeats << " x " << repeats);
    Square square;
    square.u1 = square.v1 = repeats;
    square.texture = "grid.png";
    Write("tiles.gltf", SquareGltf(square));
    const KitPixels screen = Draw("tiles.gltf", 0, 60);
    ASSERT_EQ(screen.width, 1024);
    EXPECT_EQ(UnlitInside(screen), 0);
  }
}

// A 1 x 1 field of `cells` x `cells` squares, each two triangles, its
// height `bump` times a gentle wave, repeating the picture `repeats` times
// each way.
std::string FieldObj(int cells, float bump, float repeats) {
  std::string obj = "mtllib field.mtl\n";
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      const float a = float(i) / float(cells), b = float(j) / float(cells);
      const float height = bump * std::sin(a * 7.3f + 1.1f) * std::cos(b * 5.9f + 0.4f);
      obj += "v " + std::to_string(a) + " " + std::to_string(height) + " " + std::to_string(b) + "\n";
      obj += "vt " + std::to_string(a * repeats) + " " + std::to_string(b * repeats) + "\n";
    }
  obj += "usemtl m\n";
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const std::string k = std::to_string(j * (cells + 1) + i + 1), right = std::to_string(j * (cells + 1) + i + 2);
      const std::string up = std::to_string((j + 1) * (cells + 1) + i + 1);
      const std::string upRight = std::to_string((j + 1) * (cells + 1) + i + 2);
      obj += "f " + k + "/" + k + " " + right + "/" + right + " " + upRight + "/" + upRight + "\n";
      obj += "f " + k + "/" + k + " " + upRight + "/" + upRight + " " + up + "/" + up + "\n";
    }
  return obj;
}

// A repeated picture seen at an angle is cut into small pieces, none of
// them screen-aligned: each draws where its own corners fall, as the
// triangle it was cut from would, so no column through the surface shows a
// gap. Flat grounds and bumpy fields, from above and in front.
TEST_F(ModelSurfaceTest, RepeatedPicturesSeenAtAnAngleDrawWhole) {
  WriteGrid("grid.png");
  Write("field.mtl", "newmtl m\nKd 1 1 1\nmap_Kd grid.png\n");
  const struct {
    const char* name;
    int cells;
    float bump, repeats, scale;
    float position[3], eye[3], target[3];
  } cases[] = {
      {"ground, 64 repeats", 7, 0, 64, 72, {-36, -16, -36}, {-19, 20, -157}, {7.5f, -12, -2}},
      {"ground, 40 repeats", 3, 0, 40, 33.3f, {-16.65f, -26.66f, -16.65f}, {-110, -14, -141}, {3, -22.6f, 8}},
      {"bumpy field, 22 repeats", 16, 0.05f, 22, 40, {-20, -8, -20}, {0, 30, -50}, {0, -8, 0}},
      {"gentler field, from lower", 16, 0.02f, 22, 40, {-20, -8, -20}, {0, 5, -50}, {0, -8, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write("field.obj", FieldObj(c.cells, c.bump, c.repeats));
    KitHandle model = 0;
    ASSERT_EQ(Load("field.obj", &model), "");
    const KitPixels screen = CaptureNextFrame(captures_.path(), [&] {
      KitSetCamera(c.eye[0], c.eye[1], c.eye[2], c.target[0], c.target[1], c.target[2]);
      KitSetLighting(0);
      KitSetModelScale(model, c.scale, c.scale, c.scale);
      KitSetModelPosition(model, c.position[0], c.position[1], c.position[2]);
      KitDrawModel(model);
    });
    KitDeleteHandle(model);
    ASSERT_EQ(screen.width, 1024);
    EXPECT_EQ(UnlitInside(screen, true), 0);
  }
}

// SDL's software renderer draws two triangles in a row that pass its
// rectangle test as one rectangle; the tests below count what it would make
// of the pieces a repeated picture is cut into: pixels of pure white (the
// grid has none; SDL fills a rectangle whose source is 0 texels wide or tall
// with the corners' colour, here white) and pixels left black inside the
// surface as its untextured twin draws it (a triangle SDL dropped for a
// rectangle, or that drew as one of no size). A black pixel counts where one
// beside, above or below it is black too, a hole of more than one pixel.
struct LostAndWhite {
  int lost = 0, white = 0;
};

LostAndWhite CountLostAndWhite(const KitPixels& textured, const KitPixels& plain) {
  LostAndWhite counted;
  const auto at = [](const KitPixels& p, int x, int y) { return p.argb[size_t(y) * size_t(p.width) + size_t(x)]; };
  const auto hole = [&](int x, int y) {
    if ((at(textured, x, y) & 0xFFFFFF) != 0) return false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if ((at(plain, x + dx, y + dy) & 0xFFFFFF) == 0) return false;
    return true;
  };
  for (int y = 2; y + 2 < textured.height; ++y)
    for (int x = 2; x + 2 < textured.width; ++x) {
      counted.white += int((at(textured, x, y) & 0xFFFFFF) == 0xFFFFFF);
      counted.lost += int(hole(x, y) && (hole(x - 1, y) || hole(x + 1, y) || hole(x, y - 1) || hole(x, y + 1)));
    }
  return counted;
}

// A ground of `cells` x `cells` squares from x -0.5 to 0.5 and z -0.2 to 2
// at height `height`, repeating the picture `repeats` times a unit each
// way, shifted `shift` along u and half that along v; its materials from
// the library `library`.
std::string GroundObj(int cells, float height, float repeats, float shift, const char* library) {
  std::string obj = std::string("mtllib ") + library + "\nusemtl m\n";
  char line[160];
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      const float x = -0.5f + float(i) / float(cells), z = -0.2f + 2.2f * float(j) / float(cells);
      std::snprintf(line, sizeof line, "v %.9g %.9g %.9g\nvt %.9g %.9g\n", x, height, z, x * repeats + shift,
                    z * repeats + shift / 2);
      obj += line;
    }
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const int a = j * (cells + 1) + i + 1, b = a + 1, c = a + cells + 1, d = c + 1;
      std::snprintf(line, sizeof line, "f %d/%d %d/%d %d/%d\nf %d/%d %d/%d %d/%d\n", a, a, b, b, d, d, a, a, d, d, c,
                    c);
      obj += line;
    }
  return obj;
}

class ModelTilePiecesTest : public ModelKitTest {
 protected:
  ModelTilePiecesTest() : ModelKitTest(256) {}

  // The model seen from `eye` towards the origin, scaled by `scale` and
  // placed at `at`, unlit.
  KitPixels DrawFrom(const std::string& name, const float (&eye)[3], float scale, const float (&at)[3]) {
    KitHandle model = 0;
    EXPECT_EQ(Load(name, &model), "");
    const KitPixels screen = CaptureNextFrame(captures_.path(), [&] {
      KitSetCamera(eye[0], eye[1], eye[2], 0, 0, 0);
      KitSetLighting(0);
      KitSetModelScale(model, scale, scale, scale);
      KitSetModelPosition(model, at[0], at[1], at[2]);
      KitDrawModel(model);
    });
    KitDeleteHandle(model);
    EXPECT_EQ(screen.width, 1024) << screen.error;
    return screen;
  }
};

// Tiled grounds in the backdrop's framing (scale 400, the eye 100 in front
// of the origin, a copy at (x, -25, 0)), from above and grazing, at several
// repeats and shifts: where a piece's edges run along the screen's axes SDL
// would take a pair of its triangles as a rectangle they are not (a fan's
// triangle beside a right-angled one, whose corner SDL counts twice), or one
// whose top-left and bottom-right corners share a texel column. No piece
// shows white and none is lost.
TEST_F(ModelTilePiecesTest, TiledGroundsShowNoWhitePieceAndLoseNoTriangle) {
  ASSERT_TRUE(WriteGridPicture(Path("grid.png")));
  Write("grid.mtl", "newmtl m\nKd 1 1 1\nmap_Kd grid.png\n");
  Write("plain.mtl", "newmtl m\nKd 0.5 0.5 0.5\n");
  for (const float repeats : {8.0f, 64.0f})
    for (const float shift : {0.0f, 0.37f})
      for (const float x : {-150.0f, 30.0f, 100.0f})
        for (const float height : {0.0f, 0.04f})
          for (const int cells : {1, 7}) {
            SCOPED_TRACE(::testing::Message() << repeats << " repeats shifted " << shift << " at x " << x
                                              << ", height " << height << ", " << cells << " cells");
            Write("ground.obj", GroundObj(cells, height, repeats, shift, "grid.mtl"));
            Write("plain.obj", GroundObj(cells, height, repeats, shift, "plain.mtl"));
            const float eye[3] = {0, 0, -100}, at[3] = {x, -25, 0};
            const KitPixels textured = DrawFrom("ground.obj", eye, 400, at);
            const KitPixels plain = DrawFrom("plain.obj", eye, 400, at);
            ASSERT_EQ(textured.width, 1024);
            ASSERT_EQ(plain.width, 1024);
            const LostAndWhite counted = CountLostAndWhite(textured, plain);
            EXPECT_EQ(counted.white, 0);
            EXPECT_EQ(counted.lost, 0);
          }
}

// A square whose coordinates pass a tile boundary by one float step, as
// gltfpack's output routinely does: the sliver past the boundary is a
// piece with two corners a float step from two of the other piece's, in
// one place on the screen, which SDL's rectangle test could take for the
// two picked corners of a rectangle of no size, dropping a whole triangle
// with it. Seen face on and turned every 15 degrees about the vertical, the
// square shows no white and loses no triangle.
TEST_F(ModelTilePiecesTest, CoordinatesAFloatStepPastATileBoundaryLoseNoTriangle) {
  ASSERT_TRUE(WriteGridPicture(Path("grid.png")));
  const float stepBelowMinusOne = std::nextafter(-1.0f, -2.0f), stepPastOne = std::nextafter(1.0f, 2.0f);
  // Where a quantized 0 comes back as one float step of 1 above it.
  const float stepAboveZero = std::ldexp(1.0f, -23);
  const struct {
    const char* name;
    float u0, v0, u1, v1;
    const char* sampler;
  } cases[] = {
      {"u from a step below -1 to 0", stepBelowMinusOne, 0, 0, 1, ""},
      {"v from a step below -1 to 0", 0, stepBelowMinusOne, 1, 0, ""},
      {"u to a step past 1", 0, 0, stepPastOne, 1, ""},
      {"a mirrored panel as gltfpack writes it", stepAboveZero, 0, 1, stepPastOne,
       "{\"wrapS\":33648,\"wrapT\":33648}"},
  };
  for (const auto& c : cases) {
    Square square;
    square.u0 = c.u0, square.v0 = c.v0, square.u1 = c.u1, square.v1 = c.v1;
    square.sampler = c.sampler;
    square.texture = "grid.png";
    Write("square.gltf", SquareGltf(square));
    square.texture.clear();
    Write("plain.gltf", SquareGltf(square));
    for (int degrees = 0; degrees < 180; degrees += 15) {
      SCOPED_TRACE(::testing::Message() << c.name << ", seen from " << degrees << " degrees");
      const float turn = float(degrees) * 3.14159265f / 180.0f;
      const float eye[3] = {100 * std::sin(turn), 0, -100 * std::cos(turn)}, at[3] = {-10, -10, 0};
      const KitPixels textured = DrawFrom("square.gltf", eye, 20, at), plain = DrawFrom("plain.gltf", eye, 20, at);
      ASSERT_EQ(textured.width, 1024);
      ASSERT_EQ(plain.width, 1024);
      const LostAndWhite counted = CountLostAndWhite(textured, plain);
      EXPECT_EQ(counted.white, 0);
      EXPECT_EQ(counted.lost, 0);
    }
  }
}

// Past the pieces one draw may cut, a triangle shows its picture's mean
// colour (what its tiles, a pixel or less each, come to), not one copy of
// the picture stretched over it, and the model says so once. The square
// repeats its picture 200 times each way: its first triangle (top right) is
// cut, its second (bottom left) is past the bound. The grid's mean is (130,
// 130, 128); a picture whose left half is clear red and right half blue
// blends as blue at half strength.
TEST_F(ModelSurfaceTest, PastThePieceBoundATriangleShowsItsPicturesMeanColour) {
  WriteGrid("grid.png");
  std::vector<uint32_t> halves;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) halves.push_back(x == 0 ? 0x00FF0000u : 0xFF0000FFu);
  ASSERT_TRUE(kit_harness::WritePng(Path("halves.png"), halves.data(), 2, 2));
  const struct {
    const char* name;
    const char* texture;
    const char* material;
    SurfaceRgb mean;
  } cases[] = {
      {"opaque", "grid.png", "{}", {130, 130, 128}},
      {"blended", "halves.png", "{\"alphaMode\":\"BLEND\"}", {0, 0, 128}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Square square;
    square.u1 = square.v1 = 200;
    square.texture = c.texture;
    square.material = c.material;
    Write("far.gltf", SquareGltf(square));
    KitHandle model = 0;
    ASSERT_EQ(Load("far.gltf", &model), "");
    std::string said;
    for (int draw = 0; draw < 2; ++draw) {
      ::testing::internal::CaptureStderr();
      const KitPixels screen = CaptureNextFrame(captures_.path(), [&] {
        KitSetCamera(0, 0, -100, 0, 0, 0);
        KitSetLighting(0);
        KitSetModelScale(model, 20, 20, 20);
        KitSetModelPosition(model, -10, -10, 0);
        KitDrawModel(model);
      });
      said += ::testing::internal::GetCapturedStderr();
      ASSERT_EQ(screen.width, 1024);
      for (const float s : {0.05f, 0.3f, 0.6f})
        for (const float t : {0.95f, 0.7f}) {
          if (s >= t - 0.05f) continue;  // off the bottom-left triangle or on its diagonal
          EXPECT_TRUE(Near(At(screen, s, t), c.mean)) << s << ", " << t;
        }
    }
    EXPECT_EQ(said, "model " + Path("far.gltf") +
                        ": a draw would cut its repeated pictures into more than 65536 pieces; the triangles past "
                        "them are drawn in their picture's mean colour\n");
    KitDeleteHandle(model);
  }
}

// A triangle lying along the picture's far column or row (every corner at
// u = 1 or v = 1) shows that column or row, whichever way SDL's software
// renderer takes it: face on, two triangles making a screen-aligned
// rectangle, which it would fill untextured; turned, one triangle at a time,
// where it would take texel 64 of a picture 64 wide: the first texel of the
// next row or, past the last row, memory outside the picture. Every lit
// pixel must be of the far column (red 220) or row (green 220).
TEST_F(ModelSurfaceTest, ATriangleAlongThePicturesFarEdgeShowsThatEdge) {
  WriteGrid("grid.png");
  Write("edge.mtl", "newmtl m\nKd 1 1 1\nmap_Kd grid.png\n");
  // vt counts v up from the picture's bottom: vt 1 in v is its top row.
  Write("edge.obj",
        "mtllib edge.mtl\nv 0 1 0\nv 1 1 0\nv 1 0 0\nv 0 0 0\nvt 1 1\nvt 1 1\nvt 1 0\nvt 1 0\nusemtl m\n"
        "f 1/1 2/2 3/3\nf 1/1 3/3 4/4\n");
  const struct {
    const char* name;
    const char* file;
    float u0, v0, u1, v1;
    const char* sampler;
    bool alongColumn;  // else along the bottom row
  } cases[] = {
      {"u = 1", "edge.gltf", 1, 0, 1, 1, "", true},
      {"u = 1, clamped", "edge.gltf", 1, 0, 1, 1, "{\"wrapS\":33071,\"wrapT\":33071}", true},
      {"v = 1", "edge.gltf", 0, 1, 1, 1, "", false},
      {"v = 1, clamped", "edge.gltf", 0, 1, 1, 1, "{\"wrapS\":33071,\"wrapT\":33071}", false},
      {"u = 1 in an OBJ", "edge.obj", 0, 0, 0, 0, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::strcmp(c.file, "edge.gltf") == 0) {
      Square square;
      square.u0 = c.u0, square.v0 = c.v0, square.u1 = c.u1, square.v1 = c.v1;
      square.texture = "grid.png";
      square.sampler = c.sampler;
      Write(c.file, SquareGltf(square));
    }
    for (const float eyeX : {0.0f, 30.0f}) {
      SCOPED_TRACE(eyeX);
      const KitPixels screen = Draw(c.file, eyeX);
      ASSERT_EQ(screen.width, 1024);
      int lit = 0, wrong = 0;
      for (const uint32_t pixel : screen.argb) {
        if ((pixel & 0xFFFFFF) == 0) continue;
        ++lit;
        wrong += int(c.alongColumn ? pixel >> 16 & 0xFF : pixel >> 8 & 0xFF) != 220;
      }
      EXPECT_GT(lit, 25000);
      EXPECT_EQ(wrong, 0);
    }
  }
}

// glTF's alpha modes over black: OPAQUE (the default) ignores every alpha,
// MASK draws what reaches the cutoff (0.5 unless stated) fully and nothing
// else, BLEND blends. A texture's left half has alpha `leftAlpha`, its
// right half `rightAlpha`, its colour red.
TEST_F(ModelSurfaceTest, AlphaModesAsGltfDefinesThem) {
  const struct {
    const char* name;
    std::string material;
    int leftAlpha, rightAlpha;  // -1: no texture
    SurfaceRgb left, right;
  } cases[] = {
      {"opaque by default, texture alpha 0", "{}", 0, 0, {255, 0, 0}, {255, 0, 0}},
      {"opaque, colour alpha 0.3",
       "{\"alphaMode\":\"OPAQUE\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[0,1,0,0.3]}}", -1, -1,
       {0, 255, 0}, {0, 255, 0}},
      {"mask at the default 0.5", "{\"alphaMode\":\"MASK\"}", 102, 153, {0, 0, 0}, {255, 0, 0}},
      {"mask at 0.3", "{\"alphaMode\":\"MASK\",\"alphaCutoff\":0.3}", 102, 153, {255, 0, 0}, {255, 0, 0}},
      {"mask of colour alpha 0.5 times the texture's",
       "{\"alphaMode\":\"MASK\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[1,1,1,0.5]}}", 153, 255,
       {0, 0, 0}, {255, 0, 0}},
      {"mask without texture, below the cutoff",
       "{\"alphaMode\":\"MASK\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[0,1,0,0.4]}}", -1, -1, {0, 0, 0},
       {0, 0, 0}},
      {"mask without texture, past the cutoff",
       "{\"alphaMode\":\"MASK\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[0,1,0,0.6]}}", -1, -1,
       {0, 255, 0}, {0, 255, 0}},
      {"blend", "{\"alphaMode\":\"BLEND\"}", 102, 153, {102, 0, 0}, {153, 0, 0}},
      {"blend, colour alpha 0.5",
       "{\"alphaMode\":\"BLEND\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[0,1,0,0.5]}}", -1, -1,
       {0, 128, 0}, {0, 128, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Square square;
    square.material = c.material;
    if (c.leftAlpha >= 0) {
      std::vector<uint32_t> argb;
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) argb.push_back(uint32_t(x == 0 ? c.leftAlpha : c.rightAlpha) << 24 | 0xFF0000u);
      ASSERT_TRUE(kit_harness::WritePng(Path("halves.png"), argb.data(), 2, 2));
      square.texture = "halves.png";
    }
    Write("alpha.gltf", SquareGltf(square));
    const KitPixels screen = Draw("alpha.gltf");
    ASSERT_EQ(screen.width, 1024);
    for (const float t : {0.25f, 0.75f}) {
      EXPECT_TRUE(Near(At(screen, 0.25f, t), c.left)) << "left";
      EXPECT_TRUE(Near(At(screen, 0.75f, t), c.right)) << "right";
    }
  }
  // An OBJ's material keeps its see-through rule.
  Write("half.mtl", "newmtl m\nKd 0 1 0\nd 0.5\n");
  Write("half.obj", "mtllib half.mtl\nv 0 1 0\nv 1 1 0\nv 1 0 0\nv 0 0 0\nusemtl m\nf 1 2 3\nf 1 3 4\n");
  EXPECT_TRUE(Near(At(Draw("half.obj"), 0.5f, 0.5f), {0, 128, 0}));
}

// COLOR_0 multiplies the material's colour and its texture; its alpha
// counts where the material blends and not where it is opaque.
TEST_F(ModelSurfaceTest, VertexColoursMultiplyTheMaterialAndTexture) {
  const std::vector<float> halfRed = {0.5f, 1, 1, 1, 0.5f, 1, 1, 1, 0.5f, 1, 1, 1, 0.5f, 1, 1, 1};
  const std::vector<float> leftRedRightBlue = {1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1};
  const std::vector<float> halfAlpha = {1, 1, 1, 0.5f, 1, 1, 1, 0.5f, 1, 1, 1, 0.5f, 1, 1, 1, 0.5f};
  const std::vector<uint32_t> texture(4, 0xFFC86432u);  // (200, 100, 50)
  ASSERT_TRUE(kit_harness::WritePng(Path("tan.png"), texture.data(), 2, 2));
  const struct {
    const char* name;
    std::string material;
    bool textured;
    const std::vector<float>* colours;
    SurfaceRgb left, right;
  } cases[] = {
      {"times the colour", "{\"pbrMetallicRoughness\":{\"baseColorFactor\":[1,0.5,1,1]}}", false, &halfRed,
       {128, 128, 255}, {128, 128, 255}},
      {"times the texture", "{}", true, &leftRedRightBlue, {200, 0, 0}, {0, 0, 50}},
      {"its alpha blends", "{\"alphaMode\":\"BLEND\"}", true, &halfAlpha, {100, 50, 25}, {100, 50, 25}},
      {"its alpha ignored when opaque", "{}", true, &halfAlpha, {200, 100, 50}, {200, 100, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Square square;
    square.material = c.material;
    square.colours = *c.colours;
    if (c.textured) square.texture = "tan.png";
    Write("painted.gltf", SquareGltf(square));
    const KitPixels screen = Draw("painted.gltf");
    ASSERT_EQ(screen.width, 1024);
    EXPECT_TRUE(Near(At(screen, 0.02f, 0.5f), c.left, 6)) << "left";
    EXPECT_TRUE(Near(At(screen, 0.98f, 0.5f), c.right, 6)) << "right";
  }
}

}  // namespace
