// The importer's file system: every file it opens comes whole through the
// model's reader (so through the kit's stream table), routed into the
// model's folder, within one byte budget shared by all the files of the
// model.
#pragma once
#include <assimp/IOSystem.hpp>

#include <cstddef>
#include <string>

#include "platform/graphics/model/model_files.h"

class ModelIOSystem final : public Assimp::IOSystem {
 public:
  // `check` judges the model file's own bytes before the importer sees
  // them: the reason it must not, or "".
  using FileCheck = std::string (*)(const std::string& path, const std::string& bytes);
  ModelIOSystem(ModelFileReader* reader, std::string modelPath, size_t budget, FileCheck check = nullptr);
  bool Exists(const char* file) const override;
  char getOsSeparator() const override { return '/'; }
  Assimp::IOStream* Open(const char* file, const char* mode) override;
  void Close(Assimp::IOStream* stream) override;
  // Why an open was refused for the budget or by the check ("" when none
  // was), which the importer's own message would not tell.
  const std::string& refusal() const { return refusal_; }

 private:
  std::string Route(const char* file) const;

  ModelFileReader* reader_;
  std::string modelPath_;
  std::string folder_;
  size_t budget_;
  FileCheck check_;
  size_t used_ = 0;
  std::string refusal_;
};
