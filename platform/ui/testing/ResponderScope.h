#pragma once
// Window tests that answer modal dialogs: the responder answers every modal run while the scope lives; the one
// before it (a started program's, for instance) answers again afterwards.

#include <utility>

#include "platform/ui/MessageBox.h"

class ResponderScope {
 public:
  explicit ResponderScope(ModalResponder responder) : previous_(SetModalResponder(std::move(responder))) {}
  ~ResponderScope() { SetModalResponder(std::move(previous_)); }
  ResponderScope(const ResponderScope&) = delete;
  ResponderScope& operator=(const ResponderScope&) = delete;

 private:
  ModalResponder previous_;
};
