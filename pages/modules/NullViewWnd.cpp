#include "pages/modules/NullViewWnd.h"

#include "config/ColorSet.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"

void CNullViewWnd::OnPaint(CDC& dc) {
  // Read at every paint, so a change of the frame's colour scheme shows on the next repaint.
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, colors->GetColor(kColorNullViewBack));
}
