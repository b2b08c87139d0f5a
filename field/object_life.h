// What decides when a field object ends. A list holds each object it made or
// was given; references (ObjectRef) count on it. An object ends when its
// list has let it go (it was unlinked and no walk of the list runs any more)
// and no reference is left: at once when nobody refers to it, else when its
// last reference ends, while the graveyard keeps it meanwhile.
#pragma once
#include <cstdint>

class Entity;
class Graveyard;

// Where an object goes when it ends: the list that held it, which destroys
// it and gives its memory back.
class ObjectHome {
 public:
  Graveyard& graveyard() const { return *graveyard_; }
  virtual void Destroy(Entity& object) noexcept = 0;

 protected:
  explicit ObjectHome(Graveyard& graveyard) : graveyard_(&graveyard) {}
  ~ObjectHome() = default;

 private:
  Graveyard* graveyard_;
};

// The bookkeeping every field object carries. Only the lists, the graveyard
// and references change it.
class ObjectLife {
 public:
  ObjectLife() = default;
  ObjectLife(const ObjectLife&) = delete;
  ObjectLife& operator=(const ObjectLife&) = delete;

  // References to the object now.
  uint32_t references() const { return references_; }
  // Whether the object is in a list and not unlinked.
  bool linked() const { return linked_; }

 private:
  template <class>
  friend class ObjectList;
  template <class>
  friend class ObjectRef;
  friend class Graveyard;

  uint32_t references_ = 0;
  bool linked_ = false;
  // A list still holds it: linked, or unlinked during a walk that has not
  // ended.
  bool held_ = false;
  // Its memory came from the list's pool (else it was handed over on the
  // heap).
  bool pooled_ = false;
  // Its end has begun (the graveyard ending it while it is referred to).
  bool ending_ = false;
  // Null for an object no list ever held: nothing ends it but its owner.
  ObjectHome* home_ = nullptr;
  // The graveyard's chain of the objects it keeps.
  Entity* previous_ = nullptr;
  Entity* next_ = nullptr;
};
