// The kit trace: what it keeps of a call, and its capacity, past which calls
// are counted and dropped so that a long traced run stays bounded.
#include <gtest/gtest.h>

#include <string>

#include "platform/harness/harness.h"
#include "platform/kit_trace.h"

namespace {

TEST(KitTraceRecord, KeepsItsOwnCopyOfTheText) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  kit_harness::ClearTrace();
  std::string text = "picture.png";
  KitTrace("KitTraceProbe", {1.0, 2.0}, text);
  text.assign("overwritten");
  KitTraceSetEnabled(false);
  KitTrace("KitTraceProbe", {3.0}, "while off");
  KitTraceSetEnabled(true);

  ASSERT_EQ(kit_harness::CountTrace("KitTraceProbe"), 1);
  const KitTraceEvent probe = kit_harness::TraceOf("KitTraceProbe")[0];
  EXPECT_EQ(probe.text, "picture.png");
  EXPECT_EQ(probe.args, (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(KitTraceDropped(), 0u);
}

TEST(KitTraceCapacity, DropsAndCountsTheCallsPastItUntilCleared) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  kit_harness::ClearTrace();
  while (KitTraceEvents().size() + 1 < kKitTraceCapacity) KitTrace("KitTraceFill", {});
  KitTrace("KitTraceLastKept", {}, "last");
  ASSERT_EQ(KitTraceEvents().size(), kKitTraceCapacity);
  EXPECT_EQ(KitTraceDropped(), 0u);

  for (int i = 0; i < 3; ++i) KitTrace("KitTraceProbe", {double(i)}, "dropped");
  EXPECT_EQ(KitTraceEvents().size(), kKitTraceCapacity);
  EXPECT_EQ(KitTraceDropped(), 3u);
  EXPECT_EQ(KitTraceEvents().back().op, "KitTraceLastKept");
  EXPECT_EQ(kit_harness::CountTrace("KitTraceProbe"), 0);

  // A call made with the trace off is neither kept nor counted.
  KitTraceSetEnabled(false);
  KitTrace("KitTraceProbe", {});
  KitTraceSetEnabled(true);
  EXPECT_EQ(KitTraceDropped(), 3u);

  kit_harness::ClearTrace();
  EXPECT_EQ(KitTraceDropped(), 0u);
  KitTrace("KitTraceProbe", {7.0}, "kept again");
  ASSERT_EQ(KitTraceEvents().size(), 1u);
  EXPECT_EQ(KitTraceEvents()[0].text, "kept again");
}

}  // namespace
