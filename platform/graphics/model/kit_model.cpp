#include "platform/graphics/model/kit_model.h"

#include <cstdio>

#include "platform/graphics/model/model_import.h"

std::unique_ptr<KitModel> KitModel::Load(const std::string& path) {
  KitStreamModelReader reader;
  ModelMesh mesh;
  std::string error;
  if (!ImportModel(path, &reader, &mesh, &error)) {
    std::fprintf(stderr, "model %s: %s\n", path.c_str(), error.c_str());
    return nullptr;
  }
  ModelTextures textures = LoadModelTextures(path, mesh, &reader);
  return std::unique_ptr<KitModel>(new KitModel(std::move(mesh), std::move(textures)));
}

KitModel* KitFindModel(KitHandle handle) { return KitFindHandleAs<KitModel>(handle); }
