// The keyword order and the command tables behind it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "event/event_commands.h"
#include "event/event_keywords.h"

namespace {

TEST(EventKeywords, TheOrderHoldsEveryKeywordOnce) {
  std::set<std::string> seen;
  // insert() reports false in second when the text is already in the set, so a repeated keyword
  // fails with its name.
  for (const EventKeyword& k : kEventKeywords) EXPECT_TRUE(seen.insert(k.text).second) << k.text;
  struct Place {
    int number;  // 1-based place in the order
    const char* keyword;
  };
  for (const Place p : {Place{1, "fade_out"}, Place{2, "fade_in"}, Place{35, "set_game_char_pos"},
                        Place{47, "char1_on"}, Place{48, "char3_on"}, Place{63, "char_forcus"},
                        Place{82, "IF_ClearStageNum"}, Place{96, "goto"}, Place{116, "//"},
                        Place{119, "end"}, Place{121, "change_event"}}) {
    EXPECT_STREQ(kEventKeywords[p.number - 1].text, p.keyword);
    // Places count from 1 and indices from 0: "goto" at place 96 has index 95.
    EXPECT_EQ(FindEventKeyword(p.keyword), p.number - 1);
  }
  EXPECT_EQ(FindEventKeyword("Goto"), -1);
  EXPECT_EQ(FindEventKeyword(""), -1);
}

TEST(EventKeywords, EveryKeywordHasExactlyOneCommand) {
  // An empty list of problems passes; each entry is a failure of its own.
  for (const std::string& problem : EventCommandTableProblems()) ADD_FAILURE() << problem;
  for (int i = 0; i < kEventKeywordCount; ++i) EXPECT_NE(EventCommandAt(i), nullptr) << kEventKeywords[i].text;
  // An index on either side of the table gives null, so the last valid one is kEventKeywordCount -
  // 1.
  EXPECT_EQ(EventCommandAt(-1), nullptr);
  EXPECT_EQ(EventCommandAt(kEventKeywordCount), nullptr);
}

}  // namespace
