#include "scenes/end_roll_unlocks.h"

#include "core/game_state.h"

namespace {

// GameState::gameFlags entries.
// The second story opens with either of the first two: the first story
// cleared on the ghost route sets the second, on any other the first.
constexpr int kSecondStoryOpened = 49;
constexpr int kSecondStoryOpenedAsGhost = 50;
constexpr int kThirdStory = 51;
// The first bonus likewise: the final chapter cleared on the human route
// sets the first, on any other the second.
constexpr int kInnerPowerAsHuman = 52;
constexpr int kInnerPowerOtherwise = 53;
constexpr int kMoonGuard = 58;
constexpr int kHiddenBlade = 59;

constexpr uint8_t kHumanRoute = 1;
constexpr uint8_t kGhostRoute = 2;
// A new game starts the retry count here; it counts as no retry.
constexpr uint8_t kNoRetryYet = 255;

constexpr const char* kTexts[kEndRollMessageMax + 1] = {
    "",
    // 千晶編がプレイ可能になりました。
    "\x90\xe7\x8f\xbb\x95\xd2\x82\xaa\x83\x76\x83\x8c\x83\x43\x89\xc2\x94\x5c\x82\xc9\x82\xc8\x82\xe8\x82\xdc"
    "\x82\xb5\x82\xbd\x81\x42",
    // 灯里編がプレイ可能になりました。
    "\x93\x94\x97\xa2\x95\xd2\x82\xaa\x83\x76\x83\x8c\x83\x43\x89\xc2\x94\x5c\x82\xc9\x82\xc8\x82\xe8\x82\xdc"
    "\x82\xb5\x82\xbd\x81\x42",
    // 特典1/3 核心編をクリア：スキル「内力覚醒」が習得可能になりました。
    "\x93\xc1\x93\x54"
    "1/3 "
    "\x8a\x6a\x90\x53\x95\xd2\x82\xf0\x83\x4e\x83\x8a\x83\x41\x81\x46\x83\x58\x83\x4c\x83\x8b\x81\x75\x93\xe0"
    "\x97\xcd\x8a\x6f\x90\xc1\x81\x76\x82\xaa\x8f\x4b\x93\xbe\x89\xc2\x94\x5c\x82\xc9\x82\xc8\x82\xe8\x82\xdc"
    "\x82\xb5\x82\xbd\x81\x42",
    // 特典2/3 空音編をリトライ無しでクリア：スキル「月守の加護」が習得可能になりました。
    "\x93\xc1\x93\x54"
    "2/3 "
    "\x8b\xf3\x89\xb9\x95\xd2\x82\xf0\x83\x8a\x83\x67\x83\x89\x83\x43\x96\xb3\x82\xb5\x82\xc5\x83\x4e\x83\x8a"
    "\x83\x41\x81\x46\x83\x58\x83\x4c\x83\x8b\x81\x75\x8c\x8e\x8e\xe7\x82\xcc\x89\xc1\x8c\xec\x81\x76\x82\xaa"
    "\x8f\x4b\x93\xbe\x89\xc2\x94\x5c\x82\xc9\x82\xc8\x82\xe8\x82\xdc\x82\xb5\x82\xbd\x81\x42",
    // 特典3/3 千晶編をスキル習得無しでクリア：スキル「秘剣」が習得可能になりました。
    "\x93\xc1\x93\x54"
    "3/3 "
    "\x90\xe7\x8f\xbb\x95\xd2\x82\xf0\x83\x58\x83\x4c\x83\x8b\x8f\x4b\x93\xbe\x96\xb3\x82\xb5\x82\xc5\x83\x4e"
    "\x83\x8a\x83\x41\x81\x46\x83\x58\x83\x4c\x83\x8b\x81\x75\x94\xe9\x8c\x95\x81\x76\x82\xaa\x8f\x4b\x93\xbe"
    "\x89\xc2\x94\x5c\x82\xc9\x82\xc8\x82\xe8\x82\xdc\x82\xb5\x82\xbd\x81\x42",
};

// The skills whose learning costs the third bonus: the slots of each group
// (1 to 4) from the first to the last counted. The first slot of groups 1
// and 2 is every character's from the start.
struct SkillSpan {
  int group, first, last;
};
constexpr SkillSpan kLearnedSkills[] = {{1, 1, 4}, {2, 1, 4}, {3, 0, 6}, {4, 0, 8}};

bool NoSkillLearned(const GameState& game) {
  for (const SkillSpan& span : kLearnedSkills)
    for (int slot = span.first; slot <= span.last; ++slot)
      if (game.skillStates[span.group - 1][slot] != 0) return false;
  return true;
}

void Add(EndRollUnlocks& unlocks, EndRollMessage message) {
  if (unlocks.count < kEndRollMessageMax) unlocks.messages[unlocks.count++] = message;
}

}  // namespace

EndRollUnlocks GrantEndRollUnlocks(GameState& game) {
  EndRollUnlocks unlocks;
  uint8_t* flags = game.gameFlags;
  if (game.finalChapter != 0 && flags[kInnerPowerAsHuman] == 0 && flags[kInnerPowerOtherwise] == 0) {
    flags[game.humanGhostRoute == kHumanRoute ? kInnerPowerAsHuman : kInnerPowerOtherwise] = 1;
    Add(unlocks, EndRollMessage::InnerPower);
    // The moon guard is then no longer given for this clear.
    flags[kMoonGuard] = 1;
  }
  if (game.character == 1) {
    if (flags[kSecondStoryOpened] == 0 && flags[kSecondStoryOpenedAsGhost] == 0) {
      Add(unlocks, EndRollMessage::SecondStory);
      flags[game.humanGhostRoute == kGhostRoute ? kSecondStoryOpenedAsGhost : kSecondStoryOpened] = 1;
    }
    const bool noRetry = game.retryCount == 0 || game.retryCount == kNoRetryYet;
    if (game.finalChapter == 0 && flags[kMoonGuard] == 0 && noRetry) {
      Add(unlocks, EndRollMessage::MoonGuard);
      flags[kMoonGuard] = 1;
    }
  } else if (game.character == 2) {
    if (flags[kThirdStory] == 0) {
      Add(unlocks, EndRollMessage::ThirdStory);
      flags[kThirdStory] = 1;
    }
    if (NoSkillLearned(game) && flags[kHiddenBlade] == 0) {
      Add(unlocks, EndRollMessage::HiddenBlade);
      flags[kHiddenBlade] = 1;
    }
  }
  return unlocks;
}

const char* EndRollMessageText(EndRollMessage message) {
  const int n = static_cast<int>(message);
  return n >= 1 && n <= kEndRollMessageMax ? kTexts[n] : "";
}
