// Drawing a model: its vertices scaled, placed, viewed and projected once
// each, its triangles sorted farthest first (there is no depth buffer: a
// closed shape's near faces cover its far ones, and an open face shows from
// either side), clipped where they cross a plane, and handed to SDL's
// geometry renderer in runs that share a texture. Every buffer is kept in
// the model, so a draw after the first allocates nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/graphics/graphics_state.h"
#include "platform/graphics/model/kit_model.h"
#include "platform/graphics/model/model_colour_byte.h"
#include "platform/graphics/model/model_texture_wrap.h"
#include "platform/kit_internal.h"

namespace {

// A triangle whose corners all lie in the picture's own tile draws with its
// coordinates held to it; any other is cut into tiles (model_texture_wrap.h).
float TextureCoordinate(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }
float FileCoordinate(float value) { return std::isfinite(value) ? value : 0.0f; }
bool InFirstTile(const ModelVertex& m) { return m.u >= 0.0f && m.u <= 1.0f && m.v >= 0.0f && m.v <= 1.0f; }

// A corner on the screen.
SDL_Vertex ScreenVertex(const ClipVertex& corner) {
  SDL_Vertex v;
  ProjectModelPoint(corner.x, corner.y, corner.z, &v.position.x, &v.position.y);
  v.color = SDL_Color{Uint8(corner.r), Uint8(corner.g), Uint8(corner.b), Uint8(corner.a)};
  v.tex_coord = SDL_FPoint{corner.u, corner.v};
  return v;
}

// SDL 2.26.5's software renderer (SDL_render.c, SDL_SW_RenderGeometryRaw)
// walks the triangles of one call in order, holding one back: when the
// next shares exactly two corners with it (equal in place, coordinates and
// colour), and the two look like a screen-aligned rectangle of one colour
// with u within the picture, it draws the pair as one rectangle and holds
// back none; otherwise it draws the held one as a triangle and holds the
// next. Its test is looser than a rectangle: it picks the top-left and
// bottom-right corners from the second triangle alone (falling to its third
// corner when no corner is both), and takes the first triangle's third
// corner as the first of its corners that is neither, which may be one the
// two share. So a fan's triangle beside a right-angled one can pass with
// the right angle counted twice: SDL then draws the right-angled one and its
// mirror image and loses the other (a black triangle); two corners in one
// place (a piece's corner a float step from a tile boundary) can make the
// two picked corners one, and the pair draws nothing. A rectangle whose
// picked corners share a texel column or row has a source 0 wide or tall,
// and SDL fills it with the corner colour instead (a white piece).
enum class PairDraw {
  Triangles,       // the first drawn as a triangle, the second held back
  Rectangle,       // one rectangle, just what the two triangles cover
  WrongRectangle,  // one rectangle, but not what the two would draw
};

bool SameColour(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

bool SameCorner(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y && SameColour(a, b);
}

// SDL numbers each corner of a triangle after a held one as the first of
// the held one's corners (`held`, as SDL numbered them) it equals, or as
// its own place (next..next+2 of `corners`); into `ids`.
void NumberAsSdl(const SDL_Vertex* corners, const size_t (&held)[3], size_t next, size_t (&ids)[3]) {
  for (size_t k = 0; k < 3; ++k) {
    ids[k] = next + k;
    for (const size_t j : held)
      if (SameCorner(corners[next + k], corners[j])) {
        ids[k] = j;
        break;
      }
  }
}

// SDL's rectangle test passes only for a second triangle two of whose
// corners share an x and two a y; and SDL's numbers tell a triangle's
// corners apart from their own places only where two of them are equal,
// which share both. Most triangles are neither: their pair is worked out no
// further, and their own places number them.
bool MayDrawAsRectangle(const SDL_Vertex* t) {
  const SDL_FPoint p = t[0].position, q = t[1].position, r = t[2].position;
  return (p.x == q.x || q.x == r.x || p.x == r.x) && (p.y == q.y || q.y == r.y || p.y == r.y);
}

// What SDL makes of the held triangle (its corners `held`) and the next
// (`ids`, as NumberAsSdl numbers them).
PairDraw DrawOfPair(const SDL_Vertex* corners, const size_t (&held)[3], const size_t (&ids)[3], bool textured,
                    int textureWidth, int textureHeight) {
  int shared = 0;
  for (const size_t j : held) shared += int(j == ids[0] || j == ids[1] || j == ids[2]);
  if (shared != 2) return PairDraw::Triangles;
  const auto x = [&](size_t k) { return corners[k].position.x; };
  const auto y = [&](size_t k) { return corners[k].position.y; };
  const size_t a = x(ids[0]) <= x(ids[1]) && y(ids[0]) <= y(ids[1])
                       ? (x(ids[0]) <= x(ids[2]) && y(ids[0]) <= y(ids[2]) ? ids[0] : ids[2])
                       : (x(ids[1]) <= x(ids[2]) && y(ids[1]) <= y(ids[2]) ? ids[1] : ids[2]);
  const size_t b = x(ids[0]) >= x(ids[1]) && y(ids[0]) >= y(ids[1])
                       ? (x(ids[0]) >= x(ids[2]) && y(ids[0]) >= y(ids[2]) ? ids[0] : ids[2])
                       : (x(ids[1]) >= x(ids[2]) && y(ids[1]) >= y(ids[2]) ? ids[1] : ids[2]);
  const size_t c = ids[0] != a && ids[0] != b ? ids[0] : ids[1] != a && ids[1] != b ? ids[1] : ids[2];
  const size_t c2 = held[0] != a && held[0] != b ? held[0] : held[1] != a && held[1] != b ? held[1] : held[2];
  // Each of c and c2 at the corner below a and left of b, or right of a and
  // above b.
  const auto belowA = [&](size_t k) { return x(a) == x(k) && y(b) == y(k); };
  const auto rightOfA = [&](size_t k) { return y(a) == y(k) && x(b) == x(k); };
  if (!(belowA(c) || rightOfA(c)) || !(belowA(c2) || rightOfA(c2))) return PairDraw::Triangles;
  for (const size_t k : {b, c, c2})
    if (!SameColour(corners[k], corners[a])) return PairDraw::Triangles;
  for (const size_t k : {a, b, c, c2})
    if (!(corners[k].tex_coord.x >= 0.0f && corners[k].tex_coord.x <= 1.0f)) return PairDraw::Triangles;
  // SDL takes it as a rectangle. It is the pair's own when a and b are its
  // opposite corners, the held triangle is a, b and c2, and c and c2 lie on
  // opposite corners.
  const auto inHeld = [&](size_t k) { return held[0] == k || held[1] == k || held[2] == k; };
  const bool heldHasAB = inHeld(a) && inHeld(b);
  if (!(x(a) < x(b) && y(a) < y(b)) || !heldHasAB || belowA(c) == belowA(c2)) return PairDraw::WrongRectangle;
  if (!textured) return PairDraw::Rectangle;
  // The source, in whole texels as SDL works it out, is neither 0 wide nor
  // 0 tall. (Where the picture does not run along the rectangle's sides,
  // as on a piece cut at the guard band, SDL copies it upright between the
  // picked corners' coordinates; that stands, as the triangles would draw
  // it no nearer the true picture.)
  const SDL_FPoint from = corners[a].tex_coord, to = corners[b].tex_coord;
  const int left = int(from.x * float(textureWidth)), top = int(from.y * float(textureHeight));
  if (int(to.x * float(textureWidth) - float(left)) == 0 || int(to.y * float(textureHeight) - float(top)) == 0)
    return PairDraw::WrongRectangle;
  return PairDraw::Rectangle;
}

}  // namespace

void KitModel::PrepareMaterials() {
  materialDraws_.assign(mesh_.materials.size(), MaterialDraw{nullptr, SDL_BLENDMODE_NONE, 1.0f, false, false, 0, 0});
  for (size_t i = 0; i < mesh_.materials.size(); ++i) {
    const ModelMaterial& material = mesh_.materials[i];
    MaterialDraw& draw = materialDraws_[i];
    KitPicture* picture = textures_.ofMaterial[i];
    // An opaque material draws from the picture's opaque copy.
    const bool opaque = material.alphaMode == ModelAlphaMode::Opaque;
    SDL_Texture* texture = picture != nullptr ? picture->Texture(!opaque, false) : nullptr;
    const bool textureSeeThrough = texture != nullptr && picture->hasAlpha();
    // Blending only where something is see-through: SDL's software renderer
    // draws a blended triangle through a scratch surface of its size, an
    // opaque one straight into the back buffer.
    bool seeThrough = false;
    switch (material.alphaMode) {
      case ModelAlphaMode::SeeThrough:
        draw.alpha = material.alpha;
        draw.vertexAlpha = true;
        seeThrough = material.alpha < 1.0f || materialVertexAlpha_[i] || textureSeeThrough;
        break;
      case ModelAlphaMode::Opaque:
        break;
      case ModelAlphaMode::Mask:
        // The picture is cut already; without one the colour's alpha decides.
        seeThrough = textureSeeThrough;
        draw.hidden = texture == nullptr && material.alpha < material.alphaCutoff;
        break;
    }
    draw.blend = seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (texture == nullptr) continue;
    // The vertex colours carry the material's colour and light.
    if (SDL_SetTextureAlphaMod(texture, 255) != 0 || SDL_SetTextureColorMod(texture, 255, 255, 255) != 0) {
      KitReportSdlError("setting a model texture's state");
      continue;
    }
    draw.texture = texture;
    draw.textureWidth = picture->width();
    draw.textureHeight = picture->height();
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
    const MaterialDraw& draw = materialDraws_[materialIndex];
    s.color = SDL_Color{Uint8(ModelByte(material.red * m.r * out.light)),
                        Uint8(ModelByte(material.green * m.g * out.light)),
                        Uint8(ModelByte(material.blue * m.b * out.light)),
                        Uint8(ModelByte(draw.CornerAlpha(m)))};
    s.tex_coord = draw.texture != nullptr ? SDL_FPoint{TextureCoordinate(m.u), TextureCoordinate(m.v)}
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

void KitModel::EndRun(size_t end) {
  Run& run = runs_.back();
  run.count = end - run.first;
}

void KitModel::Push(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const MaterialDraw& draw, bool cut) {
  const size_t at = batch_.size();
  batch_.push_back(a);
  batch_.push_back(b);
  batch_.push_back(c);
  const bool alone = draw.texture != nullptr &&
                     KeepTriangleInsideTexture(batch_.data() + at, draw.textureWidth, draw.textureHeight);
  if (runs_.empty() || draw.texture != runs_.back().texture || draw.blend != runs_.back().blend ||
      alone != runs_.back().alone) {
    if (!runs_.empty()) EndRun(at);
    runs_.push_back(Run{draw.texture, draw.blend, alone, at, 0});
    held_.HoldFirst(at, cut);
    return;
  }
  // A run of triangles drawn one a call holds none back.
  if (alone) return;
  if (!held_.any) {
    held_.HoldFirst(at, cut);
    return;
  }
  // As SDL walks the call (see DrawOfPair).
  SDL_Vertex* corners = batch_.data();
  const bool textured = draw.texture != nullptr;
  if (!MayDrawAsRectangle(corners + at)) {
    held_.HoldNext(at, cut);
    return;
  }
  size_t ids[3];
  NumberAsSdl(corners, held_.ids, at, ids);
  PairDraw pair = DrawOfPair(corners, held_.ids, ids, textured, draw.textureWidth, draw.textureHeight);
  if (pair == PairDraw::Rectangle && cut && held_.cut) {
    // SDL's rectangle copy takes its left edge and its width to whole
    // pixels each on its own, so its right edge can fall a pixel short of
    // where the next piece begins: the corners of a piece's pair are taken
    // to their pixels, as SDL takes a triangle's (dropping the fraction,
    // towards zero below zero too), so the copy covers what its triangles
    // would and meets its neighbours exactly. SDL's walk is worked out
    // again over the moved corners (the held triangle may no longer match
    // the one before it); should the pair then be anything but its own
    // rectangle, it is drawn as its triangles.
    SDL_Vertex before[6];
    const size_t moved[6] = {held_.at, held_.at + 1, held_.at + 2, at, at + 1, at + 2};
    for (int k = 0; k < 6; ++k) {
      before[k] = corners[moved[k]];
      SDL_FPoint& p = corners[moved[k]].position;
      p = SDL_FPoint{std::trunc(p.x), std::trunc(p.y)};
    }
    size_t heldIds[3] = {held_.at, held_.at + 1, held_.at + 2};
    if (held_.anyBefore) NumberAsSdl(corners, held_.idsBefore, held_.at, heldIds);
    NumberAsSdl(corners, heldIds, at, ids);
    const bool stillHeld = !held_.anyBefore || DrawOfPair(corners, held_.idsBefore, heldIds, textured,
                                                          draw.textureWidth, draw.textureHeight) == PairDraw::Triangles;
    if (stillHeld &&
        DrawOfPair(corners, heldIds, ids, textured, draw.textureWidth, draw.textureHeight) == PairDraw::Rectangle) {
      held_.any = false;
      return;
    }
    for (int k = 0; k < 6; ++k) corners[moved[k]] = before[k];
    pair = PairDraw::WrongRectangle;
  }
  switch (pair) {
    case PairDraw::Triangles:
      held_.HoldNext(at, ids, cut);
      break;
    case PairDraw::Rectangle:
      held_.any = false;
      break;
    case PairDraw::WrongRectangle:
      // SDL must not see the two in one call: the call ends after the held
      // one, which it then draws as a triangle, and the next begins with
      // this one, held back as the first of its call.
      EndRun(at);
      runs_.push_back(Run{draw.texture, draw.blend, false, at, 0});
      held_.HoldFirst(at, cut);
      break;
  }
}

void KitModel::EmitFan(const ClipVertex* polygon, int count, const MaterialDraw& draw, bool cut) {
  // SDL's software renderer reads memory far outside the screen for a
  // corner that is not finite: a polygon with one is not drawn.
  SDL_Vertex corners[kMaxTiledCorners];
  for (int k = 0; k < count; ++k) {
    corners[k] = ScreenVertex(polygon[k]);
    if (!std::isfinite(corners[k].position.x) || !std::isfinite(corners[k].position.y) ||
        !std::isfinite(corners[k].tex_coord.x) || !std::isfinite(corners[k].tex_coord.y))
      return;
  }
  for (int k = 1; k + 1 < count; ++k) Push(corners[0], corners[k], corners[k + 1], draw, cut);
}

void KitModel::EmitTiled(const ClipVertex* polygon, int count, uint32_t materialIndex) {
  const ModelMaterial& material = mesh_.materials[materialIndex];
  const MaterialDraw& draw = materialDraws_[materialIndex];
  float low[2] = {polygon[0].u, polygon[0].v}, high[2] = {low[0], low[1]};
  for (int k = 1; k < count; ++k) {
    low[0] = std::min(low[0], polygon[k].u), high[0] = std::max(high[0], polygon[k].u);
    low[1] = std::min(low[1], polygon[k].v), high[1] = std::max(high[1], polygon[k].v);
  }
  const ModelTileSpan spanU = TilesCovered(low[0], high[0], material.wrapU);
  const ModelTileSpan spanV = TilesCovered(low[1], high[1], material.wrapV);
  const auto emitInTile = [&](const ClipVertex* piece, int corners, float tileU, float tileV) {
    ClipVertex mapped[kMaxTiledCorners];
    for (int k = 0; k < corners; ++k) {
      mapped[k] = piece[k];
      mapped[k].u = CoordinateInTile(piece[k].u, tileU, material.wrapU);
      mapped[k].v = CoordinateInTile(piece[k].v, tileV, material.wrapV);
    }
    EmitFan(mapped, corners, draw, true);
  };
  // Past 2^23 a float no longer holds every tile's edge (nor much of the
  // picture between them).
  constexpr float kWholeTiles = 8388608.0f;
  const float pieces = spanU.count() * spanV.count();
  if (pieces == 1.0f) {
    emitInTile(polygon, count, spanU.first, spanV.first);
    return;
  }
  if (!(std::max(std::fabs(spanU.first), std::fabs(spanU.last)) < kWholeTiles) ||
      !(std::max(std::fabs(spanV.first), std::fabs(spanV.last)) < kWholeTiles)) {
    EmitInMeanColour(polygon, count, materialIndex, false);
    return;
  }
  if (!(pieces <= float(kModelMaxTilePiecesPerDraw - tilePieces_))) {
    EmitInMeanColour(polygon, count, materialIndex, true);
    return;
  }
  tilePieces_ += size_t(pieces);
  for (int i = 0; i < int(spanU.count()); ++i) {
    const float tileU = spanU.first + float(i);
    ClipVertex column[kMaxTiledCorners];
    const int inColumn = CutToTile(polygon, count, 0, tileU, material.wrapU, column);
    for (int j = 0; inColumn >= 3 && j < int(spanV.count()); ++j) {
      const float tileV = spanV.first + float(j);
      ClipVertex piece[kMaxTiledCorners];
      const int corners = CutToTile(column, inColumn, 1, tileV, material.wrapV, piece);
      if (corners >= 3) emitInTile(piece, corners, tileU, tileV);
    }
  }
}

void KitModel::EmitInMeanColour(const ClipVertex* polygon, int count, uint32_t materialIndex, bool pastPieceBound) {
  bool& said = pastPieceBound ? saidPastPieceBound_ : saidPastWholeTiles_;
  if (!said) {
    said = true;
    if (pastPieceBound) {
      std::fprintf(stderr,
                   "model %s: a draw would cut its repeated pictures into more than %zu pieces; the triangles past "
                   "them are drawn in their picture's mean colour\n",
                   label_.c_str(), kModelMaxTilePiecesPerDraw);
    } else {
      std::fprintf(stderr,
                   "model %s: texture coordinates lie past the tiles a float tells apart; such triangles are drawn "
                   "in their picture's mean colour\n",
                   label_.c_str());
    }
  }
  // SDL modulates a texel by the corner's colour byte, so the mean takes the
  // texel's place in the same product.
  MaterialDraw draw = materialDraws_[materialIndex];
  const ModelPictureMean& mean = materialMean_[materialIndex];
  const bool opaque = mesh_.materials[materialIndex].alphaMode == ModelAlphaMode::Opaque;
  const float by[4] = {opaque ? mean.plainRed : mean.red, opaque ? mean.plainGreen : mean.green,
                       opaque ? mean.plainBlue : mean.blue, opaque ? 1.0f : mean.alpha};
  ClipVertex plain[kMaxClippedCorners];
  for (int k = 0; k < count; ++k) {
    plain[k] = polygon[k];
    float* channel[4] = {&plain[k].r, &plain[k].g, &plain[k].b, &plain[k].a};
    for (int c = 0; c < 4; ++c) *channel[c] = (*channel[c] - 0.5f) * by[c] + 0.5f;
    plain[k].u = plain[k].v = 0.0f;
  }
  draw.texture = nullptr;
  EmitFan(plain, count, draw, true);
}

void KitModel::EmitTriangles(const ModelCameraState& camera) {
  batch_.clear();
  runs_.clear();
  held_.any = false;
  tilePieces_ = 0;
  for (const DepthOrderEntry& entry : order_) {
    const ModelTriangle& t = mesh_.triangles[entry.triangle];
    const MaterialDraw& draw = materialDraws_[t.material];
    if (draw.hidden) continue;
    SDL_Texture* texture = draw.texture;
    const ModelVertex* points[3] = {&mesh_.vertices[t.index[0]], &mesh_.vertices[t.index[1]],
                                    &mesh_.vertices[t.index[2]]};
    const bool oneTile =
        texture == nullptr || (InFirstTile(*points[0]) && InFirstTile(*points[1]) && InFirstTile(*points[2]));
    const ViewVertex* corners[3] = {&view_[t.index[0]], &view_[t.index[1]], &view_[t.index[2]]};
    const bool inside = (corners[0]->outside | corners[1]->outside | corners[2]->outside) == 0;
    if (inside && oneTile) {
      Push(screen_[t.index[0]], screen_[t.index[1]], screen_[t.index[2]], draw, false);
      continue;
    }
    const ModelMaterial& material = mesh_.materials[t.material];
    const auto coordinate = [&](float value) {
      return texture == nullptr ? 0.0f : oneTile ? TextureCoordinate(value) : FileCoordinate(value);
    };
    ClipVertex in[3];
    for (int k = 0; k < 3; ++k) {
      const ViewVertex& v = *corners[k];
      const ModelVertex& m = *points[k];
      in[k] = ClipVertex{v.x,
                         v.y,
                         v.z,
                         coordinate(m.u),
                         coordinate(m.v),
                         ModelByte(material.red * m.r * v.light),
                         ModelByte(material.green * m.g * v.light),
                         ModelByte(material.blue * m.b * v.light),
                         ModelByte(draw.CornerAlpha(m))};
    }
    ClipVertex polygon[kMaxClippedCorners];
    int count = 3;
    if (inside) {
      std::copy(in, in + 3, polygon);
    } else {
      count = ClipModelTriangle(in, camera.nearZ, camera.farZ, polygon);
    }
    if (count < 3) continue;
    if (oneTile) {
      EmitFan(polygon, count, draw, false);
    } else {
      EmitTiled(polygon, count, t.material);
    }
  }
  if (!runs_.empty()) EndRun(batch_.size());
}

void KitModel::Submit() {
  SDL_Renderer* renderer = KitRenderer();
  for (const Run& run : runs_) {
    if (run.count == 0) continue;
    // A texture carries its own blend mode; plain faces take the renderer's.
    const int set = run.texture != nullptr ? SDL_SetTextureBlendMode(run.texture, run.blend)
                                           : SDL_SetRenderDrawBlendMode(renderer, run.blend);
    if (set != 0) KitReportSdlError("setting a model's blend mode");
    const size_t step = run.alone ? 3 : run.count;
    for (size_t first = run.first; first < run.first + run.count; first += step) {
      if (SDL_RenderGeometry(renderer, run.texture, batch_.data() + first, int(step), nullptr, 0) != 0) {
        KitReportSdlError("drawing a model");
        break;
      }
    }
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
