#pragma once
// One queued upload of the user's lists: the window the answer comes to, the request's API text, the account it
// goes for and the lists, which the task owns.

#include <memory>
#include <string>
#include <vector>

#include "alerts/SymbolListStruct.h"
#include "platform/core/WinTypes.h"

class CSymbolTask {
 public:
  virtual ~CSymbolTask() = default;

  HWND owner = nullptr;
  std::string apiText;
  int accountKind = 0;
  std::string uid;
  std::string accountId;
  std::vector<std::unique_ptr<CSymbolListStruct>> lists;
};
