// Where a scene keeps the objects its lists have unlinked. They stay alive,
// and readable through any pointer another object kept, until the scene (and
// with it the graveyard) is destroyed.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class Graveyard {
 public:
  Graveyard() = default;
  Graveyard(const Graveyard&) = delete;
  Graveyard& operator=(const Graveyard&) = delete;

  template <class T>
  void Bury(std::unique_ptr<T> object) {
    if (object) graves_.push_back(std::make_unique<Grave<T>>(std::move(object)));
  }

  std::size_t size() const { return graves_.size(); }
  bool Holds(const void* object) const {
    for (const auto& grave : graves_)
      if (grave->Address() == object) return true;
    return false;
  }

 private:
  struct GraveBase {
    virtual ~GraveBase() = default;
    virtual const void* Address() const = 0;
  };
  template <class T>
  struct Grave : GraveBase {
    explicit Grave(std::unique_ptr<T> o) : object(std::move(o)) {}
    const void* Address() const override { return object.get(); }
    std::unique_ptr<T> object;
  };
  std::vector<std::unique_ptr<GraveBase>> graves_;
};
