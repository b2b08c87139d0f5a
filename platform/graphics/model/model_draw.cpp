// Drawing a model: its vertices scaled, placed and viewed, its triangles
// sorted farthest first (there is no depth buffer: a closed shape's near
// faces cover its far ones, and an open face shows from either side), then
// clipped, projected and handed to SDL's geometry renderer in runs that
// share a texture.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/graphics_state.h"
#include "platform/graphics/model/kit_model.h"
#include "platform/kit_internal.h"

namespace {

float ModelByte(float unit) { return std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f; }

// SDL's geometry renderer does not repeat a texture, so coordinates are
// held to the picture.
float TextureCoordinate(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

SDL_Vertex ScreenVertex(const ClipVertex& corner) {
  SDL_Vertex v;
  ProjectModelPoint(corner, &v.position.x, &v.position.y);
  v.color = SDL_Color{Uint8(corner.r), Uint8(corner.g), Uint8(corner.b), Uint8(corner.a)};
  v.tex_coord = SDL_FPoint{corner.u, corner.v};
  return v;
}

}  // namespace

void KitModel::TransformVertices(const ModelView& view, const ModelCameraState& camera) {
  view_.resize(mesh_.vertices.size());
  const float sx = scale_[0], sy = scale_[1], sz = scale_[2];
  for (size_t i = 0; i < mesh_.vertices.size(); ++i) {
    const ModelVertex& m = mesh_.vertices[i];
    const float d[3] = {position_[0] + m.x * sx - view.eye[0], position_[1] + m.y * sy - view.eye[1],
                        position_[2] + m.z * sz - view.eye[2]};
    ViewVertex& out = view_[i];
    out.x = view.right[0] * d[0] + view.right[1] * d[1] + view.right[2] * d[2];
    out.y = view.up[0] * d[0] + view.up[1] * d[1] + view.up[2] * d[2];
    out.z = view.forward[0] * d[0] + view.forward[1] * d[1] + view.forward[2] * d[2];
    out.outside = ModelClipOutcode(out.x, out.y, out.z, camera.nearZ, camera.farZ);
    if (out.outside == 0) {
      const ClipVertex corner{out.x, out.y, out.z, 0, 0, 0, 0, 0, 0};
      ProjectModelPoint(corner, &out.screenX, &out.screenY);
    }
    out.light = 1.0f;
    if (!camera.lighting) continue;
    // A normal under a scale goes by the scale's cofactors (its inverse
    // times its determinant), which keeps a zero scale finite.
    const float n[3] = {m.nx * sy * sz, m.ny * sx * sz, m.nz * sx * sy};
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(length > 0.0f) || !std::isfinite(length)) continue;
    const float facing = std::fabs(n[0] * view.forward[0] + n[1] * view.forward[1] + n[2] * view.forward[2]) / length;
    out.light = kModelAmbientLight + kModelDirectionalLight * std::min(facing, 1.0f);
  }
}

namespace {

// The depth as a key that sorts the farthest first: a float's bits ordered
// as unsigned numbers, then inverted.
uint64_t FarthestFirstKey(float depth, uint32_t triangle) {
  uint32_t bits;
  std::memcpy(&bits, &depth, sizeof bits);
  bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
  return uint64_t(~bits) << 32 | triangle;
}

}  // namespace

void KitModel::SortTriangles() {
  order_.clear();
  for (uint32_t i = 0; i < mesh_.triangles.size(); ++i) {
    const ModelTriangle& t = mesh_.triangles[i];
    const ViewVertex& a = view_[t.index[0]];
    const ViewVertex& b = view_[t.index[1]];
    const ViewVertex& c = view_[t.index[2]];
    // Wholly beyond one plane (a NaN corner counts as outside every one).
    if ((a.outside & b.outside & c.outside) != 0) continue;
    const float depth = a.z + b.z + c.z;
    if (!std::isfinite(depth) || !std::isfinite(a.x + b.x + c.x) || !std::isfinite(a.y + b.y + c.y)) continue;
    order_.push_back(FarthestFirstKey(depth, i));
  }
  std::sort(order_.begin(), order_.end());
}

