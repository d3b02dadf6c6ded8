// The module's one export.

#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/TSObj.h"

// Points the caller at the object TheTSObj returns; 0 means out was null.
extern "C" __attribute__((visibility("default"))) int GetTSObject(ITSObj** out) {
  if (!out) return 0;
  *out = &TheTSObj();
  return 1;
}
