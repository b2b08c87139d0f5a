// One of the field's object lists: owns its objects, appends at the end and
// is walked from first to last entry.
//
// A walk unlinks each dead entry without running it and runs every other
// one. Entries appended during a walk are reached by that walk. Unlinking
// (by a walk, a nested walk or a removal service such as the barrier
// opening) never upsets a walk in progress: the entry is only marked
// unlinked and its node is dropped when no walk of the list runs any more.
// An unlinked object goes to the scene's graveyard, so it lives on until the
// scene ends. The list never holds (or yields) a null.
//
// Plain iteration (for (T* object : list)) sees the linked entries; it may
// append and unlink, but must not start a walk of the same list inside it.
//
// One watcher may follow the list: it hears of every entry appended and of
// every entry unlinked (by a walk, Unlink or Clear) while the entry is still
// alive.
#pragma once
#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <utility>

#include "field/graveyard.h"

template <class T>
class ObjectList {
  struct Node {
    std::unique_ptr<T> object;  // null once unlinked
    T* raw;
  };
  using Nodes = std::list<Node>;

 public:
  explicit ObjectList(Graveyard& graveyard) : graveyard_(&graveyard) {}
  ObjectList(const ObjectList&) = delete;
  ObjectList& operator=(const ObjectList&) = delete;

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
    T* operator*() const { return at_->raw; }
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
    friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

   private:
    friend class ObjectList;
    iterator(typename Nodes::iterator at, typename Nodes::iterator end) : at_(at), end_(end) { Skip(); }
    void Skip() {
      while (at_ != end_ && !at_->object) ++at_;
    }
    typename Nodes::iterator at_{};
    typename Nodes::iterator end_{};
  };

  iterator begin() { return iterator(nodes_.begin(), nodes_.end()); }
  iterator end() { return iterator(nodes_.end(), nodes_.end()); }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The first and last linked entries; none when empty.
  T* front() { return empty() ? nullptr : *begin(); }
  T* back() {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
      if (it->object) return it->raw;
    return nullptr;
  }

  // Appends at the end and returns the object; a null appends nothing.
  T* Append(std::unique_ptr<T> object) {
    if (!object) return nullptr;
    T* raw = object.get();
    nodes_.push_back(Node{std::move(object), raw});
    ++count_;
    if (watcher_) watcher_->Appended(*raw);
    return raw;
  }

  // Unlinks the entry holding the object into the graveyard. False when the
  // object is not linked here.
  bool Unlink(const T* object) {
    for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
      if (it->object && it->raw == object) {
        UnlinkNode(it);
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
      WalkDepth depth(walking_);
      // The end is read on every step, so appended entries are reached.
      for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
        if (!it->object) continue;
        if (visit(*it->raw) && it->object) UnlinkNode(it);
      }
    }
    Compact();
  }

  // Destroys every linked object (the graveyard keeps its own).
  void Clear() {
    for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
      if (!it->object) continue;
      if (watcher_) watcher_->Unlinked(*it->raw);
      it->object.reset();
      --count_;
      ++unlinked_;
    }
    Compact();
  }

 private:
  // Counts a walk in progress, also when the visitor throws.
  struct WalkDepth {
    explicit WalkDepth(int& d) : depth(d) { ++depth; }
    ~WalkDepth() { --depth; }
    int& depth;
  };
  void UnlinkNode(typename Nodes::iterator it) {
    if (watcher_) watcher_->Unlinked(*it->raw);
    graveyard_->Bury(std::move(it->object));
    it->object = nullptr;
    --count_;
    ++unlinked_;
  }
  // Drops the nodes of unlinked entries once no walk runs.
  void Compact() {
    if (walking_ != 0 || unlinked_ == 0) return;
    nodes_.remove_if([](const Node& node) { return !node.object; });
    unlinked_ = 0;
  }

  Graveyard* graveyard_;
  Watcher* watcher_ = nullptr;
  Nodes nodes_;
  std::size_t count_ = 0;
  std::size_t unlinked_ = 0;
  int walking_ = 0;
};
