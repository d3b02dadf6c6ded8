#pragma once
// Manager of the message service: trade messages and order returns reach the registered windows.

#include "services/MgrObj.h"
#include "services/ServiceConstants.h"

class CMgrMsg : public CMgrObj {
 public:
  CMgrMsg() : CMgrObj("MgrMsg") {}

 protected:
  UINT ServiceMessage() const override { return WM_TRADE_MSG_NOTIFY; }
};
