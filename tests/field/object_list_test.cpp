// The field's object lists: appending, the walk, unlinking from inside and
// outside a walk, and the graveyard that keeps unlinked objects alive.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/entity.h"
#include "field/object_list.h"

namespace {

struct Runner : Entity {
  explicit Runner(int id_, std::vector<int>* log_) : id(id_), log(log_) { Init(); }
  void Run() {
    log->push_back(id);
    if (onRun) onRun(*this);
  }
  int id;
  std::vector<int>* log;
  std::function<void(Runner&)> onRun;
  std::string payload = "still here";
};

struct Lists {
  Graveyard graveyard;
  ObjectList<Runner> list{graveyard};
  std::vector<int> log;
  Runner* Add(int id) { return list.Append(std::make_unique<Runner>(id, &log)); }
  void Walk() {
    list.Walk([](Runner& r) { r.Run(); });
  }
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (Runner* r : list) ids.push_back(r->id);
    return ids;
  }
};

TEST(ObjectList, AppendsAtTheEndAndIgnoresNone) {
  Lists l;
  l.Add(1);
  l.Add(2);
  EXPECT_EQ(l.list.Append(nullptr), nullptr);
  EXPECT_EQ(l.Ids(), (std::vector<int>{1, 2}));
  EXPECT_EQ(l.list.size(), 2u);
  EXPECT_EQ(l.list.front()->id, 1);
  EXPECT_EQ(l.list.back()->id, 2);
}

TEST(ObjectList, AnEntryAppendedDuringTheWalkRunsInThatWalk) {
  Lists l;
  l.Add(1)->onRun = [&](Runner&) { l.Add(3)->onRun = [&](Runner&) { l.Add(4); }; };
  l.Add(2);
  l.Walk();
  EXPECT_EQ(l.log, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ObjectList, AnEntryThatDiesRunningStaysUntilTheNextWalkUnlinksItUnrun) {
  Lists l;
  l.Add(1)->onRun = [](Runner& self) { self.dead = 1; };
  l.Add(2);
  l.Walk();
  EXPECT_EQ(l.Ids(), (std::vector<int>{1, 2}));
  l.log.clear();
  l.Walk();
  EXPECT_EQ(l.log, (std::vector<int>{2}));
  EXPECT_EQ(l.Ids(), (std::vector<int>{2}));
  EXPECT_EQ(l.graveyard.size(), 1u);
}

TEST(ObjectList, AnEntryUnlinkedFromOutsideMidWalkIsNotRunAndTheWalkEndsNormally) {
  Lists l;
  Runner* second = nullptr;
  Runner* first = l.Add(1);
  second = l.Add(2);
  l.Add(3);
  // The first entry opens the "barriers": unlinks the next entry and itself.
  first->onRun = [&](Runner& self) {
    EXPECT_TRUE(l.list.Unlink(second));
    EXPECT_TRUE(l.list.Unlink(&self));
    EXPECT_FALSE(l.list.Unlink(second));  // already gone
  };
  l.Walk();
  EXPECT_EQ(l.log, (std::vector<int>{1, 3}));
  EXPECT_EQ(l.Ids(), (std::vector<int>{3}));
  EXPECT_EQ(l.list.size(), 1u);
  // Both stay alive and readable in the graveyard.
  EXPECT_TRUE(l.graveyard.Holds(first));
  EXPECT_TRUE(l.graveyard.Holds(second));
  EXPECT_EQ(second->payload, "still here");
  EXPECT_EQ(first->id, 1);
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
    // and runs the third.
    l.list.Walk([](Runner& r) { r.log->push_back(100 + r.id); });
  };
  l.Walk();
  EXPECT_EQ(l.log, (std::vector<int>{1, 103, 3}));
  EXPECT_EQ(l.Ids(), (std::vector<int>{3}));
  EXPECT_EQ(one->payload, "still here");
  EXPECT_EQ(two->payload, "still here");
}

TEST(ObjectList, VisitUnlinksWhatItAsksForAndClearDestroysTheRest) {
  Lists l;
  for (int id = 1; id <= 4; ++id) l.Add(id);
  l.list.Visit([](Runner& r) { return r.id % 2 == 0; });
  EXPECT_EQ(l.Ids(), (std::vector<int>{1, 3}));
  EXPECT_EQ(l.graveyard.size(), 2u);
  l.list.Clear();
  EXPECT_TRUE(l.list.empty());
  EXPECT_EQ(l.list.front(), nullptr);
  EXPECT_EQ(l.graveyard.size(), 2u);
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
