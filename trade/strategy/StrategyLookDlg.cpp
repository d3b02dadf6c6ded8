/*
 * Lists the strategy packs a pane's rule enumerates, one per row, values them with the option
 * calculator and hands the selected ones back on OK. FillList drives the work: ClearList frees the
 * old rows, RowText writes the leg texts and takes the quote pool keys, then ComputeAll has
 * ComputeRow read prices through those keys. A row owns its pack through its item data, and a zero
 * there means the pack has been given away or freed. The factor last used outlives the dialog in a
 * file-level variable. Refills come from the two combo boxes and from contract change messages.
 */
#include "trade/strategy/StrategyLookDlg.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/ui/QuoteHeaderTheme.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OptionCalcEng.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/StrategyPackVector.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Icon.h"
#include "trade/strategy/StrategyConstants.h"
#include "trade/strategy/StrategyPane.h"

namespace {

constexpr const char* kLookLog = "Trade";
constexpr UINT kProgramIconGroup = 2;
constexpr int kMaxMinDays = 365;
constexpr double kCalcStep = 1;
constexpr int kDataKindDay = 2;
// The strike gaps a gap-using template offers, and the one selected at first.
constexpr int kStrikeGaps[] = {50, 100, 200, 300, 400, 500};
constexpr int kFirstStrikeGap = 100;
// The list header's height beyond its line of titles.
constexpr int kLookHeaderExtraHeight = 4;
constexpr int kLookMinColumnWidth = 10;
// The option class whose dividend points the option legs are valued with.
constexpr const char* kDpsClass = "TXO";
// The leg texts' separator and the call and put words.
constexpr const char* kLegSeparator = "／";
constexpr const char* kCallWord = "CALL";
constexpr const char* kPutWord = "PUT";

constexpr int kDialogWidth = 940;
constexpr int kDialogHeight = 440;
const CRect kGapLabelRect(10, 14, 84, 34);
const CRect kGapRect(86, 10, 156, 34);
const CRect kSeriesLabelRect(170, 14, 210, 34);
const CRect kSeriesRect(212, 10, 312, 34);
const CRect kFactorLabelRect(326, 14, 394, 34);
const CRect kFactorRect(396, 10, 450, 34);
const CRect kSpinRect(450, 10, 466, 34);
const CRect kCalcRect(780, 8, 852, 34);
const CRect kOkRect(858, 8, 930, 34);
const CRect kListRect(10, 44, 930, 430);

// One value for the whole process: ComputeAll stores the factor it used here, and the next dialog
// starts from it.
double g_lastFactor = kLookFactorStart;

// The wait cursor while the dialog fills its first rows.
struct WaitCursorScope {
  WaitCursorScope() : before(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
  ~WaitCursorScope() { SetCursor(before); }
  HCURSOR before;
};

// Options and futures keep their month records in separate tables, so the leg's type picks the
// table. ComputeRow treats a null result as a leg it cannot value.
CStrikeMonth* MonthOf(const CSymbolInfoFutOpt& leg) {
  return leg.IsOption() ? CStockMgr2::arrOption.GetStrikeMonth(&leg) : CStockMgr2::arrFutures.GetStrikeMonth(&leg);
}

// The first leg's strike as a whole number, the order of the first column.
long long FirstStrike(const CStrategyPack* pack) {
  // A missing pack, an empty leg list or a null first leg sorts as strike 0 instead of being
  // dereferenced.
  if (pack == nullptr || pack->m_arrLegs.empty() || pack->m_arrLegs[0] == nullptr) return 0;
  // The cast drops the fraction, so strikes 48.5 and 48 compare as equal.
  return static_cast<long long>(CStockMgr2::Str2Dbl(pack->m_arrLegs[0]->m_strStrike));
}

// Passed to the comparers as an LPARAM. SortRows keeps it on its stack, which is enough because
// the list control finishes sorting before the call returns.
struct SortOrder {
  const CListCtrl* list;
  int column;
  bool ascending;
};

// For SortItems, which hands the comparer the rows' item data; the two values are therefore pack
// pointers, not row numbers.
int CompareByStrike(LPARAM first, LPARAM second, LPARAM order) {
  const auto* o = reinterpret_cast<const SortOrder*>(order);
  const long long a = FirstStrike(reinterpret_cast<const CStrategyPack*>(first));
  const long long b = FirstStrike(reinterpret_cast<const CStrategyPack*>(second));
  const int c = a < b ? -1 : (a > b ? 1 : 0);
  return o->ascending ? c : -c;
}

// A figure column's text read as a decimal number (an empty or other text reads 0).
double ColumnNumber(const std::string& text) { return CStockMgr2::Str2Dbl(text); }

// For SortItemsEx, which hands the comparer row indexes, so the cell texts can be fetched from the
// list. Swapping the two comparers would turn indexes into pointers.
int CompareByColumn(LPARAM first, LPARAM second, LPARAM order) {
  const auto* o = reinterpret_cast<const SortOrder*>(order);
  const double a = ColumnNumber(o->list->GetItemText(static_cast<int>(first), o->column));
  const double b = ColumnNumber(o->list->GetItemText(static_cast<int>(second), o->column));
  const int c = a < b ? -1 : (a > b ? 1 : 0);
  return o->ascending ? c : -c;
}

}  // namespace

CStrategyLookDlg::CStrategyLookDlg(CStrategyPane* pane, CWnd* parent)
    : CResizeDialog(IDD_STRATEGY_LOOK, parent), m_pane(pane) {}

CStrategyLookDlg::~CStrategyLookDlg() = default;

double CStrategyLookDlg::GetLastFactor() { return g_lastFactor; }

void CStrategyLookDlg::SetLastFactor(double factor) { g_lastFactor = factor; }

// The list, the factor box and its spin button are absent here: OnInitDialog creates them as child
// windows, since they are classes of the platform's own.
void CStrategyLookDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_LOOK_CAPTION)).Size(kDialogWidth, kDialogHeight).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  tpl.Static(IDC_LOOK_GAP_LABEL, LoadString(IDS_LOOK_GAP_LABEL), kGapLabelRect);
  tpl.ComboBox(IDC_LOOK_GAP, kGapRect, CBS_DROPDOWNLIST);
  tpl.Static(IDC_LOOK_SERIES_LABEL, LoadString(IDS_LOOK_SERIES_LABEL), kSeriesLabelRect);
  tpl.ComboBox(IDC_LOOK_SERIES, kSeriesRect, CBS_DROPDOWNLIST);
  tpl.Static(IDC_LOOK_FACTOR_LABEL, LoadString(IDS_LOOK_FACTOR_LABEL), kFactorLabelRect);
  tpl.Button(IDC_LOOK_CALC, LoadString(IDS_LOOK_CALC), kCalcRect);
  tpl.Button(IDC_LOOK_OK, LoadString(IDS_LOOK_OK), kOkRect, BS_DEFPUSHBUTTON);
}

