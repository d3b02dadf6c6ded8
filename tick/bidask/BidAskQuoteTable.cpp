#include "tick/bidask/BidAskQuoteTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ZRMemDC.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/bidask/BidAskPaneHost.h"
#include "tick/bidask/BidAskRows.h"


namespace {

using namespace bidask;

constexpr int kTextFont = 0;
constexpr int kDigitFont = 1;
constexpr int kBoldDigitFont = 2;
constexpr const char* kLineSample = "國";
constexpr const char* kNumberSample = "-9999.99";
constexpr const char* kTimeSample = "99:99:99";
constexpr UINT kCellFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The quantity columns of each group and the trend column after it.
constexpr int kGroups[3][3] = {{1, 2, 3}, {5, 6, 7}, {9, 10, 11}};
constexpr int kTrendColumns[3] = {4, 8, 12};
constexpr int kLineColors[3] = {kColorSeries1, kColorSeries2, kColorSeries3};


int ColumnColor(int column) {
  if (column == 0 || IsTrendColumn(column)) return kColorText;
  return kLineColors[(column - 1) % 4];
}


std::string TimeText(int seconds) {
  if (seconds <= 0) return "00:00:00";
  return StrFormat("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// "-0.00" and "-0" read as the format's zero.
std::string NoNegativeZero(std::string text) {
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace

CBidAskQuoteTable::CBidAskQuoteTable() { m_shown.fill(true); }
CBidAskQuoteTable::~CBidAskQuoteTable() = default;

// ---- cell texts ---------------------------------------------------------------------------------------------------

std::string CBidAskQuoteTable::QuantityText(int value, double divisor, bool whole) {
  if (value == bidask::kMissingValue) return "--";
  if (whole) return NoNegativeZero(StrFormat("%.0f", static_cast<double>(value)));
  return NoNegativeZero(StrFormat("%.2f", static_cast<double>(value) / divisor));
}

int CBidAskQuoteTable::TrendStringId(double a, double b, double c) {
  if (a == b && b == c) return kStrTrendAllEqual;
  if (a == b) return a > c ? kStrTrendABEqualOverC : kStrTrendABEqualUnderC;
  if (b == c) return a < b ? kStrTrendAUnderBCEqual : kStrTrendAOverBCEqual;
  if (a == c) return a > b ? kStrTrendACEqualOverB : kStrTrendACEqualUnderB;
  if (c < b && b < a) return kStrTrendCBA;
  if (b < c && c < a) return kStrTrendBCA;
  if (b < a && a < c) return kStrTrendBAC;
  if (c < a && a < b) return kStrTrendCAB;
  if (a < c && c < b) return kStrTrendACB;
  return kStrTrendABC;
}

std::vector<std::pair<std::string, int>> CBidAskQuoteTable::TrendGlyphs(const std::string& text) {
  const std::string marks[3] = {LoadString(kStrTrendMarkFirst), LoadString(kStrTrendMarkSecond),
                                LoadString(kStrTrendMarkThird)};
  std::vector<std::pair<std::string, int>> glyphs;
  for (std::string& glyph : SplitUtf8Characters(text)) {
    int color = kColorText;
    for (int k = 0; k < 3; ++k)
      if (!marks[k].empty() && glyph == marks[k]) color = kLineColors[k];
    glyphs.emplace_back(std::move(glyph), color);
  }
  return glyphs;
}

// ---- the pane's data ----------------------------------------------------------------------------------------------

IBidAskPaneHost* CBidAskQuoteTable::Host() const { return IBidAskPaneHost::Find(this); }

double CBidAskQuoteTable::Divisor() const {
  const bool whole = std::find(m_kinds.begin(), m_kinds.end(), 0) != m_kinds.end() ||
                     std::find(m_kinds.begin(), m_kinds.end(), 1) != m_kinds.end();
  return whole ? kTableDivisorWhole : kTableDivisorParts;
}

bool CBidAskQuoteTable::ShowsWhole() const {
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = host != nullptr ? host->GetBidAskModeData() : nullptr;
  return data != nullptr && data->GetSymbolID() == kWholeCountSymbol;
}

void CBidAskQuoteTable::RebuildKinds() {
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = host != nullptr ? host->GetBidAskModeData() : nullptr;
  if (data != nullptr) m_kinds = CBidAskRows::SeriesFromDataType(data->GetDataType());
}

CBidAskQuoteTable::LineTexts CBidAskQuoteTable::RecordTexts(int record, bool difference) const {
  LineTexts texts;
  IBidAskPaneHost* host = Host();
  if (host == nullptr) return texts;
  const int time = host->GetRowValue(record, 0);
  texts[0] = TimeText(time == bidask::kMissingValue ? 0 : time);
  const double divisor = Divisor();
  const bool whole = ShowsWhole();
  // The values of step 3: the cell, or its change from the record before; missing without a time.
  std::optional<double> values[kTableColumns];
  for (int g = 0; g < 2; ++g) {
    for (int column : kGroups[g]) {
      int cell = time <= 0 || time == bidask::kMissingValue ? bidask::kMissingValue : host->GetRowValue(record, column);
      if (difference && cell != bidask::kMissingValue && record > 0) {
        const int before = host->GetRowValue(record - 1, column);
        if (before != bidask::kMissingValue) cell -= before;
      }
      texts[static_cast<size_t>(column)] = QuantityText(cell, divisor, whole);
      if (cell != bidask::kMissingValue) values[column] = whole ? cell : cell / divisor;
    }
  }
  double kept[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    const std::optional<double>& a = values[kGroups[0][k]];
    const std::optional<double>& b = values[kGroups[1][k]];
    const double x = a && b && *b != 0 ? *a / *b : 0.0;
    texts[static_cast<size_t>(kGroups[2][k])] = NoNegativeZero(StrFormat("%.2f", x));
    kept[k] = std::floor(x * 100.0 + 0.5);
  }
  // The closing record (the session's end and five minutes) and a record without a time have no trend.
  CStockKey* key = host->GetBidAskKey();
  const int session = key != nullptr ? key->GetTradeTime(0) : 0;
  const int end = session % 10000;
  const int closing = (end / 100) * 3600 + (end % 100) * 60 + kTableClosingRecordSeconds;
  const bool noTrend = time <= 0 || time == bidask::kMissingValue || (session > 0 && time == closing);
  for (int g = 0; g < 3; ++g) {
    std::string& text = texts[static_cast<size_t>(kTrendColumns[g])];
    if (noTrend) {
      text = "--";
      continue;
    }
    if (g < 2) {
      const auto& a = values[kGroups[g][0]];
      const auto& b = values[kGroups[g][1]];
      const auto& c = values[kGroups[g][2]];
      text = a && b && c ? LoadString(static_cast<UINT>(TrendStringId(*a, *b, *c))) : "--";
    } else {
      text = LoadString(static_cast<UINT>(TrendStringId(kept[0], kept[1], kept[2])));
    }
  }
  return texts;
}

// ---- operations ---------------------------------------------------------------------------------------------------

void CBidAskQuoteTable::SetLastShown(int record) {
  IBidAskPaneHost* host = Host();
  const int newest = host != nullptr ? host->GetRowCount() - 1 : -1;
  m_lastShown = std::max(0, std::min(record, newest));
}

void CBidAskQuoteTable::RefreshAll() {
  RebuildKinds();
  IBidAskPaneHost* host = Host();
  m_lastRowCount = host != nullptr ? host->GetRowCount() : 0;
  m_lastShown = std::max(m_lastRowCount - 1, 0);
  LayoutScroll();
}

CRect CBidAskQuoteTable::GetUpdateRect() {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  IBidAskPaneHost* host = Host();
  const int count = host != nullptr ? host->GetRowCount() : 0;
  // Following the newest record: the one shown last time was the newest then.
  if (m_lastShown == 0 || m_lastShown == m_lastRowCount - 1) m_lastShown = std::max(count - 1, 0);
  m_lastRowCount = count;
  LayoutScroll();
  return client;
}

void CBidAskQuoteTable::ScrollToNewest() {
  IBidAskPaneHost* host = Host();
  m_lastRowCount = host != nullptr ? host->GetRowCount() : 0;
  m_lastShown = std::max(m_lastRowCount - 1, 0);
  LayoutScroll();
}

void CBidAskQuoteTable::RelayoutScroll() {
  LayoutScroll();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CBidAskQuoteTable::ApplyColors() {
  IBidAskPaneHost* host = Host();
  CColorSet* colors = host != nullptr ? host->GetBidAskColorSet() : nullptr;
  if (m_scrollBar && colors != nullptr) m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// ---- sizes and scrolling ------------------------------------------------------------------------------------------

void CBidAskQuoteTable::UpdateSizes(CDC* dc) {
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = host != nullptr ? host->GetBidAskModeData() : nullptr;
  if (data == nullptr || GetSafeHwnd() == nullptr) return;
  CFontRef text = data->GetFontRef(kTextFont);
  CFontRef digit = data->GetFontRef(kDigitFont);
  CFontRef bold = data->GetFontRef(kBoldDigitFont);
  if (!text || !digit || !bold) return;
  CRect client;
  GetClientRect(&client);
  m_lineHeight = text->CalcTextSizeCached(dc, kLineSample).cy + kTableLinePadding;
  const int reserve = std::max(text->GetHeight(), digit->GetHeight()) + bold->GetHeight() + 4;
  m_visibleLines = m_lineHeight > 0 ? std::max((client.Height() - reserve) / m_lineHeight, 0) : 0;
  m_headerHeight = text->CalcTextSizeCached(dc, LoadString(kStrTotalsTitle)).cy * kTableHeaderPercent / 100;
}

void CBidAskQuoteTable::LayoutScroll() {
  if (GetSafeHwnd() == nullptr) return;
  CDC measure;
  measure.CreateCompatibleDC(nullptr);
  UpdateSizes(&measure);
  IBidAskPaneHost* host = Host();
  const int count = host != nullptr ? host->GetRowCount() : 0;
  m_barShown = host != nullptr && !host->IsBareFullScreen() && count - 1 >= m_visibleLines && count > 0;
  if (!m_scrollBar) return;
  if (!m_barShown) {
    m_scrollBar->ShowWindow(SW_HIDE);
    return;
  }
  const int page = std::max(m_visibleLines, 1);
  m_scrollBar->SetScrollRange(0, std::max(count - 1, 0), FALSE);
  m_scrollBar->SetPageSize(page, FALSE);
  m_scrollBar->SetScrollPos(std::max(m_lastShown - (page - 1), 0), TRUE);
  m_scrollBar->ShowWindow(SW_SHOW);
}

void CBidAskQuoteTable::OnVScroll(UINT code, int position) {
  IBidAskPaneHost* host = Host();
  if (host == nullptr) return;
  const int newest = host->GetRowCount() - 1;
  const int page = std::max(m_visibleLines, 1);
  int shown = m_lastShown;
  switch (code) {
    case SB_LINEUP: shown = m_lastShown - 1; break;
    case SB_LINEDOWN: shown = m_lastShown + 1; break;
    case SB_PAGEUP: shown = std::max(m_lastShown - page, page - 1); break;
    case SB_PAGEDOWN: shown = m_lastShown + page > newest ? newest : m_lastShown + page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: shown = position + page - 1; break;
    case SB_TOP: shown = page - 1; break;
    case SB_BOTTOM: shown = newest; break;
    default: return;
  }
  const int before = m_lastShown;
  SetLastShown(shown);
  if (m_lastShown == before) return;
  LayoutScroll();
  Invalidate();
}

int CBidAskQuoteTable::OnCreate(LPCREATESTRUCT createStruct) {
  if (CChildPaneSplitWnd::OnCreate(createStruct) == -1) return -1;
  auto bar = std::make_unique<CFlatScrollbar>();
  if (!bar->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kTableScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBidAskQuoteTable: the scroll bar could not be made");
    return -1;
  }
  m_scrollBar = std::move(bar);
  ApplyColors();
  return 0;
}

void CBidAskQuoteTable::OnSize(UINT type, int cx, int cy) {
  CChildPaneSplitWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  if (m_scrollBar) m_scrollBar->MoveWindow(CRect(cx - kTableScrollBarWidth, 0, cx, cy));
  LayoutScroll();
  Invalidate();
}

void CBidAskQuoteTable::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (m_barShown) {
    switch (ch) {
      case VK_PRIOR: OnVScroll(SB_PAGEUP, 0); return;
      case VK_NEXT: OnVScroll(SB_PAGEDOWN, 0); return;
      case VK_END: OnVScroll(SB_BOTTOM, 0); return;
      case VK_HOME: OnVScroll(SB_TOP, 0); return;
      case VK_UP: OnVScroll(SB_LINEUP, 0); return;
      case VK_DOWN: OnVScroll(SB_LINEDOWN, 0); return;
      default: break;
    }
  }
  CChildPaneSplitWnd::OnKeyDown(ch, repeat, flags);
}

LRESULT CBidAskQuoteTable::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
      OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      return TRUE;
    default:
      return CChildPaneSplitWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- drawing ------------------------------------------------------------------------------------------------------

CRect CBidAskQuoteTable::GetColumnRect(int column) const {
  if (column < 0 || column >= kTableColumns || !m_shown[static_cast<size_t>(column)]) return CRect();
  return m_columns[static_cast<size_t>(column)];
}

std::string CBidAskQuoteTable::GetLineText(int line, int column) const {
  if (line < 0 || line >= static_cast<int>(m_drawnLines.size()) || column < 0 || column >= kTableColumns) return {};
  return m_drawnLines[static_cast<size_t>(line)][static_cast<size_t>(column)];
}

std::string CBidAskQuoteTable::GetTotalsText(int column) const {
  if (column < 0 || column >= kTableColumns) return {};
  return m_drawnTotals[static_cast<size_t>(column)];
}

void CBidAskQuoteTable::LayoutColumns(CDC* dc, const std::vector<LineTexts>& lines) {
  IBidAskPaneHost* host = Host();
  CBidAskModeData* data = host->GetBidAskModeData();
  CFontRef text = data->GetFontRef(kTextFont);
  CFontRef digit = data->GetFontRef(kDigitFont);
  CFontRef smallText = data->GetSmallerFontRef(kTextFont);
  CRect client;
  GetClientRect(&client);
  const int usable = client.Width() - (m_barShown ? kTableScrollBarWidth : 0);
  m_shown[0] = true;
  for (int k = 1; k < kTableColumns; ++k) m_shown[static_cast<size_t>(k)] = data->IsColShown(k - 1) != 0;
  // Widths: the widest cell of the lines in view, at least the sample; the time and trend columns their texts.
  const int sample = std::max(digit->CalcTextSizeCached(dc, kNumberSample).cx,
                              text->CalcTextSizeCached(dc, LoadString(kStrFirstQuantityTitle)).cx);
  const int trend = std::max(text->CalcTextSizeCached(dc, LoadString(kStrTrendTitle)).cx,
                             text->CalcTextSizeCached(dc, LoadString(kStrTrendAllEqual)).cx);
  m_widths[0] = std::max({text->CalcTextSizeCached(dc, kTimeSample).cx,
                          smallText ? smallText->CalcTextSizeCached(dc, LoadString(kStrTotalsTitle)).cx : 0,
                          digit->CalcTextSizeCached(dc, kTimeSample).cx});
  for (int k = 1; k < kTableColumns; ++k) {
    int& width = m_widths[static_cast<size_t>(k)];
    if (IsTrendColumn(k)) {
      width = trend;
      continue;
    }
    width = sample;
    for (const LineTexts& line : lines) {
      const std::string& cell = line[static_cast<size_t>(k)];
      width = std::max(width, digit->CalcTextSizeCached(dc, !cell.empty() && cell[0] == '-' ? "--" : cell).cx);
    }
  }
  // Columns from 12 leftwards give way until the table fits, keeping one numeric column besides the time.
  int columns = 0, numeric = 0, needed = -kTableColumnGap;
  for (int k = 0; k < kTableColumns; ++k) {
    if (!m_shown[static_cast<size_t>(k)]) continue;
    ++columns;
    if (k != 0 && !IsTrendColumn(k)) ++numeric;
    needed += m_widths[static_cast<size_t>(k)] + kTableColumnGap;
  }
  for (int k = kTableColumns - 1; k >= 1 && needed > usable && numeric > 1; --k) {
    if (!m_shown[static_cast<size_t>(k)]) continue;
    m_shown[static_cast<size_t>(k)] = false;
    --columns;
    if (!IsTrendColumn(k)) --numeric;
    needed -= m_widths[static_cast<size_t>(k)] + kTableColumnGap;
  }
  const int gap = columns > 1 ? (usable - needed) / (columns - 1) + kTableColumnGap : 1 + kTableColumnGap;
  int left = 0;
  bool first = true;
  for (int k = 0; k < kTableColumns; ++k) {
    CRect& rect = m_columns[static_cast<size_t>(k)];
    rect = CRect();
    if (!m_shown[static_cast<size_t>(k)]) continue;
    if (!first) left += gap;
    first = false;
    rect = CRect(left, 0, left + m_widths[static_cast<size_t>(k)], m_headerHeight);
    left = rect.right;
    // The first column past the right edge ends the layout.
    if (rect.right > usable) {
      for (int rest = k; rest < kTableColumns; ++rest) m_shown[static_cast<size_t>(rest)] = false;
      rect = CRect();
      break;
    }
  }
}

void CBidAskQuoteTable::DrawHeader(CDC* dc) {
  CBidAskModeData* data = Host()->GetBidAskModeData();
  CColorSet* colors = Host()->GetBidAskColorSet();
  CFontRef text = data->GetFontRef(kTextFont);
  CFont* old = dc->SelectObject(&text->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colors->GetColor(kColorText));
  for (int k = 0; k < kTableColumns; ++k) {
    if (!m_shown[static_cast<size_t>(k)]) continue;
    CRect r = m_columns[static_cast<size_t>(k)];
    dc->DrawText(LoadString(static_cast<UINT>(ColumnTitleId(k))), &r, (k == 0 ? DT_LEFT : DT_RIGHT) | kCellFlags);
  }
  dc->SelectObject(old);
}

void CBidAskQuoteTable::DrawTrend(CDC* dc, const std::string& text, const CRect& cell) {
  CColorSet* colors = Host()->GetBidAskColorSet();
  const auto glyphs = TrendGlyphs(text);
  // Right-aligned: from the text's end backwards, one character at a time in its colour.
  int right = cell.right;
  for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
    const int width = dc->GetTextExtent(it->first).cx;
    CRect r(right - width, cell.top, right, cell.bottom);
    dc->SetTextColor(colors->GetColor(it->second));
    dc->DrawText(it->first, &r, DT_LEFT | kCellFlags);
    right -= width;
  }
}

void CBidAskQuoteTable::DrawCell(CDC* dc, const std::string& text, int column, const CRect& line) {
  const CRect& col = m_columns[static_cast<size_t>(column)];
  CRect cell(col.left, line.top, col.right, line.bottom);
  if (IsTrendColumn(column) && text != "--") {
    DrawTrend(dc, text, cell);
    return;
  }
  dc->SetTextColor(Host()->GetBidAskColorSet()->GetColor(ColumnColor(column)));
  dc->DrawText(text, &cell, (column == 0 ? DT_LEFT : DT_RIGHT) | kCellFlags);
}

void CBidAskQuoteTable::Paint(CDC* dc) {
  IBidAskPaneHost* host = Host();
  CColorSet* colors = host != nullptr ? host->GetBidAskColorSet() : nullptr;
  CRect client;
  GetClientRect(&client);
  if (colors != nullptr) dc->FillSolidRect(client, colors->GetColor(kColorBackground));
  m_drawnLines.clear();
  m_drawnTotals = LineTexts{};
  CBidAskModeData* data = host != nullptr ? host->GetBidAskModeData() : nullptr;
  if (data == nullptr || colors == nullptr) return;
  CFontRef text = data->GetFontRef(kTextFont);
  CFontRef digit = data->GetFontRef(kDigitFont);
  CFontRef smallText = data->GetSmallerFontRef(kTextFont);
  CFontRef smallDigit = data->GetSmallerFontRef(kDigitFont);
  if (!text || !digit || client.Height() <= text->GetHeight()) return;
  UpdateSizes(dc);
  const int count = host->GetRowCount();
  const int lines = std::min(m_visibleLines, count);
  const bool difference = data->GetDataMode() != 0;
  std::vector<int> records;
  for (int i = 0; i < lines; ++i)
    records.push_back(count <= m_visibleLines ? i : std::max(m_lastShown - (m_visibleLines - 1 - i), 0));
  for (int record : records) m_drawnLines.push_back(RecordTexts(record, difference));
  LayoutColumns(dc, m_drawnLines);
  DrawHeader(dc);
  CFont* old = dc->SelectObject(&digit->GetFont());
  dc->SetBkColor(colors->GetColor(kColorBackground));
  dc->SetBkMode(TRANSPARENT);
  for (int i = 0; i < lines; ++i) {
    const CRect line(0, m_headerHeight + i * m_lineHeight, client.right - (m_barShown ? kTableScrollBarWidth : 0),
                     m_headerHeight + (i + 1) * m_lineHeight);
    dc->FillSolidRect(line, colors->GetColor(i % 2 == 0 ? kColorLineEven : kColorLineOdd));
    for (int k = 0; k < kTableColumns; ++k) {
      if (!m_shown[static_cast<size_t>(k)]) continue;
      dc->SelectObject(k == 0 || IsTrendColumn(k) ? &text->GetFont() : &digit->GetFont());
      DrawCell(dc, m_drawnLines[static_cast<size_t>(i)][static_cast<size_t>(k)], k, line);
    }
  }
  // The totals of the newest record, undifferenced, on the lowest line.
  if (count > 0 && client.Height() >= 2 * m_lineHeight + 2) {
    const CRect totals(0, client.bottom - m_lineHeight, client.right - (m_barShown ? kTableScrollBarWidth : 0),
                       client.bottom);
    dc->FillSolidRect(totals, colors->GetColor(kColorLineOdd));
    dc->Draw3dRect(totals, colors->GetColor(kColorTotalsFrame), colors->GetColor(kColorTotalsFrame));
    m_drawnTotals = RecordTexts(count - 1, false);
    m_drawnTotals[0] = LoadString(kStrTotalsTitle);
    for (int k = 0; k < kTableColumns; ++k) {
      if (!m_shown[static_cast<size_t>(k)]) continue;
      CFontRef font = k == 0 || IsTrendColumn(k) ? (smallText ? smallText : text) : (smallDigit ? smallDigit : digit);
      dc->SelectObject(&font->GetFont());
      DrawCell(dc, m_drawnTotals[static_cast<size_t>(k)], k, totals);
    }
  }
  dc->SelectObject(old);
}

void CBidAskQuoteTable::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  CDC* mem = CZRMemDC::ForClass<CBidAskQuoteTable>().GetDC(client.Size(), false);
  if (mem == nullptr) {
    Paint(&dc);
    return;
  }
  Paint(mem);
  dc.BitBlt(0, 0, client.Width(), client.Height(), mem, 0, 0, SRCCOPY);
}

void CBidAskQuoteTable::DrawTo(CDC* dc, int scale) {
  if (dc == nullptr) return;
  Paint(dc);
  if (m_barShown && m_scrollBar) {
    CRect client;
    GetClientRect(&client);
    m_scrollBar->Printing(dc, std::max(scale, 1), scale * (client.right - kTableScrollBarWidth), 0);
  }
}
