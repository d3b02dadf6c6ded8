#pragma once
// CTradeMenuButton: the trade menu button at the right end of the main frame's menu bar. A click asks the frame
// for the trade bridge's web entry (command 9980), as the trade menu's own item does.

#include "platform/ui/IconButton.h"

class CTradeMenuButton : public CKVIconButton {
  DECLARE_DYNCREATE(CTradeMenuButton, CKVIconButton)
  CTradeMenuButton() = default;

 protected:
  // Posts WM_COMMAND 9980 to the parent instead of telling it BN_CLICKED.
  void Clicked() override;
};