BOOL CStrategyLookDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  // The destructor puts the former cursor back on each return path below, including the failures.
  const WaitCursorScope wait;
  SetWindowIcon(this, LoadResIcon(kProgramIconGroup), TRUE);
  SetWindowIcon(this, LoadResIcon(kProgramIconGroup), FALSE);
  CRuleBase* rule = m_pane != nullptr ? m_pane->GetRule() : nullptr;
  // This check also covers FillList, which uses m_pane and its rule without testing them again.
  if (rule == nullptr) {
    KVLogLine(kLookLog, KVLOG_FAILURE, "CStrategyLookDlg: no strategy template to list");
    EndDialog(IDCANCEL);
    return FALSE;
  }
  SetWindowText(LoadString(IDS_LOOK_CAPTION) + " " + m_pane->m_strName);
  if (!m_list.Create(LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, kListRect, this, IDC_LOOK_LIST) ||
      !m_edit.Create(0, kFactorRect, this, IDC_LOOK_FACTOR) ||
      !m_spin.Create(WS_VISIBLE, kSpinRect, this, IDC_LOOK_SPIN)) {
    KVLogLine(kLookLog, KVLOG_FAILURE, "CStrategyLookDlg: the list or the factor's controls cannot be made");
    EndDialog(IDCANCEL);
    return FALSE;
  }
  // The edit must exist before it becomes the buddy, hence its place ahead of the spin in the
  // creation chain above.
  m_spin.SetBuddy(&m_edit);
  m_spin.SetDecimals(kLookFactorDecimals);
  SetResize(IDC_LOOK_LIST, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_LOOK_CALC, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  SetResize(IDC_LOOK_OK, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_INFOTIP |
                          LVS_EX_FLATSB);
  // The trading model's quote header, a little taller than its titles.
  m_list.SetHeaderTheme(std::make_unique<CQuoteHeaderTheme>(kLookHeaderExtraHeight));
  m_list.SetMinColumnWidth(kLookMinColumnWidth);
  // The title ids are consecutive: column 3 takes 38070 + 3 = 38073. A new column needs the next
  // id and a higher kLookColumnCount.
  for (int c = 0; c < kLookColumnCount; ++c)
    m_list.InsertColumn(c, LoadString(IDS_LOOK_FIRST_COLUMN + static_cast<UINT>(c)), c == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT);
  auto* series = GetDlgItemAs<CComboBox>(IDC_LOOK_SERIES);
  // FillList passes the selected index to the rule as the series number, so the order of these
  // entries has to match the series constants.
  for (UINT id : {IDS_LOOK_SERIES_NEAR, IDS_LOOK_SERIES_NEXT, IDS_LOOK_SERIES_WEEKLY}) series->AddString(LoadString(id));
  series->SetCurSel(kSeriesNear);
  auto* gap = GetDlgItemAs<CComboBox>(IDC_LOOK_GAP);
  // Templates without a strike gap leave the box empty and disabled, and FillList then passes a
  // gap of 0.
  if (rule->UsesStrikeGap() == 1) {
    for (int g : kStrikeGaps) {
      const int index = gap->AddString(std::to_string(g));
      // The gap is kept as item data too, so FillList gets the number without parsing the entry's
      // text.
      gap->SetItemData(index, static_cast<DWORD_PTR>(g));
      if (g == kFirstStrikeGap) gap->SetCurSel(index);
    }
  } else {
    GetDlgItem(IDC_LOOK_GAP_LABEL)->EnableWindow(FALSE);
    gap->EnableWindow(FALSE);
  }
  // On failure FillList has already called EndDialog, so the rest of the setup is skipped.
  if (!FillList()) return FALSE;
  FitColumns();
  m_list.SetSortArrow(m_sortColumn, m_sortAscending ? TRUE : FALSE);
  SortRows();
  GotoDlgCtrl(&m_list);
  m_spin.SetRange(kLookFactorLow, kLookFactorHigh);
  m_spin.SetDelta(kLookFactorStep);
  // The box shows the factor the first figures were computed with: the last accepted one of the run.
  m_spin.SetPos(g_lastFactor);
  m_lastText = m_edit.GetText();
  // Registered last, when the controls and rows that a contract change refills are in place.
  // OnDestroy takes the window off again.
  if (CStockMgr2* mgr = StockMgr()) mgr->AddNotifyWnd(GetSafeHwnd());
  // FALSE tells the dialog manager to leave the focus where GotoDlgCtrl put it; TRUE would move it
  // to the default control.
  return FALSE;
}

