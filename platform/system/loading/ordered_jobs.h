// Decoding on worker threads for loads that must come out in order.
//
// The game thread reads each job's input, submits the jobs in order, then
// waits for them in the same order and uses each result as if it had been
// made on the spot. Workers run jobs on memory only: the file layer, the
// handle table and the renderer are not thread-safe and stay on the game
// thread. A job's result is handed over by Wait, which orders everything the
// job wrote before everything the waiter reads next.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class KitOrderedJobs {
 public:
  // Jobs 0..count-1; run(i) does job i. Workers run at most `ahead` jobs
  // beyond the last one waited for, which bounds the results held at once.
  KitOrderedJobs(size_t count, std::function<void(size_t)> run, size_t ahead = 16);
  // Jobs not yet started are skipped; running ones finish first.
  ~KitOrderedJobs();
  KitOrderedJobs(const KitOrderedJobs&) = delete;
  KitOrderedJobs& operator=(const KitOrderedJobs&) = delete;

  // Job `index` may start: jobs are submitted as 0, 1, 2, ... in turn.
  void Submit(size_t index);
  // Until job `index` (already submitted) has run. Jobs are waited for in
  // order. Without workers (none could be started) it runs the job here.
  void Wait(size_t index);

  // Worker threads for a batch: one fewer than the processors (the game
  // thread has its own share), at least one, at most eight.
  static size_t WorkerCount(size_t jobs);

 private:
  void Work();

  std::function<void(size_t)> run_;
  size_t count_;
  size_t ahead_;
  std::mutex mutex_;
  std::condition_variable ready_;  // a job was submitted or a wait moved on
  std::condition_variable done_;   // a job finished
  size_t submitted_ = 0;
  size_t next_ = 0;    // the next job a worker takes
  size_t waited_ = 0;  // the job the game thread waits for or will next
  bool stopping_ = false;
  std::vector<char> finished_;
  std::vector<std::thread> workers_;
};
