/*
 * Shows a grid of figures beside a numeric parameter and asks the analysis window to recompute
 * when the button is pressed. OnInitDialog creates the controls and writes the fixed labels.
 * Typing passes through two stages: OnParamUpdated rejects a fraction that is too long, then
 * OnParamChanged brings the number into range. Both rely on m_lastText, the last accepted text, so
 * code that sets the parameter must refresh it too.
 */
#include "trade/strategy/StrategySummary.h"

#include <cstdlib>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "trade/strategy/AnalysisTexts.h"
#include "trade/strategy/StrategyLookDlg.h"

namespace {

constexpr const char* kSummaryLog = "Trade";
constexpr int kSummaryWidth = 360;
constexpr int kSummaryHeight = 236;
const CRect kParamRect(8, 6, 68, 28);
const CRect kSpinRect(68, 6, 84, 28);
const CRect kApplyRect(284, 4, 352, 28);
const CRect kListRect(8, 34, 352, 230);
// The rows of column 2 and the texts they name: the five greeks, and the greek's long/short ratio in row 6.
constexpr int kGreekRows = 5;
// Row 5 between the greeks, rows 0 to 4, and this one gets no label in column 2.
constexpr int kLongShortRow = 6;
// The list's border, a pixel each side.
constexpr int kListBorder = 1;

}  // namespace

CStrategySummary::CStrategySummary(CWnd* parent) : CResizeDialog(IDD_STRATEGY_SUMMARY, parent) {}

CStrategySummary::~CStrategySummary() = default;

void CStrategySummary::BuildTemplate(CDialogTemplate& tpl) {
  // A child style, as the pane sits inside another window. Only the button comes from the
  // template; the list, edit and spin box are created in OnInitDialog.
  tpl.Size(kSummaryWidth, kSummaryHeight).Style(WS_CHILD);
  tpl.Button(IDC_SUMMARY_APPLY, LoadString(IDS_LOOK_CALC), kApplyRect);
}

BOOL CStrategySummary::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  if (!m_list.Create(LVS_REPORT | LVS_NOSORTHEADER | WS_BORDER | WS_VISIBLE, kListRect, this, IDC_SUMMARY_LIST) ||
      !m_edit.Create(WS_VISIBLE, kParamRect, this, IDC_SUMMARY_PARAM) ||
      !m_spin.Create(WS_VISIBLE, kSpinRect, this, IDC_SUMMARY_SPIN)) {
    KVLogLine(kSummaryLog, KVLOG_FAILURE, "CStrategySummary: the list or the parameter's controls cannot be made");
    return FALSE;
  }
  // The list is held at opposite corners and so grows with the pane, while the button only follows
  // the top right corner.
  SetResize(&m_list, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_SUMMARY_APPLY, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
  // Even columns hold labels and are aligned left, odd columns hold figures and are aligned right.
  for (int c = 0; c < kSummaryColumns; ++c) m_list.InsertColumn(c, "", c % 2 == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT);
  for (int r = 0; r < kSummaryRows; ++r) {
    m_list.InsertItem(r, LoadString(kStrSummaryFirstRow + static_cast<UINT>(r)));
    if (r < kGreekRows) m_list.SetItemText(r, 2, LoadString(kStrAnaSeriesFirst + 1 + static_cast<UINT>(r)));
  }
  m_list.SetItemText(kLongShortRow, 2, LoadString(kStrAnaLongShort));
  FitColumns();
  // The buddy is set first because the spin box shows its position in that edit. Decimals and
  // range come before SetPos so that the start value is shown under them, and m_lastText is read
  // last to pick up the resulting text.
  m_spin.SetBuddy(&m_edit);
  m_spin.SetDecimals(kLookFactorDecimals);
  m_spin.SetRange(kLookFactorLow, kLookFactorHigh);
  m_spin.SetDelta(kLookFactorStep);
  m_spin.SetPos(kLookFactorStart);
  m_lastText = m_edit.GetText();
  return TRUE;
}

double CStrategySummary::GetParameter() const {
  if (m_spin.GetSafeHwnd() == nullptr) return kLookFactorStart;
  return m_spin.GetPos();
}