// Null for a row whose pack was handed over or released; callers test for it.
CStrategyPack* CStrategyLookDlg::PackAt(int row) const { return reinterpret_cast<CStrategyPack*>(m_list.GetItemData(row)); }

// Works in a fixed order: free the old rows, enumerate, insert, then compute. An empty result
// still returns TRUE, with a message to the user; FALSE means the dialog is closing, and callers
// must not go on to sort.
BOOL CStrategyLookDlg::FillList() {
  ClearList();
  CRuleBase* rule = m_pane->GetRule();
  int gap = 0;
  if (rule->UsesStrikeGap() == 1) {
    auto* combo = GetDlgItemAs<CComboBox>(IDC_LOOK_GAP);
    const int selected = combo->GetCurSel();
    if (selected != CB_ERR) gap = static_cast<int>(combo->GetItemData(selected));
  }
  const int seriesSel = GetDlgItemAs<CComboBox>(IDC_LOOK_SERIES)->GetCurSel();
  // With nothing selected the near series is used.
  const int series = seriesSel == CB_ERR ? kSeriesNear : seriesSel;
  CStrategyPackVector packs;
  if (!rule->EnumPacks(gap, &packs, series)) {
    KVLogLine(kLookLog, KVLOG_FAILURE, "CStrategyLookDlg: %s enumerates nothing for series %d", m_pane->m_strName.c_str(),
              series);
    EndDialog(IDCANCEL);
    return FALSE;
  }
  // Row 0 is selected unless a pack is marked as suggested; with several marked, the last one
  // wins.
  int selected = 0;
  for (int i = 0; i < packs.GetCount(); ++i) {
    CStrategyPack* pack = packs.GetAt(i);
    // RowText does more than format: it takes the pool keys that ComputeAll needs further down and
    // sets m_futuresListed.
    const int row = m_list.InsertItem(m_list.GetItemCount(), RowText(*pack));
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(pack));
    if (pack->m_bSuggested) selected = row;
  }
  // The rows now hold the packs. ClearList deletes them through the item data, unless OnOkButton
  // passes them on first.
  packs.RemoveAll();
  if (m_list.GetItemCount() > 0) {
    m_list.RedrawItems(0, m_list.GetItemCount() - 1);
    m_list.EnsureVisible(selected, FALSE);
    m_list.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  GotoDlgCtrl(&m_list);
  // The quiet mode: a factor that cannot be used is replaced by the last accepted one, so a refill
  // still gets its figures.
  ComputeAll(FALSE);
  // Comes after the computation because the widths depend on the figures' texts.
  FitColumns();
  if (m_list.GetItemCount() == 0) kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_LOOK_NO_CANDIDATE), MB_OK);
  return TRUE;
}

