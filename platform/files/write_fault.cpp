/*
 * Holds one atomic error number, 0 at first, which the getter returns until the test setter
 * replaces it.
 */
#include "platform/files/write_fault.h"

#include <atomic>

#include "platform/kit_test_control.h"

namespace {

std::atomic<int>& WriteFault() {
  static std::atomic<int> fault{0};
  return fault;
}

}  // namespace

int KitGameFileWriteFault() { return WriteFault().load(std::memory_order_relaxed); }

void KitTestFailGameFileWrites(int error) { WriteFault().store(error, std::memory_order_relaxed); }
