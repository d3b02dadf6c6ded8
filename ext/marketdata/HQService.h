#pragma once
// The in-process data-service event source: panes and plug-ins register a sink and hear every data
// notification the data-service manager accepts (kvHQServiceFireUIEvent), on the main thread.

#include <string>

#include "platform/core/WinTypes.h"

namespace HQService {

class IHQServiceEvent {
 public:
  virtual ~IHQServiceEvent() = default;
  // type: the NotifyType; payload: the pulled buffer (HQ_NOTIFY_SIZE bytes), valid during the call.
  virtual void OnHQServiceEvent(int type, const void* payload) = 0;
};

class IHQService {
 public:
  virtual ~IHQService() = default;
  virtual BOOL AddListener(IHQServiceEvent* sink) = 0;
  virtual BOOL RemoveListener(IHQServiceEvent* sink) = 0;
  virtual const std::string& GetEdition() const = 0;
};

// The service object of an edition (one per process; created on first use, the edition of the first call kept).
IHQService* kvHQServiceGetHQService(const std::string& edition);
// Drops the service object and its listeners.
void kvHQServiceRelease();
// Hands a notification to every registered sink, in registration order. A sink may remove itself meanwhile.
void kvHQServiceFireUIEvent(int type, const void* payload);

}  // namespace HQService
