// Tracked memory and the module lock.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "platform/kit_files.h"

TEST(KitTrackedMemory, CountsOutstandingBlocks) {
  const long before = KitOutstandingAllocations();
  void* a = KitAlloc(100);
  void* b = KitAlloc(0);  // a block of its own all the same
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  std::memset(a, 0xAB, 100);
  EXPECT_EQ(KitOutstandingAllocations(), before + 2);
  KitFree(a);
  KitFree(nullptr);
  EXPECT_EQ(KitOutstandingAllocations(), before + 1);
  KitFree(b);
  EXPECT_EQ(KitOutstandingAllocations(), before);
}

TEST(KitModuleLock, IsReentrantAndOnlyItsOwnerUnlocks) {
  EXPECT_EQ(KitInitLock(), 0);
  EXPECT_EQ(KitLock(), 0);
  EXPECT_EQ(KitLock(), 0);
  int otherUnlock = 0;
  std::thread([&] { otherUnlock = KitUnlock(); }).join();
  EXPECT_EQ(otherUnlock, -1);
  EXPECT_EQ(KitDeleteLock(), -1);  // still held
  EXPECT_EQ(KitUnlock(), 0);
  EXPECT_EQ(KitUnlock(), 0);
  EXPECT_EQ(KitUnlock(), -1);  // not held any more

  // Another thread gets it once it is free, and holds it out of ours.
  std::atomic<bool> held{false}, release{false};
  std::thread other([&] {
    KitLock();
    held = true;
    while (!release) std::this_thread::yield();
    KitUnlock();
  });
  while (!held) std::this_thread::yield();
  EXPECT_EQ(KitUnlock(), -1);
  release = true;
  other.join();
  EXPECT_EQ(KitLock(), 0);
  EXPECT_EQ(KitUnlock(), 0);
  EXPECT_EQ(KitDeleteLock(), 0);
}
