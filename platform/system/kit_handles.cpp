// The handle table. Values count up from 1 and are never handed out twice in
// a run, so deleting a stale handle can never free a newer resource.
#include "platform/kit_handles.h"

#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/kit_trace.h"
#include "platform/system/kit_state.h"

namespace {

KitHandle NextHandleValue() {
  KitState& s = Kit();
  for (;;) {
    const KitHandle value = static_cast<KitHandle>(s.nextHandle++);
    if (value != 0 && value != -1 && s.handles.count(value) == 0) return value;
  }
}

}  // namespace

KitHandle KitAddHandle(std::unique_ptr<KitResource> resource) {
  if (!KitIsRunning() || !resource) return -1;  // the resource dies here
  const KitHandle handle = NextHandleValue();
  Kit().handles.emplace(handle, std::move(resource));
  return handle;
}

KitResource* KitFindHandle(KitHandle handle) {
  auto& handles = Kit().handles;
  auto it = handles.find(handle);
  return it == handles.end() ? nullptr : it->second.get();
}

int KitDeleteHandle(KitHandle handle) {
  // Traced with the stale and empty ones too, so a test sees a handle
  // deleted twice.
  if (KitTraceEnabled()) KitTrace("KitDeleteHandle", {static_cast<double>(handle)});
  auto& handles = Kit().handles;
  auto it = handles.find(handle);
  if (it == handles.end()) return -1;
  // Out of the table before it is destroyed, so its destructor may call the
  // kit (even delete other handles) safely.
  std::unique_ptr<KitResource> doomed = std::move(it->second);
  handles.erase(it);
  doomed.reset();
  return 0;
}

void KitDestroyAllHandles() {
  // Repeats in case a destructor adds a resource of its own.
  while (!Kit().handles.empty()) {
    auto doomed = std::move(Kit().handles);
    Kit().handles.clear();
    doomed.clear();
  }
}
