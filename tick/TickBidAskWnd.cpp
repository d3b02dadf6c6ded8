/*
 * Draws a ladder of price levels with the bid side on the left and the ask side on the right, each
 * under a title and a summary line, every row showing a price and a bracketed count. Layout turns
 * the client size and font heights into cell rectangles and the number of levels that fit;
 * UpdateScrollBar relies on both, so it has to run afterwards. Scrolling only moves the first
 * shown level and asks for a repaint. OnDraw and DrawBackground check the colours and the pane,
 * then share PaintContent, so screen and picture show the same rows.
 */
#include "ext/symbols/FieldNumbers.h"
#include "tick/TickBidAskWnd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "controls/StockValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr int kLadderTextFont = 0;
constexpr int kLadderDigitFont = 1;
// The end ellipsis lets DrawText shorten a long text by itself; LadderFitText steps in only for
// cells too narrow for that.
constexpr UINT kLadderTextFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr const char* kLadderTextSample = "國...";

// A text too wide for its cell, in a cell narrower than the sample too, shows as "...".
std::string LadderFitText(CDC* dc, const std::string& text, const CRect& cell, const char* sample) {
  // Both widths depend on the font selected into the DC, so the caller must select it first. With
  // a text of 60 pixels and a sample of 28, a cell of 20 shows "..." while a cell of 40 keeps the
  // text for DrawText to shorten.
  const int width = cell.Width();
  if (width < dc->GetTextExtent(text).cx && width < dc->GetTextExtent(sample).cx) return "...";
  return text;
}

// The bid side is 0, the ask side 1.
constexpr int kLadderBid = 0;
// The side values also serve as indexes into the two-entry width array in DrawLevels.
constexpr int kLadderAsk = 1;

}  // namespace

CTickBidAskWnd::CTickBidAskWnd() = default;
CTickBidAskWnd::~CTickBidAskWnd() = default;

BOOL CTickBidAskWnd::IsPaneActive() {
  CTickPaneWnd* pane = FindOwnerPane();
  return pane != nullptr && pane->IsReady();
}

void CTickBidAskWnd::OnPaneRefresh() {
  // The bar is created only when first needed, so it may not exist yet when the colours change.
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr)
    if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// ---- layout -------------------------------------------------------------------------------------------------------

bool CTickBidAskWnd::NeedsScrollBar() const {
  // Reads the level count that Layout has set, so the answer is current only after the count has
  // been renewed. Without a main frame, the pane counts as not being in full screen.
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return (main == nullptr || !main->IsBareFullScreen()) && m_visibleLevels < kLadderLevels;
}

void CTickBidAskWnd::Layout(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  CFontRef textFont = data->GetFontRef(kLadderTextFont);
  const int line = GetFontHeight(dc, kLadderDigitFont, FALSE, FALSE);
  // Title cells: the client less the margin, halved, as high as the title's text.
  CRect inner = client;
  inner.DeflateRect(kLadderMargin, kLadderMargin);
  const std::string title = LoadString(kLadderBidTitle);
  int titleHeight = 0;
  // With no title text or no font the height is 0, which leaves the title rectangle empty; OnDraw
  // then lays out again at its next paint.
  if (!title.empty() && textFont) titleHeight = textFont->CalcTextSizeCached(dc, title).cy;
  m_bidTitle = CRect(inner.left, inner.top, inner.left + inner.Width() / 2, std::min(inner.top + titleHeight, inner.bottom));
  m_askTitle = CRect(m_bidTitle.right, inner.top, inner.right, m_bidTitle.bottom);
  // The gap is taken off only after the ask title has been placed from the shared middle edge.
  // Each side gives up kLadderTitleGap, so the columns end up twice that apart.
  m_bidTitle.right -= kLadderTitleGap;
  m_askTitle.left += kLadderTitleGap;
  // Summary cells: one line under the titles.
  const int summaryBottom = std::min(m_bidTitle.bottom + std::max(line, 0), static_cast<int>(client.bottom));
  m_bidSummary = CRect(kLadderMargin, m_bidTitle.bottom, m_bidTitle.right, summaryBottom);
  m_askSummary = CRect(m_askTitle.left, m_askTitle.bottom, m_askTitle.right, summaryBottom);
  // Only whole rows count: 95 pixels under the summary with lines of 14 give 6 levels. A line
  // height of 0 or less skips the division and keeps the former count.
  if (line > 0) m_visibleLevels = std::min((client.bottom - m_bidSummary.bottom) / line, kLadderLevels);
  m_visibleLevels = std::max(m_visibleLevels, 0);
  // Has to follow the new level count, since NeedsScrollBar depends on it. Only the ask rows give
  // up room, as the bar stands at the right edge.
  const int barRoom = NeedsScrollBar() ? kLadderBarWidth : 0;
  for (int i = 0; i < kLadderLevels; ++i) {
    const int top = m_bidSummary.bottom + i * std::max(line, 0);
    // Rectangle i belongs to the i-th row on screen and not to level i; DrawLevels adds the first
    // shown level. Rows beyond the visible count get rectangles too but are not drawn.
    m_bidRects[i] = CRect(m_bidSummary.left, top, m_bidSummary.right, top + line);
    m_askRects[i] = CRect(m_askSummary.left, top, m_askSummary.right - barRoom, top + line);
  }
}

