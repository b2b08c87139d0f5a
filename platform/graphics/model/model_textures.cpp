/*
 * Gives each material of a model the picture it is drawn with. LoadModelTextures walks the
 * materials in order, takes the picture from the mesh itself or from a file through the reader,
 * and decodes it into a KitPicture. The result owns the pictures in `pictures`, while `ofMaterial`
 * holds plain pointers to them, one slot per material. A picture that fails leaves its slot null
 * and the load goes on.
 */
#include "platform/graphics/model/model_textures.h"

#include <cstdio>
#include <map>

#include "platform/graphics/model/model_import.h"
#include "platform/graphics/pixels.h"

namespace {

std::unique_ptr<KitPicture> MakeModelPicture(KitPixels&& pixels, const std::string& name) {
  // Asked before the next line moves the pixels away.
  const bool alpha = KitHasTransparentPixels(pixels);
  return std::unique_ptr<KitPicture>(KitPicture::Create(std::move(pixels), name, alpha));
}

bool DecodeBytes(const std::string& bytes, KitPixels* pixels) {
  return KitDecodePicture(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pixels);
}

// The picture of a texture file, or nullptr with the reason.
std::unique_ptr<KitPicture> LoadTextureFile(const std::string& path, ModelFileReader* reader, std::string* why) {
  std::string bytes;
  switch (reader->Read(path, kModelMaxInputBytes, &bytes)) {
    case ModelReadResult::Ok:
      break;
    case ModelReadResult::Missing:
      *why = "not found";
      return nullptr;
    // The shift by 20 turns bytes into whole MiB: a limit of 67108864 would read as 64.
    case ModelReadResult::TooLarge:
      *why = "over " + std::to_string(kModelMaxInputBytes >> 20) + " MiB";
      return nullptr;
    case ModelReadResult::Failed:
      *why = "cannot be read";
      return nullptr;
  }
  KitPixels pixels;
  if (!DecodeBytes(bytes, &pixels)) {
    *why = pixels.error;
    return nullptr;
  }
  auto picture = MakeModelPicture(std::move(pixels), path);
  if (picture == nullptr) *why = "no texture of that size";
  return picture;
}

std::unique_ptr<KitPicture> LoadEmbedded(const ModelEmbeddedPicture& embedded, const std::string& name,
                                         std::string* why) {
  KitPixels pixels;
  // Encoded bytes win over raw pixels: width, height and argb are looked at only when there are
  // none.
  if (!embedded.encoded.empty()) {
    if (!DecodeBytes(embedded.encoded, &pixels)) {
      *why = pixels.error;
      return nullptr;
    }
  } else if (embedded.width > 0 && embedded.height > 0 && embedded.width <= kKitMaxPictureSide &&
             embedded.height <= kKitMaxPictureSide) {
    pixels.width = embedded.width;
    pixels.height = embedded.height;
    pixels.argb.assign(embedded.argb.begin(), embedded.argb.end());
  } else {
    *why = "an empty or oversized picture";
    return nullptr;
  }
  auto picture = MakeModelPicture(std::move(pixels), name);
  if (picture == nullptr) *why = "no texture of that size";
  return picture;
}

}  // namespace

ModelTextures LoadModelTextures(const std::string& modelPath, const ModelMesh& mesh, ModelFileReader* reader) {
  ModelTextures textures;
  // One slot per material, null until a picture is found, so the `continue`s below can leave a
  // slot as it is.
  textures.ofMaterial.assign(mesh.materials.size(), nullptr);
  const std::string folder = ModelFolderOf(modelPath);
  // Materials sharing a texture share its picture (and its one message).
  std::map<std::string, KitPicture*> byFile;
  std::map<int, KitPicture*> byEmbedded;
  for (size_t i = 0; i < mesh.materials.size(); ++i) {
    const ModelMaterial& material = mesh.materials[i];
    std::string name, why;
    std::unique_ptr<KitPicture> picture;
    // A negative index means no embedded picture; a material with both an index and a file name
    // uses the embedded one.
    if (material.embeddedPicture >= 0) {
      auto found = byEmbedded.find(material.embeddedPicture);
      if (found != byEmbedded.end()) {
        textures.ofMaterial[i] = found->second;
        continue;
      }
      name = modelPath + " embedded texture " + std::to_string(material.embeddedPicture);
      picture = LoadEmbedded(mesh.embedded[size_t(material.embeddedPicture)], name, &why);
      // Stored even when null, so a later material with the same index neither tries again nor
      // repeats the message.
      byEmbedded[material.embeddedPicture] = picture.get();
    } else if (!material.textureFile.empty()) {
      name = ModelRelatedPath(folder, material.textureFile);
      auto found = byFile.find(name);
      if (found != byFile.end()) {
        textures.ofMaterial[i] = found->second;
        continue;
      }
      picture = LoadTextureFile(name, reader, &why);
      // Keyed by the path ModelRelatedPath gives, not the material's own text; a failure is kept
      // as null here too.
      byFile[name] = picture.get();
    } else {
      continue;
    }
    if (picture == nullptr) {
      std::fprintf(stderr, "model %s: texture %s: %s; drawn in its material's colour\n", modelPath.c_str(),
                   name.c_str(), why.c_str());
      continue;
    }
    // The pointer is taken before the move empties `picture`; it stays good as `pictures` grows,
    // since only the owning pointers move.
    textures.ofMaterial[i] = picture.get();
    textures.pictures.push_back(std::move(picture));
  }
  return textures;
}
