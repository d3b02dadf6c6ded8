/*
 * Keeps the ticked orders of a strategy as legs of one model and shows what that model computes as
 * a graph, a point list and cells of the attached summary. A change of legs goes through
 * AfterLegsChanged, which renews the curve box and the days before it calculates; a change of
 * price or days goes straight to Recalculate. Recalculate gathers the parameter, the target's
 * quote and the days, lets the model compute, then refreshes the tab in front, so a tab change has
 * to calculate again. Graph and list read the same model, and the legs refer to orders by address.
 */
#include "trade/strategy/StrategyAnalysis.h"

#include <algorithm>
#include <climits>

#include "ext/base/KVLog.h"
#include "ext/ui/QuoteHeaderTheme.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageBox.h"
#include "trade/reports/ReportConstants.h"
#include "trade/strategy/AnalysisTexts.h"
#include "trade/strategy/CurvePalette.h"
#include "trade/strategy/StrategyConstants.h"
#include "trade/strategy/StrategyLookDlg.h"
#include "trade/strategy/StrategySummary.h"

namespace {

constexpr const char* kAnalysisLog = "Trade";
// These positions follow the order in which OnInitDialog adds the two pages, so a change of one
// needs a change of the other.
constexpr int kTabGraph = 0;
constexpr int kTabList = 1;
constexpr int kListColumnWidth = 100;
constexpr int kAnalysisWidth = 360;
constexpr int kAnalysisHeight = 200;
const CRect kDaysLabelRect(4, 8, 36, 28);
const CRect kSliderRect(36, 6, 136, 30);
const CRect kDaysRect(138, 6, 176, 28);
const CRect kSeriesRect(180, 6, 252, 28);
const CRect kCurvesRect(256, 6, 356, 28);
const CRect kTabRect(4, 34, 356, 196);
// The summary's rows of the greeks and of the first greek's long/short ratio, in its value column.
constexpr int kSummaryGreekRows = 5;
constexpr int kSummaryRatioRow = 6;
// FillSummary writes its statistics to this column and Recalculate writes the greeks to the next
// one, so both can use the same rows without overwriting each other.
constexpr int kSummaryValueColumn = 1;
constexpr int kSummaryGreekColumn = 3;
constexpr UINT kStrDaysLabel = 37364;

// The parameter of the last calculation that had legs, shared by all panes of the program.
// Recalculate puts it back into the summary when an entry is out of range.
double g_lastParameter = kLookFactorStart;



}  // namespace

CStrategyAnalysis::CStrategyAnalysis(CWnd* parent) : CResizeDialog(IDD_STRATEGY_ANALYSIS, parent) {}

CStrategyAnalysis::~CStrategyAnalysis() = default;

double CStrategyAnalysis::GetLastParameter() { return g_lastParameter; }

// The slider and the tabs are absent here because OnInitDialog creates them as child windows once
// the dialog exists.
void CStrategyAnalysis::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kAnalysisWidth, kAnalysisHeight).Style(WS_CHILD);
  tpl.Static(IDC_ANALYSIS_DAYS_LABEL, LoadString(kStrDaysLabel), kDaysLabelRect);
  tpl.Edit(IDC_ANALYSIS_DAYS, kDaysRect);
  tpl.ComboBox(IDC_ANALYSIS_SERIES, kSeriesRect, CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_ANALYSIS_CURVES, kCurvesRect, CBS_DROPDOWNLIST);
}

