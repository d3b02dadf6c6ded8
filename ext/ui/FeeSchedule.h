#pragma once
// A fee schedule of the user-interface library: how a charge (the broker's fee, the transaction tax) is
// reckoned for a deal kind, a side and a symbol, set up from the schedule text the login service keeps for
// the user and the name of its kind. The program keeps one per charge for its whole run.

#include <string>

#include "platform/core/WinTypes.h"

class CFeeSpec {
 public:
  CFeeSpec() = default;
  ~CFeeSpec() = default;
  CFeeSpec(const CFeeSpec&) = delete;
  CFeeSpec& operator=(const CFeeSpec&) = delete;

  // Keeps the text and the kind name in place of the earlier ones; FALSE (and nothing kept) without a kind name.
  // An empty text is kept as it is: the user has no such charge.
  BOOL Setup(const std::string& text, const std::string& kind);
  const std::string& GetText() const { return text_; }
  const std::string& GetKind() const { return kind_; }
  // How many set-ups took.
  int GetSetupCount() const { return setups_; }

 private:
  std::string text_;
  std::string kind_;
  int setups_ = 0;
};
