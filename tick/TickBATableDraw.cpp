// The bid/ask detail table's drawing: the measuring, the gap rule, the value and label cells and the stock's
// quote table over its book, wide with volume bars or narrow.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "controls/StockValueFormat.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bar.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/CellTextWidth.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

constexpr UINT kBookCellFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr const char* kBracketSample = "()";
constexpr const char* kNoVolumeSample = "00000";

bool IsBookPriceField(int code) { return (code >= 17 && code <= 21) || (code >= 27 && code <= 31); }
bool IsBookVolumeField(int code) { return (code >= 22 && code <= 26) || (code >= 32 && code <= 36); }

}  // namespace

void CTickBATableWnd::GetPriceColours(const CStockKey& key, int price, int& textColor, int& backColor) {
  textColor = kTickValueEvenColor;
  backColor = kTSColorBack;
  if (price == 0 || price == kMissingInt) return;
  if (price == key.GetField(kFieldLimitUp)) {
    textColor = kTickLimitUpTextColor;
    backColor = kTickLimitUpBackColor;
    return;
  }
  if (price == key.GetField(kFieldLimitDown)) {
    textColor = kTickLimitDownTextColor;
    backColor = kTickLimitDownBackColor;
    return;
  }
  const int reference = key.GetField(kFieldReference);
  if (reference <= 0 || reference == kMissingInt) return;
  textColor = price > reference ? kTickValueUpColor : price < reference ? kTickValueDownColor : kTickValueEvenColor;
}

namespace {

// A volume as the symbol formats volumes.
std::string BookVolumeText(const CStockKey& key, int value) {
  std::string text;
  const CStockAttr& attr = key.GetAttr();
  FormatStockValue(key.GetSymbolID(), attr.GetSymbolType(), attr.GetSubType(), text, value, kTickFieldVolume,
                   key.GetField(kFieldPriceBase), key.GetField(kFieldTradeUnit), nullptr, FALSE);
  return text;
}

}  // namespace

// ---- Texts -------------------------------------------------------------------------------------------------------

std::string CTickBATableWnd::GetValueText(int code, BOOL sums, int& textColor, int& backColor) const {
  textColor = kTickValueEvenColor;
  backColor = kTSColorBack;
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return std::string();
  std::string text;
  if (IsBookPriceField(code)) {
    const int value = key->GetFieldString(code, text, 0);
    GetPriceColours(*key, value, textColor, backColor);
    return value == 0 || value == kMissingInt ? "--" : text;
  }
  if (IsBookVolumeField(code)) return GetLevelVolumeText(code);
  if (code == kBoardFieldBidTotal || code == kBoardFieldAskTotal) {
    const int value = sums ? (code == kBoardFieldBidTotal ? m_bidSum : m_askSum) : key->GetField(code);
    if (value == kMissingInt) return "--";
    text = BookVolumeText(*key, value);
    return text.empty() ? text : "(" + text + ")";
  }
  return std::string();
}

std::string CTickBATableWnd::GetLevelVolumeText(int code) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return std::string();
  const CStockAttr& attr = key->GetAttr();
  const int type = attr.GetSymbolType();
  std::string text;
  int value = kMissingInt;
  if ((code == kBATableLabelBidVolume || code == kBATableLabelAskVolume) && type == kBATableEmergingType) {
    text = GetEmergingVolumeText(code);
    if (text == "--") return text;
  } else {
    value = key->GetFieldString(code, text, 0);
    if (value == kMissingInt) return "--";
  }
  const int unit = GetPriceDenominator(key);
  if (unit == kMissingInt) return "--";
  // An emerging stock and the type-16 symbols of one exchange give their level volumes as text in their own
  // units: the figure formatted is that text times the unit.
  double shown = value;
  if (type == kBATableEmergingType || (type == kBATableHKType && attr.GetExchID() == kBATableUnitTextExchange))
    shown = std::trunc(std::strtod(text.c_str(), nullptr) * unit);
  FormatStockValue(key->GetSymbolID(), type, attr.GetSubType(), text, shown, kTickFieldVolume,
                   key->GetField(kFieldPriceBase), unit, nullptr, FALSE);
  return text;
}

