#include "util/DlgSeparator.h"

#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"

void DrawDlgSeparator(CDC* dc, CDialog* dialog, int controlId, int rightMargin) {
  if (dc == nullptr || dialog == nullptr) return;
  CWnd* control = dialog->GetDlgItem(controlId);
  if (control == nullptr) return;
  CRect rect;
  control->GetWindowRect(&rect);
  ScreenToClient(dialog->GetSafeHwnd(), &rect);
  CRect margin(0, 0, rightMargin, 0);
  dialog->MapDialogRect(&margin);
  CRect client;
  dialog->GetClientRect(&client);
  const int y = (rect.top + rect.bottom) / 2 - 1;
  const CRect line(rect.left, y, client.right - margin.Width(), y + 2);
  if (line.IsRectEmpty()) return;
  dc->Draw3dRect(line, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
}
