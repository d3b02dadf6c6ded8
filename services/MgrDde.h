#pragma once
// Manager of the DDE server that hands quotes to other programs.

#include "services/MgrObj.h"

class CMgrDde : public CMgrObj {
 public:
  CMgrDde() : CMgrObj("MgrDDE", Window::None) {}  // its library needs no window of ours
};
