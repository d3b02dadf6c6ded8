// COptionPaneWnd: the pane's menu. A right click on the pane opens the pane menu with the chain's own choices on
// top: the chain by month or by strike, and the four views (calls and puts, calls, puts, spreads), the current
// ones checked. A choice goes through the same path as the settings sheet's, so the current one changes nothing
// and another is stored with the page. While the menu is up the pane is the active one of its page and its timers
// wait.

#include <algorithm>

#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/excel/ExcelAp.h"
#include "pages/model/ModeFontCommand.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneActivator.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/QuoteConstants.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptSpreadQuoteGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

using namespace option;

namespace {

constexpr struct {
  UINT id;
  UINT text;
} kChainItems[] = {{kCmdKindByMonth, IDS_OPTION_KIND_BY_MONTH}, {kCmdKindByStrike, IDS_OPTION_KIND_BY_STRIKE},
                   {0, 0},
                   {kCmdViewChain, IDS_OPTION_VIEW_CHAIN},      {kCmdViewChain + 1, IDS_OPTION_CALL},
                   {kCmdViewChain + 2, IDS_OPTION_PUT},         {kCmdViewSpread, IDS_OPTION_VIEW_SPREAD},
                   {kCmdFitColumns, IDS_OPTION_FIT_COLUMNS},    {0, 0}};

}  // namespace

void COptionPaneWnd::OnPaneContextMenu(CPoint screen) {
  COptionModeData* data = GetOptionModeData();
  // A border being dragged keeps the pointer.
  if (data == nullptr || (m_callGrid && m_callGrid->IsResizingColumn()) || (m_putGrid && m_putGrid->IsResizingColumn()))
    return;
  // On a row's contract its own menu; elsewhere the pane's.
  CPoint client = screen;
  ::ScreenToClient(GetSafeHwnd(), &client);
  if (const int code = RowCodeAt(client); code >= kCallRowCode) {
    SendMessage(kMsgRowMenu, static_cast<WPARAM>(code), MAKELPARAM(client.x, client.y));
    return;
  }
  CPaneActivator activator(this);
  std::unique_ptr<CMenu> menu = BuildContextMenu();
  if (!menu) return;
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdatePaneCommand(cmdUI); });
  int position = 0;
  for (const auto& item : kChainItems) {
    if (item.id == 0) {
      menu->InsertMenu(position++, MF_SEPARATOR, 0, std::string());
      continue;
    }
    const bool kind = item.id == kCmdKindByMonth || item.id == kCmdKindByStrike;
    if (item.id == kCmdFitColumns) {
      menu->InsertMenu(position++, MF_STRING, item.id, LoadString(item.text));
      continue;
    }
    const int value = kind ? static_cast<int>(item.id - kCmdKindByMonth) + kChainByMonth
                           : static_cast<int>(item.id - kCmdViewChain) + kViewChain;
    const bool current = kind ? data->GetType() == value : m_nViewType == value;
    // The spread view pairs the strikes of a month: its chain has no other kind.
    const bool enabled = !(kind && m_nViewType == kViewSpread);
    menu->InsertMenu(position++, MF_STRING | (current ? MF_CHECKED : 0) | (enabled ? 0 : MF_GRAYED), item.id,
                     LoadString(item.text));
  }
  m_bMenuUp = TRUE;
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  EndMenu();
  if (id == 0) return;
  // The chain's own choices first; the rest are the pane menu's and the page's.
  if (OnChainCommand(id) || RouteCommand(id, 0)) return;
  OnPopupCommand(id, nullptr);
}

BOOL COptionPaneWnd::OnSpreadsheetLink(UINT id) {
  if (GetOptionModeData() == nullptr) return FALSE;
  // The symbol and its name, then the pane's quote fields (the arbitrage columns are the pane's own).
  std::vector<std::string> fields = {"1", "2"};
  for (UINT field : m_arrFieldIDs)
    if (field < kFirstArbitrageId) fields.push_back(std::to_string(field));
  std::vector<std::string> symbols;
  if (id == ID_QUOTE_LINK_LIST) {
    // The whole page: the calls unless only the puts are on show, then the puts unless only the calls are.
    if (m_page)
      for (int side = 0; side < 2; ++side) {
        if ((side == 0 && m_nViewType == kViewPuts) || (side == 1 && m_nViewType == kViewCalls)) continue;
        for (const OptionContract* record : side == 0 ? m_page->calls : m_page->puts)
          if (record->index >= 0 && !record->symbol.empty()) symbols.push_back(record->symbol);
      }
  } else if (!m_strSymbol.empty()) {
    symbols.push_back(m_strSymbol);
  }
  CSingleDBChecker guard;
  if (symbols.empty() || !guard.Check(this)) return FALSE;
  if (!ddeQuoteSeltitle(LoadString(IDS_QUOTE_LINK_SERVER), LoadString(IDS_QUOTE_LINK_TOPIC),
                        COptionChain::JoinIds(symbols), COptionChain::JoinIds(fields), 1)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the spreadsheet link wrote nothing for %s", m_strSymbol.c_str());
    return FALSE;
  }
  return TRUE;
}