BOOL CStrategyAnalysis::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  // These come first because the graph and the list are created as children of the tabs; a failure
  // ends the setup before the target is added to the quote pool.
  if (!m_slider.CreateSlider(this, IDC_ANALYSIS_SLIDER, kSliderRect) ||
      !m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, kTabRect, this, IDC_ANALYSIS_TAB)) {
    KVLogLine(kAnalysisLog, KVLOG_FAILURE, "CStrategyAnalysis: the days bar or the tabs cannot be made");
    return FALSE;
  }
  SetResize(&m_tabs, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  auto* series = GetDlgItemAs<CComboBox>(IDC_ANALYSIS_SERIES);
  // The entries are added in the order of the series numbers, so OnSeriesChanged can pass the
  // selected index to the model as the series.
  for (int s = 0; s < kAnaSeriesCount; ++s) series->AddString(LoadString(kStrAnaSeriesFirst + static_cast<UINT>(s)));
  series->SetCurSel(kAnaSeriesProfit);
  m_slider.SetRange(0, 0);
  SetDlgItemText(IDC_ANALYSIS_DAYS, "0");
  if (m_graph.CreateGraph(&m_tabs, IDC_ANALYSIS_GRAPH)) {
    m_graph.SetModel(&m_model);
    m_tabs.AddControl(LoadString(kStrAnaGraphTab), &m_graph);
  }
  if (m_list.Create(LVS_REPORT | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                    CRect(), &m_tabs, IDC_ANALYSIS_LIST)) {
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    m_list.InsertColumn(0, LoadString(kStrAnaPriceLabel), LVCFMT_RIGHT, kListColumnWidth);
    // The price takes column 0, so series s stands in column 1 + s.
    for (int s = 0; s < kAnaSeriesCount; ++s)
      m_list.InsertColumn(1 + s, LoadString(kStrAnaSeriesFirst + static_cast<UINT>(s)), LVCFMT_RIGHT, kListColumnWidth);
    // Two header rows: the five greeks share the header's text, their caption, above their own titles.
    m_list.SetWindowText(LoadString(kStrAnaGreeksCaption));
    m_list.SetHeaderTheme(std::make_unique<CNumericalHeaderTheme>(m_list.GetHeaderHeight()));
    m_tabs.AddControl(LoadString(kStrAnaListTab), &m_list);
  }
  // The underlying's quote gives the price and the volatilities every calculation starts from.
  if (CStockMgr2* mgr = StockMgr()) m_holdsTarget = mgr->AddPoolStockKey(kStrategyTarget, 0) != nullptr;
  // A tab control sends no TCN_SELCHANGE when code sets the selection, so OnTabChanged is called
  // by hand; it also runs the first calculation.
  m_tabs.SetCurSel(kTabGraph);
  OnTabChanged();
  return TRUE;
}

BOOL CStrategyAnalysis::DestroyWindow() {
  if (m_graph.GetSafeHwnd() != nullptr) m_graph.DestroyWindow();
  if (m_list.GetSafeHwnd() != nullptr) m_list.DestroyWindow();
  // The flag pairs one DelPoolStockKey with the one successful AddPoolStockKey, and clearing it
  // keeps a second call from releasing the target twice.
  if (m_holdsTarget) {
    if (CStockMgr2* mgr = StockMgr()) mgr->DelPoolStockKey(kStrategyTarget);
    m_holdsTarget = false;
  }
  return CResizeDialog::DestroyWindow();
}

// Shows the statistics the model already holds, without calculating. A null summary detaches the
// pane, after which the cell writers do nothing.
void CStrategyAnalysis::SetSummary(CStrategySummary* summary) {
  m_summary = summary;
  FillSummary();
}

BOOL CStrategyAnalysis::AddOrder(COrder* order) {
  if (order == nullptr) return FALSE;
  m_model.AddLeg(order, CCurvePalette::Program().Take());
  AfterLegsChanged();
  return TRUE;
}

// An empty model counts as success, since nothing is left to remove. An order that is not among
// existing legs gives FALSE and leaves the display as it was.
BOOL CStrategyAnalysis::RemoveOrder(COrder* order) {
  if (m_model.GetLegCount() == 0) return TRUE;
  if (!m_model.RemoveLeg(order)) return FALSE;
  AfterLegsChanged();
  return TRUE;
}

BOOL CStrategyAnalysis::RefreshOrder(COrder* order) {
  if (!m_model.RefreshItem(order)) return FALSE;
  AfterLegsChanged();
  return TRUE;
}

// Changes the model only and does not call Recalculate, so the summary keeps its values until a
// later calculation. RefreshSymbolPrices works the same way.
BOOL CStrategyAnalysis::UpdateOrderPrice(COrder* order) { return m_model.UpdatePrice(order); }

