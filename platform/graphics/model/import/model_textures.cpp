/*
 * Resolves each material's texture reference to a decoded picture, in one pass over the mesh's
 * materials. The first material with a given texture and cut loads it: its bytes are read from the
 * file set or taken from the mesh, held to the size bounds, decoded, cut if asked and made into a
 * picture. Later materials with the same pair reuse the result. The loaders return nullptr and a
 * reason on failure, which LoadModelTextures prints before going on to the next material.
 */
#include "platform/graphics/model/import/model_textures.h"

#include <cstdio>
#include <map>
#include <utility>

#include "platform/graphics/model/import/model_import.h"
#include "platform/graphics/pixels.h"
#include "platform/kit_files.h"

namespace {

// A Mask material's cut: the least texel alpha (0..255) that, times the
// material's alpha, reaches its cutoff; 256 when none does.
int MaskThreshold(const ModelMaterial& material) {
  // With alpha 1 and cutoff 0.5, 127/255 is about 0.498 and falls short while 128/255 is about
  // 0.502, so the cut is 128. With alpha 0.5 and cutoff 0.6 even 255 gives only 0.5, so the loop
  // runs out.
  for (int a = 0; a < 256; ++a)
    if (material.alpha * (float(a) / 255.0f) >= material.alphaCutoff) return a;
  return 256;
}

// Every texel at or past the threshold fully opaque, every other clear.
void CutAtThreshold(int threshold, KitPixels* pixels) {
  // Only the alpha byte changes: at threshold 128, 0x80FF0000 becomes 0xFFFF0000 and 0x7FFF0000
  // becomes 0x00FF0000. A threshold of 256 clears every texel.
  for (uint32_t& texel : pixels->argb)
    texel = (texel & 0x00FFFFFFu) | (int(texel >> 24) >= threshold ? 0xFF000000u : 0u);
}

// A negative threshold means no cut. The cut comes before the transparency test because it can
// both add and remove see-through texels, and the test comes before the move that gives the pixels
// away.
std::unique_ptr<KitPicture> MakeModelPicture(KitPixels&& pixels, const std::string& name, int maskThreshold) {
  if (maskThreshold >= 0) CutAtThreshold(maskThreshold, &pixels);
  const bool alpha = KitHasTransparentPixels(pixels);
  return std::unique_ptr<KitPicture>(KitPicture::Create(std::move(pixels), name, alpha));
}

// Whether the stated size is one a model texture may have ("" when it is,
// or when the header cannot be read: the decoder then says why).
std::string TextureSizeRefusal(int64_t width, int64_t height) {
  // The sides are tested first, so the product is only taken of sides within their bound and a
  // huge stated size cannot overflow it.
  if (width <= kKitModelMaxTextureSide && height <= kKitModelMaxTextureSide &&
      width * height <= kKitModelMaxTexturePixels)
    return "";
  return std::to_string(width) + "x" + std::to_string(height) + " pixels, over the " +
         std::to_string(kKitModelMaxTextureSide) + " a side and " + std::to_string(kKitModelMaxTexturePixels) +
         " in all a model texture may have";
}

// Decoded, unless its header states a size past the bounds.
bool DecodeBytes(const std::string& bytes, KitPixels* pixels) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  int64_t width = 0, height = 0;
  // Checked before decoding, so a small file stating a huge size costs no pixel buffer. The
  // refusal goes into pixels->error, where both callers look for the reason after a false return.
  if (KitReadPictureSize(data, bytes.size(), &width, &height)) {
    std::string refusal = TextureSizeRefusal(width, height);
    if (!refusal.empty()) {
      *pixels = KitPixels{};
      pixels->error = std::move(refusal);
      return false;
    }
  }
  return KitDecodePicture(data, bytes.size(), pixels);
}