void CStrategySummary::SetParameter(double value) {
  // Without the control the value is dropped, not kept for later; GetParameter goes on returning
  // the start value.
  if (m_spin.GetSafeHwnd() == nullptr) return;
  m_spin.SetPos(value);
  // Brought up to date by hand, so that a fraction rejected later falls back to this value and not
  // to an older one.
  m_lastText = m_edit.GetText();
  m_edit.SetSel(0, -1);
}

void CStrategySummary::FitColumns() {
  // OnSize calls this too, and a size can arrive before OnInitDialog has made the list.
  if (m_list.GetSafeHwnd() == nullptr) return;
  CRect client;
  m_list.GetClientRect(&client);
  // A client width of 344 gives (344 - 2) / 4 = 85 for each column. The division rounds down, so
  // the columns together never exceed the width and call for no horizontal scroll bar.
  const int width = (client.Width() - 2 * kListBorder) / kSummaryColumns;
  for (int c = 0; c < kSummaryColumns; ++c) m_list.SetColumnWidth(c, width);
}

void CStrategySummary::OnSize(UINT type, int cx, int cy) {
  CResizeDialog::OnSize(type, cx, cy);
  FitColumns();
}

std::string CStrategySummary::LimitParameterText(const std::string& text) {
  // Text without a number reads as 0, so clearing the field also puts the lower limit in. "25"
  // becomes "20", while "7.5" comes back exactly as typed.
  const double value = std::strtod(text.c_str(), nullptr);
  if (value <= 0) return StrFormat("%.1f", kLookFactorLow);
  if (value > kLookFactorHigh) return StrFormat("%d", static_cast<int>(kLookFactorHigh));
  return text;
}

void CStrategySummary::OnParamChanged() {
  // SetText below raises EN_CHANGE again while this call is still running; the flag makes that
  // inner call return at once.
  if (m_limiting) return;
  const std::string text = m_edit.GetText();
  const std::string limited = LimitParameterText(text);
  if (limited != text) {
    m_limiting = true;
    m_edit.SetText(limited);
    // Replacing the text moves the caret, so it is put back at the end, where typing goes on.
    m_edit.SetSel(static_cast<int>(limited.size()), static_cast<int>(limited.size()));
    m_limiting = false;
  }
  m_lastText = limited;
}

// At most one decimal: a longer fraction puts the last accepted text back.
void CStrategySummary::OnParamUpdated() {
  const std::string text = m_edit.GetText();
  const size_t point = text.rfind('.');
  // "1.5" has 3 - 1 - 1 = 1 digit after the point and passes; "1.25" has 2 and is undone. An edit
  // sends EN_UPDATE before EN_CHANGE, so m_lastText still holds the text from before this
  // keystroke.
  if (point == std::string::npos || text.size() - point - 1 <= static_cast<size_t>(kLookFactorDecimals)) return;
  m_edit.SetText(m_lastText);
  m_edit.SetSel(static_cast<int>(m_lastText.size()), static_cast<int>(m_lastText.size()));
}

BOOL CStrategySummary::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_SUMMARY_APPLY && code == BN_CLICKED) {
    // The message is posted, so the recomputation runs after this handler has returned. Without a
    // live analysis window the click is still handled and does nothing.
    if (m_analysis != nullptr && m_analysis->GetSafeHwnd() != nullptr)
      m_analysis->PostMessage(WM_ANALYSIS_RECALC, kAnalysisRecalcKeepList, 0);
    return TRUE;
  }
  if (id == IDC_SUMMARY_PARAM && code == EN_CHANGE) {
    OnParamChanged();
    return TRUE;
  }
  if (id == IDC_SUMMARY_PARAM && code == EN_UPDATE) {
    OnParamUpdated();
    return TRUE;
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

BOOL CStrategySummary::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  // The rows are figures to read, never to select.
  if (static_cast<int>(wParam) == IDC_SUMMARY_LIST && hdr != nullptr && hdr->code == LVN_ITEMCHANGING) {
    // For this notification a TRUE result forbids the change; the TRUE returned below only says
    // that the message was handled.
    if (result != nullptr) *result = TRUE;
    return TRUE;
  }
  return CResizeDialog::OnNotify(wParam, lParam, result);
}
