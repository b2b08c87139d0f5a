// A model file reader that serves one file, from memory, under one name;
// every other file the model names is missing. Shared by the model fuzz
// target and the test that runs its corpus through the importer alone.
#pragma once
#include <string>
#include <utility>

#include "platform/graphics/model/import/model_files.h"

class OneModelFileReader final : public ModelFileReader {
 public:
  OneModelFileReader(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
  bool Exists(const std::string& path) override { return path == name_; }
  ModelReadResult Read(const std::string& path, size_t limit, std::string* bytes) override {
    if (path != name_) return ModelReadResult::Missing;
    if (bytes_.size() > limit) return ModelReadResult::TooLarge;
    *bytes = bytes_;
    return ModelReadResult::Ok;
  }

 private:
  std::string name_;
  std::string bytes_;
};
