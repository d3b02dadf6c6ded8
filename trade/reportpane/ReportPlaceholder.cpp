/*
 * Frees a template control's slot for a control made at run time: place and caption are read while
 * the window still exists, then it is destroyed, so its id is free again.
 */
#include "trade/reportpane/ReportPlaceholder.h"

#include "ext/base/KVLog.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WindowPlacement.h"

bool TakePlaceholder(CDialog* dialog, int id, CRect* rect, std::string* caption) {
  CWnd* placeholder = dialog != nullptr && dialog->GetSafeHwnd() != nullptr ? dialog->GetDlgItem(id) : nullptr;
  if (placeholder == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "TakePlaceholder() no placeholder %d", id);
    return false;
  }
  CRect place;
  placeholder->GetWindowRect(&place);
  ScreenToClient(dialog->GetSafeHwnd(), &place);
  if (caption != nullptr) *caption = placeholder->GetWindowText();
  if (!placeholder->DestroyWindow()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "TakePlaceholder() placeholder %d not destroyed", id);
    return false;
  }
  // Written only on success; the caption is set before the destroy.
  if (rect != nullptr) *rect = place;
  return true;
}
