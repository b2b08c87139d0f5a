// The demo backdrop as Wavefront OBJ and MTL text: a vertex, texture
// coordinate and normal for each corner of each face, one group a material.
#include <cstdio>
#include <string>

#include "tools/demo_data/demo_backdrop_model.h"

namespace {

void Append(std::string* text, const char* format, double a, double b, double c) {
  char line[96];
  std::snprintf(line, sizeof line, format, a, b, c);
  *text += line;
}

double Unit(uint32_t rgba, int shift) { return double((rgba >> shift) & 0xFF) / 255.0; }

}  // namespace

std::vector<uint8_t> WriteBackdropObj(const std::string& mtlName) {
  std::string text = "# mistchaser demo backdrop\nmtllib " + mtlName + "\no backdrop\n";
  const std::vector<BackdropFace>& faces = DemoBackdropFaces();
  const std::vector<BackdropMaterial>& materials = DemoBackdropMaterials();
  for (size_t m = 0; m < materials.size(); ++m) {
    text += std::string("usemtl ") + materials[m].name + "\n";
    for (const BackdropFace& face : faces) {
      if (face.material != int(m)) continue;
      for (const BackdropCorner& c : face.corners) {
        Append(&text, "v %.5f %.5f %.5f\n", c.position[0], c.position[1], c.position[2]);
        // OBJ counts texture rows from the picture's bottom.
        char vt[64];
        std::snprintf(vt, sizeof vt, "vt %.5f %.5f\n", c.uv[0], 1.0 - c.uv[1]);
        text += vt;
      }
      Append(&text, "vn %.5f %.5f %.5f\n", face.normal[0], face.normal[1], face.normal[2]);
      text += "f";
      const size_t n = face.corners.size();
      for (size_t k = 0; k < n; ++k) {
        // Negative indices count back from the latest vertex and normal.
        char ref[48];
        std::snprintf(ref, sizeof ref, " %d/%d/-1", int(k) - int(n), int(k) - int(n));
        text += ref;
      }
      text += "\n";
    }
  }
  return {text.begin(), text.end()};
}

std::vector<uint8_t> WriteBackdropMtl() {
  std::string text = "# mistchaser demo backdrop materials\n";
  for (const BackdropMaterial& m : DemoBackdropMaterials()) {
    text += std::string("newmtl ") + m.name + "\n";
    if (m.label[0] != '\0') {
      text += "Kd 1 1 1\nmap_Kd " + DemoBackdropTextureName(m) + "\n";
    } else {
      Append(&text, "Kd %.4f %.4f %.4f\n", Unit(m.rgba, 24), Unit(m.rgba, 16), Unit(m.rgba, 8));
    }
    text += "\n";
  }
  return {text.begin(), text.end()};
}
