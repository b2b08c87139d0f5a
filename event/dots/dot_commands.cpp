// The sprite-character commands: sheets, showing and hiding, layout and
// animation, facing, places and the two moves, and the footsteps switch.
// A slot number outside 0..9 does nothing (the move too moves on at once):
// the number comes from the script and never indexes past the ten slots.
#include <cstdint>
#include <cstring>
#include <iterator>

#include "core/float_to_int.h"
#include "event/event_commands.h"
#include "event/event_script.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

constexpr int kPhaseDraw = 100;  // set_char_dot starts at a random phase 0..100

struct SizeWord {
  const char* word;
  DotSize size;
};
constexpr SizeWord kSizeWords[] = {
    {"BIG", DotSize::Big},       {"SMALL", DotSize::Small}, {"SMALL2", DotSize::Small2},
    {"SMALL3", DotSize::Small3}, {"KAEDE", DotSize::Kaede}, {"RURI", DotSize::Ruri},
};

struct AnimWord {
  const char* word;
  DotAnim anim;
};
constexpr AnimWord kAnimWords[] = {
    {"\x91\xd2\x8b\x40", DotAnim::Idle},                              // 待機
    {"\x95\xe0\x82\xab", DotAnim::Walk},                              // 歩き
    {"\x8b\x4e\x82\xab\x8f\xe3\x82\xaa\x82\xe8", DotAnim::GetUp},     // 起き上がり
    {"\x8e\x80\x96\x53", DotAnim::Dead},                              // 死亡
    {"\x90\x81\x82\xab\x94\xf2\x82\xd1", DotAnim::BlownAway},         // 吹き飛び
    {"\x92\xbc\x97\xa7", DotAnim::Upright},                           // 直立
    {"\x83\x7c\x83\x8d\x83\x8d\x81\x5b\x83\x93", DotAnim::Defeated},  // ポロローン
    {"\x89\xa1\x8c\xfc\x82\xab", DotAnim::Sideways},                  // 横向き
    {"\x82\xa4\x82\xc2\x82\xd4\x82\xb9", DotAnim::FaceDown},          // うつぶせ
    {"MC\x8d\xc0\x82\xe8", DotAnim::Sit},                             // MC座り
    {"MC\x83\x57\x83\x83\x83\x93\x83\x76", DotAnim::Jump},            // MCジャンプ
    {"MC\x8e\x80\x96\x53" "2", DotAnim::Dead2},                       // MC死亡2
};

constexpr char kRight[] = "\x89\x45";  // 右
constexpr char kLeft[] = "\x8d\xb6";   // 左

// The slot of a1, or -1 outside 0..9.
int Slot(const EventScript& e) {
  const int32_t n = e.NumberArgument(1);
  return n >= 0 && n < kDotSlots ? int(n) : -1;
}

void LoadCharDot(EventScript& e, SceneBase*) {
  if (const int n = Slot(e); n >= 0) {
    e.dotSheets[n].reset();  // the old sheet goes before the new one loads
    e.dotSheets[n].reset(KitLoadImage(e.Argument(2)));
  }
  e.NextLine();
}

void SetCharDot(EventScript& e, SceneBase*) {
  if (const int n = Slot(e); n >= 0) {
    e.dotVisible[n] = 1;
    e.dotPhase[n] = int16_t(KitRandom(kPhaseDraw));
  }
  e.NextLine();
}

void OffCharDot(EventScript& e, SceneBase*) {
  if (const int n = Slot(e); n >= 0) e.dotVisible[n] = 0;
  e.NextLine();
}

// The phase stays: a phase past the new layout's ranges shows nothing for a
// frame.
void DotSizeCommand(EventScript& e, SceneBase*) {
  if (const int n = Slot(e); n >= 0) {
    for (const SizeWord& w : kSizeWords) {
      if (std::strcmp(e.Argument(2), w.word) == 0) e.dotSize[n] = int16_t(w.size);
    }
  }
  e.NextLine();
}

