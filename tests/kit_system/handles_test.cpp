#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/harness/harness.h"
#include "platform/kit_handles.h"
#include "platform/kit_system.h"

namespace {

struct Counted : KitResource {
  explicit Counted(int* alive) : alive(alive) { ++*alive; }
  ~Counted() override { --*alive; }
  int* alive;
};

// Deletes another handle from its destructor, as a resource owning others
// might.
struct DeletesOther : KitResource {
  explicit DeletesOther(KitHandle other) : other(other) {}
  ~DeletesOther() override { KitDeleteHandle(other); }
  KitHandle other;
};

}  // namespace

TEST(KitHandles, NeverZeroOrMinusOneAndNeverReused) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  int alive = 0;
  std::set<KitHandle> seen;
  for (int i = 0; i < 200; ++i) {
    const KitHandle h = KitAddHandle(std::make_unique<Counted>(&alive));
    EXPECT_NE(h, 0);
    EXPECT_NE(h, -1);
    EXPECT_TRUE(seen.insert(h).second) << "handle " << h << " handed out twice";
    if (i % 2 == 0) {
      EXPECT_EQ(KitDeleteHandle(h), 0);  // freed values stay retired
    }
  }
  EXPECT_EQ(alive, 100);
}

TEST(KitHandles, DeleteAcceptsEmptyAndStaleHandles) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  int alive = 0;
  const KitHandle a = KitAddHandle(std::make_unique<Counted>(&alive));
  const KitHandle b = KitAddHandle(std::make_unique<Counted>(&alive));
  ASSERT_NE(KitFindHandle(a), nullptr);
  EXPECT_EQ(KitDeleteHandle(a), 0);
  EXPECT_EQ(KitFindHandle(a), nullptr);
  for (KitHandle bad : {a, KitHandle(0), KitHandle(-1), KitHandle(123456789), KitHandle(-77)}) {
    EXPECT_EQ(KitDeleteHandle(bad), -1) << bad;
  }
  EXPECT_EQ(alive, 1);
  EXPECT_NE(KitFindHandleAs<Counted>(b), nullptr);
}

TEST(KitHandles, KitEndDestroysEverythingEvenWhenDestructorsDeleteHandles) {
  int alive = 0;
  KitHandle kept = -1;
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    kept = KitAddHandle(std::make_unique<Counted>(&alive));
    KitAddHandle(std::make_unique<DeletesOther>(kept));
    KitAddHandle(std::make_unique<Counted>(&alive));
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 0);
  // After KitEnd: nothing is stored and stale deletes stay harmless.
  EXPECT_EQ(KitAddHandle(std::make_unique<Counted>(&alive)), -1);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(KitDeleteHandle(kept), -1);
  EXPECT_EQ(KitFindHandle(kept), nullptr);
}

TEST(KitHandles, ValuesKeepCountingAcrossRuns) {
  int alive = 0;
  KitHandle first = 0, second = 0;
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    first = KitAddHandle(std::make_unique<Counted>(&alive));
  }
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    second = KitAddHandle(std::make_unique<Counted>(&alive));
    EXPECT_EQ(KitDeleteHandle(first), -1);  // the old run's handle names nothing
  }
  EXPECT_NE(first, second);
  EXPECT_EQ(alive, 0);
}
