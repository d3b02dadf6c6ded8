#pragma once
// Manager of the trade-server bridge: starts and finishes the trade-service proxy library and receives its
// trade notifications.

#include "services/MgrObj.h"
#include "services/ServiceConstants.h"

class CMgrHV2 : public CMgrObj {
 public:
  CMgrHV2() : CMgrObj("MgrHV2") {}

  BOOL InitPre(int* keepRunning) override;
  BOOL TermPos() override;

  // Set by the proxy when the command line held a command of its own.
  int GetCmdLineFlag() const { return cmdLineFlag_; }

 protected:
  UINT ServiceMessage() const override { return WM_TRADE_NOTIFY; }

 private:
  int cmdLineFlag_ = 0;
  bool libraryStarted_ = false;
};
