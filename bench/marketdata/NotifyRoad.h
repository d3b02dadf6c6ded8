#pragma once
// The notification road the market-data benchmarks drive: the data service over the simulated market posts
// WM_HQ_DATA_NOTIFY to the data-service manager's window, the manager pulls, filters and relays each one to a
// pane. The pane counts what reaches it and, when asked, reads the symbol's newest quote as a quote pane does.

#include <cstdint>
#include <vector>

#include "platform/ui/Wnd.h"
#include "services/MgrHq.h"

class CNotifyRoad {
 public:
  CNotifyRoad() = default;
  CNotifyRoad(const CNotifyRoad&) = delete;
  CNotifyRoad& operator=(const CNotifyRoad&) = delete;
  ~CNotifyRoad();

  // A fresh market at ratePerSecond trades a second, the road built and every symbol of the exchanges
  // subscribed for kinds (HQ_SUB_*). False when the manager could not start.
  bool Open(int ratePerSecond, const std::vector<int>& exchanges, int kinds, bool readQuotes);
  // The subscribed symbols.
  int Symbols() const { return symbols_; }
  std::int64_t Received() const { return pane_.received; }
  void ResetReceived() { pane_.received = 0; }

 private:
  class Pane : public CWnd {
   public:
    std::int64_t received = 0;
    bool readQuotes = false;

   protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  };

  CWnd parent_;
  Pane pane_;
  CMgrHq mgr_;
  int symbols_ = 0;
};