void CStrategyAnalysis::RefreshSymbolPrices(const std::string& symbol) {
  CStockMgr2* mgr = StockMgr();
  if (mgr != nullptr) m_model.RefreshSymbolPrices(symbol, mgr->GetPriceNow(symbol));
}

// Makes the legs match the ticked orders and returns TRUE if anything changed. With legs A and B
// and ticked orders B and C, A is removed, C is added with a new colour, and B is compared with
// its stored item.
BOOL CStrategyAnalysis::SyncOrders(const std::vector<COrder*>& ticked) {
  bool legsChanged = false;
  bool pricesChanged = false;
  // Legs that left go first: their orders may be gone already, so only their addresses are compared.
  for (int k = m_model.GetLegCount() - 1; k >= 0; --k) {
    // Counting down keeps the indexes still to be visited valid when a leg is removed.
    COrder* order = m_model.GetLeg(k)->GetOrder();
    if (std::find(ticked.begin(), ticked.end(), order) == ticked.end()) {
      m_model.RemoveLeg(order);
      legsChanged = true;
    }
  }
  for (COrder* order : ticked) {
    const int index = m_model.IndexOf(order);
    if (index < 0) {
      m_model.AddLeg(order, CCurvePalette::Program().Take());
      legsChanged = true;
      continue;
    }
    const CAnaList::Item now = CAnaList::ItemOf(*order);
    // This refers to the item inside the model, so both comparisons have to be done before SetItem
    // replaces it.
    const CAnaList::Item& before = m_model.Items()[static_cast<size_t>(index)];
    if (CAnaList::SameItem(now, before)) continue;
    if (!CAnaList::SameButPrice(now, before)) legsChanged = true;
    pricesChanged = true;
    m_model.SetItem(index, now);
  }
  // A changed leg outranks a changed price. The price-only path leaves the chosen days and the
  // curve box alone, while AfterLegsChanged sets the days anew.
  if (legsChanged) {
    AfterLegsChanged();
  } else if (pricesChanged) {
    Recalculate(true, false);
  }
  return legsChanged || pricesChanged ? TRUE : FALSE;
}

// After a leg came, went or was read again: the curve box, the days (the fewest days left of the legs), the
// curve selection and the curves.
void CStrategyAnalysis::AfterLegsChanged() {
  // The box is refilled first because ApplyCurveSelection reads its selection, and the days are
  // set before Recalculate passes them to the model.
  RefreshCurveList();
  const int fewest = m_model.MinRemainDays();
  // Legs with 12 and 40 days left give 12; a negative count, no legs or kNoDays gives 0.
  m_days = m_model.GetLegCount() == 0 || fewest == CAnaList::kNoDays ? 0 : std::max(fewest, 0);
  SetDaysRange(m_days);
  ApplyCurveSelection();
  Recalculate(true, true);
}

// Entry 0 is all curves, entry 1 the strategy, and leg k follows at 2 + k. The selection is kept
// by position, not by order, and falls back to 0 when that position no longer exists. Without legs
// the box stays empty.
void CStrategyAnalysis::RefreshCurveList() {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ANALYSIS_CURVES);
  if (box == nullptr) return;
  const int before = box->GetCurSel();
  box->ResetContent();
  if (m_model.GetLegCount() == 0) return;
  box->SetItemData(box->AddString(LoadString(kStrAnaAllCurves)), 0);
  box->SetItemData(box->AddString(LoadString(kStrAnaStrategy)), 0);
  for (int k = 0; k < m_model.GetLegCount(); ++k) {
    const COrder* order = m_model.GetLeg(k)->GetOrder();
    const int entry =
        box->AddString(FormatResource(LoadString(kStrAnaLegEntry), {AnaSideWord(order->side), order->symbolName}));
    box->SetItemData(entry, reinterpret_cast<DWORD_PTR>(order));
  }
  box->SetCurSel(before >= 0 && before < box->GetCount() ? before : 0);
}

void CStrategyAnalysis::ApplyCurveSelection() {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ANALYSIS_CURVES);
  const int selection = box != nullptr ? box->GetCurSel() : kCurveAll;
  // An empty box reports -1, which becomes the choice of all curves.
  m_model.SetCurveSelection(selection < 0 ? kCurveAll : selection);
}

