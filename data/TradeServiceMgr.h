#pragma once
// CTradeServiceMgr: the program's answer to the trade views' symbol pick, kept by the frame manager for the run:
// a typed code or name is resolved directly or through the symbol search dialog of the owner window.

#include <string>

#include "ext/ui/TradeServiceInterface.h"

class CTradeServiceMgr : public CTradeServiceInterface {
 public:
  BOOL PickSymbol(CWnd* edit, CWnd* owner, const std::string& text, std::string& symbolId,
                  std::string& display) override;
};