std::string CTickBATableWnd::GetLabelText(int code) {
  switch (code) {
    case kBATableLabelBid: return LoadString(kTSStrBid);
    case kBATableLabelAsk: return LoadString(kTSStrAsk);
    case kBATableLabelBidVolume: return LoadString(kBATableStrBidTitle);
    case kBATableLabelAskVolume: return LoadString(kBATableStrAskTitle);
    case kBATableLabelBookBid: return LoadString(kBATableStrBookBid);
    case kBATableLabelBookAsk: return LoadString(kBATableStrBookAsk);
    default: return std::string();
  }
}

void CTickBATableWnd::ShortenCellText(CDC* dc, std::string& text, int width, BOOL value) {
  if (dc == nullptr || text.empty()) return;
  const int textWidth = dc->GetTextExtent(text).cx;
  if (textWidth <= width) return;
  const bool bracket = text.find('(') != std::string::npos;
  const char* probe = !value ? "國..." : bracket ? "(9..." : "9...";
  if (width >= std::min(dc->GetTextExtent(probe).cx, textWidth)) return;
  text = bracket && dc->GetTextExtent("(...").cx <= width ? "(..." : "...";
}

// ---- Widths ------------------------------------------------------------------------------------------------------

int CTickBATableWnd::GetColumnGap(int left, int right, int& gap) const {
  const int available = right - left;
  int n = 0, largest = 0;
  for (int w : m_widths)
    if (w > 0) {
      ++n;
      largest = std::max(largest, w);
    }
  gap = 0;
  if (n == 0) return 0;
  if (n * largest <= available) {
    gap = n > 1 ? std::max((available - n * largest) / (n - 1) - 1, 0) : 0;
    return largest;
  }
  for (int k = n; k >= 1; --k) {
    int sum = 0;
    for (int c = 0; c < k; ++c) sum += m_widths[c];
    if (sum > available) continue;
    gap = k == n ? (n > 1 ? std::max((available - sum) / (n - 1) - 1, 0) : 0) : 1;
    return 0;
  }
  return 0;
}

void CTickBATableWnd::MeasureColumns(CDC* dc, BOOL book, int levels) {
  std::fill(std::begin(m_widths), std::end(m_widths), 0);
  std::fill(std::begin(m_wide), std::end(m_wide), 0);
  const CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  const CFontRef fonts[2] = {data->GetFontRef(0), data->GetFontRef(1)};
  auto measure = [&](int kind, const std::string& text) { return CellTextWidth(dc, fonts[kind], text); };
  const int brackets = measure(1, kBracketSample);
  int colour = 0, back = 0;
  auto value = [&](int code, BOOL sums) {
    return measure(1, key != nullptr ? GetValueText(code, sums, colour, back) : kNoVolumeSample);
  };
  m_widths[0] = value(kBoardFieldBidTotal, FALSE);
  m_widths[3] = value(kBoardFieldAskTotal, FALSE);
  m_widths[1] = measure(0, GetLabelText(kBATableLabelBid));
  m_widths[2] = measure(0, GetLabelText(kBATableLabelAsk));
  for (int k = 0; k < levels; ++k) {
    m_widths[0] = std::max(m_widths[0], value(kFieldBookBidVolume + k, FALSE));
    m_widths[3] = std::max(m_widths[3], value(kFieldBookAskVolume + k, FALSE));
    if (key == nullptr) continue;
    m_widths[1] = std::max(m_widths[1], value(kFieldBookBidPrice + k, FALSE));
    m_widths[2] = std::max(m_widths[2], value(kFieldBookAskPrice + k, FALSE));
  }
  m_widths[0] += brackets;
  m_widths[3] += brackets;
  if (!book || key == nullptr) return;
  m_widths[0] = std::max(m_widths[0], value(kBoardFieldBidTotal, TRUE) + brackets);
  m_widths[3] = std::max(m_widths[3], value(kBoardFieldAskTotal, TRUE) + brackets);
  // The book's widest prices: its highest bid and its highest ask.
  const CStockAttr& attr = key->GetAttr();
  if (m_bidBook.GetLastIndex() >= 0) {
    const CTickData& top = m_bidBook[static_cast<size_t>(m_bidBook.GetLastIndex())];
    m_widths[1] = std::max(m_widths[1], measure(1, attr.GetPriceString(top.GetPrice())));
  }
  if (m_askBook.GetLastIndex() >= 0) {
    const CTickData& top = m_askBook[static_cast<size_t>(m_askBook.GetLastIndex())];
    m_widths[2] = std::max(m_widths[2], measure(1, attr.GetPriceString(top.GetPrice())));
  }
  m_widths[1] = std::max(m_widths[1], measure(0, GetLabelText(kBATableLabelBookBid)));
  m_widths[2] = std::max(m_widths[2], measure(0, GetLabelText(kBATableLabelBookAsk)));
}

