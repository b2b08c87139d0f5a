// A loaded backdrop model, one resource of the kit's handle table: its mesh,
// the pictures of its materials, where it is placed and how it is scaled,
// and the buffers its draws reuse, so that drawing it again allocates
// nothing.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/model/depth_order.h"
#include "platform/graphics/model/model_mesh.h"
#include "platform/graphics/model/model_picture_mean.h"
#include "platform/graphics/model/model_projection.h"
#include "platform/graphics/model/import/model_textures.h"
#include "platform/kit_handles.h"

// With the light on: this much of the colour everywhere, plus this much
// more times the cosine between a face's normal and the view direction (on
// either side of the face, as faces draw from both).
constexpr float kModelAmbientLight = 0.3f;
constexpr float kModelDirectionalLight = 0.7f;

// A draw cuts at most this many pieces from triangles whose texture
// coordinates cross from one tile of the picture into another; a triangle
// past what is left draws in its picture's mean colour (times its colours
// and light, as the picture would be), and the model says so once. A ground
// quad repeating its picture a hundred times each way is 20,000 pieces.
constexpr size_t kModelMaxTilePiecesPerDraw = size_t(1) << 16;

class KitModel final : public KitResource {
 public:
  // nullptr, with one message naming the file and the reason, when the
  // model cannot be read.
  static std::unique_ptr<KitModel> Load(const std::string& path);

  void SetScale(float x, float y, float z) { scale_[0] = x, scale_[1] = y, scale_[2] = z; }
  void SetPosition(float x, float y, float z) { position_[0] = x, position_[1] = y, position_[2] = z; }
  // Into the back buffer, over what is there: scaled, placed, viewed,
  // clipped, farthest triangle first.
  void Draw(const ModelCameraState& camera);
  // The kit's own share of a draw: the triangles viewed, sorted, clipped
  // and projected into runs of screen vertices, not yet handed to SDL.
  // False when nothing is to be drawn.
  bool Prepare(const ModelCameraState& camera);
  // The screen corners the last Prepare made, three a triangle, as SDL is
  // handed them.
  const std::vector<SDL_Vertex>& preparedCorners() const { return batch_; }
  size_t triangleCount() const { return mesh_.triangles.size(); }

 private:
  KitModel(ModelMesh&& mesh, ModelTextures&& textures, std::string label);
  // How a material draws (its texture may be made anew between draws).
  struct MaterialDraw {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    float alpha;       // the corners' alpha, 0..1
    bool vertexAlpha;  // whether a vertex's own alpha counts too
    bool hidden;       // a Mask material without texture below its cutoff
    int textureWidth, textureHeight;
    float CornerAlpha(const ModelVertex& m) const { return vertexAlpha ? alpha * m.a : alpha; }
  };
  void PrepareMaterials();
  void TransformVertices(const ModelView& view, const ModelCameraState& camera);
  void SortTriangles();
  void EmitTriangles(const ModelCameraState& camera);
  // `cut`: the triangle is a piece of a repeated picture, which meets its
  // neighbours as model_draw.cpp says.
  void Push(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const MaterialDraw& draw, bool cut);
  void EmitFan(const ClipVertex* polygon, int count, const MaterialDraw& draw, bool cut);
  void EmitTiled(const ClipVertex* polygon, int count, uint32_t material);
  void EmitInMeanColour(const ClipVertex* polygon, int count, uint32_t material, bool pastPieceBound);
  void EndRun(size_t end);
  void Submit();

  struct ViewVertex {
    float x, y, z;
    float light;         // 0..1
    unsigned outside;    // ModelClipOutcode
    unsigned offScreen;  // ModelOffScreenCode, when inside every plane
  };
  // Triangles in a row that share a texture and a blend mode: one call of
  // SDL's geometry renderer, or one call each for triangles lying along one
  // row or column of texels (see KeepTriangleInsideTexture).
  struct Run {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    bool alone;
    size_t first, count;
  };

  ModelMesh mesh_;
  ModelTextures textures_;
  // The material of each vertex: a vertex belongs to the triangles of one
  // material (see ShareVertices), so its colour and texture point are
  // worked out once a draw.
  std::vector<uint32_t> vertexMaterial_;
  float scale_[3] = {1.0f, 1.0f, 1.0f};
  float position_[3] = {0.0f, 0.0f, 0.0f};
  // Kept from draw to draw.
  std::vector<ViewVertex> view_;
  std::vector<SDL_Vertex> screen_;  // of each vertex inside every plane
  std::vector<DepthOrderEntry> order_;
  std::vector<DepthOrderEntry> orderScratch_;
  std::vector<MaterialDraw> materialDraws_;  // worked out again each draw
  // Per material: whether a vertex of it is less than opaque (fixed).
  std::vector<bool> materialVertexAlpha_;
  // Per material: its picture's mean colour (see model_picture_mean.h), or
  // white without one (fixed).
  std::vector<ModelPictureMean> materialMean_;
  // The model's file as its messages name it, and whether a draw has said
  // yet that it drew triangles in their pictures' mean colour, past the
  // piece bound or past the whole tiles.
  std::string label_;
  bool saidPastPieceBound_ = false;
  bool saidPastWholeTiles_ = false;
  size_t tilePieces_ = 0;  // this draw's, against kModelMaxTilePiecesPerDraw
  std::vector<SDL_Vertex> batch_;
  std::vector<Run> runs_;
  // The triangle SDL's geometry renderer holds back at the end of the last
  // run as it walks it (see model_draw.cpp): where it lies in batch_, its
  // corners as SDL numbers them (the number of an earlier corner it was
  // found equal to, or its own), whether it is a piece of a repeated
  // picture, and the numbers of the triangle held before it, if any.
  struct HeldTriangle {
    bool any = false;
    bool cut = false;
    bool anyBefore = false;
    size_t at = 0;
    size_t ids[3] = {0, 0, 0};
    size_t idsBefore[3] = {0, 0, 0};
    // Held as the first of a call, or after the held one (kept as the one
    // before), numbered by its own places or as `corners`.
    void HoldFirst(size_t first, bool piece) {
      anyBefore = false;
      Number(first, piece);
    }
    void HoldNext(size_t first, bool piece) {
      Keep();
      Number(first, piece);
    }
    void HoldNext(size_t first, const size_t (&corners)[3], bool piece) {
      Keep();
      std::copy(std::begin(corners), std::end(corners), std::begin(ids));
      any = true, cut = piece, at = first;
    }

   private:
    void Keep() {
      anyBefore = true;
      std::copy(std::begin(ids), std::end(ids), std::begin(idsBefore));
    }
    void Number(size_t first, bool piece) {
      for (size_t k = 0; k < 3; ++k) ids[k] = first + k;
      any = true, cut = piece, at = first;
    }
  };
  HeldTriangle held_;
};

// The model of a live handle, or nullptr.
KitModel* KitFindModel(KitHandle handle);
