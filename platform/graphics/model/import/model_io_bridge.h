// The importer's file system: every file it opens comes whole through the
// model's file set (so through the kit's stream table), routed into the
// model's folder, within the byte budget the set shares among all the
// files of the model. The streams it hands out are its own: one the
// library opens and never closes (its material library reader drops the
// stream on some damaged lines) is freed with the file system.
#pragma once
#include <assimp/IOSystem.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/model/import/model_files.h"
#include "platform/graphics/model/related_file_reading.h"

class ModelIOSystem final : public Assimp::IOSystem {
 public:
  using LiveStreams = std::set<Assimp::IOStream*>;
  // A related file as the importer is to read it (see
  // related_file_reading.h).
  using Reading = RelatedFileReading;
  using FileReading = std::function<Reading(const std::string& path, const std::string& bytes)>;
  struct Checks {
    // Every file other than the model that it opens, once each (the model
    // itself is judged before the importer starts; named by itself as a
    // related file, it is read there as an empty one, with a note).
    FileReading related = nullptr;
  };
  // Names the importer asks for are routed by the set (PathOfAsked).
  ModelIOSystem(ModelFileSet* files, Checks checks);
  // Frees the streams the importer opened and never closed.
  ~ModelIOSystem() override;
  bool Exists(const char* file) const override;
  char getOsSeparator() const override { return '/'; }
  Assimp::IOStream* Open(const char* file, const char* mode) override;
  void Close(Assimp::IOStream* stream) override;
  // Why an open was refused for the budget or by the check ("" when none
  // was), which the importer's own message would not tell.
  const std::string& refusal() const { return refusal_; }
  // The files other than the model that opened, in the order first
  // opened (an OBJ's material libraries), and the paths asked for that
  // are not there.
  const std::vector<std::string>& related() const { return related_; }
  const std::vector<std::string>& missing() const { return missing_; }
  // The notes of the related files' readings, in the order read.
  const std::vector<std::string>& notes() const { return notes_; }
  // The names each related file's reading found, by its path.
  const std::map<std::string, std::vector<std::string>>& names() const { return names_; }

 private:
  std::string Route(const char* file) const;
  // The model opened again while the importer reads it: the model naming
  // itself as a related file, read as an empty one.
  Assimp::IOStream* OpenModelAsRelated(const std::string& path);

  ModelFileSet* files_;
  Checks checks_;
  std::set<std::string> checked_;
  std::shared_ptr<LiveStreams> live_;
  std::shared_ptr<LiveStreams> liveOfModel_;  // the live streams of the model itself
  bool selfNamed_ = false;
  std::vector<std::string> related_;
  std::vector<std::string> missing_;
  std::vector<std::string> notes_;
  std::map<std::string, std::vector<std::string>> names_;
  std::string refusal_;
};
