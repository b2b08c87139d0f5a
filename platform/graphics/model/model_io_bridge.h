// The importer's file system: every file it opens comes whole through the
// model's file set (so through the kit's stream table), routed into the
// model's folder, within the byte budget the set shares among all the
// files of the model.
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
  ModelIOSystem(ModelFileSet* files, std::string modelPath, FileCheck check = nullptr);
  bool Exists(const char* file) const override;
  char getOsSeparator() const override { return '/'; }
  Assimp::IOStream* Open(const char* file, const char* mode) override;
  void Close(Assimp::IOStream* stream) override;
  // Why an open was refused for the budget or by the check ("" when none
  // was), which the importer's own message would not tell.
  const std::string& refusal() const { return refusal_; }

 private:
  std::string Route(const char* file) const;

  ModelFileSet* files_;
  std::string modelPath_;
  std::string folder_;
  FileCheck check_;
  bool checked_ = false;
  std::string refusal_;
};
