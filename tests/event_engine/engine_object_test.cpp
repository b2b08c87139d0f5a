// The engine object: its start values and the release of what it holds.
#include "event_engine/event_fixture.h"

namespace {

using EngineObjectTest = EventTest;

TEST_F(EngineObjectTest, ANewEngineStartsFromItsConstructionValues) {
  SceneBase* owner = reinterpret_cast<SceneBase*>(0x1000);  // only stored
  // Built directly and not through Start, so no script lines are loaded and the values below are
  // the constructor's own.
  auto engine = std::make_unique<EventScript>(42, owner);
  const EventScript& e = *engine;
  EXPECT_EQ(e.owner, owner);
  EXPECT_EQ(e.eventNumber, 42);
  EXPECT_EQ(e.scriptFile.get(), 0);  // closed after loading
  EXPECT_EQ(e.lineCount, 0);
  EXPECT_EQ(e.currentLine, 0);
  EXPECT_EQ(e.lineStart, 1);
  EXPECT_EQ(e.lineAlpha[0], 255);
  EXPECT_EQ(e.lineAlpha[1], 255);
  // Even slots start at -640 and odd ones at 1040, so portraits wait on alternating sides.
  const int portraitX[4] = {-640, 1040, -640, 1040};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(e.portraitPos[s].x, portraitX[s]);
    EXPECT_EQ(e.portraitPos[s].y, 0);
    EXPECT_EQ(e.portraitFocus[s], 0);
    EXPECT_EQ(e.portraitFace[s], uint8_t(PortraitFace::Normal));
    for (const OwnedHandle& h : e.portraitPictures[s]) EXPECT_EQ(h.get(), 0);
  }
  EXPECT_EQ(e.footstepsOn, 1);
  for (int d = 0; d < kDotSlots; ++d) {
    EXPECT_EQ(e.dotVisible[d], 0);
    EXPECT_EQ(e.dotSize[d], int16_t(DotSize::Big));
    EXPECT_EQ(e.dotAnim[d], int16_t(DotAnim::Idle));
    EXPECT_EQ(e.dotPos[d].x, 0);
    EXPECT_EQ(e.dotFacing[d], 0);
  }
  EXPECT_EQ(e.flashMode, uint8_t(FlashMode::Off));
  EXPECT_EQ(e.windowAlpha, 0);
  EXPECT_EQ(e.originX, 0.0f);
  // One sum checks ten flags at once; a failure tells that some flag is set, but not which.
  EXPECT_EQ(e.fadeOn + e.backOn + e.blackOn + e.telopRunning + e.mistOn + e.backdrop3DOn + e.letterboxOn +
                e.nameShown + e.windowShown + e.darkText,
            0);
  EXPECT_STREQ(e.lineText[0], "");
  EXPECT_STREQ(e.speakerName, "");
}

TEST_F(EngineObjectTest, ReleaseDeletesEveryHandleAndEmptySlotsAreHarmless) {
  auto engine = std::make_unique<EventScript>(3, nullptr);
  EventScript& e = *engine;
  // These are pointers to the engine's own members, so the list is only valid while the engine
  // lives.
  std::vector<OwnedHandle*> slots = {&e.windowPicture, &e.namePlatePicture, &e.backPicture, &e.telopPicture,
                                   &e.mistPictures[0], &e.mistPictures[1]};
  for (auto& slot : e.portraitPictures) {
    for (OwnedHandle& h : slot) slots.push_back(&h);
  }
  for (OwnedHandle& h : e.dotSheets) slots.push_back(&h);
  std::vector<KitHandle> loaded;
  // The raw handle numbers are kept apart, because Release sets the slots to 0 and the numbers are
  // needed afterwards to ask the kit about them.
  for (OwnedHandle* slot : slots) {
    slot->reset(Picture());
    ASSERT_GT(slot->get(), 0);
    loaded.push_back(slot->get());
  }
  // Sounds and the script file are data the kit can load from any file.
  for (OwnedHandle& sound : e.eventSounds) {
    sound.reset(KitOpenFile("p.bmp"));
    ASSERT_GT(sound.get(), 0);
    loaded.push_back(sound.get());
  }
  e.scriptFile.reset(KitOpenFile("p.bmp"));
  loaded.push_back(e.scriptFile.get());
  e.backdropModel.reset(Model());
  ASSERT_GT(e.backdropModel.get(), 0);
  loaded.push_back(e.backdropModel.get());

  e.Release();
  // Deleting a handle that is already gone returns -1, so any other result means that Release left
  // it alive.
  for (KitHandle h : loaded) EXPECT_EQ(KitDeleteHandle(h), -1) << "handle " << h << " was still live";
  for (OwnedHandle* slot : slots) EXPECT_EQ(slot->get(), 0);
  e.Release();  // twice, and on empty slots: nothing happens
  // Destroys the engine after two releases, so its destructor also has to cope with handles that
  // are already empty.
  engine.reset();
}

}  // namespace
