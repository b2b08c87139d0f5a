// The field's object lists: appending, the walk, unlinking from inside and
// outside a walk, and how long an unlinked object lives: it ends at once
// when nothing refers to it (under AddressSanitizer a read of it is caught),
// and stays readable in the graveyard until its last reference ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/entity.h"
#include "field/object_list.h"
#include "field/object_ref.h"

namespace {

struct Runner : Entity {
  Runner(int id_, std::vector<int>* log_, std::vector<int>* ended_) : id(id_), log(log_), ended(ended_) { Init(); }
  ~Runner() override { ended->push_back(id); }
  void Run() {
    log->push_back(id);
    if (onRun) onRun(*this);
  }
  int id;
  std::vector<int>* log;
  std::vector<int>* ended;
  std::function<void(Runner&)> onRun;
  std::string payload = "still here";
  ObjectRef<Runner> link;  // another runner it keeps
};

struct Lists {
  // Declared first: the list's end still writes to them.
  std::vector<int> log;
  std::vector<int> ended;
  Graveyard graveyard;
  ObjectList<Runner> list{graveyard};
  Runner* Add(int id) { return list.Make(id, &log, &ended); }
  void Walk() {
    list.Walk([](Runner& r) { r.Run(); });
  }
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (Runner* r : list) ids.push_back(r->id);
    return ids;
  }
};

using Ids = std::vector<int>;

TEST(ObjectList, AppendsAtTheEndAndIgnoresNone) {
  Lists l;
  l.Add(1);
  EXPECT_EQ(l.list.Append(std::make_unique<Runner>(2, &l.log, &l.ended))->id, 2);
  EXPECT_EQ(l.list.Append(nullptr), nullptr);
  l.Add(3);
  EXPECT_EQ(l.Ids(), (Ids{1, 2, 3}));
  EXPECT_EQ(l.list.size(), 3u);
  EXPECT_EQ(l.list.front()->id, 1);
  EXPECT_EQ(l.list.back()->id, 3);
  EXPECT_TRUE(l.list.front()->lifetime.linked());
}

TEST(ObjectList, AnEntryAppendedDuringTheWalkRunsInThatWalk) {
  Lists l;
  l.Add(1)->onRun = [&](Runner&) { l.Add(3)->onRun = [&](Runner&) { l.Add(4); }; };
  l.Add(2);
  l.Walk();
  EXPECT_EQ(l.log, (Ids{1, 2, 3, 4}));
}

TEST(ObjectList, PlainIterationReachesEntriesAppendedDuringIt) {
  Lists l;
  for (int id = 1; id <= 40; ++id) l.Add(id);
  // Enough to outgrow the list's first entry array while iterating.
  Ids seen;
  for (Runner* r : l.list) {
    seen.push_back(r->id);
    if (r->id < 100) l.Add(r->id + 100);
  }
  ASSERT_EQ(seen.size(), 80u);
  EXPECT_EQ(seen[40], 101);
  EXPECT_EQ(seen[79], 140);
}

TEST(ObjectList, AnEntryThatDiesRunningIsUnlinkedUnrunByTheNextWalkAndEnds) {
  Lists l;
  l.Add(1)->onRun = [](Runner& self) { self.dead = 1; };
  l.Add(2);
  l.Walk();
  EXPECT_EQ(l.Ids(), (Ids{1, 2}));
  EXPECT_TRUE(l.ended.empty());
  l.log.clear();
  l.Walk();
  EXPECT_EQ(l.log, (Ids{2}));
  EXPECT_EQ(l.Ids(), (Ids{2}));
  EXPECT_EQ(l.ended, (Ids{1}));
  EXPECT_EQ(l.graveyard.size(), 0u);
}

TEST(ObjectList, AnEntryUnlinkedMidWalkIsNotRunAndEndsWhenTheWalkEnds) {
  Lists l;
  Runner* first = l.Add(1);
  Runner* second = l.Add(2);
  l.Add(3);
  // The first entry opens the "barriers": unlinks the next entry and itself,
  // and reads both afterwards; they live until the walk ends.
  first->onRun = [&](Runner& self) {
    EXPECT_TRUE(l.list.Unlink(second));
    EXPECT_TRUE(l.list.Unlink(&self));
    EXPECT_FALSE(l.list.Unlink(second));  // already gone
    EXPECT_EQ(second->payload, "still here");
    EXPECT_EQ(self.payload, "still here");
    EXPECT_FALSE(self.lifetime.linked());
    EXPECT_TRUE(l.ended.empty());
  };
  l.Walk();
  EXPECT_EQ(l.log, (Ids{1, 3}));
  EXPECT_EQ(l.Ids(), (Ids{3}));
  EXPECT_EQ(l.list.size(), 1u);
  EXPECT_EQ(l.ended, (Ids{1, 2}));
  EXPECT_EQ(l.graveyard.size(), 0u);
}