void CTickBidAskWnd::UpdateScrollBar() {
  CRect client;
  GetClientRect(&client);
  if (!NeedsScrollBar()) {
    if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(SW_HIDE);
    // Without a bar the user could not scroll back, so the ladder returns to its first level.
    m_firstLevel = 0;
    return;
  }
  const CRect place(client.right - 1 - kLadderBarWidth, m_bidSummary.bottom, client.right - 1, client.bottom - 1);
  if (!m_scrollBar) {
    auto bar = std::make_unique<CFlatScrollbar>();
    // Without a bar the levels still draw; the user then sees as many as fit.
    if (!bar->Create(WS_CHILD | WS_VISIBLE, place, this, kLadderScrollBarId)) return;
    if (CColorSet* colours = GetColorSet()) bar->SetColorStyle(colours->GetActiveStyle());
    m_scrollBar = std::move(bar);
  }
  m_scrollBar->MoveWindow(place);
  m_scrollBar->ShowWindow(SW_SHOW);
  m_scrollBar->SetScrollRange(0, kLadderLevels - 1, FALSE);
  // The page is at least 1, even when the window is too low to show a single level.
  m_scrollBar->SetPageSize(std::max(m_visibleLevels, 1), FALSE);
  m_scrollBar->SetScrollPos(m_firstLevel, TRUE);
}

void CTickBidAskWnd::OnSize(UINT type, int cx, int cy) {
  CTickBATableHKDataWnd::OnSize(type, cx, cy);
  // No paint is going on here, so a memory DC serves for measuring the fonts.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  Layout(&dc);
  UpdateScrollBar();
}

void CTickBidAskWnd::OnVScroll(UINT code, int position) {
  const int v = m_visibleLevels;
  int first = m_firstLevel;
  switch (code) {
    case SB_LINEUP:
      first = m_firstLevel - 1;
      break;
    case SB_LINEDOWN:
      // With 10 levels and 4 visible, a first level of 4 moves to 5, 5 moves to 6, and 6 stays,
      // since 10 - 4 = 6 is the last full page.
      first = m_firstLevel + v < kLadderLevels - 1 ? m_firstLevel + 1 : kLadderLevels - v;
      break;
    case SB_PAGEUP:
      first = std::max(m_firstLevel - v, 0);
      break;
    case SB_PAGEDOWN:
      first = m_firstLevel + v;
      // In the same example, paging down from 4 would reach 8, whose page would end at 11, so the
      // first level is set back to 6.
      if (first + v - 1 > kLadderLevels - 1) first = kLadderLevels - v;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      first = position;
      break;
    default:
      break;
  }
  // A line up from the top gives -1, which is raised to 0 here. A position past the last level is
  // ignored by the next test, which also covers a line down when no level fits.
  first = std::max(first, 0);
  if (first <= kLadderLevels - 1) {
    m_firstLevel = first;
    if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->SetScrollPos(first, TRUE);
  }
  Invalidate();
}

LRESULT CTickBidAskWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // The position sits in the high word and is cast to a signed short. It matters only for the
    // two thumb codes.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  if (message == WM_MOUSEMOVE) ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  return CTickBATableHKDataWnd::WindowProc(message, wParam, lParam);
}

// ---- drawing ------------------------------------------------------------------------------------------------------

void CTickBidAskWnd::OnDraw(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect clip;
  dc->GetClipBox(&clip);
  // The background is filled before the pane is tested, so a pane that is not ready shows an empty
  // area and not old pixels.
  dc->FillSolidRect(clip, colours->GetColor(CLR_BACKGROUND));
  if (!IsPaneActive()) return;
  if (m_bidTitle.IsRectEmpty()) Layout(dc);
  PaintContent(dc);
  CRect client;
  GetClientRect(&client);
  DrawTabFrame(dc, client);
}

void CTickBidAskWnd::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(CLR_BACKGROUND));
  if (IsPaneActive()) PaintContent(dc);
  // The bar is a child window and does not paint through this DC, so it is asked to print itself
  // at its place.
  if (NeedsScrollBar() && m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr)
    m_scrollBar->Printing(dc, std::max(scale, 1), scale * (m_askSummary.right - kLadderBarWidth),
                          scale * m_askSummary.bottom);
  DrawTabFrame(dc, client);
}

void CTickBidAskWnd::PaintContent(CDC* dc) {
  // DrawTitles and DrawLevels use the mode data without testing it, so this check has to stay
  // ahead of them. They rely on the callers for the colour set in the same way.
  if (GetModeData() == nullptr) return;
  DrawTitles(dc);
  DrawLevels(dc);
}

