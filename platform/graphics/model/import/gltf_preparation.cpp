#include "platform/graphics/model/import/gltf_preparation.h"

#include <optional>
#include <utility>

#include "platform/graphics/model/gltf/gltf_attribute_order.h"
#include "platform/graphics/model/gltf/gltf_check.h"
#include "platform/graphics/model/gltf/gltf_draco_decode.h"
#include "platform/graphics/model/gltf/gltf_empty_accessors.h"
#include "platform/graphics/model/gltf/gltf_file.h"
#include "platform/graphics/model/gltf/gltf_float_attributes.h"
#include "platform/graphics/model/gltf/gltf_material_order.h"
#include "platform/graphics/model/import/model_format.h"

namespace {

// A rewritten model file and the new buffer it reads (when it has one)
// into the set; false when they take the model over its budget.
bool HoldRewritten(const std::string& path, std::string file, const std::string& bufferPath, std::string buffer,
                   ModelFileSet* files) {
  return (buffer.empty() || files->Hold(bufferPath, std::move(buffer))) && files->Hold(path, std::move(file));
}

// The model file as the set now holds it, read into *out; `unreadable`
// when it is no glTF any longer.
std::string ReadBack(ModelFileSet* files, bool binary, const char* unreadable, GltfFile* out) {
  ModelReadResult read = ModelReadResult::Failed;
  std::string reason = out->Read(files->Read(files->modelPath(), &read), binary);
  if (reason.empty() && !out->readable()) reason = unreadable;
  return reason;
}

// Draco-compressed primitives decoded: the rewritten file and its new
// buffer go into the set, and the file as it now stands is read into
// *decoded and judged again, as a file without Draco data.
std::string HoldGltfDecodedFromDraco(const GltfFile& file, const GltfUriPath& pathOf, const GltfBufferFile& bufferFile,
                                     ModelFileSet* files, GltfFile* decoded) {
  const std::string& path = files->modelPath();
  GltfDracoDecode decode;
  std::string reason =
      DecodeGltfDraco(file, path, bufferFile, pathOf, files->left(), &decode);
  if (!reason.empty() || decode.file.empty()) return reason;
  const size_t bytes = decode.decoded.size();
  if (!HoldRewritten(path, std::move(decode.file), decode.decodedPath, std::move(decode.decoded), files))
    return "its Draco data decoded (" + std::to_string(bytes) + " bytes) takes the model " +
           files->OverBudget();
  reason = ReadBack(files, file.binary(), "its JSON with the Draco data decoded cannot be read again", decoded);
  return reason.empty() ? FindGltfRefusal(*decoded, bufferFile) : reason;
}

// Integer vertex attributes made floats: the rewritten file and its new
// buffer go into the set, where the importer reads them.
std::string HoldGltfWithFloatAttributes(const GltfFile& file, const GltfUriPath& pathOf, const GltfBufferFile& bufferFile,
                                        ModelFileSet* files) {
  GltfFloatRewrite rewrite;
  std::string reason = RewriteGltfAttributesAsFloats(file, files->modelPath(), bufferFile, pathOf,
                                                     files->left(), &rewrite);
  if (!reason.empty() || rewrite.file.empty()) return reason;
  const size_t floats = rewrite.floats.size();
  if (!HoldRewritten(files->modelPath(), std::move(rewrite.file), rewrite.floatsPath, std::move(rewrite.floats), files))
    return "its integer vertex attributes as floats (" + std::to_string(floats) + " bytes) take the model " +
           files->OverBudget();
  return "";
}

// The file put as the importer can read it: accessors without data given
// zeros (gltf_empty_accessors.h), each primitive's attributes in the order
// the importer needs (gltf_attribute_order.h). The rewritten file and its
// buffer of zeros go into the set, and the file as it now stands is read
// into *rewritten; nothing changes when the file needs neither.
std::string HoldGltfAsTheImporterReadsIt(const GltfFile& file, const GltfUriPath& pathOf, ModelFileSet* files,
                                         GltfFile* rewritten) {
  GltfDocumentEdits edits(file);
  GltfZeroBuffer zeros;
  std::string reason =
      FillGltfEmptyAccessors(file, files->modelPath(), pathOf, files->left(), &edits, &zeros);
  if (!reason.empty()) return reason;
  OrderGltfAttributes(file, &edits);
  if (edits.empty()) return "";
  std::string text;
  reason = edits.Write(&text);
  if (!reason.empty()) return reason;
  const size_t bytes = zeros.bytes.size();
  if (!HoldRewritten(files->modelPath(), std::move(text), zeros.path, std::move(zeros.bytes), files))
    return "its accessors without data as zeros (" + std::to_string(bytes) + " bytes) take the model " +
           files->OverBudget();
  return ReadBack(files, file.binary(), "its JSON rewritten for the importer cannot be read again", rewritten);
}

// Where each material's base colour texture reads, by the numbers the
// importer gives the materials, from the same in the file's order.
std::vector<GltfBaseColourCoordinates> InImporterOrder(const GltfFile& file,
                                                       const std::vector<GltfBaseColourCoordinates>& inFileOrder) {
  std::vector<GltfBaseColourCoordinates> imported;
  for (const std::optional<size_t>& material : GltfMaterialsAsImported(file))
    imported.push_back(material && *material < inFileOrder.size() ? inFileOrder[*material]
                                                                   : GltfBaseColourCoordinates{});
  return imported;
}

}  // namespace

std::string PrepareGltf(std::shared_ptr<const std::string> bytes, ModelFileSet* files,
                        std::vector<std::string>* notes, std::vector<GltfBaseColourCoordinates>* coordinates) {
  GltfFile file;
  std::string reason = file.Read(std::move(bytes), files->format() == ModelFormat::BinaryGltf);
  if (!reason.empty()) return reason;
  const GltfBufferFile bufferFile = [&](const std::string& uri) {
    ModelReadResult read = ModelReadResult::Failed;
    return files->Read(files->PathOf(uri), &read);
  };
  std::vector<GltfBaseColourCoordinates> inFileOrder;
  reason = FindGltfRefusal(file, bufferFile, notes, &inFileOrder);
  if (!reason.empty()) return reason;
  *coordinates = InImporterOrder(file, inFileOrder);
  const GltfUriPath pathOf = [&](const std::string& uri) { return files->PathOf(uri); };
  GltfFile decoded;
  reason = HoldGltfDecodedFromDraco(file, pathOf, bufferFile, files, &decoded);
  if (!reason.empty()) return reason;
  GltfFile readable;
  reason = HoldGltfAsTheImporterReadsIt(decoded.readable() ? decoded : file, pathOf, files, &readable);
  if (!reason.empty()) return reason;
  return HoldGltfWithFloatAttributes(readable.readable() ? readable : decoded.readable() ? decoded : file, pathOf,
                                     bufferFile, files);
}