void CStrategyAnalysis::SetDaysRange(int days) {
  // Setting the text makes the edit send EN_CHANGE at once; the flag lets OnDaysEdited ignore it,
  // so no extra calculation starts from here.
  m_settingDays = true;
  // With 12 days the slider runs from 1 to 12 and stands at 12; with 0 days it is fixed at 0.
  m_slider.SetRange(days > 0 ? 1 : 0, days);
  m_slider.SetPos(days);
  SetDlgItemText(IDC_ANALYSIS_DAYS, std::to_string(days));
  m_settingDays = false;
}

void CStrategyAnalysis::SetSummaryCell(int row, int column, const std::string& text) {
  if (m_summary == nullptr || m_summary->GetList().GetSafeHwnd() == nullptr) return;
  m_summary->GetList().SetItemText(row, column, text);
}

// With refresh false the model and the greek cells are still updated, but not the statistics or
// the tab; rebuild is handed on to the point list.
void CStrategyAnalysis::Recalculate(bool refresh, bool rebuild) {
  const double parameter = m_summary != nullptr ? m_summary->GetParameter() : kLookFactorStart;
  if (parameter <= 0 || parameter > kLookFactorHigh) {
    kvShowMessageStr(GetSafeHwnd(),
                     FormatResource(LoadString(kStrAnalysisParamRange),
                                    {std::to_string(kLookFactorMessageLow), std::to_string(kLookFactorMessageHigh)}),
                     MB_OK);
    // The last accepted parameter replaces the rejected one, and the return leaves the model's
    // earlier results in place.
    if (m_summary != nullptr) m_summary->SetParameter(g_lastParameter);
    return;
  }
  if (m_model.GetLegCount() == 0) {
    m_model.Calculate(0, 0, 0, parameter, 0);
    if (refresh) {
      FillSummary();
      ShowTab(rebuild);
    }
    // The greeks are otherwise written only after a calculation with legs, so without these zeros
    // the values of the last removed leg would stay visible.
    for (int row = 0; row < kSummaryGreekRows; ++row) SetSummaryCell(row, kSummaryGreekColumn, "0");
    SetSummaryCell(kSummaryRatioRow, kSummaryGreekColumn, "0");
    return;
  }
  CStockMgr2* mgr = StockMgr();
  // A target the quote store did not know when the pane was made is taken once it does.
  if (!m_holdsTarget && mgr != nullptr) m_holdsTarget = mgr->AddPoolStockKey(kStrategyTarget, 0) != nullptr;
  const CStockKey* target = mgr != nullptr ? mgr->GetPoolStockKey(kStrategyTarget) : nullptr;
  const double price = mgr != nullptr ? mgr->GetPriceNow(kStrategyTarget) : 0;
  const double vol1 = CStockMgr2::StkFieldDouble(target, kFieldHistVolatility);
  // The implied volatility is scaled from percent, so a field of 25 enters as 0.25; the historical
  // one is passed as read.
  const double vol2 = CStockMgr2::StkFieldDouble(target, kFieldImpliedVolatility) / 100;
  KVLogLine(kAnalysisLog, KVLOG_INFO, "KV Vola2=%f", vol1);
  // The rate is not an argument of Calculate, so it is set in the engine beforehand.
  OptionCalcEng::COptionCalcEng::Set_RisklessR(CStockMgr2::GetRisklessRData());
  const AnaCalcResult result = m_model.Calculate(price, vol1, vol2, parameter, m_days);
  g_lastParameter = parameter;
  // Without greeks in the result, these cells keep their previous text.
  if (result.hasGreeks) {
    for (int k = 0; k < kSummaryGreekRows; ++k)
      SetSummaryCell(k, kSummaryGreekColumn,
                     StrFormat(k == 1 ? "%.4f" : "%.2f", AnaSingle(result.greeks[static_cast<size_t>(k)])));
    // A zero on either side shows "--", which also avoids dividing by zero; sums of 30 and 12 show
    // 2.50.
    SetSummaryCell(kSummaryRatioRow, kSummaryGreekColumn,
                   result.longSum == 0 || result.shortSum == 0
                       ? std::string("--")
                       : StrFormat("%.2f", AnaSingle(result.longSum / result.shortSum)));
  }
  if (refresh) {
    FillSummary();
    ShowTab(rebuild);
  }
}

