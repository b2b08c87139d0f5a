// The achievement banner and its sparkles, run in the frame's own list: the
// delay, the icon and panel stages, the caption and title line, the jingle
// and the settings write, the sparkles, the fade-out and the free slot, and
// a second unlock waiting for the first banner.
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "common/game_folder.h"
#include "core/achievements.h"
#include "core/content_tables.h"
#include "app/nemesis.h"
#include "core/settings_file.h"
#include "effect_trace.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "platform/kit_test_control.h"

namespace {

using AchievementBanner = EffectTest;

// "実績のロックを解除しました"
const std::string kCaption =
    "\x8e\xc0\x90\xd1\x82\xcc\x83\x8d\x83\x62\x83\x4e\x82\xf0\x89\xf0\x8f\x9c\x82\xb5\x82\xdc\x82\xb5\x82\xbd";

// One text draw, with the blend strength that was in force when it was made.
struct TextDraw {
  int x, y;
  KitColor colour;
  std::string text;
  int blendParam;
};

// Arguments 0 to 2 of the traced call are x, y and colour. The default argument is evaluated at
// each call, so it reads the trace as it stands then.
std::vector<TextDraw> TextDraws(const std::vector<KitTraceEvent>& events = kit_harness::Trace()) {
  std::vector<TextDraw> texts;
  for (const KitTraceEvent& e : events)
    if (e.op == "KitDrawFormattedText")
      texts.push_back({int(e.args[0]), int(e.args[1]), KitColor(e.args[2]), e.text, e.blendParam});
  return texts;
}

int CountOps(const char* op, const std::vector<KitTraceEvent>& events = kit_harness::Trace()) {
  int n = 0;
  for (const KitTraceEvent& e : events) n += e.op == op ? 1 : 0;
  return n;
}

// The measured width depends on the font size currently set, so the size is switched to 12 for the
// measurement and put back to 14 afterwards. The length passed is in bytes, not characters.
int TextWidthAt12(const std::string& text) {
  KitSetDefaultFontSize(12);
  const int w = KitGetTextWidth(text.c_str(), static_cast<int>(text.size()));
  KitSetDefaultFontSize(14);
  return w;
}

// Puts the banner into the frame's own effect list and not the field's, which is why these tests
// look it up through fixture_->frame().
class BannerTest : public EffectTest {
 public:
  // Marks the popup slot as taken and names the achievement by its zero-based table index before
  // the effect exists, as the frame's queue would have done. The pointer is read before the move:
  // moving the unique_ptr hands over ownership but leaves the object where it is.
  Explosion& StartBanner(int index) {
    Game().popupBusy = 1;
    Game().popupIndex = static_cast<uint8_t>(index);
    auto effect = MakeFrameExplosion(&fixture_->frame(), 230, 512.0f, 668.0f, 0.0f, 0.0f, 0);
    auto* banner = static_cast<Explosion*>(effect.get());
    fixture_->frame().effects.push_back(std::move(effect));
    return *banner;
  }
  std::filesystem::path SettingsFile() const { return std::filesystem::path(fixture_->folder().path()) / kSettingsFileName; }
};

// The 426 calls are 50 of delay, 50 of the icon and 326 of the panel.
TEST_F(BannerTest, TheBannerWaitsFiftyCallsShowsItsIconThenThePanelAndFreesTheSlotAfter426Calls) {
  std::filesystem::remove(SettingsFile());
  Explosion& banner = StartBanner(4);
  const auto& effects = fixture_->frame().effects;
  for (int call = 1; call <= 50; ++call) {
    Frame();
    EXPECT_TRUE(EffectDraws(LastTrace()).empty()) << "call " << call;
    EXPECT_EQ(CountOps("KitDrawFormattedText", LastTrace()), 0);
  }
  // The icon stage, with the sparkles thrown on its even frames below 16.
  for (int frame = 0; frame < 50; ++frame) {
    const auto draws = Frame();
    ASSERT_GE(draws.size(), 1u);
    // The banner draws its icon before the sparkles it throws, so the first draw is the icon even
    // on frames with several.
    const EffectDraw& icon = draws[0];
    EXPECT_EQ(icon.image, kEffectSheetBase + 58);
    EXPECT_EQ(icon.srcX, 380);
    EXPECT_EQ(icon.srcY, 360);
    EXPECT_EQ(icon.width, 123);
    EXPECT_EQ(icon.x, 512 - 130);
    EXPECT_EQ(icon.y, 668);
    EXPECT_EQ(icon.blendMode, kAlpha);
    // Runs from 128 on frame 0 to 226 on frame 49, so the cap of 255 is not reached within this
    // stage.
    EXPECT_EQ(icon.blendParam, std::min(255, 128 + 2 * frame));
    // Counts up on the even frames: 1 on frames 0 and 1, 2 on frames 2 and 3, and 25 at the end.
    EXPECT_EQ(banner.count, (frame + 2) / 2);
  }
  // The write belongs to the first panel frame, so nothing may be on disk while only the icon
  // shows.
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  // The first panel frame: jingle, settings written, the wash at full
  // strength.
  kit_harness::ClearTrace();
  Frame();
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
  EXPECT_EQ(fixture_->PlayedSoundEffects(), (std::vector<int>{static_cast<int>(SoundEffect::Execute)}));
  // Removed again so that a second write during the remaining 325 calls would be noticed.
  std::filesystem::remove(SettingsFile());
  for (int call = 0; call < 325; ++call) {
    Frame();
    // The banner can still be read in the call that sets its dead flag, because the list drops it
    // only on its next walk.
    EXPECT_EQ(banner.dead, call == 324 ? 1 : 0) << "call " << call;
  }
  EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "written once";
  EXPECT_EQ(Game().popupBusy, 0);
  // 99 stands in the index while no banner is up.
  EXPECT_EQ(Game().popupIndex, 99);
  // This walk removes the dead banner from the list that owns it, so the reference must not be
  // used from here on.
  Frame();
  EXPECT_TRUE(effects.empty());
}

// The title line is drawn twice, first in blue one pixel to the right and below, then in light
// blue on top, which gives it a shadow. Swapping the two would put the shadow over the text.
TEST_F(BannerTest, ThePanelDrawsTheCaptionAndTheTitleLineTwiceAtTheFixedColumn) {
  Explosion& banner = StartBanner(4);
  for (int call = 0; call < 100; ++call) Frame();  // the delay and the icon
  ASSERT_EQ(banner.frame, 50);
  Frame();
  const auto texts = TextDraws(LastTrace());
  ASSERT_EQ(texts.size(), 3u);
  const int w = TextWidthAt12(kCaption);
  char line[128];
  // Must be built exactly as the banner builds it, with two spaces before the bracket, since both
  // the text and its width are compared.
  std::snprintf(line, sizeof line, "%s  (%s)", AchievementTitles[4], MedalNames[AchievementMedals[4]]);
  const int w2 = TextWidthAt12(line);
  ASSERT_GT(w, 0);
  EXPECT_EQ(texts[0].text, kCaption);
  // Text is centred on a fixed column by taking off half its width, so the expected x follows the
  // font's metrics.
  EXPECT_EQ(texts[0].x, 543 - w / 2);
  EXPECT_EQ(texts[0].y, 668);
  EXPECT_EQ(texts[0].colour, KitMakeColor(255, 255, 255));
  EXPECT_EQ(texts[1].text, line);
  EXPECT_EQ(texts[1].x, 543 - w2 / 2);
  EXPECT_EQ(texts[1].y, 668 + 16);
  EXPECT_EQ(texts[1].colour, KitMakeColor(0, 0, 255));
  EXPECT_EQ(texts[2].text, line);
  EXPECT_EQ(texts[2].x, 542 - w2 / 2);
  EXPECT_EQ(texts[2].y, 668 + 15);
  EXPECT_EQ(texts[2].colour, KitMakeColor(96, 196, 255));
  for (const TextDraw& t : texts) EXPECT_EQ(t.blendParam, 255);
  // Panel alpha, panel flash, the blue wash at 168.
  const auto& trace = LastTrace();
  // The checks inside the loop would pass on a trace without any rectangle, so the flag makes sure
  // that at least one was seen.
  bool wash = false;
  for (const KitTraceEvent& e : trace) {
    if (e.op != "KitDrawRectangle") continue;
    wash = true;
    EXPECT_EQ(e.args[0], 0);
    EXPECT_EQ(e.args[2], 1024);
    EXPECT_EQ(e.args[3], 768);
    EXPECT_EQ(KitColor(e.args[4]), KitMakeColor(0, 0, 255));
    EXPECT_EQ(e.blendMode, kAdd);
    EXPECT_EQ(e.blendParam, 168);
  }
  EXPECT_TRUE(wash);
  const auto draws = EffectDraws(LastTrace());
  ASSERT_GE(draws.size(), 2u);
  EXPECT_EQ(draws[0].srcY, 360);
  EXPECT_EQ(draws[0].width, 385);
  EXPECT_EQ(draws[0].x, 512);
  EXPECT_EQ(draws[0].blendMode, kAlpha);
  EXPECT_EQ(draws[1].blendMode, kAdd);
  EXPECT_EQ(draws[1].blendParam, 255);
  // Keeps the last size set in the frame. LastTrace is a copy taken by Frame, so the size changes
  // made by TextWidthAt12 above are not in it.
  int size = 0;
  for (const KitTraceEvent& e : trace)
    if (e.op == "KitSetDefaultFontSize") size = int(e.args[0]);
  EXPECT_EQ(size, 14) << "the default size after every banner";
  EXPECT_EQ(banner.timer, 7);
  int mode = -1, param = -1, r, g, b;
  KitCurrentDrawState(&mode, &param, &r, &g, &b);
  EXPECT_EQ(mode, kNone);
}

TEST_F(BannerTest, TheBannerThrowsEightSparklesWithTheirCellsOnItsEvenFramesBelowSixteen) {
  StartBanner(0);
  for (int call = 0; call < 50; ++call) Frame();
  std::vector<int> params;
  // Goes on to frame 19, past the last throw on frame 14, so a ninth sparkle would be caught.
  for (int frame = 0; frame < 20; ++frame) {
    Frame();
    // A sparkle made this frame has run once already (phase 1).
    for (const auto& effect : fixture_->frame().effects) {
      const auto* e = static_cast<const Explosion*>(effect.get());
      // Phase 1 picks out only the sparkles made in this frame, so each one is counted once
      // although it stays in the list for several frames.
      if (e->type != 231 || e->phase != 1) continue;
      params.push_back(e->param);
      EXPECT_EQ(frame % 2, 0) << "param " << e->param;
      // Thrown at the banner's x of 512 and moved one pixel by its first run.
      EXPECT_FLOAT_EQ(e->x, 513.0f);
    }
  }
  EXPECT_EQ(params, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(AchievementBanner, ASparkleDrawsItsLargeCopyThenThreeToFiveAndLivesElevenCalls) {
  // The scripted random value sets how many copies are drawn after the large one: three plus the
  // value, so 0 gives three and 2 gives five.
  for (int scripted : {0, 2}) {
    SCOPED_TRACE(scripted);
    std::list<std::unique_ptr<Explosion>> list;
    list.push_back(std::make_unique<Explosion>(&fixture_->frame(), 231, 300.0f, 200.0f, 0.0f, 0.0f, 5));
    Explosion& sparkle = *list.back();
    for (int call = 0; call < 11; ++call) {
      KitTestQueueRandom({scripted, scripted, scripted, scripted, scripted});
      const auto draws = SceneFreeWalk(list);
      while (KitTestQueuedRandomLeft() > 0) KitRandom(1);
      const size_t loop = scripted == 0 ? 3 : 5;
      ASSERT_EQ(draws.size(), 1 + loop);
      for (const EffectDraw& d : draws) {
        EXPECT_EQ(d.srcX, 240);
        EXPECT_EQ(d.srcY, 90);
        EXPECT_EQ(d.width, 240);
        // The sparkle draws before it moves, so the first call still shows it at 300 and the
        // eleventh at 310.
        EXPECT_EQ(d.x, 300 + call);
        EXPECT_EQ(d.y, 200);
      }
      EXPECT_DOUBLE_EQ(draws[0].scale, 1.3);
      EXPECT_EQ(draws[0].blendMode, kAdd);
      EXPECT_EQ(draws[0].blendParam, 84);
      EXPECT_DOUBLE_EQ(draws[1].scale, 1.0);
      EXPECT_EQ(draws[1].blendMode, kNone);
      for (size_t i = 2; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].blendMode, kAdd);
        // The strength falls from 64 to 4 over the eleven calls, so the floor of 0 is not reached.
        EXPECT_EQ(draws[i].blendParam, std::max(0, 64 - 6 * call));
      }
      EXPECT_EQ(sparkle.dead, call == 10 ? 1 : 0);
    }
  }
}

// Runs the real frame (banner start, queue, frame effects) with no scene.
void RunGameFrames(Nemesis& frame, int n) {
  for (int i = 0; i < n; ++i) frame.RunFrame();
}

// Unlock ids count from 1 and the tables from 0: id 3 shows as popup index 2, and id 7 takes title
// 6. The queue field holds the id, not the index.
TEST(AchievementBannerQueue, ASecondUnlockWaitsForTheFirstBannerAndThenShowsItsOwnTitle) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  GameFolder folder;
  Nemesis frame;
  GameState& game = Game();
  game.currentSceneId = game.nextSceneId = 9999;  // no scene: the frame runs on empty
  UnlockAchievement(game, static_cast<AchievementId>(3));
  UnlockAchievement(game, static_cast<AchievementId>(7));
  EXPECT_EQ(game.popupBusy, 1);
  EXPECT_EQ(game.queuedAchievement, 7);
  int firstEnd = -1, secondStart = -1;
  std::string secondTitle;
  // Ends as soon as the second title is seen. If it never comes, the string stays empty and the
  // title check at the end fails.
  for (int f = 1; f <= 1400 && secondTitle.empty(); ++f) {
    kit_harness::ClearTrace();
    RunGameFrames(frame, 1);
    if (firstEnd < 0 && game.popupBusy == 0) firstEnd = f;
    if (firstEnd >= 0 && secondStart < 0 && game.popupBusy == 1) secondStart = f;
    // The title line is told from the caption by its two spaces and opening bracket.
    if (secondStart >= 0)
      for (const KitTraceEvent& e : kit_harness::Trace())
        if (e.op == "KitDrawFormattedText" && e.text.find("  (") != std::string::npos) secondTitle = e.text;
    if (firstEnd < 0) {
      EXPECT_EQ(game.popupIndex, 2);
    }
  }
  // The same 426 as for a banner started by hand, so the queue puts it up and runs it within the
  // first frame.
  EXPECT_EQ(firstEnd, 426);
  EXPECT_GT(secondStart, firstEnd) << "the second banner starts only after the first died";
  EXPECT_EQ(secondTitle.rfind(AchievementTitles[6], 0), 0u) << secondTitle;
}

}  // namespace
