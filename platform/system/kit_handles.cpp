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

void ForgetLastFound() {
  KitState& s = Kit();
  s.lastFoundHandle = 0;
  s.lastFound = nullptr;
}

}  // namespace

KitHandle KitAddHandle(std::unique_ptr<KitResource> resource) {
  if (!KitIsRunning() || !resource) return -1;  // the resource dies here
  const KitHandle handle = NextHandleValue();
  Kit().handles.emplace(handle, std::move(resource));
  return handle;
}

KitResource* KitFindHandle(KitHandle handle) {
  KitState& s = Kit();
  if (s.lastFound != nullptr && handle == s.lastFoundHandle) return s.lastFound;
  auto it = s.handles.find(handle);
  if (it == s.handles.end()) return nullptr;
  s.lastFoundHandle = handle;
  s.lastFound = it->second.get();
  return s.lastFound;
}

int KitDeleteHandle(KitHandle handle) {
  // Traced with the stale and empty ones too, so a test sees a handle
  // deleted twice.
  if (KitTraceEnabled()) KitTrace("KitDeleteHandle", {static_cast<double>(handle)});
  auto& handles = Kit().handles;
  auto it = handles.find(handle);
  if (it == handles.end()) return -1;
  ForgetLastFound();
  // Out of the table before it is destroyed, so its destructor may call the
  // kit (even delete other handles) safely.
  std::unique_ptr<KitResource> doomed = std::move(it->second);
  handles.erase(it);
  doomed.reset();
  return 0;
}

void KitDestroyAllHandles() {
  // Repeats in case a destructor adds a resource of its own (and finds it).
  while (!Kit().handles.empty()) {
    ForgetLastFound();
    auto doomed = std::move(Kit().handles);
    Kit().handles.clear();
    doomed.clear();
  }
  ForgetLastFound();
}