// Joins the legs with the separator and takes their pool keys on the way. A put of strike 17000,
// month 3, week 2 reads as its side letter followed by "17000 3月W2 PUT"; without a week code the
// "W2" part is missing. Calling it again for the same pack would take the keys a second time.
std::string CStrategyLookDlg::RowText(const CStrategyPack& pack) {
  CStockMgr2* mgr = StockMgr();
  std::string text;
  for (int i = 0; i < pack.GetCount(); ++i) {
    const CSymbolInfoFutOpt* leg = pack.m_arrLegs[static_cast<size_t>(i)];
    if (leg == nullptr) continue;
    const char side = static_cast<char>(pack.m_arrSides[static_cast<size_t>(i)]);
    if (!text.empty()) text += kLegSeparator;
    if (leg->IsOption()) {
      const int week = CRuleBase::GetWeekCode(leg->m_strSymbolID.c_str());
      const char* kind = leg->m_nCall != 0 ? kCallWord : kPutWord;
      text += week == kNoWeekCode
                  ? StrFormat("%c %s %d月%s", side, leg->m_strStrike.c_str(), leg->m_nMonth, kind)
                  : StrFormat("%c %s %d月W%d %s", side, leg->m_strStrike.c_str(), leg->m_nMonth, week, kind);
    } else {
      text += StrFormat("%c %s", side, leg->m_strName.c_str());
      // Makes WindowProc refill on a futures table change as well; lists of options alone ignore
      // that change.
      m_futuresListed = true;
    }
    if (mgr == nullptr) continue;
    // Taken per leg and per row, so a contract shared by two rows is added twice. ReleaseLegKeys
    // gives it back in the same per-leg way, which keeps the two in balance.
    if (CStockKey* key = mgr->AddPoolStockKey(leg->m_strSymbolID, 0)) {
      key->UpdateDBData(kDataKindDay, std::string());
      key->UpdateQuote();
    }
    // The first option leg of the fill brings its class's underlying into the pool, for the figures' price.
    if (leg->IsOption() && m_pooledUnderlying.empty()) {
      const CStrikeMonth* month = CStockMgr2::arrOption.GetStrikeMonth(leg);
      if (month != nullptr && !month->m_strTargetID.empty()) {
        // The name also serves as the flag that stops later legs from adding the key again, so
        // ClearList's one removal matches. If a month has no target, the next option leg tries.
        m_pooledUnderlying = month->m_strTargetID;
        if (CStockKey* key = mgr->AddPoolStockKey(m_pooledUnderlying, 0)) key->UpdateQuote();
      }
    }
  }
  return text;
}

