// The kit's handle table (internal to platform/).
#pragma once
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/kit_types.h"

// Base of every resource a handle can name. Destroyed by KitDeleteHandle or
// at KitEnd.
struct KitResource {
  virtual ~KitResource() = default;
};

// Adds a resource; never returns 0 or -1 and never reuses a value in a run.
// Returns -1 outside KitInit..KitEnd (the resource is then destroyed at
// once). Main thread only.
KitHandle KitAddHandle(std::unique_ptr<KitResource> resource);
// The resource of a live handle, or nullptr.
KitResource* KitFindHandle(KitHandle handle);
template <class T>
T* KitFindHandleAs(KitHandle handle) {
  KitResource* resource = KitFindHandle(handle);
  if constexpr (std::is_final_v<T>) {
    // A final class has no subclasses, so the exact type answers what the
    // full cast would, at a fraction of its cost: the draws look up their
    // picture thousands of times a frame.
    return resource != nullptr && typeid(*resource) == typeid(T) ? static_cast<T*>(resource) : nullptr;
  } else {
    return dynamic_cast<T*>(resource);
  }
}
// Destroys every live resource (KitEnd).
void KitDestroyAllHandles();
