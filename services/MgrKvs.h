#pragma once
// Manager of the login service: starts and finishes its library, and receives its notifications.

#include "services/MgrObj.h"
#include "services/ServiceConstants.h"

class CMgrKvs : public CMgrObj {
 public:
  CMgrKvs() : CMgrObj("MgrKvs") {}

  BOOL InitPre(int* keepRunning) override;
  BOOL TermPos() override;
  int GetConnState() override { return connState_; }
  void SetConnState(int state) override { connState_ = state; }

 protected:
  UINT ServiceMessage() const override { return WM_KVS_NOTIFY; }

 private:
  int connState_ = kConnLoggedOut;
  bool libraryStarted_ = false;
};
