#include "platform/graphics/model/import/model_io_bridge.h"

#include <assimp/IOStream.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/graphics/model/import/model_format.h"

namespace {

// One file held in memory, read as the importer reads files. It stands in
// the list of its file system's live streams until it is deleted, by
// Close, by the importer itself (which deletes some streams directly) or
// by the file system.
class ModelMemoryStream final : public Assimp::IOStream {
 public:
  ModelMemoryStream(std::shared_ptr<const std::string> bytes, std::shared_ptr<ModelIOSystem::LiveStreams> live,
                    std::shared_ptr<ModelIOSystem::LiveStreams> liveOfModel)
      : held_(std::move(bytes)), bytes_(*held_), live_(std::move(live)), liveOfModel_(std::move(liveOfModel)) {
    live_->insert(this);
    if (liveOfModel_ != nullptr) liveOfModel_->insert(this);
  }
  ~ModelMemoryStream() override {
    live_->erase(this);
    if (liveOfModel_ != nullptr) liveOfModel_->erase(this);
  }

  size_t Read(void* buffer, size_t size, size_t count) override {
    if (buffer == nullptr || size == 0 || count == 0) return 0;
    const size_t whole = (bytes_.size() - position_) / size;
    const size_t n = count < whole ? count : whole;
    std::memcpy(buffer, bytes_.data() + position_, n * size);
    position_ += n * size;
    return n;
  }
  size_t Write(const void*, size_t, size_t) override { return 0; }
  // The importer passes a backward step as a wrapped offset, as it would to
  // fseek's signed one.
  aiReturn Seek(size_t offset, aiOrigin origin) override {
    const int64_t step = static_cast<int64_t>(offset);
    int64_t target = 0;
    switch (origin) {
      case aiOrigin_SET:
        if (offset > bytes_.size()) return aiReturn_FAILURE;
        target = int64_t(offset);
        break;
      case aiOrigin_CUR:
        target = int64_t(position_) + step;
        break;
      case aiOrigin_END:
        target = int64_t(bytes_.size()) + step;
        break;
      default:
        return aiReturn_FAILURE;
    }
    if (target < 0 || uint64_t(target) > bytes_.size()) return aiReturn_FAILURE;
    position_ = size_t(target);
    return aiReturn_SUCCESS;
  }
  size_t Tell() const override { return position_; }
  size_t FileSize() const override { return bytes_.size(); }
  void Flush() override {}

 private:
  std::shared_ptr<const std::string> held_;
  const std::string& bytes_;
  std::shared_ptr<ModelIOSystem::LiveStreams> live_;
  std::shared_ptr<ModelIOSystem::LiveStreams> liveOfModel_;  // null for a related file
  size_t position_ = 0;
};

}  // namespace

ModelIOSystem::ModelIOSystem(ModelFileSet* files, Checks checks)
    : files_(files),
      checks_(checks),
      live_(std::make_shared<LiveStreams>()),
      liveOfModel_(std::make_shared<LiveStreams>()) {}

ModelIOSystem::~ModelIOSystem() {
  // Each deletion takes the stream out of the list.
  while (!live_->empty()) delete *live_->begin();
}

std::string ModelIOSystem::Route(const char* file) const { return files_->PathOfAsked(file != nullptr ? file : ""); }

bool ModelIOSystem::Exists(const char* file) const { return files_->Exists(Route(file)); }

Assimp::IOStream* ModelIOSystem::Open(const char* file, const char* mode) {
  if (mode != nullptr && (std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr)) return nullptr;
  const std::string path = Route(file);
  // The importer reads the model through a stream it keeps open until it
  // is done with the file, so the model opened while such a stream lives
  // is the model named as a file it uses (an OBJ whose material library is
  // the OBJ). Its lines are no material library's: read as one, a texture
  // line before any material kills the process. It is read as an empty
  // file of its kind, with a note where the kit judges related files (and
  // unjudged where the library's reading alone is asked for).
  if (path == files_->modelPath() && !liveOfModel_->empty() &&
      (checks_.related != nullptr || files_->format() == ModelFormat::Obj))
    return OpenModelAsRelated(path);
  ModelReadResult result = ModelReadResult::Failed;
  std::shared_ptr<const std::string> bytes = files_->Read(path, &result);
  switch (result) {
    case ModelReadResult::Ok:
      break;
    case ModelReadResult::TooLarge:
      refusal_ = path + " takes the model " + files_->OverBudget();
      return nullptr;
    case ModelReadResult::Missing:
      missing_.push_back(path);
      return nullptr;
    case ModelReadResult::Failed:
      return nullptr;
  }
  // Each related file is judged once, however often the importer opens it
  // (the model itself is judged before the importer starts); one the kit
  // rewrites is held in the set as rewritten, so the importer reads the
  // copy each time.
  if (path != files_->modelPath() && checks_.related != nullptr && checked_.count(path) == 0) {
    Reading reading = checks_.related(path, *bytes);
    if (!reading.refusal.empty()) {
      refusal_ = std::move(reading.refusal);
      return nullptr;
    }
    if (reading.changed) {
      if (!files_->Hold(path, std::move(reading.bytes))) {
        refusal_ = path + " takes the model " + files_->OverBudget();
        return nullptr;
      }
      bytes = files_->Read(path, &result);
    }
    notes_.insert(notes_.end(), reading.notes.begin(), reading.notes.end());
    names_[path] = std::move(reading.names);
    checked_.insert(path);
  }
  if (path != files_->modelPath() && std::find(related_.begin(), related_.end(), path) == related_.end())
    related_.push_back(path);
  return new ModelMemoryStream(std::move(bytes), live_, path == files_->modelPath() ? liveOfModel_ : nullptr);
}

Assimp::IOStream* ModelIOSystem::OpenModelAsRelated(const std::string& path) {
  if (checks_.related == nullptr) return new ModelMemoryStream(std::make_shared<const std::string>(), live_, nullptr);
  Reading reading = checks_.related(path, "");
  if (!reading.refusal.empty()) {
    refusal_ = std::move(reading.refusal);
    return nullptr;
  }
  if (!selfNamed_) notes_.push_back(path + " is the model itself, not a file it uses; read there as an empty one");
  selfNamed_ = true;
  auto bytes = std::make_shared<const std::string>(reading.changed ? std::move(reading.bytes) : std::string());
  return new ModelMemoryStream(std::move(bytes), live_, nullptr);
}

void ModelIOSystem::Close(Assimp::IOStream* stream) { delete stream; }
