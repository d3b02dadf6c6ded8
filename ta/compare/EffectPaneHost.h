#pragma once
// IEffectPaneHost: what the performance chart reads of the pane it lives in (pane mode 16): its settings, its
// main key and its six other keys, the frequency each key's history is asked in, and the dates of the range it
// shows. The chart lies below the market panes, so it reaches its pane through this interface, which the pane
// implements.

#include "platform/core/Time.h"

class CEffectModeData;
class CStockKey;

class IEffectPaneHost {
 public:
  virtual ~IEffectPaneHost() = default;
  virtual CEffectModeData* GetEffectModeData() const = 0;
  // The key of the settings' symbol; null when the symbol is empty.
  virtual CStockKey* GetMainKey() const = 0;
  // The key of other symbol i (0 to 5); null when there is none.
  virtual CStockKey* GetOtherKey(int index) const = 0;
  // The K-bar frequency (8 to 13) a key's history is asked in: the settings' frequency, an adjusted one falling
  // back to its plain form when the key has no adjusted bars; a day without key or settings.
  virtual int GetFreqTypeFor(const CStockKey* key) const = 0;
  // The range the pane shows now, from its first to its last day.
  virtual void GetRangeDates(CTime& start, CTime& end) const = 0;
};