// Collects the legs as calculator items, then writes columns 1 to 7. The cells are touched after
// the last possible failure, so a row never ends up half old and half new.
BOOL CStrategyLookDlg::ComputeRow(int row, double factor) {
  using OptionCalcEng::COptionCalcEng;
  const CStrategyPack* pack = PackAt(row);
  CStockMgr2* mgr = StockMgr();
  if (pack == nullptr || mgr == nullptr) return FALSE;
  std::vector<COptionCalcEng::Item> legs;
  const CStrikeMonth* underlying = nullptr;
  // Ends as the shortest time to expiry among the option legs, at most 365: legs of 12 and 40 days
  // give 12, a single leg of 400 days gives 365. Futures legs do not count.
  int minDays = kMaxMinDays;
  for (int i = 0; i < pack->GetCount(); ++i) {
    const CSymbolInfoFutOpt* leg = pack->m_arrLegs[static_cast<size_t>(i)];
    CStockKey* key = leg != nullptr ? mgr->GetPoolStockKey(leg->m_strSymbolID) : nullptr;
    const CStrikeMonth* month = key != nullptr ? MonthOf(*leg) : nullptr;
    if (month == nullptr) break;
    COptionCalcEng::Item item{};
    item.kind = leg->IsOption() ? COptionCalcEng::kKindOption : COptionCalcEng::kKindFutures;
    item.bought = pack->m_arrSides[static_cast<size_t>(i)] == kPackSideBuy ? 1 : 0;
    item.price = mgr->GetPriceNow(leg->m_strSymbolID);
    item.quantity = 1;
    item.call = leg->IsOption() ? leg->m_nCall : 0;
    item.strike = leg->IsOption() ? static_cast<int>(CStockMgr2::Str2Dbl(leg->m_strStrike)) : 0;
    item.days = CStockMgr2::RemainDay(key);
    item.multiplier = month->m_nMultiplier;
    item.dps = leg->IsOption() ? mgr->GetOptionDPS(kDpsClass, leg->m_nYear, leg->m_nMonth) : 0;
    // A leg without a price or without its days to expiry cannot be valued: the row keeps its texts.
    if (item.price == 0 || item.days == kMissingDays) break;
    legs.push_back(item);
    if (leg->IsOption()) {
      if (underlying == nullptr) underlying = month;
      minDays = std::min(minDays, item.days);
    }
  }
  // Any break above leaves the list short: three usable legs of four give 3 != 4 and the row is
  // given up. A pack without an option leg stops here too, as it has no underlying to price
  // against.
  if (static_cast<int>(legs.size()) != pack->GetCount() || underlying == nullptr) return FALSE;
  const CStockKey* underKey = mgr->GetPoolStockKey(underlying->m_strTargetID);
  if (underKey == nullptr) return FALSE;
  const double price = mgr->GetPriceNow(underlying->m_strTargetID);
  const double historical = CStockMgr2::StkFieldDouble(underKey, kFieldHistVolatility);
  double implied = CStockMgr2::StkFieldDouble(underKey, kFieldImpliedVolatility) / 100;
  // Zero is taken as no implied volatility, and the historical figure fills both arguments.
  if (implied == 0) implied = historical;
  // The rate is set on the calculator class, not passed as an argument, so it has to precede the
  // CalcStrategyStat call.
  COptionCalcEng::Set_RisklessR(CStockMgr2::GetRisklessRData());
  if (price == 0) return FALSE;
  // The calculator returns a raw pointer; the unique_ptr frees it when the method ends.
  std::unique_ptr<OptionCalcEng::StatData> stat(COptionCalcEng::CalcStrategyStat(
      static_cast<int>(legs.size()), legs.data(), price, historical, implied, factor, kCalcStep, nullptr, nullptr, TRUE,
      minDays, nullptr, nullptr));
  if (!stat) return FALSE;
  const double* v = stat->values;
  m_list.SetItemText(row, 1, StrFormat("%.2f", v[OptionCalcEng::kStatNetPremium]));
  m_list.SetItemText(row, 2, StrFormat("%.2f", v[OptionCalcEng::kStatExpectedProfit]));
  // The chance is a fraction: 0.4567 is shown as "45.67%".
  m_list.SetItemText(row, 3, StrFormat("%.2f%%", v[OptionCalcEng::kStatProfitChance] * 100));
  m_list.SetItemText(row, 4, StrFormat("%.2f", v[OptionCalcEng::kStatMaxProfit]));
  m_list.SetItemText(row, 5, StrFormat("%.2f", v[OptionCalcEng::kStatMaxLoss]));
  // Guards the division. A maximum profit of 150 over a maximum loss of 50 shows "3.0000"; a loss
  // of 0 shows the no-loss text instead.
  m_list.SetItemText(row, 6, v[OptionCalcEng::kStatMaxLoss] == 0
                                 ? LoadString(IDS_LOOK_NO_LOSS)
                                 : StrFormat("%.4f", v[OptionCalcEng::kStatMaxProfit] / v[OptionCalcEng::kStatMaxLoss]));
  // Starts empty so that a row without a break-even point loses its earlier text. With more than
  // two points, the first two are shown.
  std::string points;
  if (stat->breakEvenCount == 1) points = StrFormat("%.2f", stat->breakEvens[0]);
  if (stat->breakEvenCount >= 2) points = StrFormat("%.2f,%.2f", stat->breakEvens[0], stat->breakEvens[1]);
  m_list.SetItemText(row, 7, points);
  return TRUE;
}

