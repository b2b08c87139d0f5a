// How the model importer reaches files: every file a model names (the model
// itself, an OBJ's material library, a glTF's buffers, the textures) is read
// whole through one reader, inside one folder and one byte budget.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/graphics/model/import/model_format.h"
#include "platform/graphics/model/model_input_budget.h"

enum class ModelReadResult { Ok, Missing, TooLarge, Failed };

class ModelFileReader {
 public:
  virtual ~ModelFileReader() = default;
  virtual bool Exists(const std::string& path) = 0;
  // The whole file into *bytes, refusing (TooLarge) one over `limit` bytes
  // before reading it.
  virtual ModelReadResult Read(const std::string& path, size_t limit, std::string* bytes) = 0;
  // The file's size, unread, for a message about one too large (nothing
  // when the reader cannot tell).
  virtual std::optional<uint64_t> Size(const std::string&) { return std::nullopt; }
};

// Reads through the kit's stream table (the archive layer when it runs), so
// a model in a packed archive loads as a plain one.
class KitStreamModelReader final : public ModelFileReader {
 public:
  bool Exists(const std::string& path) override;
  ModelReadResult Read(const std::string& path, size_t limit, std::string* bytes) override;
  std::optional<uint64_t> Size(const std::string& path) override;

 private:
  bool Refused(const std::string& path);
  std::set<std::string> said_;  // the refused paths said so far
};

// The files of one model as it loads: each read whole once and kept until
// the load ends, all of them within one byte budget, so a file read again
// (the importer opens a model file more than once) costs no more of it.
// The set knows where the model is: its path, its folder, its format once
// the model file is read, and the one rule from a name the model gives a
// file (a glTF URI, an OBJ's library or texture) to the path the kit reads.
class ModelFileSet {
 public:
  ModelFileSet(ModelFileReader* reader, size_t budget, std::string modelPath);
  const std::string& modelPath() const { return modelPath_; }
  // The folder part of the model's path ("" for a bare name).
  const std::string& folder() const { return folder_; }
  // The model's format, decided by ReadModel (Unknown before).
  ModelFormat format() const { return format_; }
  // The model file's bytes (nullptr with the reason in *result), its
  // format decided from its name and them.
  std::shared_ptr<const std::string> ReadModel(ModelReadResult* result);
  // The path of a file the model names, inside the model's folder
  // (ModelRelatedPath), a glTF's URI reference decoded first
  // (ModelUriDecoded).
  std::string PathOf(const std::string& name) const;
  // The same for a name the importer asks for: the model's own path
  // stays, and the model's folder, which the importer puts before the
  // names it reads, is taken off first.
  std::string PathOfAsked(const std::string& name) const;
  // The folder, inside the model's, of a file the importer asked for by
  // that name ("" for the model's own folder); nothing when the name does
  // not start in the model's folder.
  std::optional<std::string> FolderInModelOf(const std::string& asked) const;
  // The model as the refusal and the notes name it (its archive too, when
  // one serves it).
  const std::string& label() const { return label_; }

  bool Exists(const std::string& path);
  // The file's bytes, or nullptr with the reason in *result (TooLarge when
  // it would take the model over its budget).
  std::shared_ptr<const std::string> Read(const std::string& path, ModelReadResult* result);
  // The size of a file the set holds or its reader can tell, unread.
  std::optional<uint64_t> SizeOf(const std::string& path);
  // Puts bytes in the set under a path, in place of what it held there
  // (a model file the kit rewrote, or a file the kit made for it), so the
  // importer reads them from there; false, holding nothing new, when they
  // would take the model over its budget.
  bool Hold(const std::string& path, std::string bytes);
  size_t budget() const { return budget_; }
  size_t used() const { return used_; }
  // What the budget leaves, and the words for going over it.
  ModelInputBudget left() const { return ModelInputBudget(budget_ - used_, budget_); }
  // What a file or the kit's own data that does not fit takes the model
  // over: "over 64 MiB of input".
  std::string OverBudget() const { return left().Over(); }

 private:
  ModelFileReader* reader_;
  size_t budget_;
  size_t used_ = 0;
  std::string modelPath_;
  std::string folder_;
  std::string label_;
  ModelFormat format_ = ModelFormat::Unknown;
  std::map<std::string, std::shared_ptr<const std::string>> read_;
};

// The folder part of a model path ("" for a bare name), either separator.
std::string ModelFolderOf(const std::string& modelPath);

// The length of modelFolder when name begins with it, counting '/' and '\\'
// as one separator (the importer joins a Windows-style folder and a name
// with '/'), else 0.
size_t ModelFolderPrefixLength(const std::string& name, const std::string& modelFolder);

// A glTF URI reference as the file name it stands for: each %XX of two hex
// digits decoded to its byte (exporters write a space as %20), except %00,
// which no file name holds and stays as written. Decoded before
// ModelRelatedPath, so an encoded "..%2F" is held inside the folder too.
std::string ModelUriDecoded(const std::string& uri);

// The path of a file a model names, kept inside the model's folder: the
// name is taken relative to that folder with either separator; "." and
// ".." fold, and a name that is absolute (a leading separator or a drive
// letter) or climbs out of the folder is replaced by its last component, so
// a model file never reaches outside its folder.
std::string ModelRelatedPath(const std::string& modelFolder, const std::string& name);
