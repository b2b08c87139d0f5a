// Where a scene keeps the objects its lists have let go of while something
// still refers to them: each stays readable, with the values it had, until
// its last reference (ObjectRef) ends, and then ends at once. An object
// nobody refers to never comes here; it ends as its list lets go of it.
//
// The graveyard closes when the first of its lists ends (the scene is
// ending): from then on a reference ending changes nothing, and each list
// ends the objects of its own that are still kept (those held only by one
// another, or by a reference that outlived the scene's objects).
#pragma once
#include <cstddef>

#include "field/entity.h"
#include "field/object_life.h"

class Graveyard {
 public:
  Graveyard() = default;
  Graveyard(const Graveyard&) = delete;
  Graveyard& operator=(const Graveyard&) = delete;

  // Objects kept now.
  std::size_t size() const { return size_; }
  bool Holds(const Entity* object) const {
    for (const Entity* at = first_; at != nullptr; at = at->lifetime.next_)
      if (at == object) return true;
    return false;
  }
  bool closing() const { return closing_; }

 private:
  template <class>
  friend class ObjectList;
  template <class>
  friend class ObjectRef;

  // A list lets go of the object: it ends now when nobody refers to it (or
  // the graveyard is closing), else it is kept.
  void LetGo(Entity& object) noexcept {
    ObjectLife& lifetime = object.lifetime;
    lifetime.held_ = false;
    if (closing_ || lifetime.references_ == 0) {
      End(object);
      return;
    }
    lifetime.previous_ = last_;
    lifetime.next_ = nullptr;
    (last_ != nullptr ? last_->lifetime.next_ : first_) = &object;
    last_ = &object;
    ++size_;
  }

  // The last reference to an object its list let go of has ended.
  void LastReferenceEnded(Entity& object) noexcept {
    if (object.lifetime.ending_) return;
    Forget(object);
    End(object);
  }

  // A list ends: every object of its own still kept ends with it.
  void EndHome(const ObjectHome& home) noexcept {
    closing_ = true;
    for (Entity* at = first_; at != nullptr;) {
      Entity* next = at->lifetime.next_;
      if (at->lifetime.home_ == &home) {
        Forget(*at);
        End(*at);
      }
      at = next;
    }
  }

  void Forget(Entity& object) noexcept {
    ObjectLife& lifetime = object.lifetime;
    (lifetime.previous_ != nullptr ? lifetime.previous_->lifetime.next_ : first_) = lifetime.next_;
    (lifetime.next_ != nullptr ? lifetime.next_->lifetime.previous_ : last_) = lifetime.previous_;
    lifetime.previous_ = lifetime.next_ = nullptr;
    --size_;
  }

  static void End(Entity& object) noexcept {
    object.lifetime.ending_ = true;
    object.lifetime.home_->Destroy(object);
  }

  Entity* first_ = nullptr;
  Entity* last_ = nullptr;
  std::size_t size_ = 0;
  bool closing_ = false;
};
