#pragma once
// CShortCutBar: the warrant page's shortcut bar. The HTML control inside it reports a click into its page to
// its parent, which here is the bar: the bar hands the notice on to the warrant page, which activates its pane.

#include "platform/ui/ShortcutBarCtrl.h"

class CShortCutBar : public CShortcutBarCtrl {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnControlNotice();
};