// Only the tab in front is refreshed. The hidden one catches up when OnTabChanged recalculates.
void CStrategyAnalysis::ShowTab(bool rebuild) {
  if (m_tabs.GetCurSel() == kTabList) {
    RefreshPointList(rebuild);
  } else if (m_graph.GetSafeHwnd() != nullptr) {
    m_graph.Invalidate();
  }
}

// The row numbers are fixed here and must match the rows the summary's list was built with.
void CStrategyAnalysis::FillSummary() {
  if (m_summary == nullptr || m_summary->GetList().GetSafeHwnd() == nullptr) return;
  const auto& s = m_model.Stats();
  auto cell = [this](int row, const std::string& text) { SetSummaryCell(row, kSummaryValueColumn, text); };
  cell(0, StrFormat("%.2f", AnaSingle(s[0])));
  CStockMgr2* mgr = StockMgr();
  cell(1, mgr != nullptr ? StrFormat("%.2f", AnaSingle(mgr->GetPriceNow(kStrategyTarget))) : std::string());
  cell(2, StrFormat("%.2f", AnaSingle(s[1])));
  // Break-evens of 17000 and 17500.5 become "17000.00,17500.50"; with none the cell is empty.
  std::string points;
  for (size_t i = 0; i < m_model.BreakEvens().size(); ++i)
    points += StrFormat("%s%.2f", i == 0 ? "" : ",", AnaSingle(m_model.BreakEvens()[i]));
  cell(3, points);
  cell(4, StrFormat("%.2f%%", AnaSingle(s[2] * 100)));
  cell(5, StrFormat("%.0f", AnaSingle(s[3])));
  cell(6, StrFormat("%.0f", AnaSingle(s[4])));
  cell(7, StrFormat("%.0f", AnaSingle(s[5])));
  cell(8, StrFormat("%.0f", AnaSingle(s[6])));
  // The ratio of the values in rows 5 and 7: 3000 over 1500 shows 2.00. A zero divisor shows the
  // no-loss text instead.
  cell(9, s[5] == 0 ? LoadString(IDS_LOOK_NO_LOSS) : StrFormat("%.2f", AnaSingle(s[3] / s[5])));
}

void CStrategyAnalysis::RefreshPointList(bool rebuild) {
  if (m_list.GetSafeHwnd() == nullptr) return;
  m_list.ShowCurve(m_model.ReferenceCurve(), rebuild);
}

void CStrategyAnalysis::EnableDays(BOOL enable) {
  m_slider.EnableWindow(enable);
  if (CWnd* edit = GetDlgItem(IDC_ANALYSIS_DAYS)) edit->EnableWindow(enable);
  if (CWnd* label = GetDlgItem(IDC_ANALYSIS_DAYS_LABEL)) label->EnableWindow(enable);
}

// Switching the series needs no calculation, only a repaint of the graph. The days controls are
// enabled for the profit series alone.
void CStrategyAnalysis::OnSeriesChanged() {
  auto* box = GetDlgItemAs<CComboBox>(IDC_ANALYSIS_SERIES);
  const int series = box != nullptr ? box->GetCurSel() : kAnaSeriesProfit;
  m_model.SetSeries(series < 0 ? kAnaSeriesProfit : series);
  EnableDays(m_model.GetSeries() == kAnaSeriesProfit ? TRUE : FALSE);
  if (m_graph.GetSafeHwnd() != nullptr) m_graph.Invalidate();
}

void CStrategyAnalysis::OnCurveChanged() {
  ApplyCurveSelection();
  if (m_tabs.GetCurSel() == kTabList) {
    RefreshPointList(false);
  } else if (m_graph.GetSafeHwnd() != nullptr) {
    m_graph.Invalidate();
  }
}

