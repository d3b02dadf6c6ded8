// The tick pane's indicator: which indicator its intraday chart shows for the bound symbol's type, settled on every
// symbol change and chosen by the user in the indicator dialog. The choice is kept per symbol type in the quote
// library's data store, so the next symbol of that type starts with it.
#include <string>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/StockDataStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Menu.h"
#include "tick/IndicatorDlg.h"
#include "tick/TickChartWnd.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// Keeps a symbol type's indicator in the data store and commits the store to its file.
void StoreTypeIndicator(int symbolType, int id) {
  fnSymbolTypeSetInt(symbolType, LoadString(kTickIndicatorStoreName), id);
  fnUpdateSymbolFile();
}

}  // namespace

BOOL CTickPaneWnd::ResolveIndicator() {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || m_key == nullptr) return FALSE;
  const int type = m_key->GetAttr().GetSymbolType();
  const int subType = m_key->GetAttr().GetSubType();
  int stored = 0;
  if (!fnSymbolTypeGetInt(type, LoadString(kTickIndicatorStoreName), &stored)) stored = 0;
  const int fallback = CIndicatorDlg::GetDefaultIndicator(type, subType);
  // A type whose entry allows nothing (or that the table lacks) shows no indicator.
  int resolved = 0;
  for (int candidate : {data->GetInd(), stored, fallback}) {
    if (CIndicatorDlg::IsIndicatorAllowed(type, subType, candidate)) {
      resolved = candidate;
      break;
    }
  }
  StoreTypeIndicator(type, resolved);
  if (data->SetInd(resolved)) SetModified(1, TRUE, FALSE);
  return TRUE;
}

BOOL CTickPaneWnd::EditIndicator() {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || m_key == nullptr) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  const int type = m_key->GetAttr().GetSymbolType();
  CIndicatorDlg dlg(data->GetShowInd(), type, m_key->GetAttr().GetSubType(), data->GetInd(), this);
  if (kvDoModal(&dlg) != IDOK) return FALSE;
  bool changed = data->SetShowInd(dlg.GetShowFlag()) != FALSE;
  if (dlg.GetChosenId() != data->GetInd()) {
    StoreTypeIndicator(type, dlg.GetChosenId());
    data->SetInd(dlg.GetChosenId());
    changed = true;
  }
  if (!changed) return FALSE;
  if (CTickChildWnd* chart = GetPlaceChild(0); chart != nullptr && chart->GetSafeHwnd() != nullptr)
    chart->OnIndicatorChanged();
  SetModified(1, TRUE, FALSE);
  return TRUE;
}

BOOL CTickPaneWnd::OnUpdateTickCommand(CCmdUI& cmdUI) const {
  if (cmdUI.m_nID != kTickCmdIndicator) return FALSE;
  // The dialog chooses what the chart in place 0 draws; the chart's own flag already allows for a symbol type
  // that has no indicator.
  auto* chart = dynamic_cast<CTickChartWnd*>(GetPlaceChild(0));
  const BOOL usable = chart != nullptr && chart->GetSafeHwnd() != nullptr && m_key != nullptr && GetTickModeData() != nullptr;
  cmdUI.Enable(usable);
  cmdUI.SetCheck(usable && chart->IsShowInd() ? 1 : 0);
  return TRUE;
}
