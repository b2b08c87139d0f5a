// A small JSON reader for judging a glTF file before the importer library
// parses it: it never nests its own calls deeper than a stated bound (the
// library's parser recurses once per level, so a file nested deeper than its
// stack can hold kills the process), reads only the bytes it is given, and
// keeps the document as a flat table of values, no more of them than a
// stated bound (a flat array of small numbers would otherwise cost some
// twenty times its text).
//
// It reads what the library's parser reads: strict JSON, the text ending at
// its end or at the first NUL byte, string escapes decoded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

enum class GltfJsonKind : uint8_t { Null, False, True, Number, String, Array, Object };

struct GltfJsonValue {
  uint64_t unsignedValue = 0;
  uint32_t firstChild = 0;  // arrays and objects; 0 for none (index 0 is the root)
  uint32_t nextSibling = 0;
  uint32_t childCount = 0;
  uint32_t key = 0;   // an object member's name: an index into strings
  uint32_t text = 0;  // a string's decoded text: an index into strings
  // Where the value stands in the text read: its first byte and one past
  // its last (a rewrite copies or replaces it whole).
  uint32_t begin = 0, end = 0;
  GltfJsonKind kind = GltfJsonKind::Null;
  // A number that is a whole, non-negative integer without fraction or
  // exponent, as the library's parser reads an unsigned one.
  bool isUnsigned = false;
};

enum class GltfJsonResult { Ok, TooDeep, TooMany, NotAnObject, Malformed };

class GltfJsonDocument {
 public:
  // Reads `text` (up to its first NUL) as one JSON object. NotAnObject
  // when its first byte past the blanks opens no object (nothing more is
  // read); TooDeep when arrays and objects nest deeper than maxDepth levels,
  // TooMany when it holds more than maxValues values (members and array
  // elements each count one), either before the first syntax error;
  // Malformed when the text is not one JSON value.
  GltfJsonResult Parse(std::string_view text, int maxDepth, size_t maxValues);

  const GltfJsonValue& root() const { return values_[0]; }
  const GltfJsonValue& at(uint32_t index) const { return values_[index]; }
  // The first member of that name (as the library finds one), or nullptr.
  // An object of many members is indexed by name the first time one is
  // looked up, so that readers that look into one shared object (an
  // accessor every primitive names) once per reference cost in step with
  // the references, not with the references times its members.
  const GltfJsonValue* Member(const GltfJsonValue& object, std::string_view name) const;
  // The members of an object (empty for any other value), and a member's
  // name.
  std::vector<const GltfJsonValue*> Members(const GltfJsonValue& object) const;
  const std::string& Key(const GltfJsonValue& member) const { return strings_[member.key]; }
  // The elements of an array (empty for any other value).
  std::vector<const GltfJsonValue*> Elements(const GltfJsonValue& array) const;
  const std::string& Text(const GltfJsonValue& string) const { return strings_[string.text]; }

 private:
  struct Cursor;
  bool ParseValue(Cursor* c, int depth, uint32_t* index);
  bool ParseString(Cursor* c, std::string* out);
  bool ParseNumber(Cursor* c, GltfJsonValue* value);

  std::vector<GltfJsonValue> values_;
  std::vector<std::string> strings_;
  // The members of each object of many that has been looked into, sorted
  // by name (the first of a name first), by the object's index.
  mutable std::unordered_map<uint32_t, std::vector<std::pair<std::string_view, uint32_t>>> memberIndex_;
  bool tooDeep_ = false;
  bool tooMany_ = false;
  int maxDepth_ = 0;
  size_t maxValues_ = 0;
};
