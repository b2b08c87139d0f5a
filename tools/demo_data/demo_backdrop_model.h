// The demo set's 3D backdrop: a low-polygon scene (a ground plate in a red
// west half and a blue east half, a box on it with a labelled texture on
// each side, a plain grey roof) written once as OBJ with its MTL and PNG
// textures and once as binary glTF with the same pictures embedded.
// Modelled in the files' own right-handed axes (x right, y up, z towards the
// viewer), 0.2 wide, so at the backdrop's scale of 400 a copy is 80 units
// wide: more than the 70 between the event's copies, so neighbours overlap.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The model the demo's first prologue loads, and its binary glTF twin.
constexpr const char* kDemoBackdropObj = "data/3d/backdrop.obj";
constexpr const char* kDemoBackdropGlb = "data/3d/backdrop.glb";

// Every file of both models.
std::vector<std::string> DemoBackdropFiles();
bool IsDemoBackdropFile(const std::string& path);
// The bytes of a file DemoBackdropFiles names.
bool MakeDemoBackdropFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error);

// The scene as both writers take it.
struct BackdropCorner {
  float position[3];
  float uv[2];  // from the picture's top-left corner
};
struct BackdropFace {
  int material;
  float normal[3];
  std::vector<BackdropCorner> corners;  // 3 or 4, counter-clockwise from outside
};
struct BackdropMaterial {
  const char* name;
  const char* label;  // "" for a material without texture
  uint32_t rgba;      // the texture's colour, or the diffuse colour without one
};
const std::vector<BackdropMaterial>& DemoBackdropMaterials();
const std::vector<BackdropFace>& DemoBackdropFaces();
// The texture of a material with a label, as PNG.
bool DemoBackdropTexture(const BackdropMaterial& material, std::vector<uint8_t>* png, std::string* error);
// The texture file's name (no folder) of a material with a label.
std::string DemoBackdropTextureName(const BackdropMaterial& material);

std::vector<uint8_t> WriteBackdropObj(const std::string& mtlName);
std::vector<uint8_t> WriteBackdropMtl();
bool WriteBackdropGlb(std::vector<uint8_t>* out, std::string* error);
