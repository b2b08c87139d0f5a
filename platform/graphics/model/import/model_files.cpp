/*
 * Finds and reads the files one model names, under a single byte budget. ReadModel should come
 * first, because it settles the format, and PathOf decodes percent escapes only once that format
 * is glTF. Names then become paths through PathOf or PathOfAsked, and those paths are the keys
 * under which Read and Hold keep bytes. Read turns to the reader only for a path not yet held, so
 * bytes put in by Hold hide the file of the same path. Both keep used_ as the sum of the held
 * sizes, which the budget subtractions rely on.
 */
#include "platform/graphics/model/import/model_files.h"

#include <utility>
#include <vector>

#include "platform/files/stream_file.h"
#include "platform/kit_files.h"

// The importer and the model's checks look for a related file more than
// once: a path the data-path rule refuses is said the first time only.
bool KitStreamModelReader::Refused(const std::string& path) {
  if (KitDataPathRefusal(path.c_str()) == nullptr) return false;
  if (said_.insert(path).second) KitCheckDataPath(path.c_str());
  return true;
}

bool KitStreamModelReader::Exists(const std::string& path) {
  return !Refused(path) && KitStreamFile(path.c_str()).IsOpen();
}

ModelReadResult KitStreamModelReader::Read(const std::string& path, size_t limit, std::string* bytes) {
  bytes->clear();
  if (Refused(path)) return ModelReadResult::Missing;
  KitStreamFile file(path.c_str());
  if (!file.IsOpen()) return ModelReadResult::Missing;
  const int64_t size = file.Size();
  if (size < 0) return ModelReadResult::Failed;
  // The negative size is ruled out above, since cast to unsigned it would look enormous and be
  // reported as TooLarge.
  if (uint64_t(size) > limit) return ModelReadResult::TooLarge;
  bytes->resize(size_t(size));
  // A short read counts as a failure and drops the partial bytes, so a caller never sees a
  // truncated file as Ok.
  if (size > 0 && file.Read(bytes->data(), 1, size_t(size)) != size_t(size)) {
    bytes->clear();
    return ModelReadResult::Failed;
  }
  return ModelReadResult::Ok;
}

std::optional<uint64_t> KitStreamModelReader::Size(const std::string& path) {
  if (Refused(path)) return std::nullopt;
  KitStreamFile file(path.c_str());
  const int64_t size = file.IsOpen() ? file.Size() : -1;
  return size >= 0 ? std::optional<uint64_t>(uint64_t(size)) : std::nullopt;
}

// folder_ and label_ are computed from modelPath_, not from the moved-from parameter, so
// modelPath_ must stay declared before them in the class.
ModelFileSet::ModelFileSet(ModelFileReader* reader, size_t budget, std::string modelPath)
    : reader_(reader),
      budget_(budget),
      modelPath_(std::move(modelPath)),
      folder_(ModelFolderOf(modelPath_)),
      label_(KitDataFileLabel(modelPath_.c_str())) {}

std::shared_ptr<const std::string> ModelFileSet::ReadModel(ModelReadResult* result) {
  std::shared_ptr<const std::string> bytes = Read(modelPath_, result);
  // When the read fails there are no bytes to inspect, so the format rests on the path's ending
  // alone.
  format_ = ModelFormatOf(modelPath_, bytes != nullptr ? *bytes : std::string());
  return bytes;
}

std::string ModelFileSet::PathOf(const std::string& name) const {
  const bool uri = format_ == ModelFormat::Gltf || format_ == ModelFormat::BinaryGltf;
  return ModelRelatedPath(folder_, uri ? ModelUriDecoded(name) : name);
}

std::string ModelFileSet::PathOfAsked(const std::string& name) const {
  if (name == modelPath_) return modelPath_;
  return PathOf(name.substr(ModelFolderPrefixLength(name, folder_)));
}

std::optional<std::string> ModelFileSet::FolderInModelOf(const std::string& asked) const {
  const size_t inFolder = ModelFolderPrefixLength(asked, folder_);
  // A zero length means a mismatch only when the model has a folder; with a bare model name it is
  // the normal result. With folder "models/car/", the name "models/car/tex/a.png" gives "tex/".
  if (inFolder == 0 && !folder_.empty()) return std::nullopt;
  return ModelFolderOf(asked.substr(inFolder));
}


std::optional<uint64_t> ModelFileSet::SizeOf(const std::string& path) {
  const auto found = read_.find(path);
  return found != read_.end() ? std::optional<uint64_t>(found->second->size()) : reader_->Size(path);
}

