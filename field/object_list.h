// One of the field's object lists: holds its objects, appends at the end and
// is walked from first to last entry.
//
// A walk unlinks each dead entry without running it and runs every other
// one. Entries appended during a walk are reached by that walk. Unlinking
// (by a walk, a nested walk or a removal service such as the barrier
// opening) never upsets a walk in progress: the entry is only marked
// unlinked, and the list lets go of its object when no walk of the list
// runs any more. An object the list lets go of ends at once unless a
// reference (ObjectRef) still reaches it; then the scene's graveyard keeps
// it, readable, until the last reference ends. The list never holds (or
// yields) a null.
//
// Plain iteration (for (T* object : list)) sees the linked entries; it may
// append and unlink, but must not start a walk of the same list inside it,
// nor read an entry it unlinked: outside a walk an unlinked object nobody
// refers to ends at once.
//
// One watcher may follow the list: it hears of every entry appended and of
// every entry unlinked (by a walk, Unlink or Clear) while the entry is still
// alive.
//
// The objects the list makes come from its own pool and its entries from one
// array, each grown only past its largest size so far, so a steady frame
// allocates nothing. The list's own storage never throws: a failed
// allocation appends nothing (the object's constructor or the watcher may
// still throw; the game's constructors do not, the block index may when
// memory is gone).
#pragma once
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

#include "field/entity.h"
#include "field/graveyard.h"
#include "field/object_life.h"
#include "field/object_pool.h"

template <class T>
class ObjectList final : private ObjectHome {
  struct Entry {
    T* object;    // kept until the list lets go of it
    bool linked;
  };

 public:
  explicit ObjectList(Graveyard& graveyard) : ObjectHome(graveyard) {}
  ObjectList(const ObjectList&) = delete;
  ObjectList& operator=(const ObjectList&) = delete;
  // Unlinks what is left; the objects still referred to end with the list.
  ~ObjectList() {
    Clear();
    graveyard().EndHome(*this);
  }

  class Watcher {
   public:
    virtual void Appended(T& object) = 0;
    virtual void Unlinked(T& object) = 0;

   protected:
    ~Watcher() = default;
  };
  // Sets the list's watcher; null for none.
  void Watch(Watcher* watcher) { watcher_ = watcher; }

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T**;
    using reference = T*;
    iterator() = default;
    T* operator*() const { return list_->entries_[at_].object; }
    iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    // The end is wherever the list ends when compared, so entries appended
    // during the iteration are reached.
    friend bool operator==(const iterator& a, const iterator& b) {
      const bool aEnd = a.AtEnd(), bEnd = b.AtEnd();
      return aEnd || bEnd ? aEnd == bEnd : a.at_ == b.at_;
    }

