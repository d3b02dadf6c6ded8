#pragma once
// Manager of the spreadsheet real-time data server.

#include "services/MgrObj.h"

class CMgrRTD : public CMgrObj {
 public:
  CMgrRTD() : CMgrObj("MgrRTD") {}


};
