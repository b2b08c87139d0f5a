// A model's files held in memory for the importer tests, by the paths the
// kit asks for: a file not held is missing.
#pragma once
#include <map>
#include <string>

#include "platform/graphics/model/import/model_files.h"

class MemoryModelReader final : public ModelFileReader {
 public:
  std::map<std::string, std::string> files;
  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  ModelReadResult Read(const std::string& path, size_t, std::string* bytes) override {
    const auto found = files.find(path);
    if (found == files.end()) return ModelReadResult::Missing;
    *bytes = found->second;
    return ModelReadResult::Ok;
  }
};