// An unknown word keeps the animation but still restarts it.
void CharDotAnime(EventScript& e, SceneBase*) {
  if (const int n = Slot(e); n >= 0) {
    for (const AnimWord& w : kAnimWords) {
      if (std::strcmp(e.Argument(2), w.word) == 0) e.dotAnim[n] = int16_t(w.anim);
    }
    e.dotPhase[n] = 0;
  }
  e.NextLine();
}

void CharDotDir(EventScript& e, SceneBase*) {
  if (const int n = Slot(e); n >= 0) {
    if (std::strcmp(e.Argument(2), kRight) == 0) e.dotFacing[n] = 0;
    if (std::strcmp(e.Argument(2), kLeft) == 0) e.dotFacing[n] = 1;
  }
  e.NextLine();
}

// Steps of a3 until the distance covered passes a2 (either sign); the last
// step is taken whole. The counter is 16 bits, so a distance beyond its
// range is never passed and the move holds.
// Sums wrap as 32-bit numbers do, whatever numbers a script gives.
int32_t WrapAdd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
int32_t WrapSub(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }

template <int32_t CharDotPos::*Axis>
void MoveDot(EventScript& e, SceneBase*) {
  const int n = Slot(e);
  if (n < 0) {
    e.NextLine();
    return;
  }
  if (e.lineStart != 0) {
    e.lineStart = 0;
    e.dotMoveDistance[n] = 0;
  }
  const int32_t distance = e.NumberArgument(2);
  const int32_t step = e.NumberArgument(3);
  int16_t& covered = e.dotMoveDistance[n];
  int32_t& place = e.dotPos[n].*Axis;
  if (distance >= 0) {
    covered = int16_t(WrapAdd(covered, step));
    place = WrapAdd(place, step);
    if (covered > distance) e.NextLine();
  } else {
    covered = int16_t(WrapSub(covered, step));
    place = WrapSub(place, step);
    if (covered < distance) e.NextLine();
  }
}

template <int32_t CharDotPos::*Axis>
void SetDotPos(EventScript& e, SceneBase*) {
  if (const int n = Slot(e); n >= 0) e.dotPos[n].*Axis = e.NumberArgument(2);
  e.NextLine();
}

// Relative to where the field event was triggered, in float, truncated.
template <int32_t CharDotPos::*Axis, float EventScript::*Origin>
void OffsetDotPos(EventScript& e, SceneBase*) {
  if (const int n = Slot(e); n >= 0) {
    e.dotPos[n].*Axis = TruncToInt(float(e.NumberArgument(2)) + e.*Origin);
  }
  e.NextLine();
}

void FootSound(EventScript& e, SceneBase*) {
  e.footstepsOn = e.NumberArgument(1) != 0 ? 1 : 0;
  e.NextLine();
}

constexpr EventCommandEntry kSprites[] = {
    {"load_char_dot", &LoadCharDot},
    {"set_char_dot", &SetCharDot},
    {"off_char_dot", &OffCharDot},
    {"dot_size", &DotSizeCommand},
    {"char_dot_anime", &CharDotAnime},
    {"char_dot_dir", &CharDotDir},
    {"char_dot_move_x", &MoveDot<&CharDotPos::x>},
    {"char_dot_move_y", &MoveDot<&CharDotPos::y>},
    {"setpos_char_dot_x", &SetDotPos<&CharDotPos::x>},
    {"setpos_char_dot_y", &SetDotPos<&CharDotPos::y>},
    {"offsetpos_char_dot_x", &OffsetDotPos<&CharDotPos::x, &EventScript::originX>},
    {"offsetpos_char_dot_y", &OffsetDotPos<&CharDotPos::y, &EventScript::originY>},
    {"foot_sound", &FootSound},
};

}  // namespace

std::span<const EventCommandEntry> SpriteCommands() { return kSprites; }
