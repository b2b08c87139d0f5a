// The owner of one kit handle, watched through the kit's handle table and
// the trace of deletes.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/kit_handles.h"
#include "platform/owned_handle.h"

namespace {

struct Counted : KitResource {
  explicit Counted(int* alive) : alive(alive) { ++*alive; }
  ~Counted() override { --*alive; }
  int* alive;
};

class OwnedHandleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit_.ok());
    kit_harness::ClearTrace();
  }
  KitHandle Add() { return KitAddHandle(std::make_unique<Counted>(&alive_)); }
  // The handles KitDeleteHandle was called with since the last look.
  static std::vector<KitHandle> Deleted() {
    std::vector<KitHandle> deleted;
    for (const KitTraceEvent& e : kit_harness::TraceOf("KitDeleteHandle"))
      deleted.push_back(static_cast<KitHandle>(e.args.at(0)));
    kit_harness::ClearTrace();
    return deleted;
  }

  kit_harness::HeadlessKit kit_;
  int alive_ = 0;
};

using Handles = std::vector<KitHandle>;

TEST_F(OwnedHandleTest, TheDestructorDeletesTheHandleOnce) {
  const KitHandle h = Add();
  {
    OwnedHandle owner(h);
    EXPECT_EQ(owner.get(), h);
    EXPECT_TRUE(owner);
    EXPECT_EQ(Deleted(), Handles{});
  }
  EXPECT_EQ(Deleted(), Handles{h});
  EXPECT_EQ(alive_, 0);
}

TEST_F(OwnedHandleTest, ResetDeletesTheOldHandleOnceAndHoldsTheNew) {
  const KitHandle first = Add();
  const KitHandle second = Add();
  {
    OwnedHandle owner(first);
    owner.reset(second);
    EXPECT_EQ(owner.get(), second);
    EXPECT_EQ(Deleted(), Handles{first});
    EXPECT_EQ(alive_, 1);
    owner.reset();
    EXPECT_FALSE(owner);
    EXPECT_EQ(owner.get(), 0);
    EXPECT_EQ(Deleted(), Handles{second});
  }
  EXPECT_EQ(Deleted(), Handles{});  // nothing left for the destructor
  EXPECT_EQ(alive_, 0);
}

TEST_F(OwnedHandleTest, AMoveHandsTheHandleOnAndLeavesTheSourceEmpty) {
  const KitHandle h = Add();
  const KitHandle held = Add();
  {
    OwnedHandle source(h);
    OwnedHandle built(std::move(source));
    EXPECT_FALSE(source);
    EXPECT_EQ(source.get(), 0);
    EXPECT_EQ(built.get(), h);

    // Moved onto an owner that holds one: that one goes, once.
    OwnedHandle target(held);
    target = std::move(built);
    EXPECT_EQ(target.get(), h);
    EXPECT_FALSE(built);
    EXPECT_EQ(Deleted(), Handles{held});
  }
  // Of the three owners only the last holder deletes.
  EXPECT_EQ(Deleted(), Handles{h});
  EXPECT_EQ(alive_, 0);
}

TEST_F(OwnedHandleTest, ReleaseGivesTheHandleUpUndeleted) {
  const KitHandle h = Add();
  KitHandle released = 0;
  {
    OwnedHandle owner(h);
    released = owner.release();
    EXPECT_FALSE(owner);
  }
  EXPECT_EQ(released, h);
  EXPECT_EQ(Deleted(), Handles{});
  EXPECT_EQ(alive_, 1);
  KitDeleteHandle(released);
}

// 0 and -1 are kept as given, so a draw passes the kit the same value, but
// neither counts as a handle: no reset, move or destructor deletes one.
TEST_F(OwnedHandleTest, EmptyValuesAreKeptAsGivenAndNeverDeleted) {
  const KitHandle live = Add();
  for (const KitHandle none : {KitHandle{0}, kKitNoHandle}) {
    SCOPED_TRACE(::testing::Message() << "value " << none);
    {
      OwnedHandle owner(none);
      EXPECT_EQ(owner.get(), none);
      EXPECT_FALSE(owner);
      EXPECT_FALSE(KitHandleIsSet(none));
      owner.reset(none);
      OwnedHandle moved(std::move(owner));
      OwnedHandle target(none);
      target = std::move(moved);
      OwnedHandle replaced(none);
      replaced.reset(live);
      EXPECT_EQ(replaced.release(), live);
    }
    EXPECT_EQ(Deleted(), Handles{});
  }
  OwnedHandle unset;
  EXPECT_EQ(unset.get(), 0);
  EXPECT_FALSE(unset);
  EXPECT_TRUE(KitHandleIsSet(live));
  EXPECT_EQ(alive_, 1);
  KitDeleteHandle(live);
}

}  // namespace
