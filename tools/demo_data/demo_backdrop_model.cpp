/*
 * Builds a small labelled scene, a box with a pyramid roof on a two-coloured plate, and turns it
 * into the demo's model, material and picture files. MakeFaces runs once, and its faces name their
 * material by index into kMaterials; the OBJ and GLB writers walk both lists, so the two models
 * share one geometry. MakeDemoBackdropFile picks the writer for a path and DemoBackdropFiles lists
 * the paths it takes, so a new file has to be added to both.
 */
#include "tools/demo_data/demo_backdrop_model.h"

#include <cmath>

#include "tools/demo_data/picture_writer.h"

namespace {

constexpr const char* kBackdropFolder = "data/3d/";
constexpr int kTextureSide = 64;

// Positions in kMaterials: the writers compare face.material with the index there, so the two
// orders must agree.
enum BackdropMaterialIndex { kFront, kBack, kLeft, kRight, kTop, kWest, kEast, kRoof };

// An empty label marks a material without a picture: the roof gets a flat colour and no PNG.
const std::vector<BackdropMaterial> kMaterials = {
    {"front", "FRONT", Rgba(230, 200, 40, 255)}, {"back", "BACK", Rgba(200, 60, 200, 255)},
    {"left", "LEFT", Rgba(60, 180, 60, 255)},    {"right", "RIGHT", Rgba(60, 190, 200, 255)},
    {"top", "TOP", Rgba(240, 140, 40, 255)},     {"west", "WEST", Rgba(200, 50, 50, 255)},
    {"east", "EAST", Rgba(50, 80, 210, 255)},    {"roof", "", Rgba(215, 215, 230, 255)},
};

// The box: 0.07 on each side, standing on the plate at the origin; the
// roof's apex 0.03 above its top; the plate 0.2 wide and 0.1 deep.
constexpr float kHalfBox = 0.035f;
constexpr float kBoxHeight = 0.07f;
constexpr float kRoofHeight = 0.03f;
constexpr float kPlateHalfWidth = 0.1f;
constexpr float kPlateHalfDepth = 0.05f;
// The plate is cut into cells so that its pieces sort by depth among the
// box's faces: one large plate triangle would sort as one depth.
constexpr int kPlateCellsAcrossHalf = 8;
constexpr int kPlateCellsDeep = 8;

// A quad from its bottom-left corner (seen from outside) along `right` and
// `up`, the texture's sub-rectangle [u0, u1] x [v0, v1] on it.
BackdropFace Quad(int material, const float (&origin)[3], const float (&right)[3], const float (&up)[3],
                  float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
  BackdropFace face;
  face.material = material;
  // The cross product right x up points out of the face. For the front, (0.07, 0, 0) x (0, 0.07,
  // 0) is (0, 0, 0.0049), which becomes (0, 0, 1). Parallel vectors would give a length of 0 to
  // divide by.
  const float n[3] = {right[1] * up[2] - right[2] * up[1], right[2] * up[0] - right[0] * up[2],
                      right[0] * up[1] - right[1] * up[0]};
  const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (int i = 0; i < 3; ++i) face.normal[i] = n[i] / length;
  const float steps[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& s : steps) {
    BackdropCorner c{};
    for (int i = 0; i < 3; ++i) c.position[i] = origin[i] + right[i] * s[0] + up[i] * s[1];
    c.uv[0] = u0 + (u1 - u0) * s[0];
    // v counts down from the picture's top, so the bottom corners take v1.
    c.uv[1] = v1 - (v1 - v0) * s[1];
    face.corners.push_back(c);
  }
  return face;
}

BackdropFace Triangle(int material, const float (&a)[3], const float (&b)[3], const float (&c)[3]) {
  BackdropFace face;
  face.material = material;
  const float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  const float n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
  const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (int i = 0; i < 3; ++i) face.normal[i] = n[i] / length;
  // Triangles are used only for the roof, which has no picture, so the texture coordinate is a
  // filler.
  for (const float* p : {a, b, c}) face.corners.push_back(BackdropCorner{{p[0], p[1], p[2]}, {0.5f, 0.5f}});
  return face;
}

std::vector<BackdropFace> MakeFaces() {
  std::vector<BackdropFace> faces;
  const float a = kHalfBox, h = kBoxHeight;
  // Each side starts at its left corner as seen from outside, hence the back running from +a to
  // -a. The box has no bottom, as the plate lies there.
  faces.push_back(Quad(kFront, {-a, 0, a}, {2 * a, 0, 0}, {0, h, 0}));
  faces.push_back(Quad(kBack, {a, 0, -a}, {-2 * a, 0, 0}, {0, h, 0}));
  faces.push_back(Quad(kLeft, {-a, 0, -a}, {0, 0, 2 * a}, {0, h, 0}));
  faces.push_back(Quad(kRight, {a, 0, a}, {0, 0, -2 * a}, {0, h, 0}));
  faces.push_back(Quad(kTop, {-a, h, a}, {2 * a, 0, 0}, {0, 0, -2 * a}));
  const float apex[3] = {0, h + kRoofHeight, 0};
  // Counterclockwise seen from above, so that each edge joined to the apex gives a normal pointing
  // outwards.
  const float top[4][3] = {{-a, h, a}, {a, h, a}, {a, h, -a}, {-a, h, -a}};
  for (int i = 0; i < 4; ++i) faces.push_back(Triangle(kRoof, top[i], top[(i + 1) % 4], apex));
  // Both come to 0.0125, so the cells are square; 8 x 8 on each half makes 128 quads.
  const float cellW = kPlateHalfWidth / kPlateCellsAcrossHalf, cellD = 2 * kPlateHalfDepth / kPlateCellsDeep;
  for (int half = 0; half < 2; ++half) {
    const float x0 = half == 0 ? -kPlateHalfWidth : 0.0f;
    for (int row = 0; row < kPlateCellsDeep; ++row) {
      for (int col = 0; col < kPlateCellsAcrossHalf; ++col) {
        // Each half spreads one whole picture over its cells: column 3 takes u from 0.375 to 0.5.
        const float u0 = float(col) / kPlateCellsAcrossHalf, u1 = float(col + 1) / kPlateCellsAcrossHalf;
        // Row 0 at the plate's near edge, the bottom of its picture.
        const float v1 = 1.0f - float(row) / kPlateCellsDeep, v0 = 1.0f - float(row + 1) / kPlateCellsDeep;
        faces.push_back(Quad(half == 0 ? kWest : kEast,
                             {x0 + col * cellW, 0, kPlateHalfDepth - row * cellD}, {cellW, 0, 0}, {0, 0, -cellD},
                             u0, v0, u1, v1));
      }
    }
  }
  return faces;
}

std::string TextureName(const BackdropMaterial& m) { return std::string("backdrop_") + m.name + ".png"; }

}  // namespace