// A usable factor is above 0 and at most 20: 20 passes, 20.5 does not. TRUE means the rows were
// gone through, not that each could be valued.
BOOL CStrategyLookDlg::ComputeAll(BOOL withMessage) {
  BOOL valid = FALSE;
  double factor = m_spin.GetSafeHwnd() != nullptr ? m_spin.GetPos(&valid) : kLookFactorStart;
  if (m_spin.GetSafeHwnd() != nullptr && (!valid || factor <= 0 || factor > kLookFactorHigh)) {
    if (withMessage)
      kvShowMessageStr(GetSafeHwnd(),
                       FormatResource(LoadString(IDS_LOOK_FACTOR_RANGE),
                                      {std::to_string(kLookFactorMessageLow), std::to_string(kLookFactorMessageHigh)}),
                       MB_OK);
    m_edit.SetValue(g_lastFactor);
    // Kept in step with the restored text, because LimitFactorText falls back to it.
    m_lastText = m_edit.GetText();
    m_edit.SetSel(0, -1);
    GotoDlgCtrl(&m_edit);
    // After the message the old figures stay and the user corrects the factor; the quiet mode
    // carries on with the last accepted one.
    if (withMessage) return FALSE;
    factor = g_lastFactor;
  }
  // The result is ignored on purpose of the loop: a row that cannot be valued does not hold up the
  // others.
  for (int row = 0; row < m_list.GetItemCount(); ++row) ComputeRow(row, factor);
  g_lastFactor = factor;
  return TRUE;
}