// The picture of a texture file, or nullptr with the reason.
std::unique_ptr<KitPicture> LoadTextureFile(const std::string& path, int maskThreshold, ModelFileSet* files,
                                            std::string* why) {
  ModelReadResult result = ModelReadResult::Failed;
  const std::shared_ptr<const std::string> bytes = files->Read(path, &result);
  // Every result but Ok returns here, so the bytes are dereferenced below only after a successful
  // read.
  switch (result) {
    case ModelReadResult::Ok:
      break;
    case ModelReadResult::Missing:
      *why = "not found";
      return nullptr;
    case ModelReadResult::TooLarge:
      *why = "takes the model " + files->OverBudget();
      return nullptr;
    case ModelReadResult::Failed:
      *why = "cannot be read";
      return nullptr;
  }
  KitPixels pixels;
  if (!DecodeBytes(*bytes, &pixels)) {
    *why = pixels.error;
    return nullptr;
  }
  auto picture = MakeModelPicture(std::move(pixels), path, maskThreshold);
  if (picture == nullptr) *why = "no texture of that size";
  return picture;
}

std::unique_ptr<KitPicture> LoadEmbedded(const ModelEmbeddedPicture& embedded, const std::string& name,
                                         int maskThreshold, std::string* why) {
  KitPixels pixels;
  // Encoded bytes take precedence; without them the picture must come as raw texels with a
  // positive width and height.
  if (!embedded.encoded.empty()) {
    if (!DecodeBytes(embedded.encoded, &pixels)) {
      *why = pixels.error;
      return nullptr;
    }
  } else if (embedded.width > 0 && embedded.height > 0 &&
             TextureSizeRefusal(embedded.width, embedded.height).empty()) {
    pixels.width = embedded.width;
    pixels.height = embedded.height;
    // Copied, not moved: the mesh is const, and another material may need the same texels with a
    // different cut.
    pixels.argb.assign(embedded.argb.begin(), embedded.argb.end());
  } else {
    *why = "an empty or oversized picture";
    return nullptr;
  }
  auto picture = MakeModelPicture(std::move(pixels), name, maskThreshold);
  if (picture == nullptr) *why = "no texture of that size";
  return picture;
}

}  // namespace

ModelTextures LoadModelTextures(const ModelMesh& mesh, ModelFileSet* files) {
  ModelTextures textures;
  textures.ofMaterial.assign(mesh.materials.size(), nullptr);
  const std::string& modelPath = files->modelPath();
  // Materials sharing a texture, and the same cut of it, share its picture
  // (and its one message); -1 for an uncut picture.
  std::map<std::pair<std::string, int>, KitPicture*> byFile;
  std::map<std::pair<int, int>, KitPicture*> byEmbedded;
  for (size_t i = 0; i < mesh.materials.size(); ++i) {
    const ModelMaterial& material = mesh.materials[i];
    // The cut is part of the key, so an Opaque and a Mask material on one file get separate
    // pictures, while Mask materials with alpha 1, cutoff 0.5 and alpha 0.5, cutoff 0.25 both cut
    // at 128 and share one.
    const int cut = material.alphaMode == ModelAlphaMode::Mask ? MaskThreshold(material) : -1;
    std::string name, why;
    std::unique_ptr<KitPicture> picture;
    if (material.embeddedPicture >= 0) {
      auto found = byEmbedded.find({material.embeddedPicture, cut});
      if (found != byEmbedded.end()) {
        textures.ofMaterial[i] = found->second;
        continue;
      }
      name = modelPath + " embedded texture " + std::to_string(material.embeddedPicture);
      picture = LoadEmbedded(mesh.embedded[size_t(material.embeddedPicture)], name, cut, &why);
      // Stored even when nullptr, so a failed texture is neither tried nor reported again for the
      // same key.
      byEmbedded[{material.embeddedPicture, cut}] = picture.get();
    } else if (!material.textureFile.empty()) {
      name = files->PathOf(material.textureFile);
      auto found = byFile.find({name, cut});
      if (found != byFile.end()) {
        textures.ofMaterial[i] = found->second;
        continue;
      }
      picture = LoadTextureFile(name, cut, files, &why);
      byFile[{name, cut}] = picture.get();
    } else {
      continue;
    }
    if (picture == nullptr) {
      std::fprintf(stderr, "model %s: texture %s: %s; drawn in its material's colour\n",
                   files->label().c_str(), name.c_str(), why.c_str());
      continue;
    }
    // Taken before the move, which empties the unique_ptr. The pointer stays good as the vector
    // grows, since only the owners move, not the pictures.
    textures.ofMaterial[i] = picture.get();
    textures.pictures.push_back(std::move(picture));
  }
  return textures;
}
