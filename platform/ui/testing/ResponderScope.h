#pragma once
// Window tests that answer modal dialogs: the responder answers every modal run while the scope lives.

#include <utility>

#include "platform/ui/MessageBox.h"

class ResponderScope {
 public:
  explicit ResponderScope(ModalResponder responder) { SetModalResponder(std::move(responder)); }
  ~ResponderScope() { SetModalResponder(nullptr); }
};
