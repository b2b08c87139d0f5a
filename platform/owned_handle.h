// One owner of one kit handle: the picture, sound, movie, font or file goes
// when its owner does. Moving hands the handle on; nothing copies it.
#pragma once
#include <utility>

#include "platform/kit_system.h"
#include "platform/kit_types.h"

// True for a handle the kit handed out: 0 and -1 both mean none.
constexpr bool KitHandleIsSet(KitHandle handle) { return handle != 0 && handle != kKitNoHandle; }

class OwnedHandle {
 public:
  OwnedHandle() = default;
  // Holds the value as given, so a draw with an empty owner passes the kit
  // the same 0 or -1 it was handed.
  explicit OwnedHandle(KitHandle handle) : handle_(handle) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(other.release()) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~OwnedHandle() { reset(); }

  KitHandle get() const { return handle_; }
  explicit operator bool() const { return KitHandleIsSet(handle_); }

  // Holds the new handle, then deletes the old one if it was set: a
  // replacement is loaded before the picture it replaces goes.
  void reset(KitHandle next = 0) {
    const KitHandle old = std::exchange(handle_, next);
    if (KitHandleIsSet(old)) KitDeleteHandle(old);
  }
  // Gives the handle up undeleted; the owner is left holding 0.
  KitHandle release() { return std::exchange(handle_, 0); }

 private:
  KitHandle handle_ = 0;
};