void CStrategyAnalysis::OnTabChanged() {
  auto* series = GetDlgItemAs<CComboBox>(IDC_ANALYSIS_SERIES);
  if (m_tabs.GetCurSel() == kTabList) {
    // The list shows all six values whatever the series.
    if (series != nullptr) {
      // Only the box changes, not the model's series: a selection set by code sends no
      // CBN_SELCHANGE. Returning to the graph can therefore restore the series chosen there.
      series->SetCurSel(kAnaSeriesProfit);
      series->EnableWindow(FALSE);
    }
    EnableDays(TRUE);
  } else {
    if (series != nullptr) {
      series->SetCurSel(m_model.GetSeries());
      series->EnableWindow(TRUE);
    }
    EnableDays(m_model.GetSeries() == kAnaSeriesProfit ? TRUE : FALSE);
  }
  Recalculate(true, true);
}

// Copies the slider's position to the edit under the flag, so that one movement leads to one
// calculation.
void CStrategyAnalysis::OnDaysScrolled() {
  if (m_model.GetLegCount() == 0) return;
  m_days = m_slider.GetPos();
  m_settingDays = true;
  SetDlgItemText(IDC_ANALYSIS_DAYS, std::to_string(m_days));
  m_settingDays = false;
  Recalculate(true, false);
}

void CStrategyAnalysis::OnDaysEdited() {
  if (m_settingDays || m_model.GetLegCount() == 0) return;
  // Text that does not begin with a number, such as an empty field, reads as 0.
  const int days = std::atoi(GetDlgItemText(IDC_ANALYSIS_DAYS).c_str());
  if (days > m_slider.GetRangeMax()) {
    // With a maximum of 30 and 12 days in use, typing 45 puts 12 back and calculates nothing. If
    // the days in use are 0, the fewest days left of the legs are shown instead.
    const int back = m_days > 0 ? m_days : m_model.MinRemainDays();
    m_settingDays = true;
    SetDlgItemText(IDC_ANALYSIS_DAYS, std::to_string(back));
    m_settingDays = false;
    return;
  }
  m_slider.SetPos(days);
  m_days = days;
  Recalculate(true, false);
}

BOOL CStrategyAnalysis::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_ANALYSIS_SERIES && code == CBN_SELCHANGE) {
    OnSeriesChanged();
    return TRUE;
  }
  if (id == IDC_ANALYSIS_CURVES && code == CBN_SELCHANGE) {
    OnCurveChanged();
    return TRUE;
  }
  if (id == IDC_ANALYSIS_DAYS && code == EN_CHANGE) {
    OnDaysEdited();
    return TRUE;
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

BOOL CStrategyAnalysis::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr != nullptr && static_cast<int>(wParam) == IDC_ANALYSIS_TAB && hdr->code == TCN_SELCHANGE) {
    OnTabChanged();
    return TRUE;
  }
  if (hdr != nullptr && static_cast<int>(wParam) == IDC_ANALYSIS_LIST && hdr->code == LVN_ITEMCHANGED) {
    const auto* item = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // The list reports every state change, including loss of selection and focus; only a row that
    // goes from unselected to selected passes.
    if (item->iItem >= 0 && (item->uNewState & LVIS_SELECTED) != 0 && (item->uOldState & LVIS_SELECTED) == 0)
      m_list.OnRowSelected(item->iItem);
    return TRUE;
  }
  return CResizeDialog::OnNotify(wParam, lParam, result);
}

LRESULT CStrategyAnalysis::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ANALYSIS_RECALC) {
    // A high word other than 1 is consumed without a calculation.
    if (HIWORD(wParam) == 1) Recalculate(true, false);
    return 0;
  }
  // A window's own scroll bar sends a zero lParam, which would equal the handle of a slider not
  // yet created, hence the extra test.
  if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == m_slider.GetSafeHwnd() && lParam != 0) {
    // SB_ENDSCROLL closes a movement whose position was already handled, so it is skipped to avoid
    // a repeated calculation.
    if (LOWORD(wParam) != SB_ENDSCROLL) OnDaysScrolled();
    return 0;
  }
  return CResizeDialog::WindowProc(message, wParam, lParam);
}
