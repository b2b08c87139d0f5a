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

// A resource class without subclasses, found by its exact type.
struct Sealed final : KitResource {};

// Adds a resource and looks it up from its destructor, so a lookup happens
// while KitEnd empties the table.
struct AddsAndFindsAnother : KitResource {
  explicit AddsAndFindsAnother(KitHandle* added) : added(added) {}
  ~AddsAndFindsAnother() override {
    *added = KitAddHandle(std::make_unique<Sealed>());
    found = KitFindHandle(*added) != nullptr;
  }
  KitHandle* added;
  bool found = false;
};

}  // namespace

TEST(KitHandles, NeverZeroOrMinusOneAndNeverReused) {
  int alive = 0;  // outlives the kit, whose end deletes what is left
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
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
  int alive = 0;  // outlives the kit, whose end deletes what is left
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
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

TEST(KitHandles, LookupsNeverReturnAResourceThatLeftTheTable) {
  KitHandle sealed = -1;
  KitHandle addedAtEnd = -1;
  int alive = 0;
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    const KitHandle counted = KitAddHandle(std::make_unique<Counted>(&alive));
    sealed = KitAddHandle(std::make_unique<Sealed>());
    // The same handle twice in a row, then deleted: the next lookup misses.
    ASSERT_NE(KitFindHandle(counted), nullptr);
    ASSERT_NE(KitFindHandle(counted), nullptr);
    EXPECT_EQ(KitDeleteHandle(counted), 0);
    EXPECT_EQ(KitFindHandle(counted), nullptr);
    // A final class is matched by its exact type.
    EXPECT_NE(KitFindHandleAs<Sealed>(sealed), nullptr);
    EXPECT_EQ(KitFindHandleAs<Counted>(sealed), nullptr);
    const KitHandle other = KitAddHandle(std::make_unique<Counted>(&alive));
    EXPECT_EQ(KitFindHandleAs<Sealed>(other), nullptr);
    KitAddHandle(std::make_unique<AddsAndFindsAnother>(&addedAtEnd));
  }
  // The last lookups (one made by a destructor during KitEnd) are gone with
  // the table.
  EXPECT_NE(addedAtEnd, -1);
  EXPECT_EQ(KitFindHandle(sealed), nullptr);
  EXPECT_EQ(KitFindHandle(addedAtEnd), nullptr);
}
