// The set a scene owns its pictures and sounds through: everything it
// loaded goes back to the kit when it is released or destroyed, once, and a
// set that outlives the kit is harmless.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "common/game_folder.h"
#include "core/scene_resources.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

// A mono 16-bit WAV of a few silent samples.
std::vector<uint8_t> TinyWav() {
  constexpr uint32_t kSamples = 16;
  constexpr uint32_t kDataBytes = kSamples * 2;
  auto u32 = [](std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [](std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  u32(out, 36 + kDataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(out, 16);
  u16(out, 1);      // PCM
  u16(out, 1);      // mono
  u32(out, 22050);  // rate
  u32(out, 44100);  // bytes per second
  u16(out, 2);      // block align
  u16(out, 16);     // bits
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  u32(out, kDataBytes);
  out.resize(out.size() + kDataBytes, 0);
  return out;
}

class SceneResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.WritePicture("a.bmp");
    folder.WritePicture("b.bmp");
    folder.Write("s.wav", TinyWav());
  }
  GameFolder folder;
};

TEST_F(SceneResourcesTest, EverythingLoadedIsReleasedOnceWithTheSet) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  const int before = kit_harness::LiveHandleCount();
  {
    SceneResources resources;
    const KitHandle a = resources.LoadPicture("a.bmp");
    const KitHandle b = resources.LoadPicture("b.bmp");
    const KitHandle s = resources.LoadSound("s.wav");
    EXPECT_NE(a, -1);
    EXPECT_NE(b, -1);
    EXPECT_NE(s, -1);
    // A file that does not load gives -1 and nothing is kept for it.
    EXPECT_EQ(resources.LoadPicture("missing.png"), -1);
    EXPECT_EQ(resources.size(), 3u);
    EXPECT_EQ(kit_harness::LiveHandleCount(), before + 3);
  }
  EXPECT_EQ(kit_harness::LiveHandleCount(), before);
}

TEST_F(SceneResourcesTest, ReleasingIsIdempotentAndTouchesOnlyWhatTheSetHolds) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  const int before = kit_harness::LiveHandleCount();
  const KitHandle foreign = KitLoadImage("a.bmp");  // not the set's
  ASSERT_NE(foreign, -1);
  SceneResources resources;
  KitHandle table[3] = {resources.LoadPicture("a.bmp"), resources.LoadPicture("b.bmp"), foreign};
  KitHandle sound = resources.LoadSound("s.wav");
  EXPECT_EQ(kit_harness::LiveHandleCount(), before + 4);

  resources.Release(sound);
  EXPECT_EQ(sound, -1);
  EXPECT_EQ(kit_harness::LiveHandleCount(), before + 3);

  // The table's entries are all left -1, but the foreign picture lives on.
  resources.Release(table);
  for (KitHandle handle : table) EXPECT_EQ(handle, -1);
  EXPECT_EQ(resources.size(), 0u);
  EXPECT_EQ(kit_harness::LiveHandleCount(), before + 1);

  resources.ReleaseAll();
  resources.ReleaseAll();
  EXPECT_EQ(kit_harness::LiveHandleCount(), before + 1);
  KitDeleteHandle(foreign);
  EXPECT_EQ(kit_harness::LiveHandleCount(), before);

  // An adopted handle is owned like a loaded one; adopting it twice keeps
  // it once.
  const KitHandle adopted = resources.Adopt(KitLoadImage("b.bmp"));
  resources.Adopt(adopted);
  EXPECT_EQ(resources.Adopt(-1), -1);
  EXPECT_EQ(resources.size(), 1u);
  resources.ReleaseAll();
  EXPECT_EQ(kit_harness::LiveHandleCount(), before);
}

TEST_F(SceneResourcesTest, ASetThatOutlivesTheKitIsHarmless) {
  auto resources = std::make_unique<SceneResources>();
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    ASSERT_NE(resources->LoadPicture("a.bmp"), -1);
  }
  // The kit freed the picture at its end; the set's release finds nothing.
  resources.reset();
  kit_harness::HeadlessKit again;
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(kit_harness::LiveHandleCount(), 0);
}

}  // namespace
