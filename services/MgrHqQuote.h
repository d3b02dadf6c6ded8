#pragma once
// Manager of the optional broker quote object.

#include "services/MgrObj.h"

class CMgrHqQuote : public CMgrObj {
 public:
  CMgrHqQuote() : CMgrObj("MgrHqQuote", Window::None) {}  // its library needs no window of ours
};
