// The pictures of a model's materials: each diffuse texture (a file beside
// the model or one embedded in it) decoded by the kit's picture decoders
// and owned by the model. A texture file counts against the model's byte
// budget; one whose header states more pixels than a model texture may
// have is refused unread. A texture that fails leaves its material drawn in
// its colour, with one message saying so. A Mask material's picture is cut
// at its cutoff: each texel fully opaque or fully clear.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/model/import/model_files.h"
#include "platform/graphics/model/model_mesh.h"
#include "platform/graphics/picture.h"

struct ModelTextures {
  std::vector<std::unique_ptr<KitPicture>> pictures;
  // Per material: its picture (one of the above) or nullptr.
  std::vector<KitPicture*> ofMaterial;
};

// The textures of the set's model.
ModelTextures LoadModelTextures(const ModelMesh& mesh, ModelFileSet* files);