   private:
    friend class ObjectList;
    iterator(const ObjectList* list, std::size_t at) : list_(list), at_(at) { Skip(); }
    bool AtEnd() const { return list_ == nullptr || at_ >= list_->size_; }
    void Skip() {
      while (at_ < list_->size_ && !list_->entries_[at_].linked) ++at_;
    }
    const ObjectList* list_ = nullptr;
    std::size_t at_ = 0;
  };

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, static_cast<std::size_t>(-1)); }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The first and last linked entries; none when empty.
  T* front() { return empty() ? nullptr : *begin(); }
  T* back() {
    for (std::size_t i = size_; i-- > 0;)
      if (entries_[i].linked) return entries_[i].object;
    return nullptr;
  }

  // Makes an object in the list's pool and appends it; null (and nothing
  // made) when memory runs out.
  template <class... Args>
  T* Make(Args&&... args) {
    if (!Reserve()) return nullptr;
    void* memory = pool_.Take();
    if (memory == nullptr) return nullptr;
    T* object = nullptr;
    try {
      object = new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
      pool_.Give(memory);
      throw;
    }
    object->lifetime.pooled_ = true;
    return Link(object);
  }

  // Appends an object made elsewhere at the end and returns it; a null
  // appends nothing, and so does a failed allocation (the object ends).
  T* Append(std::unique_ptr<T> object) {
    if (!object || !Reserve()) return nullptr;
    return Link(object.release());
  }

  // Unlinks the entry holding the object. False when the object is not
  // linked here.
  bool Unlink(const T* object) {
    for (std::size_t i = 0; i < size_; ++i) {
      if (entries_[i].linked && entries_[i].object == object) {
        UnlinkAt(i);
        return true;
      }
    }
    return false;
  }

  // The walk: a dead entry is unlinked and not run, any other runs run(T&).
  template <class Run>
  void Walk(Run&& run) {
    Visit([&](T& object) {
      if (object.dead) return true;
      run(object);
      return false;
    });
  }

  // The general walk: visit(T&) runs for each linked entry in order and
  // returns true to unlink that entry.
  template <class Visitor>
  void Visit(Visitor&& visit) {
    {
      WalkGuard guard(*this);
      // The end is read on every step, so appended entries are reached.
      for (std::size_t i = 0; i < size_; ++i) {
        if (!entries_[i].linked) continue;
        if (visit(*entries_[i].object) && entries_[i].linked) UnlinkAt(i);
      }
    }
  }

  // Counts as a walk of the list while it lasts (an outside walk over the
  // list's objects, such as the block index's): what is unlinked meanwhile
  // is let go of when it ends.
  class WalkGuard {
   public:
    explicit WalkGuard(ObjectList& list) : list_(&list) { ++list.walking_; }
    ~WalkGuard() {
      --list_->walking_;
      list_->Compact();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

   private:
    ObjectList* list_;
  };

  // Unlinks every linked entry.
  void Clear() {
    for (std::size_t i = 0; i < size_; ++i)
      if (entries_[i].linked) UnlinkAt(i);
    Compact();
  }

 private:
  bool Reserve() noexcept {
    if (size_ < capacity_) return true;
    const std::size_t grown = capacity_ == 0 ? 64 : capacity_ * 2;
    Entry* entries = new (std::nothrow) Entry[grown];
    if (entries == nullptr) return false;
    if (size_ != 0) std::memcpy(entries, entries_.get(), size_ * sizeof(Entry));
    entries_.reset(entries);
    capacity_ = grown;
    return true;
  }

  T* Link(T* object) {
    ObjectLife& lifetime = static_cast<Entity*>(object)->lifetime;
    lifetime.home_ = this;
    lifetime.held_ = true;
    lifetime.linked_ = true;
    entries_[size_++] = Entry{object, true};
    ++count_;
    if (watcher_) watcher_->Appended(*object);
    return object;
  }

  void UnlinkAt(std::size_t i) {
    T* object = entries_[i].object;
    if (watcher_) watcher_->Unlinked(*object);
    entries_[i].linked = false;
    static_cast<Entity*>(object)->lifetime.linked_ = false;
    --count_;
    ++unlinked_;
    if (walking_ == 0) {
      entries_[i].object = nullptr;
      graveyard().LetGo(*object);
    }
  }

  // Once no walk runs: lets go of the objects unlinked meanwhile and drops
  // the entries of every unlinked one, keeping the order of the rest.
  void Compact() {
    if (walking_ != 0 || unlinked_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const Entry entry = entries_[i];
      if (entry.linked) {
        entries_[kept++] = entry;
      } else if (entry.object != nullptr) {
        // Ending an object only touches other objects' counts, never an
        // entry of this list.
        graveyard().LetGo(*entry.object);
      }
    }
    size_ = kept;
    unlinked_ = 0;
  }

  void Destroy(Entity& entity) noexcept override {
    T* object = static_cast<T*>(&entity);
    if (entity.lifetime.pooled_) {
      object->~T();
      pool_.Give(object);
    } else {
      delete object;
    }
  }

  ObjectPool<T> pool_;
  Watcher* watcher_ = nullptr;
  std::unique_ptr<Entry[]> entries_;
  std::size_t size_ = 0;      // entries, linked or not
  std::size_t capacity_ = 0;
  std::size_t count_ = 0;     // linked entries
  std::size_t unlinked_ = 0;  // unlinked entries not dropped yet
  int walking_ = 0;
};
