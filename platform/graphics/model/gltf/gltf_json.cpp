/*
 * Parses JSON text into a flat array of values that refer to each other by index, with the decoded
 * strings in a second array, and answers lookups by walking those links. Parse clears the earlier
 * document, then one cursor passes through the recursive ParseValue, which calls ParseString and
 * ParseNumber; each moves it past what it has read. A parent names its first child and each child
 * its next sibling, so a walk takes childCount steps. Pointers handed out by the lookups point
 * into the value array, so they end with the next Parse.
 */
#include "platform/graphics/model/gltf/gltf_json.h"

#include <algorithm>
#include <cstring>

// The place reached in the text. `at` never passes text.size(), which the subtraction in
// ParseString and the substr in TakeWord count on.
struct GltfJsonDocument::Cursor {
  std::string_view text;
  size_t at = 0;
  // Parse cuts the text at its first NUL, so '\0' here can only mean the end.
  char Peek() const { return at < text.size() ? text[at] : '\0'; }
  void SkipBlanks() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  }
  bool Take(char c) {
    if (Peek() != c || at >= text.size()) return false;
    ++at;
    return true;
  }
  // A remainder shorter than the word compares unequal. What follows is not looked at: of "nullx"
  // the word is taken, and the caller then fails on the x.
  bool TakeWord(const char* word) {
    const size_t n = std::strlen(word);
    if (text.substr(at, n) != word) return false;
    at += n;
    return true;
  }
};