void KitModel::Flush() {
  if (batch_.empty()) return;
  SDL_Renderer* renderer = KitRenderer();
  // A texture carries its own blend mode; plain faces take the renderer's.
  const int set = batchTexture_ != nullptr ? SDL_SetTextureBlendMode(batchTexture_, batchBlend_)
                                           : SDL_SetRenderDrawBlendMode(renderer, batchBlend_);
  if (set != 0) KitReportSdlError("setting a model's blend mode");
  if (SDL_RenderGeometry(renderer, batchTexture_, batch_.data(), int(batch_.size()), nullptr, 0) != 0)
    KitReportSdlError("drawing a model");
  batch_.clear();
}

void KitModel::EmitTriangles(const ModelCameraState& camera) {
  materialTextures_.assign(mesh_.materials.size(), nullptr);
  materialBlends_.assign(mesh_.materials.size(), SDL_BLENDMODE_NONE);
  for (size_t i = 0; i < mesh_.materials.size(); ++i) {
    KitPicture* picture = textures_.ofMaterial[i];
    SDL_Texture* texture = picture != nullptr ? picture->Texture(true, false) : nullptr;
    // Blending only where something is see-through: SDL's software renderer
    // draws a blended triangle through a scratch surface of its size, an
    // opaque one straight into the back buffer.
    const bool seeThrough = mesh_.materials[i].alpha < 1.0f || (texture != nullptr && picture->hasAlpha());
    materialBlends_[i] = seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (texture == nullptr) continue;
    // The vertex colours carry the material's colour and light.
    if (SDL_SetTextureAlphaMod(texture, 255) != 0 || SDL_SetTextureColorMod(texture, 255, 255, 255) != 0) {
      KitReportSdlError("setting a model texture's state");
      continue;
    }
    materialTextures_[i] = texture;
  }
  batch_.clear();
  batchTexture_ = nullptr;
  batchBlend_ = SDL_BLENDMODE_NONE;
  for (const uint64_t key : order_) {
    const ModelTriangle& t = mesh_.triangles[uint32_t(key)];
    const ModelMaterial& material = mesh_.materials[t.material];
    SDL_Texture* texture = materialTextures_[t.material];
    const SDL_BlendMode blend = materialBlends_[t.material];
    ClipVertex corners[3];
    for (int k = 0; k < 3; ++k) {
      const ViewVertex& v = view_[t.index[k]];
      const ModelVertex& m = mesh_.vertices[t.index[k]];
      corners[k] = ClipVertex{v.x,
                              v.y,
                              v.z,
                              texture != nullptr ? TextureCoordinate(m.u) : 0.0f,
                              texture != nullptr ? TextureCoordinate(m.v) : 0.0f,
                              ModelByte(material.red * v.light),
                              ModelByte(material.green * v.light),
                              ModelByte(material.blue * v.light),
                              ModelByte(material.alpha)};
    }
    if (texture != batchTexture_ || blend != batchBlend_) {
      Flush();
      batchTexture_ = texture;
      batchBlend_ = blend;
    }
    if ((view_[t.index[0]].outside | view_[t.index[1]].outside | view_[t.index[2]].outside) == 0) {
      // Inside every plane: the corners' projections as they are.
      for (int k = 0; k < 3; ++k) {
        const ViewVertex& v = view_[t.index[k]];
        const ClipVertex& c = corners[k];
        batch_.push_back(SDL_Vertex{SDL_FPoint{v.screenX, v.screenY},
                                    SDL_Color{Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)}, SDL_FPoint{c.u, c.v}});
      }
      continue;
    }
    ClipVertex polygon[kMaxClippedCorners];
    const int count = ClipModelTriangle(corners, camera.nearZ, camera.farZ, polygon);
    const SDL_Vertex first = count >= 3 ? ScreenVertex(polygon[0]) : SDL_Vertex{};
    SDL_Vertex previous = count >= 3 ? ScreenVertex(polygon[1]) : SDL_Vertex{};
    for (int k = 2; k < count; ++k) {
      const SDL_Vertex next = ScreenVertex(polygon[k]);
      batch_.push_back(first);
      batch_.push_back(previous);
      batch_.push_back(next);
      previous = next;
    }
  }
  Flush();
}

void KitModel::Draw(const ModelCameraState& camera) {
  if (KitGfx().drawingOff) return;
  ModelView view;
  if (!MakeModelView(camera, &view)) return;
  TransformVertices(view, camera);
  SortTriangles();
  EmitTriangles(camera);
}