bool ModelFileSet::Exists(const std::string& path) { return read_.count(path) > 0 || reader_->Exists(path); }

std::shared_ptr<const std::string> ModelFileSet::Read(const std::string& path, ModelReadResult* result) {
  const auto found = read_.find(path);
  if (found != read_.end()) {
    *result = ModelReadResult::Ok;
    return found->second;
  }
  auto bytes = std::make_shared<std::string>();
  *result = reader_->Read(path, budget_ - used_, bytes.get());
  // A failed read is not remembered, so the next request for the path asks the reader again.
  if (*result != ModelReadResult::Ok) return nullptr;
  used_ += bytes->size();
  read_.emplace(path, bytes);
  return bytes;
}

bool ModelFileSet::Hold(const std::string& path, std::string bytes) {
  const auto found = read_.find(path);
  const size_t replaced = found != read_.end() ? found->second->size() : 0;
  // The bytes being replaced count as free room. With a budget of 100, 60 used and 20 of those
  // replaced, up to 60 new bytes fit; 55 would leave used_ at 95.
  if (bytes.size() > budget_ - (used_ - replaced)) return false;
  used_ = used_ - replaced + bytes.size();
  // Only the map's pointer changes, so a caller still holding the earlier bytes keeps them intact.
  read_[path] = std::make_shared<const std::string>(std::move(bytes));
  return true;
}

namespace {

bool IsModelPathSeparator(char c) { return c == '/' || c == '\\'; }

std::string LastComponentOf(const std::string& name) {
  size_t end = name.size();
  while (end > 0 && IsModelPathSeparator(name[end - 1])) --end;
  size_t start = end;
  while (start > 0 && !IsModelPathSeparator(name[start - 1]) && name[start - 1] != ':') --start;
  return name.substr(start, end - start);
}

int ModelUriHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ModelUriDecoded(const std::string& uri) {
  std::string name;
  name.reserve(uri.size());
  for (size_t i = 0; i < uri.size(); ++i) {
    // "%20" gives 2 and 0, hence byte 32, a space. A '%' without two hex digits after it is copied
    // as it stands.
    const int high = uri[i] == '%' && i + 2 < uri.size() ? ModelUriHexDigit(uri[i + 1]) : -1;
    const int low = high >= 0 ? ModelUriHexDigit(uri[i + 2]) : -1;
    if (low < 0 || (high == 0 && low == 0)) {
      name.push_back(uri[i]);
      continue;
    }
    name.push_back(char(high << 4 | low));
    // Skipping both digits makes this a single pass: "%252F" becomes "%2F" and is not decoded
    // again.
    i += 2;
  }
  return name;
}

std::string ModelFolderOf(const std::string& modelPath) {
  size_t end = modelPath.size();
  while (end > 0 && !IsModelPathSeparator(modelPath[end - 1])) --end;
  return modelPath.substr(0, end);
}

size_t ModelFolderPrefixLength(const std::string& name, const std::string& modelFolder) {
  if (modelFolder.empty() || name.size() < modelFolder.size()) return 0;
  for (size_t i = 0; i < modelFolder.size(); ++i) {
    const bool same = name[i] == modelFolder[i] ||
                      (IsModelPathSeparator(name[i]) && IsModelPathSeparator(modelFolder[i]));
    if (!same) return 0;
  }
  return modelFolder.size();
}

std::string ModelRelatedPath(const std::string& modelFolder, const std::string& name) {
  // A colon anywhere in the name counts as absolute, not just one after a drive letter.
  const bool absolute = (!name.empty() && IsModelPathSeparator(name[0])) || name.find(':') != std::string::npos;
  std::vector<std::string> parts;
  bool escapes = absolute;
  size_t start = 0;
  while (!escapes && start <= name.size()) {
    size_t end = start;
    while (end < name.size() && !IsModelPathSeparator(name[end])) ++end;
    const std::string part = name.substr(start, end - start);
    if (part == "..") {
      // Climbing is judged step by step: "a/../b.png" folds to "b.png", while "a/../../b.png"
      // finds no part left to drop and falls back to its last component.
      if (parts.empty()) escapes = true;
      else parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string path = modelFolder;
  if (!path.empty() && !IsModelPathSeparator(path.back())) path += '/';
  if (escapes) return path + LastComponentOf(name);
  for (size_t i = 0; i < parts.size(); ++i) path += (i > 0 ? "/" : "") + parts[i];
  return path;
}
