// The one module lock of the archive layer: re-entrant for its owner, and
// an unlock by a thread that does not hold it is refused instead of
// corrupting the lock.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/kit_files.h"

namespace {
struct ModuleLock {
  std::mutex guard;
  std::condition_variable released;
  std::thread::id owner;
  int depth = 0;
};

ModuleLock& TheLock() {
  // Never destroyed: the music worker may still read an archive (which takes
  // this lock) while the process exits without KitEnd.
  static auto* lock = new ModuleLock;
  return *lock;
}
}  // namespace

int KitInitLock() { return 0; }

int KitLock() {
  ModuleLock& lock = TheLock();
  std::unique_lock<std::mutex> hold(lock.guard);
  const auto self = std::this_thread::get_id();
  if (lock.depth > 0 && lock.owner == self) {
    ++lock.depth;
    return 0;
  }
  lock.released.wait(hold, [&] { return lock.depth == 0; });
  lock.owner = self;
  lock.depth = 1;
  return 0;
}

int KitUnlock() {
  ModuleLock& lock = TheLock();
  std::unique_lock<std::mutex> hold(lock.guard);
  if (lock.depth == 0 || lock.owner != std::this_thread::get_id()) return -1;
  if (--lock.depth == 0) {
    lock.owner = std::thread::id();
    hold.unlock();
    lock.released.notify_one();
  }
  return 0;
}

// Deleting a lock its owner still holds would strand waiters; the lock stays
// usable, so a later KitInitLock needs nothing more.
int KitDeleteLock() {
  ModuleLock& lock = TheLock();
  std::lock_guard<std::mutex> hold(lock.guard);
  return lock.depth == 0 ? 0 : -1;
}