TEST(ObjectList, ANestedWalkNeverUpsetsTheRunningWalk) {
  Lists l;
  Runner* one = l.Add(1);
  Runner* two = l.Add(2);
  l.Add(3);
  two->dead = 1;
  bool nested = false;
  one->onRun = [&](Runner& self) {
    if (nested) return;
    nested = true;
    self.dead = 1;
    // The inner walk unlinks both dead entries, the running one included,
    // and runs the third; the running one lives until the outer walk ends.
    l.list.Walk([](Runner& r) { r.log->push_back(100 + r.id); });
    EXPECT_EQ(self.payload, "still here");
    EXPECT_TRUE(l.ended.empty());
  };
  l.Walk();
  EXPECT_EQ(l.log, (Ids{1, 103, 3}));
  EXPECT_EQ(l.Ids(), (Ids{3}));
  EXPECT_EQ(l.ended, (Ids{1, 2}));
}

TEST(ObjectList, OutsideAWalkAnUnlinkedEntryEndsAtOnceAndIterationGoesOn) {
  Lists l;
  for (int id = 1; id <= 4; ++id) l.Add(id);
  // Heap objects handed over end the same way.
  Runner* handed = l.list.Append(std::make_unique<Runner>(5, &l.log, &l.ended));
  Ids seen;
  for (Runner* r : l.list) {
    seen.push_back(r->id);
    if (r->id == 2) {
      EXPECT_TRUE(l.list.Unlink(r));
      EXPECT_EQ(l.ended, (Ids{2}));
      EXPECT_TRUE(l.list.Unlink(handed));
      EXPECT_EQ(l.ended, (Ids{2, 5}));
    }
  }
  EXPECT_EQ(seen, (Ids{1, 2, 3, 4}));
  EXPECT_EQ(l.Ids(), (Ids{1, 3, 4}));
  EXPECT_EQ(l.list.back()->id, 4);
}

TEST(ObjectList, VisitUnlinksWhatItAsksForAndClearUnlinksTheRest) {
  Lists l;
  for (int id = 1; id <= 4; ++id) l.Add(id);
  l.list.Visit([](Runner& r) { return r.id % 2 == 0; });
  EXPECT_EQ(l.Ids(), (Ids{1, 3}));
  EXPECT_EQ(l.ended, (Ids{2, 4}));
  l.list.Clear();
  EXPECT_TRUE(l.list.empty());
  EXPECT_EQ(l.list.front(), nullptr);
  EXPECT_EQ(l.list.back(), nullptr);
  EXPECT_EQ(l.ended, (Ids{2, 4, 1, 3}));
  EXPECT_EQ(l.graveyard.size(), 0u);
}

TEST(ObjectList, AnEndedObjectsMemoryIsReusedOnlyAfterTheOtherFreeSlots) {
  Lists l;
  Runner* first = l.Add(1);
  first->dead = 1;
  l.Walk();
  // A new object does not take the address the ended one had while other
  // slots are free; once they are used, the list reuses it rather than grow.
  std::vector<Runner*> made;
  const int slots = static_cast<int>(ObjectPool<Runner>::kSlotsPerChunk);
  for (int id = 2; id <= slots; ++id) made.push_back(l.Add(id));
  EXPECT_EQ(std::count(made.begin(), made.end(), first), 0);
  EXPECT_EQ(l.Add(slots + 1), first);
  EXPECT_EQ(l.list.size(), static_cast<std::size_t>(slots));
}

TEST(ObjectRef, AReferencedObjectStaysReadableUntilItsLastReferenceEnds) {
  Lists l;
  Runner* target = l.Add(1);
  l.Add(2);
  ObjectRef<Runner> held(target);
  ObjectRef<Runner> copy = held;
  ObjectRef<Entity> upcast = copy;
  EXPECT_EQ(target->lifetime.references(), 3u);
  EXPECT_TRUE(held.linked());
  target->payload = "changed before the end";
  target->dead = 1;
  l.Walk();
  // Unlinked, not ended: kept, with the values it had.
  EXPECT_EQ(l.Ids(), (Ids{2}));
  EXPECT_TRUE(l.ended.empty());
  EXPECT_FALSE(held.linked());
  EXPECT_EQ(held->payload, "changed before the end");
  EXPECT_EQ(upcast.get(), static_cast<Entity*>(target));
  EXPECT_EQ(l.graveyard.size(), 1u);
  EXPECT_TRUE(l.graveyard.Holds(target));
  // Moving hands the reference over; the moved-from one refers to nothing.
  ObjectRef<Runner> moved = std::move(copy);
  EXPECT_FALSE(copy);  // NOLINT(bugprone-use-after-move): a moved reference is null
  EXPECT_EQ(target->lifetime.references(), 3u);
  held.reset();
  upcast = nullptr;
  EXPECT_TRUE(l.ended.empty());
  EXPECT_EQ(moved->id, 1);
  moved = ObjectRef<Runner>(l.list.front());  // the last one goes
  EXPECT_EQ(l.ended, (Ids{1}));
  EXPECT_EQ(l.graveyard.size(), 0u);
  EXPECT_EQ(moved->id, 2);
}

