#pragma once
// CAlertInspectFrame: the floating frame the alert inspector always floats in. Closing it is the main frame's
// hiding of its alert inspector, so the inspector forgets its symbol as any other hiding does; the window stays.

#include "platform/ui/MiniDockFrameWnd.h"

class CAlertInspectFrame : public CMiniDockFrameWnd {
  DECLARE_DYNCREATE(CAlertInspectFrame, CMiniDockFrameWnd)

 protected:
  void OnClose() override;
};
