/*
 * Runs a chart pane under a row of term buttons and keeps the two in step. The table from
 * AccRateTerms ties them together: on creation the settings' symbol is looked up in it to choose
 * the checked button, and a press uses the button's index in it to rebind the pane, after which
 * the chart's date is copied back into the bar. Layout and printing both start from the bar's
 * height and put the pane below it. The bar's window may not exist, so layout, date and colour
 * updates test its handle first.
 */
#include "tick/TickChartChequeAccRateBaseModuleWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/base/KVLog.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PrintDialog.h"
#include "tick/TickChartTermRateWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleRules.h"

CTickChartChequeAccRateBaseModuleWnd::CTickChartChequeAccRateBaseModuleWnd() { SetModuleKind(kTickModuleAccRate); }
CTickChartChequeAccRateBaseModuleWnd::~CTickChartChequeAccRateBaseModuleWnd() = default;

// Returning -1 makes the window's creation fail. The settings are read after the base has run, and
// the checked button is chosen before the bar's window is made.
int CTickChartChequeAccRateBaseModuleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChartBaseModuleWnd::OnCreate(createStruct) == -1) return -1;
  CTickModeData* data = GetModeData();
  if (data == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartChequeAccRateBaseModuleWnd::OnCreate(): no settings");
    return -1;
  }
  // The term of the settings' symbol is checked; a symbol none of the five is leaves every button unchecked.
  const int index = CTickModuleRules::TermIndex(CTickModuleRules::AccRateTerms(), data->GetSymbol());
  m_bar.SetSelectedButton(index < 0 ? kModuleBarButtonCount : index);
  // The empty rectangle is a placeholder; LayoutChildren gives the bar its size.
  if (!m_bar.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 0, 0), this,
                    kTickModuleBtnBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartChequeAccRateBaseModuleWnd::OnCreate(): the bar cannot be made");
    return -1;
  }
  return 0;
}

void CTickChartChequeAccRateBaseModuleWnd::OnDestroy() {
  // The bar object is a member and lives until the destructor; just its window goes here, ahead of
  // the base's own clean-up.
  if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
  CTickChartBaseModuleWnd::OnDestroy();
}

CModeData* CTickChartChequeAccRateBaseModuleWnd::GetBarModeData() { return GetModeData(); }

void CTickChartChequeAccRateBaseModuleWnd::ShowDate(const std::string& text) {
  if (m_bar.GetSafeHwnd() != nullptr) m_bar.SetDate(text);
}

void CTickChartChequeAccRateBaseModuleWnd::OnBarButton(int index) {
  const auto& terms = CTickModuleRules::AccRateTerms();
  if (GetModeData() == nullptr || index < 0 || index >= static_cast<int>(terms.size())) return;
  // The symbol must change before the chart is asked for its date, or the bar would get the
  // previous term's.
  m_pane.ChangeSymbol(terms[static_cast<size_t>(index)]);
  // A child of another class gives null here, and the bar then keeps the date it had.
  if (auto* chart = dynamic_cast<CTickChartTermRateWnd*>(m_pane.GetChild(kTickModuleChartNumber)))
    ShowDate(chart->GetDateText());
  FocusPaneForInspector();
}

void CTickChartChequeAccRateBaseModuleWnd::FillBackground(CDC* dc) {
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(kTickModuleColorBack));
}

void CTickChartChequeAccRateBaseModuleWnd::LayoutChildren() {
  if (m_bar.GetSafeHwnd() == nullptr || m_pane.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CRect bar;
  m_bar.LayoutBar(bar, 0, 0, client.Width(), FALSE);
  // The bar is cut to the client so that the pane's height cannot go negative: a bar of 60 in a
  // client of 40 gets 40 and leaves the pane 0.
  const int barBottom = std::min<int>(bar.bottom, client.Height());
  m_bar.MoveWindow(0, 0, client.Width(), barBottom);
  m_pane.MoveWindow(0, barBottom, client.Width(), client.Height() - barBottom);
}

LRESULT CTickChartChequeAccRateBaseModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CTickChartBaseModuleWnd::WindowProc(message, wParam, lParam);
  if (message == WM_PANE_COLORS_CHANGED && m_bar.GetSafeHwnd() != nullptr) m_bar.OnColorsChanged();
  return result;
}

void CTickChartChequeAccRateBaseModuleWnd::PrintToDC(CDC* dc, int printKind, const CPrintInfo* info) {
  if (dc == nullptr) return;
  const int barHeight = m_bar.GetSafeHwnd() != nullptr ? [this] {
    CRect client;
    m_bar.GetClientRect(&client);
    return client.Height();
  }() : 0;
  // A page of the print loop has its title and time lines; a picture of the window has none.
  const int lineHeight = PrintTitleLineHeight(info);
  // The space kept above the pane holds two text lines and the bar: lines of 20 and a bar of 30
  // reserve 70, and without title lines just the 30.
  m_pane.PrintPaneScaled(dc, printKind, kTickModulePrintVertReserve, kTickModulePrintHorzReserve, kTickModulePrintTop,
                         2 * lineHeight + barHeight, [this, info, lineHeight](CDC* target) {
                           if (lineHeight > 0) PrintTitleLines(target, *info, lineHeight);
                           // The callback draws at the print scale, so the unscaled line height is
                           // multiplied by the pane's factor: two lines of 20 at factor 4 move the
                           // bar down 160. The origin is moved back afterwards, so the shift does
                           // not carry over to later drawing.
                           const int offset = 2 * lineHeight * m_pane.GetLastPrintFactor();
                           target->OffsetViewportOrg(0, offset);
                           m_bar.PrintTo(target);
                           target->OffsetViewportOrg(0, -offset);
                         });
}
