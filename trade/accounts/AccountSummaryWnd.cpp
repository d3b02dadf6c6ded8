/*
 * Paints a small table of holding totals for one account and repaints it on a timer while it is
 * visible. SetAccount only stores the two ids and invalidates; the amounts are computed afresh in
 * each OnPaint through a callback given to DrawAccountSummary. Painting also records its outcome
 * in m_drawn and m_totals, which the accessors hand out, so they describe the last paint and not
 * the present holdings.
 */
#include "trade/accounts/AccountSummaryWnd.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "trade/HoldingTotals.h"
#include "trade/ReportSummaryPainters.h"

namespace {

// The summary layout: the text margin, six rows, two value columns; its rows are captioned from this string on.
constexpr int kSummaryMargin = 3;
constexpr int kSummaryRows = 6;
constexpr int kSummaryColumns = 2;
// The six rows use 50011 to 50016, so the column titles can start at 50017.
constexpr UINT kStrSummaryFirstCaption = 50011;
// The column titles over the values: the shares held outright, those on margin.
constexpr UINT kStrSummaryOutright = 50017;
constexpr UINT kStrSummaryMargin = 50018;
// The values follow the market: a repaint every second.
constexpr UINT_PTR kRepaintTimer = 1;
constexpr UINT kRepaintMs = 1000;
// The provider's flag of a row's own colour (1) and of its colour for a negative amount (0).
constexpr int kOwnColourFlag = 1;
constexpr int kRowPadding = 2;
constexpr UINT kTitleFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

}  // namespace

CAccountSummaryWnd::CAccountSummaryWnd() : m_layout(kSummaryMargin, kSummaryRows, kSummaryColumns) {}

CAccountSummaryWnd::~CAccountSummaryWnd() = default;

// The timer needs the window handle, so it is set only after Create succeeds. It runs from then on
// even while the strip is hidden; OnTimer drops those ticks.
BOOL CAccountSummaryWnd::CreateStrip(CWnd* parent, UINT id) {
  if (!Create(std::string(), std::string(), WS_CHILD, CRect(), parent, id)) return FALSE;
  SetTimer(kRepaintTimer, kRepaintMs);
  return TRUE;
}

// An unchanged pair returns early and keeps the pool's symbol keys. A changed one clears them,
// since they were gathered for the previous account. The call is also valid before the window
// exists.
void CAccountSummaryWnd::SetAccount(const std::string& tsid, const std::string& tradeId) {
  if (tsid == m_tsid && tradeId == m_tradeId) return;
  m_tsid = tsid;
  m_tradeId = tradeId;
  m_pool.ClearPoolStockKey();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// With a first line height of 14 this gives 7 * (14 + 2) = 112.
int CAccountSummaryWnd::GetNeededHeight() const {
  // A title line over the six rows.
  return (kSummaryRows + 1) * (CReportFontSet::GetFirstLineHeight(m_fonts) + kRowPadding);
}

void CAccountSummaryWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  const CColorSet* colours = GetWndColorSet(this);
  const COLORREF background = colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0);
  const COLORREF text = colours != nullptr ? colours->GetColor(CLR_TEXT) : RGB(255, 255, 255);
  const COLORREF falling = colours != nullptr ? colours->GetColor(CLR_DOWN) : RGB(0, 255, 0);
  dc.FillSolidRect(client, background);
  // The title line takes one seventh of the height: 112 gives 16, which leaves a body of 96 for
  // the six rows.
  const int line = client.Height() / (kSummaryRows + 1);
  CRect body = client;
  body.top += line;
  const SummaryColorProvider provider = [text, falling](UINT, const std::vector<std::string>&,
                                                        const std::vector<std::string>&,
                                                        int flag) { return flag == kOwnColourFlag ? text : falling; };
  // m_totals is written only on success, so after a failed paint it still holds earlier amounts;
  // read it together with HasDrawn.
  const auto totals = [this](AccountSummaryAmounts& out) {
    if (m_tradeId.empty() || !ComputeHoldingTotals(m_tsid, m_tradeId, m_pool, out)) return false;
    m_totals = out;
    return true;
  };
  m_drawn = DrawAccountSummary(TRUE, provider, m_layout, totals, dc, body, m_fonts);
  if (!m_drawn) return;
  // The columns' titles on the line above their values.
  const CFontRef font = m_fonts.GetFirstTextFont();
  if (!font) return;
  const int captionWidth = m_layout.CaptionWidth(dc, font, kStrSummaryFirstCaption);
  CFont* oldFont = dc.SelectObject(&font->GetFont());
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(text);
  const CRect titleRow(client.left, client.top, client.right, body.top);
  const UINT titles[kSummaryColumns] = {kStrSummaryOutright, kStrSummaryMargin};
  for (int column = 0; column < kSummaryColumns; ++column) {
    // The layout counts six rows, so it is given a rectangle six title lines high, 16 * 6 = 96 as
    // for the body. Its row 0 then falls on the title line, and the titles share the columns of
    // the values.
    CRect title = m_layout.ValueRect(CRect(titleRow.left, titleRow.top, titleRow.right, titleRow.top + titleRow.Height() * kSummaryRows),
                                     captionWidth, 0, column);
    title.DeflateRect(kSummaryMargin, 0);
    dc.DrawText(LoadString(titles[column]), &title, kTitleFormat);
  }
  dc.SetBkMode(oldMode);
  dc.SelectObject(oldFont);
}

void CAccountSummaryWnd::OnTimer(UINT_PTR id) {
  if (id == kRepaintTimer && IsWindowVisible()) Invalidate();
}

void CAccountSummaryWnd::OnDestroy() {
  KillTimer(kRepaintTimer);
  CWnd::OnDestroy();
}