BOOL CTickBATableWnd::FitWideLayout(int width, int& gap) {
  int bar = std::max(kBATableBarShare * std::max(m_widths[1], m_widths[2]), kBATableMinBar);
  gap = kBATableWideGap;
  const int fixed = m_widths[0] + m_widths[1] + m_widths[2] + m_widths[3];
  // The room the three gaps and the two price margins take beside the six widths.
  auto room = [&] { return 3 * (gap + kBATableWideMargin); };
  while (width <= room() + fixed + 2 * bar) {
    if (--bar <= 0) {
      bar = 0;
      break;
    }
  }
  if (width >= room() + fixed + 2 * bar) gap = (width - fixed - 2 * bar - 3 * kBATableWideMargin) / 3;
  m_wide[0] = m_widths[0];
  m_wide[1] = bar;
  m_wide[2] = m_widths[1];
  m_wide[3] = m_widths[2];
  m_wide[4] = bar;
  m_wide[5] = m_widths[3];
  return bar >= kBATableMinBar ? TRUE : FALSE;
}

int CTickBATableWnd::GetLargestVolume(BOOL book) const {
  const CStockKey* key = GetStockKey();
  int largest = 0;
  if (key == nullptr) return 0;
  for (int k = 0; k < kBoardLevels; ++k)
    for (int field : {kFieldBookBidVolume + k, kFieldBookAskVolume + k}) {
      const int v = key->GetField(field);
      if (v != kMissingInt) largest = std::max(largest, v);
    }
  if (!book) return largest;
  for (const CTickDataArray* side : {&m_bidBook, &m_askBook})
    for (int i = 0; i <= side->GetLastIndex(); ++i)
      largest = std::max(largest, (*side)[static_cast<size_t>(i)].GetVolume());
  return largest;
}

void CTickBATableWnd::ColumnLefts(const CRect& table, BOOL wide, int uniform, int gap, int* lefts, int* widths) const {
  if (wide) {
    int x = table.left;
    for (int c = 0; c < 6; ++c) {
      widths[c] = m_wide[c];
      lefts[c] = x;
      // The bid price and the ask bar stand a margin after the column before them, the others a gap.
      const int next = c + 1;
      x += m_wide[c] + (next == 2 || next == 4 ? kBATableWideRoom : gap);
    }
    return;
  }
  int x = table.left;
  for (int c = 0; c < 4; ++c) {
    widths[c] = uniform != 0 ? uniform : m_widths[c];
    lefts[c] = x;
    x += widths[c] + gap;
  }
}

// ---- Cells -------------------------------------------------------------------------------------------------------

