// A counted reference to a field object: the way one object keeps another
// beyond the frame (a minion's parent, an effect's link, a shot's target).
// While a reference lasts, the object stays readable with the values it
// had, also after its list unlinked it (ask linked() whether it still
// plays); when the last reference to an unlinked object ends, the object
// ends.
//
// Copying counts one more reference, moving hands the one over. A reference
// must end before the scene's objects do (the scene's own objects and
// members do); once the scene's lists begin to end, ending a reference
// changes nothing.
#pragma once
#include <concepts>
#include <cstddef>
#include <utility>

#include "field/entity.h"
#include "field/graveyard.h"
#include "field/object_life.h"

template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}  // NOLINT: a null reference reads as null
  explicit ObjectRef(T* object) noexcept { Take(object); }
  ObjectRef(const ObjectRef& other) noexcept { Take(other.object_); }
  ObjectRef(ObjectRef&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), graveyard_(std::exchange(other.graveyard_, nullptr)) {}
  template <class U>
    requires std::derived_from<U, T>
  ObjectRef(const ObjectRef<U>& other) noexcept {  // NOLINT: an upcast, as a pointer's
    Take(other.get());
  }
  ObjectRef& operator=(ObjectRef other) noexcept {
    std::swap(object_, other.object_);
    std::swap(graveyard_, other.graveyard_);
    return *this;
  }
  ~ObjectRef() { reset(); }

  // Refers to nothing; the object ends when this was its last reference
  // and its list has let go of it.
  void reset() noexcept {
    T* object = std::exchange(object_, nullptr);
    Graveyard* graveyard = std::exchange(graveyard_, nullptr);
    if (object == nullptr) return;
    if (graveyard != nullptr && graveyard->closing()) return;
    ObjectLife& lifetime = static_cast<Entity*>(object)->lifetime;
    if (--lifetime.references_ != 0 || lifetime.held_ || lifetime.home_ == nullptr) return;
    lifetime.home_->graveyard().LastReferenceEnded(*object);
  }

  T* get() const { return object_; }
  T& operator*() const { return *object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // Whether the object still is in its list (false too for no object).
  bool linked() const { return object_ != nullptr && static_cast<const Entity*>(object_)->lifetime.linked(); }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.object_ == b.object_; }
  friend bool operator==(const ObjectRef& a, const T* b) { return a.object_ == b; }

 private:
  void Take(T* object) noexcept {
    object_ = object;
    if (object == nullptr) return;
    ObjectLife& lifetime = static_cast<Entity*>(object)->lifetime;
    ++lifetime.references_;
    graveyard_ = lifetime.home_ != nullptr ? &lifetime.home_->graveyard() : nullptr;
  }

  T* object_ = nullptr;
  // The graveyard of the object's list, known without reading the object.
  Graveyard* graveyard_ = nullptr;
};
