// The two exports of libcaORK.so.

#include <new>

#include "plugins/certificate/CAHelperORK.h"
#include "plugins/interface/ICAPlugin.h"
#include "plugins/certificate/LockProcessWindow.h"
#include "plugins/certificate/Plugin.h"

// Creates a new object per call, each over the one process helper. Its first reference passes to
// the caller, who ends it with Release; on failure *object is left unwritten.
extern "C" __attribute__((visibility("default"))) int GetCAPlugin(ICAPlugin** object) {
  if (object == nullptr) return 0;
  CPlugin* plugin = new (std::nothrow) CPlugin(CCAHelperORK::Instance());
  if (plugin == nullptr) return 0;
  *object = plugin;
  return 1;
}

extern "C" __attribute__((visibility("default"))) void SetCAWindowLock(const CAWindowLockHooks* hooks) {
  SetWindowLockHooks(hooks);
}