void CTickBATableWnd::DrawCellText(CDC* dc, std::string text, const CRect& cell, const CRect& table, int kind,
                                   int textColor, int backColor, BOOL alignRight) {
  CTickModeData* data = m_paintData != nullptr ? m_paintData : GetModeData();
  CColorSet* colours = m_paintColours != nullptr ? m_paintColours : GetColorSet();
  if (data == nullptr || colours == nullptr || text.empty() || cell.left >= table.right) return;
  CFontRef font = data->GetFontRef(kind);
  if (font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  CRect rect = cell;
  // Measured once, in the font already selected, as CellTextWidth measures.
  const int width = dc->GetTextExtent(text).cx + 1;
  if (alignRight && width <= rect.Width()) rect.left = rect.right - width;
  rect.right = std::min(rect.right, table.right);
  const BOOL value = kind == 1 ? TRUE : FALSE;
  if (width > rect.Width()) ShortenCellText(dc, text, rect.Width(), value);
  dc->SetTextColor(colours->GetColor(textColor));
  // A text on the table's own background needs no box of its own: every paint fills the window with it first.
  if (backColor != kTSColorBack) {
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(colours->GetColor(backColor));
    dc->FillSolidRect(rect, colours->GetColor(backColor));
  } else {
    dc->SetBkMode(TRANSPARENT);
  }
  dc->DrawText(text, rect, (value ? DT_RIGHT : DT_LEFT) | kBookCellFlags);
  dc->SelectObject(old);
}

void CTickBATableWnd::DrawValueCell(CDC* dc, const CRect& cell, const CRect& table, int code, BOOL sums) {
  int textColor = 0, backColor = 0;
  const std::string text = GetValueText(code, sums, textColor, backColor);
  DrawCellText(dc, text, cell, table, 1, textColor, backColor);
}

void CTickBATableWnd::DrawLabelCell(CDC* dc, const CRect& cell, const CRect& table, int code) {
  DrawCellText(dc, GetLabelText(code), cell, table, 0, kTSColorPlain, kTSColorBack);
}

void CTickBATableWnd::DrawBookCell(CDC* dc, const CRect& cell, const CRect& table, const CTickData* level,
                                   BOOL price) {
  const CStockKey* key = GetStockKey();
  if (level == nullptr || key == nullptr) return;
  const int value = price ? level->GetPrice() : level->GetVolume();
  if (value == 0 || value == kMissingInt) return;
  int textColor = kTickValueEvenColor, backColor = kTSColorBack;
  if (price) GetPriceColours(*key, value, textColor, backColor);
  // A level's volume reads in the unit of the sums above it and of the best five: the symbol's volume format.
  DrawCellText(dc, price ? key->GetAttr().GetPriceString(value) : BookVolumeText(*key, value), cell, table, 1,
               textColor, backColor);
}

// ---- Tables ------------------------------------------------------------------------------------------------------

int CTickBATableWnd::DrawQuoteRows(CDC* dc, const CRect& table, BOOL wide, int uniform, int gap, int levels) {
  CColorSet* colours = GetColorSet();
  const CStockKey* key = GetStockKey();
  const int header = RowHeight(dc);
  const int digits = DigitHeight(dc);
  int lefts[6] = {}, widths[6] = {};
  ColumnLefts(table, wide, uniform, gap, lefts, widths);
  auto cell = [&](int c, int top, int height) { return CRect(lefts[c], top, lefts[c] + widths[c], top + height); };
  const int bidPrice = wide ? 2 : 1, askPrice = wide ? 3 : 2, askVolume = wide ? 5 : 3;
  int y = table.top;
  if (y + header > table.bottom) return y;
  DrawValueCell(dc, cell(0, y, header), table, kBoardFieldBidTotal, FALSE);
  DrawLabelCell(dc, cell(bidPrice, y, header), table, kBATableLabelBid);
  DrawLabelCell(dc, cell(askPrice, y, header), table, kBATableLabelAsk);
  DrawValueCell(dc, cell(askVolume, y, header), table, kBoardFieldAskTotal, FALSE);
  y += header;
  const int largest = GetLargestVolume(TRUE);
  const int bracket = CellTextWidth(dc, GetModeData()->GetFontRef(1), ")") - 1;
  const int bar = wide ? std::max(GetFontHeight(dc, 0, FALSE, FALSE), 1) : 0;
  for (int k = 0; k < levels; ++k) {
    if (y + digits > table.bottom + 1) break;
    CRect bidVolumeCell = cell(0, y, digits), askVolumeCell = cell(askVolume, y, digits);
    // The volumes line up with the bracketed totals above them.
    bidVolumeCell.right -= bracket;
    askVolumeCell.right -= bracket;
    DrawValueCell(dc, bidVolumeCell, table, kFieldBookBidVolume + k, FALSE);
    DrawValueCell(dc, cell(bidPrice, y, digits), table, kFieldBookBidPrice + k, FALSE);
    DrawValueCell(dc, cell(askPrice, y, digits), table, kFieldBookAskPrice + k, FALSE);
    DrawValueCell(dc, askVolumeCell, table, kFieldBookAskVolume + k, FALSE);
    if (wide && key != nullptr && colours != nullptr) {
      const int bottom = y + digits;
      const int bidVolume = key->GetField(kFieldBookBidVolume + k);
      const int askVolume2 = key->GetField(kFieldBookAskVolume + k);
      CRect bidBar(lefts[1], bottom - bar, lefts[1] + widths[1], bottom - 1);
      CRect askBar(lefts[4], bottom - bar, lefts[4] + widths[4], bottom - 1);
      CBar::DrawBar(dc, bidBar, bidVolume == kMissingInt ? 0 : bidVolume, largest,
                    colours->GetColor(kBoardColorBidBar), CBar::kGrowLeft);
      CBar::DrawBar(dc, askBar, askVolume2 == kMissingInt ? 0 : askVolume2, largest,
                    colours->GetColor(kBoardColorAskBar), CBar::kGrowRight);
    }
    y += digits;
  }
  return y;
}

void CTickBATableWnd::DrawBookRows(CDC* dc, const CRect& table, BOOL wide, int uniform, int gap) {
  CColorSet* colours = GetColorSet();
  const int header = RowHeight(dc);
  const int digits = DigitHeight(dc);
  m_drawnRows = 0;
  m_drawnFirstRow = 0;
  if (table.top + header > table.bottom) return;
  int lefts[6] = {}, widths[6] = {};
  ColumnLefts(table, wide, uniform, gap, lefts, widths);
  auto cell = [&](int c, int top, int height) { return CRect(lefts[c], top, lefts[c] + widths[c], top + height); };
  const int bidPrice = wide ? 2 : 1, askPrice = wide ? 3 : 2, askVolume = wide ? 5 : 3;
  int y = table.top;
  DrawValueCell(dc, cell(0, y, header), table, kBoardFieldBidTotal, TRUE);
  DrawLabelCell(dc, cell(bidPrice, y, header), table, kBATableLabelBookBid);
  DrawLabelCell(dc, cell(askPrice, y, header), table, kBATableLabelBookAsk);
  DrawValueCell(dc, cell(askVolume, y, header), table, kBoardFieldAskTotal, TRUE);
  y += header;
  const int total = std::max(m_bidBook.GetLastIndex(), m_askBook.GetLastIndex()) + 1;
  const int visible = (table.bottom - table.top - header) / digits;
  int first = 0, last = total;
  if (visible < total) {
    SCROLLINFO info;
    if (m_scrollBar->GetSafeHwnd() == nullptr) return;
    m_scrollBar->GetScrollInfo(&info, SIF_ALL);
    if (info.nMax == 0) return;
    first = std::clamp(info.nPos, 0, total - visible);
    last = std::min(total, first + static_cast<int>(info.nPage));
  }
  const int largest = GetLargestVolume(TRUE);
  const int bracket = CellTextWidth(dc, GetModeData()->GetFontRef(1), ")") - 1;
  const int barHeight = wide ? std::max(GetFontHeight(dc, 0, FALSE, FALSE), 1) : 0;
  m_drawnFirstRow = first;
  for (int row = first; row < last && y + digits <= table.bottom; ++row) {
    // The highest bid and the lowest ask first.
    const int bidIndex = m_bidBook.GetLastIndex() - row;
    const CTickData* bid = bidIndex >= 0 ? &m_bidBook[static_cast<size_t>(bidIndex)] : nullptr;
    const CTickData* ask = row <= m_askBook.GetLastIndex() ? &m_askBook[static_cast<size_t>(row)] : nullptr;
    CRect bidVolumeCell = cell(0, y, digits), askVolumeCell = cell(askVolume, y, digits);
    bidVolumeCell.right -= bracket;
    askVolumeCell.right -= bracket;
    DrawBookCell(dc, bidVolumeCell, table, bid, FALSE);
    DrawBookCell(dc, cell(bidPrice, y, digits), table, bid, TRUE);
    DrawBookCell(dc, cell(askPrice, y, digits), table, ask, TRUE);
    DrawBookCell(dc, askVolumeCell, table, ask, FALSE);
    if (wide && colours != nullptr) {
      const int bottom = y + digits;
      if (bid != nullptr)
        CBar::DrawBar(dc, CRect(lefts[1], bottom - barHeight, lefts[1] + widths[1], bottom - 1), bid->GetVolume(),
                      largest, colours->GetColor(kBoardColorBidBar), CBar::kGrowLeft);
      if (ask != nullptr)
        CBar::DrawBar(dc, CRect(lefts[4], bottom - barHeight, lefts[4] + widths[4], bottom - 1), ask->GetVolume(),
                      largest, colours->GetColor(kBoardColorAskBar), CBar::kGrowRight);
    }
    ++m_drawnRows;
    y += digits;
  }
}

CRect CTickBATableWnd::PlaceLevelTable(CDC* dc, const CRect& area, BOOL book, int levels, int& uniform, int& gap) {
  MeasureColumns(dc, book, levels);
  CRect table = area;
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  if (m_scrollInUse && !(main != nullptr && main->IsBareFullScreen())) table.right -= kBATableScrollRoom;
  gap = 0;
  uniform = 0;
  m_drawnWide = FitWideLayout(table.Width(), gap) && GetLargestVolume(book) >= 1;
  if (!m_drawnWide) uniform = GetColumnGap(table.left, table.right, gap);
  return table;
}

void CTickBATableWnd::DrawStockTable(CDC* dc, const CRect& area, BOOL quote) {
  CTickModeData* data = GetModeData();
  if (data == nullptr || GetStockKey() == nullptr) return;
  int uniform = 0, gap = 0;
  const CRect table = PlaceLevelTable(dc, area, TRUE, kBoardLevels, uniform, gap);
  int top = table.top;
  if (quote) {
    top = DrawQuoteRows(dc, table, m_drawnWide ? TRUE : FALSE, uniform, gap) + kBATableBookGap;
  }
  DrawBookRows(dc, CRect(table.left, top, table.right, table.bottom), m_drawnWide ? TRUE : FALSE, uniform, gap);
}

BOOL CTickBATableWnd::IsQuoteOnlySymbol(const CStockKey* key) {
  return key != nullptr && key->GetAttr().GetSymbolType() == kBATableHKType && !IsBrokerQueueSymbol(key) ? TRUE
                                                                                                         : FALSE;
}

int CTickBATableWnd::GetQuoteLevels() const {
  std::string text;
  const int levels = GetExtendAttrV1(kTickExtAttrLevels, GetStockKey(), text);
  if (levels < 0) return kBATableDefaultQuoteLevels;
  return std::min(levels, kBATableMostQuoteLevels);
}

void CTickBATableWnd::DrawQuoteOnly(CDC* dc, const CRect& area) {
  if (GetModeData() == nullptr || GetStockKey() == nullptr) return;
  const int levels = GetQuoteLevels();
  int uniform = 0, gap = 0;
  const CRect table = PlaceLevelTable(dc, area, FALSE, levels, uniform, gap);
  const int digits = DigitHeight(dc);
  const int bottom = DrawQuoteRows(dc, table, m_drawnWide ? TRUE : FALSE, uniform, gap, levels);
  const int header = table.top + RowHeight(dc) <= table.bottom ? RowHeight(dc) : 0;
  m_drawnRows = header == 0 ? 0 : (bottom - table.top - header) / digits;
}

void CTickBATableWnd::DrawNoDetailCaption(CDC* dc, const CRect& area) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (data == nullptr || colours == nullptr) return;
  CFontRef font = data->GetLargerFontRef(1);
  if (font == nullptr) return;
  const std::string text = LoadString(kBATableStrNoDetail) + LoadString(kBATableStrNoDetailTail);
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(colours->GetColor(kTSColorBack));
  dc->SetTextColor(colours->GetColor(kBATableColorCaption));
  CRect rect = area;
  dc->DrawText(text, rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  dc->SelectObject(old);
}

void CTickBATableWnd::DrawContent(CDC* dc, const CRect& area) {
  const CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  if (key == nullptr || data == nullptr) return;
  // A table paints a few dozen cells, on screen at every record: each takes the settings and colours found here.
  struct PaintLookups {
    CTickBATableWnd& wnd;
    PaintLookups(CTickBATableWnd& w, CTickModeData* data) : wnd(w) {
      wnd.m_paintData = data;
      wnd.m_paintColours = wnd.GetColorSet();
    }
    ~PaintLookups() { wnd.m_paintData = nullptr, wnd.m_paintColours = nullptr; }
  } lookups(*this, data);
  if (key->GetAttr().GetSymbolType() == kBATableStockType) {
    const int layout = data->GetLayout();
    DrawStockTable(dc, area, layout >= 1 && layout <= 3 ? TRUE : FALSE);
    return;
  }
  if (key->GetAttr().GetSymbolType() == kBATableIndexType) {
    DrawStatistics(dc, area);
    return;
  }
  if (IsBrokerQueueSymbol(key)) {
    DrawBrokerQueueTable(dc, area);
    return;
  }
  if (IsQuoteOnlySymbol(key)) {
    DrawQuoteOnly(dc, area);
    return;
  }
  if (key->GetAttr().GetSymbolType() == kBATableEmergingType) {
    const int layout = data->GetLayout();
    DrawBrokerQuoteTable(dc, area, layout >= 1 && layout <= 3 ? TRUE : FALSE);
    return;
  }
  if (key->GetAttr().GetSymbolType() == kBATableBoardType) {
    DrawBrokerTotalsTable(dc, area);
    return;
  }
  if (IsContractStatsType(key->GetAttr().GetSymbolType())) {
    DrawFuturesTable(dc, area);
    return;
  }
  DrawNoDetailCaption(dc, area);
}

void CTickBATableWnd::OnDraw(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    target->FillSolidRect(clip, colours->GetColor(kTSColorBack));
    CRect inner = client;
    inner.DeflateRect(1, 1);
    CRect meet;
    if (!IsPaneActive() || GetStockKey() == nullptr || !meet.IntersectRect(clip, inner)) return;
    DrawContent(target, inner);
  });
  if (m_scrollInUse && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->UpdateWindow();
}

