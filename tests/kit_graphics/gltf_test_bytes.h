// The bytes the glTF tests write their models from: values laid out as a
// buffer holds them, and buffers as base64 for data URIs.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

// Standard base64, padded with '='.
inline std::string Base64Of(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t word = uint32_t(uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) word |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) word |= uint8_t(bytes[i + 2]);
    out += kDigits[word >> 18 & 63];
    out += kDigits[word >> 12 & 63];
    out += i + 1 < bytes.size() ? kDigits[word >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[word & 63] : '=';
  }
  return out;
}

inline std::string DataUriOf(const std::string& bytes) {
  return "data:application/octet-stream;base64," + Base64Of(bytes);
}

// A .glb of the JSON and the binary chunk (padded to four bytes as glTF
// asks: the JSON with blanks, the binary chunk as given).
inline std::string GlbOf(std::string json, const std::string& bin) {
  const auto word = [](uint32_t w, std::string* out) {
    for (int i = 0; i < 4; ++i) out->push_back(char(w >> (8 * i) & 0xFF));
  };
  while (json.size() % 4 != 0) json.push_back(' ');
  std::string out = "glTF";
  word(2, &out);
  word(uint32_t(12 + 8 + json.size() + 8 + bin.size()), &out);
  word(uint32_t(json.size()), &out);
  out += "JSON" + json;
  word(uint32_t(bin.size()), &out);
  out += std::string("BIN\0", 4) + bin;
  return out;
}

// The values' bytes one after another, as this machine (little-endian, as
// glTF) stores them.
template <class T>
std::string BytesOf(std::initializer_list<T> values) {
  std::string out;
  for (T v : values) out.append(reinterpret_cast<const char*>(&v), sizeof v);
  return out;
}
