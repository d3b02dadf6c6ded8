#include "platform/ui/BorderedMiniFrame.h"

#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

void CBorderedMiniFrame::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(client, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}