namespace gltf_json {

bool IsJsonDigit(char c) { return c >= '0' && c <= '9'; }

// -1 marks a byte that is no hex digit, since 0 is a valid answer.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Six bits go into each trailing byte and the rest into the first: 0xE9 becomes 0xC3 0xA9, from
// 0xC0 | 3 and 0x80 | 0x29.
void AppendUtf8(uint32_t code, std::string* out) {
  if (code < 0x80) {
    out->push_back(char(code));
  } else if (code < 0x800) {
    out->push_back(char(0xC0 | code >> 6));
    out->push_back(char(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out->push_back(char(0xE0 | code >> 12));
    out->push_back(char(0x80 | (code >> 6 & 0x3F)));
    out->push_back(char(0x80 | (code & 0x3F)));
  } else {
    out->push_back(char(0xF0 | code >> 18));
    out->push_back(char(0x80 | (code >> 12 & 0x3F)));
    out->push_back(char(0x80 | (code >> 6 & 0x3F)));
    out->push_back(char(0x80 | (code & 0x3F)));
  }
}

}  // namespace gltf_json

// Appends the decoded string to *out and succeeds only once the closing quote is taken; text that
// ends earlier fails and may leave part of the string in *out.
bool GltfJsonDocument::ParseString(Cursor* c, std::string* out) {
  if (!c->Take('"')) return false;
  const auto hex4 = [c](uint32_t* code) {
    if (c->text.size() - c->at < 4) return false;
    *code = 0;
    for (int i = 0; i < 4; ++i) {
      const int d = gltf_json::HexDigit(c->text[c->at + size_t(i)]);
      if (d < 0) return false;
      *code = *code << 4 | uint32_t(d);
    }
    // The cursor moves only when all four digits are good.
    c->at += 4;
    return true;
  };
  while (c->at < c->text.size()) {
    // A run of plain bytes at once.
    size_t end = c->at;
    while (end < c->text.size() && c->text[end] != '"' && c->text[end] != '\\' && uint8_t(c->text[end]) >= 0x20) ++end;
    // Bytes from 0x80 up count as plain, so UTF-8 in the text is copied through unchanged and not
    // checked.
    out->append(c->text.data() + c->at, end - c->at);
    c->at = end;
    if (c->at >= c->text.size()) break;
    const char ch = c->text[c->at++];
    if (ch == '"') return true;
    // A control byte has to be escaped inside a JSON string; a raw line break ends the parse.
    if (uint8_t(ch) < 0x20) return false;
    if (ch != '\\') {
      out->push_back(ch);
      continue;
    }
    if (c->at >= c->text.size()) return false;
    const char e = c->text[c->at++];
    switch (e) {
      case '"':
      case '\\':
      case '/':
        out->push_back(e);
        break;
      case 'b':
        out->push_back('\b');
        break;
      case 'f':
        out->push_back('\f');
        break;
      case 'n':
        out->push_back('\n');
        break;
      case 'r':
        out->push_back('\r');
        break;
      case 't':
        out->push_back('\t');
        break;
      case 'u': {
        uint32_t code = 0;
        if (!hex4(&code)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
          uint32_t low = 0;
          // A high surrogate needs its low half as a second escape right behind it. D83D and DE00
          // give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          if (!c->Take('\\') || !c->Take('u') || !hex4(&low) || low < 0xDC00 || low > 0xDFFF) return false;
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        gltf_json::AppendUtf8(code, out);
        break;
      }
      default:
        return false;
    }
  }
  return false;
}

// Checks the whole number's syntax but keeps a value only for a non-negative integer that fits 64
// bits. Others are still valid numbers, with isUnsigned false and the value 0.
bool GltfJsonDocument::ParseNumber(Cursor* c, GltfJsonValue* value) {
  value->kind = GltfJsonKind::Number;
  const bool negative = c->Take('-');
  if (!gltf_json::IsJsonDigit(c->Peek())) return false;
  uint64_t whole = 0;
  bool fits = true;
  // A leading zero stands alone: of "012" only the 0 is taken, and the caller fails on the 1,
  // which is neither a comma nor a closing bracket.
  if (c->Peek() == '0') {
    ++c->at;
  } else {
    while (gltf_json::IsJsonDigit(c->Peek())) {
      const unsigned d = unsigned(c->Peek() - '0');
      // Asks before multiplying, so nothing wraps. With whole at 1844674407370955161, a next digit
      // 5 gives exactly UINT64_MAX and passes, while 6 does not. The digits after that are still
      // read, to find the number's end.
      if (whole > (UINT64_MAX - d) / 10)
        fits = false;
      else
        whole = whole * 10 + d;
      ++c->at;
    }
  }
  bool integer = true;
  if (c->Take('.')) {
    integer = false;
    if (!gltf_json::IsJsonDigit(c->Peek())) return false;
    while (gltf_json::IsJsonDigit(c->Peek())) ++c->at;
  }
  // An exponent or a fraction rules out an integer even when the value is whole: 1e3 and 2.0 are
  // not unsigned.
  if (c->Peek() == 'e' || c->Peek() == 'E') {
    integer = false;
    ++c->at;
    if (c->Peek() == '+' || c->Peek() == '-') ++c->at;
    if (!gltf_json::IsJsonDigit(c->Peek())) return false;
    while (gltf_json::IsJsonDigit(c->Peek())) ++c->at;
  }
  // "-0" still counts as the unsigned 0.
  value->isUnsigned = integer && fits && (!negative || whole == 0);
  value->unsignedValue = value->isUnsigned ? whole : 0;
  return true;
}

// Recurses once per level of nesting, at most maxDepth_ + 1 deep.
bool GltfJsonDocument::ParseValue(Cursor* c, int depth, uint32_t* index) {
  c->SkipBlanks();
  if (values_.size() >= maxValues_) {
    tooMany_ = true;
    return false;
  }
  *index = uint32_t(values_.size());
  // The slot is taken before any child is parsed, so a parent comes before its children and the
  // root is value 0. The value is built in a local and stored at the end, because parsing children
  // can grow the array and move its elements.
  values_.emplace_back();
  GltfJsonValue value;
  value.begin = uint32_t(c->at);
  const char first = c->Peek();
  if (first == '{' || first == '[') {
    // Only containers are bounded: with maxDepth 2 an array in the root object may hold numbers,
    // but not another array.
    if (depth >= maxDepth_) {
      tooDeep_ = true;
      return false;
    }
    const bool object = first == '{';
    value.kind = object ? GltfJsonKind::Object : GltfJsonKind::Array;
    ++c->at;
    c->SkipBlanks();
    const char close = object ? '}' : ']';
    uint32_t last = 0;
    // The empty container is settled here, so the loop always expects an item. That is why "[1,]"
    // fails: after the comma, "]" starts no value.
    if (!c->Take(close)) {
      for (;;) {
        uint32_t key = 0;
        if (object) {
          c->SkipBlanks();
          std::string name;
          if (!ParseString(c, &name)) return false;
          key = uint32_t(strings_.size());
          strings_.push_back(std::move(name));
          c->SkipBlanks();
          if (!c->Take(':')) return false;
        }
        uint32_t child = 0;
        if (!ParseValue(c, depth + 1, &child)) return false;
        // The child cannot know its name, so the parent sets it afterwards; an array's elements
        // get 0.
        values_[child].key = key;
        if (value.childCount == 0)
          value.firstChild = child;
        else
          values_[last].nextSibling = child;
        last = child;
        ++value.childCount;
        c->SkipBlanks();
        if (c->Take(',')) continue;
        if (c->Take(close)) break;
        return false;
      }
    }
  } else if (first == '"') {
    std::string text;
    if (!ParseString(c, &text)) return false;
    value.kind = GltfJsonKind::String;
    value.text = uint32_t(strings_.size());
    strings_.push_back(std::move(text));
  } else if (first == '-' || gltf_json::IsJsonDigit(first)) {
    if (!ParseNumber(c, &value)) return false;
  } else if (c->TakeWord("null")) {
    value.kind = GltfJsonKind::Null;
  } else if (c->TakeWord("true")) {
    value.kind = GltfJsonKind::True;
  } else if (c->TakeWord("false")) {
    value.kind = GltfJsonKind::False;
  } else {
    return false;
  }
  // begin and end mark the value's own text, without the blanks around it.
  value.end = uint32_t(c->at);
  const uint32_t key = values_[*index].key;
  values_[*index] = value;
  values_[*index].key = key;
  return true;
}

// Reads the text as one object with nothing but blanks around it; any other root is NotAnObject.
GltfJsonResult GltfJsonDocument::Parse(std::string_view text, int maxDepth, size_t maxValues) {
  values_.clear();
  strings_.clear();
  memberIndex_.clear();
  tooDeep_ = false;
  tooMany_ = false;
  maxDepth_ = maxDepth;
  maxValues_ = maxValues;
  const size_t nul = text.find('\0');
  Cursor c{nul == std::string_view::npos ? text : text.substr(0, nul)};
  c.SkipBlanks();
  if (c.Peek() != '{') {
    // One blank value stays, so that value 0 exists even after a failed parse.
    values_.assign(1, GltfJsonValue{});
    return GltfJsonResult::NotAnObject;
  }
  uint32_t root = 0;
  const bool parsed = ParseValue(&c, 0, &root);
  // ParseValue returns the same false for a broken bound as for bad syntax, so the flags have to
  // be asked before Malformed is concluded.
  if (tooDeep_) return GltfJsonResult::TooDeep;
  if (tooMany_) return GltfJsonResult::TooMany;
  c.SkipBlanks();
  // Text left over after the root, as in "{} x", is malformed too.
  if (!parsed || c.at != c.text.size()) {
    values_.assign(1, GltfJsonValue{});
    return GltfJsonResult::Malformed;
  }
  return GltfJsonResult::Ok;
}

// Finds the first member of that name, by a walk in small objects and by a sorted list in larger
// ones; nullptr when there is none or the value is no object.
const GltfJsonValue* GltfJsonDocument::Member(const GltfJsonValue& object, std::string_view name) const {
  if (object.kind != GltfJsonKind::Object) return nullptr;
  // Past this many members a search by name beats reading them in turn.
  constexpr uint32_t kMembersReadInTurn = 16;
  // The sorted lists are kept by the object's place in values_, so a copy held elsewhere has no
  // key and is walked in turn.
  const bool held = &object >= values_.data() && &object < values_.data() + values_.size();
  if (object.childCount <= kMembersReadInTurn || !held) {
    uint32_t child = object.firstChild;
    for (uint32_t i = 0; i < object.childCount; ++i, child = values_[child].nextSibling)
      if (strings_[values_[child].key] == name) return &values_[child];
    return nullptr;
  }
  // Built at the first lookup in this object and reused until the next Parse. A const lookup thus
  // writes to the document, so threads sharing one need a lock.
  auto [index, made] = memberIndex_.try_emplace(uint32_t(&object - values_.data()));
  auto& byName = index->second;
  if (made) {
    byName.reserve(object.childCount);
    uint32_t child = object.firstChild;
    for (uint32_t i = 0; i < object.childCount; ++i, child = values_[child].nextSibling)
      byName.push_back({strings_[values_[child].key], child});
    // Stable, so members of the same name stay in file order and lower_bound lands on the first,
    // just as the walk does.
    std::stable_sort(byName.begin(), byName.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  const auto found = std::lower_bound(byName.begin(), byName.end(), name,
                                      [](const auto& member, std::string_view n) { return member.first < n; });
  return found != byName.end() && found->first == name ? &values_[found->second] : nullptr;
}

// In file order, with repeated names all included, unlike Member, which gives only the first.
std::vector<const GltfJsonValue*> GltfJsonDocument::Members(const GltfJsonValue& object) const {
  std::vector<const GltfJsonValue*> members;
  if (object.kind != GltfJsonKind::Object) return members;
  members.reserve(object.childCount);
  uint32_t child = object.firstChild;
  for (uint32_t i = 0; i < object.childCount; ++i, child = values_[child].nextSibling)
    members.push_back(&values_[child]);
  return members;
}

// An object gives an empty list here, not its members' values.
std::vector<const GltfJsonValue*> GltfJsonDocument::Elements(const GltfJsonValue& array) const {
  std::vector<const GltfJsonValue*> elements;
  if (array.kind != GltfJsonKind::Array) return elements;
  elements.reserve(array.childCount);
  uint32_t child = array.firstChild;
  for (uint32_t i = 0; i < array.childCount; ++i, child = values_[child].nextSibling)
    elements.push_back(&values_[child]);
  return elements;
}
