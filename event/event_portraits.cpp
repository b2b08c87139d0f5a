/*
 * Maps script words to portrait pictures through two constant tables, one from a character name to
 * five picture paths, one from an expression word to the index of a path. Lookups scan the table
 * and compare whole CP932 byte strings, so text in another encoding would not match. Results point
 * into static data, so callers need not free them.
 */
#include "event/event_portraits.h"

#include <cstring>

namespace {

// Adjacent literals are joined, so the stem must be a string literal. Face index 0 gets "_1.png",
// index 4 "_5.png".
#define MC_NUMBERED(stem) {stem "_1.png", stem "_2.png", stem "_3.png", stem "_4.png", stem "_5.png"}
#define MC_SINGLE(file) {file, file, file, file, file}

// "ミルテ" and "空音" are one heroine under two names.
constexpr PortraitSet kSets[] = {
    {"\x83\x7e\x83\x8b\x83\x65", MC_NUMBERED("data/evx/ojyou")},                          // ミルテ
    {"\x8b\xf3\x89\xb9", MC_NUMBERED("data/evx/ojyou")},                                  // 空音
    {"\x83\x53\x81\x5b\x83\x58\x83\x67\x8b\xf3\x89\xb9", MC_SINGLE("data/evx/g_sorane_1.png")},  // ゴースト空音
    {"\x90\xe7\x8f\xbb", MC_NUMBERED("data/evx/chitose")},                                // 千晶
    {"\x83\x6c\x83\x8a\x83\x6c", MC_NUMBERED("data/evx/nerine")},                          // ネリネ
    {"\x83\x53\x81\x5b\x83\x58\x83\x67\x83\x6c\x83\x8a\x83\x6c", MC_NUMBERED("data/evx/rosel")},  // ゴーストネリネ
    {"\x93\x94\x97\xa2", MC_SINGLE("data/evx/akari_1.png")},                              // 灯里
    {"\x97\xda\x97\x9e", MC_NUMBERED("data/evx/ruri")},                                   // 瑠璃
};

#undef MC_NUMBERED
#undef MC_SINGLE

struct FaceWord {
  const char* word;  // CP932
  PortraitFace face;
};

// Two words share Troubled; Normal needs no entry because it is the fallback.
constexpr FaceWord kFaces[] = {
    {"\x8f\xce\x8a\xe7", PortraitFace::Smile},          // 笑顔
    {"\x93\x7b\x82\xe8", PortraitFace::Angry},          // 怒り
    {"\x8b\xc1\x82\xab", PortraitFace::Surprised},      // 驚き
    {"\x94\x59\x82\xdd", PortraitFace::Troubled},       // 悩み
    {"\x94\xdf\x82\xb5\x82\xdd", PortraitFace::Troubled},  // 悲しみ
};

}  // namespace

std::span<const PortraitSet> PortraitSets() { return kSets; }

// The caller must test for nullptr before using the pictures.
const PortraitSet* FindPortraitSet(const char* name) {
  for (const PortraitSet& set : kSets) {
    if (std::strcmp(set.name, name) == 0) return &set;
  }
  return nullptr;
}

PortraitFace PortraitFaceOf(const char* word) {
  for (const FaceWord& f : kFaces) {
    if (std::strcmp(f.word, word) == 0) return f.face;
  }
  return PortraitFace::Normal;
}
