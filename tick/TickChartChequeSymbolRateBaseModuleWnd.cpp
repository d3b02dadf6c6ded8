/*
 * Puts a control bar with term buttons above a chart pane and keeps the two in step. A button
 * press arrives as a command in OnCommand, which finds the symbol by the command's offset in the
 * term list and switches the pane to it. The trade date travels the other way, as a
 * WM_TICKCHART_DATE_TEXT message whose text goes to the bar. Creation runs the base window first,
 * then the bar, its colours and fonts, and last the command of the starting symbol. Layout,
 * colours, fonts and the date do nothing while the bar has no window.
 */
#include "tick/TickChartChequeSymbolRateBaseModuleWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Messages.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleRules.h"

namespace {

// The bar's fonts: the text face of its own size, and one size larger for the title.
constexpr int kBarFontKind = 0;
constexpr int kBarTitleSteps = 1;
// Before its own layout the bar takes the top sixth of the client.
constexpr int kBarShareOfHeight = 6;

}  // namespace

CTickChartChequeSymbolRateBaseModuleWnd::CTickChartChequeSymbolRateBaseModuleWnd() {
  SetModuleKind(kTickModuleSymbolRate);
}

CTickChartChequeSymbolRateBaseModuleWnd::~CTickChartChequeSymbolRateBaseModuleWnd() = default;

UINT CTickChartChequeSymbolRateBaseModuleWnd::CommandOfSymbol(const std::string& symbol) {
  // The button ids run in list order, so position 2 gives 3205; a symbol that is not in the list
  // falls to the first button.
  const int index = CTickModuleRules::TermIndex(CTickModuleRules::SymbolRateTerms(), symbol);
  return kCtrlBarFirstButton + static_cast<UINT>(index < 0 ? 0 : index);
}

int CTickChartChequeSymbolRateBaseModuleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChartBaseModuleWnd::OnCreate(createStruct) == -1) return -1;
  // The bar starts with an empty rectangle and gets its real place in LayoutChildren. Returning -1
  // makes the window's creation fail as a whole.
  if (!m_bar.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 0)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartChequeSymbolRateBaseModuleWnd::OnCreate(): the bar cannot be made");
    return -1;
  }
  m_barFont.ResetSize();
  ApplyBarColors();
  ApplyBarFonts();
  // The bar checks the term of the module's symbol and hands its command back here, which shows that symbol.
  std::string symbol;
  GetModuleSymbol(symbol);
  m_bar.SendMessage(WM_COMMAND, CommandOfSymbol(symbol), 0);
  return 0;
}

void CTickChartChequeSymbolRateBaseModuleWnd::OnDestroy() {
  // A creation that failed early can reach this point without a bar window, hence the check.
  if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
  CTickChartBaseModuleWnd::OnDestroy();
}

void CTickChartChequeSymbolRateBaseModuleWnd::ApplyBarColors() {
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr || m_bar.GetSafeHwnd() == nullptr) return;
  m_bar.SetBkColor(colors->GetColor(kTickModuleColorBack));
  m_bar.SetTextColor(colors->GetColor(kTickModuleColorText));
}

void CTickChartChequeSymbolRateBaseModuleWnd::ApplyBarFonts() {
  if (m_bar.GetSafeHwnd() == nullptr) return;
  // A font that cannot be had leaves the bar's present one in place.
  if (CFontRef body = m_barFont.GetCurFontRef(kBarFontKind, TRUE)) m_bar.SetBodyFont(&body->GetFont());
  if (CFontRef title = m_barFont.GetLargerFontRef(kBarTitleSteps, kBarFontKind, TRUE))
    m_bar.SetTitleFont(&title->GetFont());
}

void CTickChartChequeSymbolRateBaseModuleWnd::LayoutChildren() {
  if (m_bar.GetSafeHwnd() == nullptr || m_pane.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // This first split is provisional: in a client 600 high the bar gets 100 and the pane 500. If
  // the bar then needs only 72, the second pass gives the pane 528.
  m_bar.MoveWindow(0, 0, client.Width(), client.Height() / kBarShareOfHeight);
  m_pane.MoveWindow(0, client.Height() / kBarShareOfHeight, client.Width(),
                    client.Height() - client.Height() / kBarShareOfHeight);
  // The bar then knows the height its rows need; the pane takes the client below it.
  m_bar.LayoutBar();
  // The limit keeps the pane's height from going below zero when the client is shorter than the
  // bar's rows.
  const int barBottom = std::min<int>(m_bar.GetNeededRect().bottom, client.Height());
  m_bar.MoveWindow(0, 0, client.Width(), barBottom);
  m_pane.MoveWindow(0, barBottom, client.Width(), client.Height() - barBottom);
}

BOOL CTickChartChequeSymbolRateBaseModuleWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id >= kCtrlBarFirstButton && id <= kCtrlBarLastButton) {
    const auto& terms = CTickModuleRules::SymbolRateTerms();
    // The id's offset indexes the list directly, so the list must hold a term for each id from the
    // first button to the last.
    m_pane.ChangeSymbol(terms[id - kCtrlBarFirstButton]);
    FocusPaneForInspector();
    return TRUE;
  }
  // Font commands change the bar's own size here and then go on to the base class, unlike the term
  // commands, which end above.
  if (id >= kTickModuleCmdFontLarger && id <= kTickModuleCmdFontDefault) {
    if (id == kTickModuleCmdFontLarger) m_barFont.Enlarge();
    else if (id == kTickModuleCmdFontDefault) m_barFont.ResetSize();
    else m_barFont.Shrink();
    ApplyBarFonts();
  }
  return CTickChartBaseModuleWnd::OnCommand(wParam, lParam);
}

LRESULT CTickChartChequeSymbolRateBaseModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TICKCHART_DATE_TEXT) {
    // The lParam is a pointer to the date text; zero leaves the date on the bar as it is.
    if (lParam != 0 && m_bar.GetSafeHwnd() != nullptr) m_bar.SetDate(reinterpret_cast<const char*>(lParam));
    return TRUE;
  }
  const LRESULT result = CTickChartBaseModuleWnd::WindowProc(message, wParam, lParam);
  if (message == WM_PANE_COLORS_CHANGED) {
    ApplyBarColors();
    if (m_pane.GetSafeHwnd() != nullptr) m_pane.Invalidate();
  }
  return result;
}

void CTickChartChequeSymbolRateBaseModuleWnd::PrintToDC(CDC* dc, int printKind, const CPrintInfo* /*info*/) {
  const int barHeight = m_bar.GetSafeHwnd() != nullptr ? m_bar.GetNeededRect().Height() : 0;
  m_pane.PrintPaneScaled(dc, printKind, kTickModuleSymbolPrintVertReserve, kTickModuleSymbolPrintHorzReserve,
                         kTickModuleSymbolPrintTop, barHeight, [this](CDC* target) { m_bar.PrintTo(target); });
}
