#pragma once
// Manager of the alert library: symbol alerts and their history.

#include "services/MgrObj.h"

class CMgrAlert : public CMgrObj {
 public:
  CMgrAlert() : CMgrObj("MgrAlert", Window::None) {}  // its library needs no window of ours
};