// This width mode takes the wider of the title and the cell texts, and stretches the last column
// over the remaining space.
void CStrategyLookDlg::FitColumns() {
  for (int c = 0; c < kLookColumnCount; ++c) m_list.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
}

// Clicks on a figure column go through three states. The first selects it with the direction the
// list reports, the second flips that direction (m_sortClicks 1), the third (m_sortClicks 2)
// returns to column 0. On column 0 itself, clicks just alternate the direction.
void CStrategyLookDlg::OnHeaderClick(int column) {
  if (column == m_sortColumn) {
    if (m_sortColumn != 0) {
      // A third click on a figure column goes back to the combinations' own order.
      if (++m_sortClicks > 1) {
        m_sortColumn = 0;
        // Set to false because the flip below turns it into true: the return to column 0 ends up
        // ascending.
        m_sortAscending = false;
        m_sortClicks = 0;
      }
    } else {
      m_sortClicks = 0;
    }
    m_sortAscending = !m_sortAscending;
  } else {
    m_sortClicks = 0;
    m_sortColumn = column;
    m_sortAscending = m_list.IsSortArrowAscending() != FALSE;
  }
  m_list.SetSortArrow(m_sortColumn, m_sortAscending ? TRUE : FALSE);
  SortRows();
}

// Column 0 holds leg texts, which do not read as one number, so it sorts by the pack's first
// strike; the others sort by their cell text. The sort call and the comparer must stay paired, as
// they disagree on what the two values are.
void CStrategyLookDlg::SortRows() {
  SortOrder order{&m_list, m_sortColumn, m_sortAscending};
  if (m_sortColumn == 0)
    m_list.SortItems(CompareByStrike, reinterpret_cast<DWORD_PTR>(&order));
  else
    m_list.SortItemsEx(CompareByColumn, reinterpret_cast<DWORD_PTR>(&order));
}

// The counterpart of RowText's AddPoolStockKey calls. Run it once per pack, before the pack is
// deleted or handed on.
void CStrategyLookDlg::ReleaseLegKeys(const CStrategyPack& pack) {
  CStockMgr2* mgr = StockMgr();
  if (mgr == nullptr) return;
  for (const CSymbolInfoFutOpt* leg : pack.m_arrLegs)
    if (leg != nullptr) mgr->DelPoolStockKey(leg->m_strSymbolID);
}

// Also runs from OnDestroy, possibly before the list window was made, hence the handle test at the
// end. Rows with zero item data are skipped, so packs handed over by OnOkButton survive.
void CStrategyLookDlg::ClearList() {
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    CStrategyPack* pack = PackAt(row);
    if (pack == nullptr) continue;
    // Must precede the delete, since the symbol ids are read from the pack's legs.
    ReleaseLegKeys(*pack);
    // Cleared first so that the row does not point to a deleted pack.
    m_list.SetItemData(row, 0);
    pack->Clear();
    delete pack;
  }
  if (!m_pooledUnderlying.empty()) {
    if (CStockMgr2* mgr = StockMgr()) mgr->DelPoolStockKey(m_pooledUnderlying);
    m_pooledUnderlying.clear();
  }
  m_futuresListed = false;
  if (m_list.GetSafeHwnd() != nullptr) m_list.DeleteAllItems();
}

