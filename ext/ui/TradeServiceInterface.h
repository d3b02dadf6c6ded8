#pragma once
// CTradeServiceInterface: what the trade views ask of the host program for the symbol typed into one of their own
// edit fields: the program resolves the text to a symbol and shows it in the edit.

#include <string>

#include "platform/core/WinTypes.h"

class CWnd;

class CTradeServiceInterface {
 public:
  virtual ~CTradeServiceInterface() = default;
  // The typed text (the edit's own text when empty) resolved to a symbol id and its display text, the edit showing
  // the display text; FALSE when the edit has no window or the symbol is not resolved.
  virtual BOOL PickSymbol(CWnd* edit, CWnd* owner, const std::string& text, std::string& symbolId,
                          std::string& display) = 0;
};