BOOL COptionPaneWnd::OnChainCommand(UINT id) {
  COptionModeData* data = GetOptionModeData();
  const bool kind = id == kCmdKindByMonth || id == kCmdKindByStrike;
  const bool view = id >= kCmdViewChain && id <= kCmdViewSpread;
  if (id == ID_QUOTE_LINK_LIST || id == ID_QUOTE_LINK_SYMBOL) {
    OnSpreadsheetLink(id);
    return TRUE;
  }
  if (id >= ID_FONT_LARGER && id <= ID_FONT_DEFAULT) {
    OnFontCommand(id);
    return TRUE;
  }
  if (id == kCmdFitColumns) {
    FitColumnWidths();
    return TRUE;
  }
  if (id == ID_PANE_SETTINGS) {
    EditSettings();
    return TRUE;
  }
  if (!kind && !view) return FALSE;
  if (data == nullptr || !m_page) return TRUE;
  const int value = kind ? static_cast<int>(id - kCmdKindByMonth) + kChainByMonth
                         : static_cast<int>(id - kCmdViewChain) + kViewChain;
  if (kind ? data->GetType() == value || m_nViewType == kViewSpread : m_nViewType == value) return TRUE;
  COptionModeData changed(*data);
  if (kind)
    changed.SetType(value);
  else
    changed.SetShowType(value);
  OnModeDataChanged(&changed);
  return TRUE;
}

void COptionPaneWnd::OnFontCommand(UINT id) {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr || !IsReady()) return;
  const int before = data->GetFontSize();
  ApplyFontCommand(*data, id);
  // A font that cannot step further leaves the pane as it is.
  if (data->GetFontSize() == before) return;
  m_bAutoColumnWidth = TRUE;
  SetModified(2, TRUE, FALSE);
  // The shown boards step with the chain (its font then follows them).
  for (CWnd* board : {GetCallBoard(), GetPutBoard()})
    if (board != nullptr && board->GetSafeHwnd() != nullptr && board->IsWindowVisible()) board->SendMessage(WM_COMMAND, id, 0);
  SetupSelectors();
  SetGridColumns(m_arrColumnIDs, TRUE, FALSE);
  UpdateGridMetrics();
  SetupSpreadColumns();
  MeasureFonts();
  RecalcLayout();
  RefreshVisibleRows();
  RepaintAll();
}

void COptionPaneWnd::FitColumnWidths() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  m_bAutoColumnWidth = TRUE;
  if (m_nViewType == kViewSpread && m_spreadGrid && m_spreadGrid->GetSafeHwnd() != nullptr) {
    // Each spread column takes its widest text over all rows and a character more, and never narrows.
    CFontRef digits = data->GetFontRef(kDigitFace);
    if (!digits) return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const int margin = digits->CalcTextSizeCached(&dc, "國").cx;
    std::vector<UINT> widths;
    m_spreadGrid->GetCurrentWidths(widths);
    for (size_t c = 0; c < widths.size(); ++c) {
      int widest = 0;
      for (const SpreadRow& row : m_vecSpreadRows)
        if (c < row.cells.size()) widest = std::max(widest, static_cast<int>(digits->CalcTextSize(&dc, row.cells[c].text).cx));
      if (widest + margin > static_cast<int>(widths[c]))
        m_spreadGrid->SetColumnWidthAndSave(static_cast<int>(c), widest + margin, FALSE);
    }
    m_spreadGrid->UpdateLayout();
    m_spreadGrid->Invalidate(FALSE);
  } else {
    SetGridColumns(m_arrColumnIDs, TRUE, FALSE);
    UpdateGridMetrics();
    RecalcLayout();
  }
  RepaintAll();
}

void COptionPaneWnd::EditSettings() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  // The settings pattern copies the sheet's choice into the settings before the pane hears of it; the pane
  // applies a change against what it showed, so it is handed the choice again over the settings it had.
  const COptionModeData before(*data);
  m_bMenuUp = TRUE;
  const BOOL taken = EditModeSettings(GetModeSettingsSheet(PM_OPTION));
  EndMenu();
  if (!taken) {
    RepaintAll();
    return;
  }
  COptionModeData chosen(*data);
  data->Copy(before);
  OnModeDataChanged(&chosen);
}
