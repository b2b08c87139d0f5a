// Drawing a model: its vertices scaled, placed, viewed and projected once
// each, its triangles sorted farthest first (there is no depth buffer: a
// closed shape's near faces cover its far ones, and an open face shows from
// either side), clipped where they cross a plane, and handed to SDL's
// geometry renderer in runs that share a texture. Every buffer is kept in
// the model, so a draw after the first allocates nothing.
#include <algorithm>
#include <cmath>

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
  ProjectModelPoint(corner.x, corner.y, corner.z, &v.position.x, &v.position.y);
  v.color = SDL_Color{Uint8(corner.r), Uint8(corner.g), Uint8(corner.b), Uint8(corner.a)};
  v.tex_coord = SDL_FPoint{corner.u, corner.v};
  return v;
}

}  // namespace

void KitModel::PrepareMaterials() {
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
}

void KitModel::TransformVertices(const ModelView& view, const ModelCameraState& camera) {
  view_.resize(mesh_.vertices.size());
  screen_.resize(mesh_.vertices.size());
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
    out.offScreen = 0;
    out.light = 1.0f;
    if (camera.lighting) {
      // A normal under a scale goes by the scale's cofactors (its inverse
      // times its determinant), which keeps a zero scale finite.
      const float n[3] = {m.nx * sy * sz, m.ny * sx * sz, m.nz * sx * sy};
      const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      if (length > 0.0f && std::isfinite(length)) {
        const float facing =
            std::fabs(n[0] * view.forward[0] + n[1] * view.forward[1] + n[2] * view.forward[2]) / length;
        out.light = kModelAmbientLight + kModelDirectionalLight * std::min(facing, 1.0f);
      }
    }
    if (out.outside != 0) continue;
    // Inside every plane: the corner as each triangle naming it hands it on.
    SDL_Vertex& s = screen_[i];
    ProjectModelPoint(out.x, out.y, out.z, &s.position.x, &s.position.y);
    out.offScreen = ModelOffScreenCode(s.position.x, s.position.y);
    const uint32_t materialIndex = vertexMaterial_[i];
    const ModelMaterial& material = mesh_.materials[materialIndex];
    s.color = SDL_Color{Uint8(ModelByte(material.red * out.light)), Uint8(ModelByte(material.green * out.light)),
                        Uint8(ModelByte(material.blue * out.light)), Uint8(ModelByte(material.alpha))};
    s.tex_coord = materialTextures_[materialIndex] != nullptr ? SDL_FPoint{TextureCoordinate(m.u), TextureCoordinate(m.v)}
                                                              : SDL_FPoint{0.0f, 0.0f};
  }
}

void KitModel::SortTriangles() {
  order_.clear();
  for (uint32_t i = 0; i < mesh_.triangles.size(); ++i) {
    const ModelTriangle& t = mesh_.triangles[i];
    const ViewVertex& a = view_[t.index[0]];
    const ViewVertex& b = view_[t.index[1]];
    const ViewVertex& c = view_[t.index[2]];
    // Wholly beyond one plane (a NaN corner counts as outside every one),
    // or wholly off one side of the screen.
    if ((a.outside & b.outside & c.outside) != 0 || (a.offScreen & b.offScreen & c.offScreen) != 0) continue;
    const float depth = a.z + b.z + c.z;
    if (!std::isfinite(depth) || !std::isfinite(a.x + b.x + c.x) || !std::isfinite(a.y + b.y + c.y)) continue;
    order_.push_back(DepthOrderEntry{FarthestFirstKey(depth), i});
  }
  SortByDepthKey(&order_, &orderScratch_);
}

void KitModel::EndRun() {
  Run& run = runs_.back();
  run.count = batch_.size() - run.first;
}

void KitModel::EmitTriangles(const ModelCameraState& camera) {
  batch_.clear();
  runs_.clear();
  for (const DepthOrderEntry& entry : order_) {
    const ModelTriangle& t = mesh_.triangles[entry.triangle];
    SDL_Texture* texture = materialTextures_[t.material];
    const SDL_BlendMode blend = materialBlends_[t.material];
    if (runs_.empty() || texture != runs_.back().texture || blend != runs_.back().blend) {
      if (!runs_.empty()) EndRun();
      runs_.push_back(Run{texture, blend, batch_.size(), 0});
    }
    const ViewVertex* corners[3] = {&view_[t.index[0]], &view_[t.index[1]], &view_[t.index[2]]};
    if ((corners[0]->outside | corners[1]->outside | corners[2]->outside) == 0) {
      for (const uint32_t index : t.index) batch_.push_back(screen_[index]);
      continue;
    }
    const ModelMaterial& material = mesh_.materials[t.material];
    ClipVertex in[3];
    for (int k = 0; k < 3; ++k) {
      const ViewVertex& v = *corners[k];
      const ModelVertex& m = mesh_.vertices[t.index[k]];
      in[k] = ClipVertex{v.x,
                         v.y,
                         v.z,
                         texture != nullptr ? TextureCoordinate(m.u) : 0.0f,
                         texture != nullptr ? TextureCoordinate(m.v) : 0.0f,
                         ModelByte(material.red * v.light),
                         ModelByte(material.green * v.light),
                         ModelByte(material.blue * v.light),
                         ModelByte(material.alpha)};
    }
    ClipVertex polygon[kMaxClippedCorners];
    const int count = ClipModelTriangle(in, camera.nearZ, camera.farZ, polygon);
    if (count < 3) continue;
    const SDL_Vertex first = ScreenVertex(polygon[0]);
    SDL_Vertex previous = ScreenVertex(polygon[1]);
    for (int k = 2; k < count; ++k) {
      const SDL_Vertex next = ScreenVertex(polygon[k]);
      batch_.push_back(first);
      batch_.push_back(previous);
      batch_.push_back(next);
      previous = next;
    }
  }
  if (!runs_.empty()) EndRun();
}

void KitModel::Submit() {
  SDL_Renderer* renderer = KitRenderer();
  for (const Run& run : runs_) {
    if (run.count == 0) continue;
    // A texture carries its own blend mode; plain faces take the renderer's.
    const int set = run.texture != nullptr ? SDL_SetTextureBlendMode(run.texture, run.blend)
                                           : SDL_SetRenderDrawBlendMode(renderer, run.blend);
    if (set != 0) KitReportSdlError("setting a model's blend mode");
    if (SDL_RenderGeometry(renderer, run.texture, batch_.data() + run.first, int(run.count), nullptr, 0) != 0)
      KitReportSdlError("drawing a model");
  }
}

bool KitModel::Prepare(const ModelCameraState& camera) {
  runs_.clear();
  ModelView view;
  if (!MakeModelView(camera, &view)) return false;
  PrepareMaterials();
  TransformVertices(view, camera);
  SortTriangles();
  EmitTriangles(camera);
  return !runs_.empty();
}

void KitModel::Draw(const ModelCameraState& camera) {
  if (KitGfx().drawingOff) return;
  if (Prepare(camera)) Submit();
}