TEST(ObjectRef, ALinkedObjectOutlivesOnlyWhatRefersToIt) {
  Lists l;
  Runner* parent = l.Add(1);
  Runner* minion = l.Add(2);
  minion->link = ObjectRef<Runner>(parent);
  parent->dead = 1;
  // The minion reads its parent on the frames after the parent died.
  float seen = 0.0f;
  parent->x = 42.0f;
  minion->onRun = [&](Runner& self) { seen = self.link->x; };
  l.Walk();
  l.Walk();
  EXPECT_EQ(seen, 42.0f);
  EXPECT_TRUE(l.ended.empty());
  // Ending the minion ends the parent after it.
  minion->dead = 1;
  l.Walk();
  EXPECT_EQ(l.ended, (Ids{2, 1}));
  EXPECT_EQ(l.graveyard.size(), 0u);
}

TEST(ObjectRef, AnOutsideWalkKeepsWhatItUnlinksUntilItEnds) {
  Lists l;
  Runner* one = l.Add(1);
  {
    ObjectList<Runner>::WalkGuard walking(l.list);
    EXPECT_TRUE(l.list.Unlink(one));
    EXPECT_EQ(one->payload, "still here");
    EXPECT_TRUE(l.ended.empty());
  }
  EXPECT_EQ(l.ended, (Ids{1}));
}

TEST(ObjectRef, ObjectsKeepingOneAnotherEndWithTheirList) {
  std::vector<int> ended;
  Graveyard graveyard;
  ObjectRef<Runner> outlived;
  {
    std::vector<int> log;
    ObjectList<Runner> list{graveyard};
    Runner* a = list.Make(1, &log, &ended);
    Runner* b = list.Make(2, &log, &ended);
    a->link = ObjectRef<Runner>(b);
    b->link = ObjectRef<Runner>(a);
    Runner* c = list.Make(3, &log, &ended);
    outlived = ObjectRef<Runner>(c);
    list.Clear();
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(graveyard.size(), 3u);
  }
  // The list's end ended all three; the reference that outlived it changes
  // nothing as it ends.
  EXPECT_EQ(ended.size(), 3u);
  EXPECT_EQ(graveyard.size(), 0u);
  EXPECT_TRUE(graveyard.closing());
  outlived.reset();
  EXPECT_EQ(ended.size(), 3u);
}

TEST(ObjectRef, AReferenceToAnObjectNoListHoldsOnlyCounts) {
  std::vector<int> log, ended;
  {
    Runner alone(7, &log, &ended);
    {
      ObjectRef<Runner> ref(&alone);
      EXPECT_EQ(alone.lifetime.references(), 1u);
      EXPECT_FALSE(ref.linked());
    }
    EXPECT_EQ(alone.lifetime.references(), 0u);
    EXPECT_TRUE(ended.empty());
  }
  EXPECT_EQ(ended, (Ids{7}));
  const ObjectRef<Runner> none;
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.linked());
  EXPECT_TRUE(none == nullptr);
}

// Logs what the list tells it, reading each entry as it is told.
struct LoggingWatcher : ObjectList<Runner>::Watcher {
  void Appended(Runner& r) override { heard.push_back("+" + std::to_string(r.id)); }
  void Unlinked(Runner& r) override { heard.push_back("-" + std::to_string(r.id) + " " + r.payload); }
  std::vector<std::string> heard;
};

TEST(ObjectList, TheWatcherHearsEveryAppendAndEveryUnlinkWhileTheEntryLives) {
  Lists l;
  l.Add(1);
  LoggingWatcher watcher;
  l.list.Watch(&watcher);
  Runner* two = l.Add(2);
  l.Add(3);
  l.Add(4)->dead = 1;
  EXPECT_TRUE(l.list.Unlink(two));
  EXPECT_FALSE(l.list.Unlink(two));  // not linked any more: nothing heard
  l.list.Visit([](Runner& r) { return r.id == 3; });
  l.Walk();  // unlinks 4
  l.list.Clear();
  EXPECT_EQ(watcher.heard, (std::vector<std::string>{"+2", "+3", "+4", "-2 still here", "-3 still here",
                                                     "-4 still here", "-1 still here"}));
  l.list.Watch(nullptr);
  l.Add(5);
  l.list.Clear();
  EXPECT_EQ(watcher.heard.size(), 7u);
}

}  // namespace
