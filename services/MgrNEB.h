#pragma once
// Manager of the order-return service.

#include "services/MgrObj.h"
#include "services/ServiceConstants.h"

class CMgrNEB : public CMgrObj {
 public:
  CMgrNEB() : CMgrObj("MgrNEB") {}

 protected:
  UINT ServiceMessage() const override { return WM_NEB_NOTIFY; }
};