void CTickBidAskWnd::DrawTitles(CDC* dc) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  CFontRef textFont = data->GetFontRef(kLadderTextFont);
  CFontRef digitFont = data->GetFontRef(kLadderDigitFont);
  if (!textFont || !digitFont) return;
  const COLORREF text = colours->GetColor(kLadderTextColor);
  auto cell = [&](const CRect& rect, const std::string& value, int fill, const char* sample) {
    dc->FillSolidRect(rect, colours->GetColor(fill));
    CRect r = rect;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(text);
    dc->DrawText(LadderFitText(dc, value, r, sample), &r, DT_CENTER | kLadderTextFlags);
  };
  // The previous font is kept and selected again at the end, so that the DC does not go on using a
  // font held only by the local references.
  CFont* old = dc->SelectObject(&textFont->GetFont());
  cell(m_bidTitle, LoadString(kLadderBidTitle), kLadderBidTitleColor, kLadderTextSample);
  cell(m_askTitle, LoadString(kLadderAskTitle), kLadderAskTitleColor, kLadderTextSample);
  if (CStockKey* key = GetStockKey()) {
    // The digit font must be selected before the summaries are fitted, since their width is
    // measured with the current font. Without a key only the titles are drawn.
    dc->SelectObject(&digitFont->GetFont());
    std::string bid, ask;
    key->GetFieldString(kLadderBidSummary, bid, 0);
    key->GetFieldString(kLadderAskSummary, ask, 0);
    cell(m_bidSummary, bid, kLadderBidSummaryColor, kLadderDigitSample);
    cell(m_askSummary, ask, kLadderAskSummaryColor, kLadderDigitSample);
  }
  dc->SelectObject(old);
}

// Needs a key, which DrawLevels checks before calling. The level counts from 0 and is added to the
// first price field of the side.
std::string CTickBidAskWnd::LevelPrice(int side, int level) const {
  CStockKey* key = GetStockKey();
  const int field = (side == kLadderBid ? kLadderBidPriceFirst : kLadderAskPriceFirst) + level;
  std::string text;
  const int value = key->GetFieldString(field, text, 0);
  if (value == 0 || value == kMissingInt) return "--";
  const CStockAttr& attr = key->GetAttr();
  std::string formatted;
  // The number to format is read from the key's text; the integer value serves only to detect an
  // absent price. If formatting gives nothing, the key's text is shown.
  FormatStockValue(attr.GetID(), attr.GetSymbolType(), attr.GetSubType(), formatted, std::strtod(text.c_str(), nullptr),
                   side == kLadderBid ? kFieldRisingStocks : kFieldFallingStocks,
                   key->GetField(kFieldPriceBase), key->GetField(kFieldTradeUnit), nullptr, FALSE);
  return formatted.empty() ? text : formatted;
}

void CTickBidAskWnd::DrawLevels(CDC* dc) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CFontRef digitFont = data->GetFontRef(kLadderDigitFont);
  if (key == nullptr || !digitFont) return;
  CColorSet* colours = GetColorSet();
  CFont* old = dc->SelectObject(&digitFont->GetFont());
  dc->SetBkColor(colours->GetColor(CLR_BACKGROUND));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kLadderTextColor));
  // Near the end fewer levels may remain than fit: with 10 levels, a first level of 7 and room for
  // 5, only 3 rows are drawn.
  const int rows = std::min(m_visibleLevels, kLadderLevels - m_firstLevel);
  // Each side's prices share the width of the widest one on screen, so they line up at the right.
  // That width can change as the ladder scrolls.
  int widest[2] = {0, 0};
  for (int side = kLadderBid; side <= kLadderAsk; ++side)
    for (int r = 0; r < rows; ++r)
      widest[side] = std::max(widest[side], digitFont->CalcTextSizeCached(dc, LevelPrice(side, m_firstLevel + r)).cx);
  const int countWidth = digitFont->CalcTextSizeCached(dc, kLadderCountSample).cx;
  for (int r = 0; r < rows; ++r) {
    const int level = m_firstLevel + r;
    for (int side = kLadderBid; side <= kLadderAsk; ++side) {
      const CRect& row = side == kLadderBid ? m_bidRects[r] : m_askRects[r];
      // One pixel more than the measured width: text widths are whole pixels, glyph advances are not.
      CRect price(row.left, row.top, std::min<int>(row.left + widest[side] + 1, row.right), row.bottom);
      dc->DrawText(LevelPrice(side, level), &price, DT_RIGHT | kLadderTextFlags);
      const int count = GetLevelCount(level, side);
      // The count stands at the row's right end but never starts before the price ends. In a row
      // from 0 to 100 with a count width of 35, a price ending at 61 leaves the full 35 pixels;
      // one ending at 71 leaves 29, so "..." is drawn instead.
      CRect cell(std::max<int>(price.right, row.right - countWidth), row.top, row.right, row.bottom);
      if (cell.Width() < countWidth) {
        dc->DrawText("...", &cell, DT_RIGHT | kLadderTextFlags);
        continue;
      }
      char digits[16];
      // The number is padded to three places, so 7 becomes "  7)". The opening bracket is drawn
      // separately at the cell's left edge, which keeps both brackets in line down the column.
      std::snprintf(digits, sizeof digits, "%3d)", count);
      dc->DrawText(digits, &cell, DT_RIGHT | kLadderTextFlags);
      dc->DrawText("(", &cell, DT_LEFT | kLadderTextFlags);
    }
  }
  dc->SelectObject(old);
}