const std::vector<BackdropMaterial>& DemoBackdropMaterials() { return kMaterials; }

const std::vector<BackdropFace>& DemoBackdropFaces() {
  static const std::vector<BackdropFace> faces = MakeFaces();
  return faces;
}

std::string DemoBackdropTextureName(const BackdropMaterial& material) { return TextureName(material); }

// The material's colour with a dark border and its label across the top
// third, so a capture shows which face is which and which way up it is.
bool DemoBackdropTexture(const BackdropMaterial& material, std::vector<uint8_t>* png, std::string* error) {
  Canvas c(kTextureSide, kTextureSide);
  c.FillRect(0, 0, kTextureSide, kTextureSide, Rgba(20, 20, 20, 255));
  c.FillRect(2, 2, kTextureSide - 4, kTextureSide - 4, material.rgba);
  const std::string label = material.label;
  // Double size if the label then fits inside the 2-pixel border on both sides: a width of 30
  // needs 64 and fits, 31 needs 66 and stays at single size.
  const int scale = TextWidth(label) * 2 + 4 <= kTextureSide ? 2 : 1;
  c.DrawText((kTextureSide - TextWidth(label) * scale) / 2, 6, label, scale, scale, Rgba(255, 255, 255, 255));
  return EncodePng(c, png, error);
}

std::vector<std::string> DemoBackdropFiles() {
  std::vector<std::string> files = {kDemoBackdropObj, std::string(kBackdropFolder) + "backdrop.mtl",
                                    kDemoBackdropGlb};
  for (const BackdropMaterial& m : kMaterials)
    if (m.label[0] != '\0') files.push_back(kBackdropFolder + TextureName(m));
  return files;
}

bool IsDemoBackdropFile(const std::string& path) {
  for (const std::string& file : DemoBackdropFiles())
    if (file == path) return true;
  return false;
}

// The path must be spelled exactly as DemoBackdropFiles gives it. A picture path for the
// unlabelled roof counts as unknown and ends in the error below.
bool MakeDemoBackdropFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  if (path == kDemoBackdropObj) {
    *bytes = WriteBackdropObj("backdrop.mtl");
    return true;
  }
  if (path == std::string(kBackdropFolder) + "backdrop.mtl") {
    *bytes = WriteBackdropMtl();
    return true;
  }
  if (path == kDemoBackdropGlb) return WriteBackdropGlb(bytes, error);
  for (const BackdropMaterial& m : kMaterials)
    if (m.label[0] != '\0' && path == kBackdropFolder + TextureName(m)) return DemoBackdropTexture(m, bytes, error);
  *error = path + ": not a file of the demo backdrop";
  return false;
}
