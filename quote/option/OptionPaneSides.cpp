// COptionPaneWnd: the side switches of the single-side views. The calls' view carries 1276 (calls, puts) over
// its caption and the puts' view 1277 (puts, calls); choosing the other side switches the view, and the switch
// returns to its first item, the side on show.

#include <algorithm>
#include <string>

#include "ext/base/RcFile.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/Wnd.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

using namespace option;

CKVCustomizeComboBox* COptionPaneWnd::GetSideSelector(UINT id) const {
  if (id == kCallSideSelectorId) return m_callSideSelector.get();
  if (id == kPutSideSelectorId) return m_putSideSelector.get();
  return nullptr;
}

void COptionPaneWnd::FillSideSelectors() {
  const struct {
    CKVCustomizeComboBox* box;
    UINT first, second;
  } switches[] = {{m_callSideSelector.get(), IDS_OPTION_CALL, IDS_OPTION_PUT},
                  {m_putSideSelector.get(), IDS_OPTION_PUT, IDS_OPTION_CALL}};
  for (const auto& side : switches) {
    if (side.box == nullptr || side.box->GetSafeHwnd() == nullptr) continue;
    side.box->ResetContent();
    for (UINT id : {side.first, side.second}) side.box->SetItemData(side.box->AddString(LoadString(id)), id);
    side.box->SetCurSel(0);
  }
}

void COptionPaneWnd::OnSideSwitch(UINT id) {
  CKVCustomizeComboBox* box = GetSideSelector(id);
  COptionModeData* data = GetOptionModeData();
  if (box == nullptr || data == nullptr || !m_page) return;
  SetFocus();
  const int selected = box->GetCurSel();
  const DWORD_PTR item = selected >= 0 ? box->GetItemData(selected) : 0;
  int view = 0;
  if (id == kCallSideSelectorId && item == IDS_OPTION_PUT) view = kViewPuts;
  if (id == kPutSideSelectorId && item == IDS_OPTION_CALL) view = kViewCalls;
  if (view == 0) {
    // The side on show: nothing changes.
    if (box->IsWindowVisible()) box->Invalidate(FALSE);
    return;
  }
  m_nViewType = view;
  data->SetShowType(view);
  SwitchView();
  box->SetCurSel(0);
  RepaintAll();
}

void COptionPaneWnd::SwitchView() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  SyncFromSettings();
  if (!m_page) {
    if (m_pageSelector) m_pageSelector->ResetContent();
    if (m_spreadPageSelector) m_spreadPageSelector->ResetContent();
  }
  if (m_nViewType == kViewSpread) {
    // The spread view pairs the strikes of one month page in ascending order, from its first row.
    m_nSpreadTop = 0;
    const bool weekly = std::any_of(m_chain.MonthPages().begin(), m_chain.MonthPages().end(),
                                    [](const auto& page) { return page->series != kMonthlySeries; });
    if (m_nOptionType != kChainByMonth || !m_bStrikeAscending || weekly) {
      ClearSort();
      ResetSpreadState();
      FillPageSelectors();
      PreparePage();
      BuildPage();
    }
  } else if (data->GetType() != m_nOptionType) {
    m_nOptionType = data->GetType() == kChainByStrike ? kChainByStrike : kChainByMonth;
    MeasureFonts();
    FillPageSelectors();
    PreparePage();
    BuildPage();
  }
  RestoreSplitter();
  // The view's columns: the settings' fields, and the arbitrage columns in the arbitrage layout.
  SetGridColumns(m_arrColumnIDs, m_bAutoColumnWidth, FALSE);
  UpdateGridMetrics();
  RebuildSpreadRows();
  RecalcLayout();
  m_bPositioned = FALSE;
  CentreOnMoney();
  RefreshVisibleRows();
  SetModified(2, TRUE, FALSE);
}