// Moves the selected packs into a new vector for the caller. Without a holder the rows keep their
// packs, and OnDestroy frees them.
void CStrategyLookDlg::OnOkButton() {
  if (m_list.GetSelectedCount() == 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_LOOK_NO_SELECTION), MB_OK);
    return;
  }
  if (m_holder != nullptr) {
    auto* packs = new CStrategyPackVector;
    // Starting at -1 includes row 0, and a negative result ends the loop. The packs arrive in the
    // order currently displayed.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) {
      CStrategyPack* pack = PackAt(row);
      if (pack == nullptr) continue;
      // The receiver subscribes the legs it keeps; the dialog's own references go now, or nothing would.
      ReleaseLegKeys(*pack);
      // Ownership passes to the vector here; left in place, the pointer would be deleted by
      // ClearList when the dialog closes.
      m_list.SetItemData(row, 0);
      packs->Add(pack);
    }
    *m_holder = packs;
  }
  EndDialog(IDOK);
}

// Runs on EN_UPDATE, before EN_CHANGE stores the new text, so m_lastText still holds the previous
// one. "2.5" has 3 - 1 - 1 = 1 decimal and stays; "2.55" has 4 - 1 - 1 = 2 and is undone. Text
// without a point is left alone.
void CStrategyLookDlg::LimitFactorText() {
  const std::string text = m_edit.GetText();
  const size_t point = text.rfind('.');
  if (point == std::string::npos || text.size() - point - 1 <= static_cast<size_t>(kLookFactorDecimals)) return;
  m_edit.SetText(m_lastText);
  // Replacing the text moves the caret, so it is put back at the end for further typing.
  m_edit.SetSel(static_cast<int>(m_lastText.size()), static_cast<int>(m_lastText.size()));
}

BOOL CStrategyLookDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_LOOK_CALC && code == BN_CLICKED) {
    ComputeAll(TRUE);
    return TRUE;
  }
  if (id == IDC_LOOK_OK && code == BN_CLICKED) {
    OnOkButton();
    return TRUE;
  }
  if ((id == IDC_LOOK_GAP || id == IDC_LOOK_SERIES) && code == CBN_SELCHANGE) {
    // New rows come in the rule's order; sorting again keeps the column the user chose.
    if (FillList()) SortRows();
    return TRUE;
  }
  if (id == IDC_LOOK_FACTOR && code == EN_CHANGE) {
    // Remembers text that has already passed LimitFactorText, as the edit sends EN_UPDATE first.
    m_lastText = m_edit.GetText();
    return TRUE;
  }
  if (id == IDC_LOOK_FACTOR && code == EN_UPDATE) {
    LimitFactorText();
    return TRUE;
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

BOOL CStrategyLookDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  // The header's click reaches the dialog as the list's column click.
  if (static_cast<int>(wParam) == IDC_LOOK_LIST && hdr != nullptr && hdr->code == LVN_COLUMNCLICK) {
    OnHeaderClick(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
    if (result != nullptr) *result = 0;
    return TRUE;
  }
  return CResizeDialog::OnNotify(wParam, lParam, result);
}

// An option table change refills the list; a futures change does so when a futures leg is listed.
// Other codes of this message are swallowed as well and do not reach the base class.
LRESULT CStrategyLookDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_VIEW_COMMAND) {
    if (wParam == kTradeViewCmdContractsChanged &&
        (lParam == kContractsChangedOptions || (lParam == kContractsChangedFutures && m_futuresListed)))
      if (FillList()) SortRows();
    return 0;
  }
  return CResizeDialog::WindowProc(message, wParam, lParam);
}

// Unregisters first, so that a contract change cannot refill a closing dialog. ClearList still
// finds its rows because child windows are destroyed after the parent's WM_DESTROY.
void CStrategyLookDlg::OnDestroy() {
  if (CStockMgr2* mgr = StockMgr()) mgr->RemoveNotifyWnd(GetSafeHwnd());
  ClearList();
  CResizeDialog::OnDestroy();
}
