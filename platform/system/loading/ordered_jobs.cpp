#include "platform/system/loading/ordered_jobs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <SDL.h>

KitOrderedJobs::KitOrderedJobs(size_t count, std::function<void(size_t)> run, size_t ahead)
    : run_(std::move(run)), count_(count), ahead_(std::max<size_t>(ahead, 1)), finished_(count, 0) {
  const size_t workers = WorkerCount(count);
  try {
    for (size_t i = 0; i < workers; ++i) workers_.emplace_back([this] {
      Work();
      // SDL keeps per-thread data (its error text among it) for threads it
      // did not start, and frees it only when asked.
      SDL_TLSCleanup();
    });
  } catch (const std::system_error& e) {
    // Fewer workers (or none: Wait then runs each job itself) still load
    // everything, only more slowly.
    std::fprintf(stderr, "starting a decode thread: %s\n", e.what());
  }
}

KitOrderedJobs::~KitOrderedJobs() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

size_t KitOrderedJobs::WorkerCount(size_t jobs) {
  const size_t processors = std::max(1u, std::thread::hardware_concurrency());
  return std::min({std::max<size_t>(processors - 1, 1), size_t(8), jobs});
}

void KitOrderedJobs::Submit(size_t index) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    if (index != submitted_ || index >= count_) {
      std::fprintf(stderr, "KitOrderedJobs: job %zu submitted out of turn\n", index);
      std::abort();
    }
    submitted_ = index + 1;
  }
  ready_.notify_one();
}

void KitOrderedJobs::Wait(size_t index) {
  std::unique_lock<std::mutex> hold(mutex_);
  if (index >= submitted_) {
    std::fprintf(stderr, "KitOrderedJobs: waiting for job %zu before it was submitted\n", index);
    std::abort();
  }
  waited_ = std::max(waited_, index);
  if (workers_.empty()) {
    if (finished_[index] == 0) {
      hold.unlock();
      run_(index);
      hold.lock();
      finished_[index] = 1;
    }
    return;
  }
  ready_.notify_all();  // the window of jobs that may run has moved on
  done_.wait(hold, [&] { return finished_[index] != 0; });
}

void KitOrderedJobs::Work() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    ready_.wait(hold, [&] { return stopping_ || (next_ < submitted_ && next_ < waited_ + ahead_); });
    if (stopping_) return;
    const size_t index = next_++;
    hold.unlock();
    run_(index);
    hold.lock();
    finished_[index] = 1;
    done_.notify_all();
  }
}
