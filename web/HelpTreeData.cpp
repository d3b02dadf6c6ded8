#include "web/HelpTreeData.h"

#include "ext/base/RcFile.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/ToolTip.h"

BOOL CZRHelpTreeDataBase::InsertProviderTab(CTabCtrl* tabs, int position, UINT textId, int image) {
  if (tabs == nullptr) return FALSE;
  return tabs->InsertItem(position, LoadString(textId), image) >= 0 ? TRUE : FALSE;
}

BOOL CZRHelpTreeDataBase::RegisterTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int /*position*/, UINT tipId) {
  if (tabs == nullptr || tips == nullptr) return FALSE;
  // The panel's hit test names the tab's tip id over the tab's rectangle.
  tips->DelTool(tipId);
  return tips->AddTool(tipId, LoadString(tipId));
}

void CZRHelpTreeDataBase::UnregisterTabTip(CToolTipCtrl* tips, UINT tipId) {
  if (tips != nullptr) tips->DelTool(tipId);
}