void CTickBATableWnd::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kTSColorBack));
  CRect inner = client;
  inner.DeflateRect(1, 1);
  const CStockKey* key = GetStockKey();
  if (IsPaneActive() && key != nullptr) {
    const int type = key->GetAttr().GetSymbolType();
    const bool backgroundOnly = std::find(std::begin(kBATableBackgroundPrintTypes),
                                          std::end(kBATableBackgroundPrintTypes), type) !=
                                std::end(kBATableBackgroundPrintTypes);
    if (type == kBATableCaptionPrintType)
      DrawNoDetailCaption(dc, inner);
    else if (!backgroundOnly)
      DrawContent(dc, inner);
  }
  // A child's place in the window: both rectangles are in screen co-ordinates.
  CRect self;
  GetWindowRect(&self);
  auto placeOf = [&](const CWnd& child) {
    CRect place;
    child.GetWindowRect(&place);
    place.OffsetRect(-self.left, -self.top);
    return place;
  };
  // The limit-order choice and the market buttons where they stand.
  for (const auto& radio : m_radios) {
    if (radio == nullptr || radio->GetSafeHwnd() == nullptr || !radio->IsWindowVisible()) continue;
    const CRect place = placeOf(*radio);
    if (!radio->Printing(dc, scale, scale * place.left, scale * place.top))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickBATableWnd::DrawBackground the limit-order choice does not print");
  }
  for (const auto& button : m_marketButtons) {
    if (button == nullptr || button->GetSafeHwnd() == nullptr || !button->IsWindowVisible()) continue;
    const CRect place = placeOf(*button);
    button->Printing(dc, scale, scale * place.left, scale * place.top);
  }
  if ((!m_scrollInUse && !KeepsScrollBar()) || m_scrollBar->GetSafeHwnd() == nullptr) return;
  // The bar where the window places it: at the right edge, from the scrolling rows' top.
  const CRect rows = GetTableRect(dc, FALSE);
  m_scrollBar->Printing(dc, scale, scale * (client.right - kTSBarWidth), scale * rows.top);
}
