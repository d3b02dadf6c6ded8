// The bid/ask detail table's brokers' quotes: an emerging stock's (type 12) quote line with its inner and outer
// shares, its best quote and its quoting brokers side by side with their names, branches and telephones; a
// strategic-board stock's (type 27) totals of both sides over its brokers' prices and volumes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ScrollInfo.h"
#include "tick/CellTextWidth.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

// Text sits at the top of its rectangle because a broker's row stacks several lines of different
// heights.
constexpr UINT kRowTextFlags = DT_SINGLELINE | DT_TOP | DT_END_ELLIPSIS | DT_NOPREFIX;
// The best quote's four columns: bid price and volume, ask price and volume.
constexpr int kQuoteCodes[4] = {kBATableLabelBid, kBATableLabelBidVolume, kBATableLabelAsk, kBATableLabelAskVolume};

}  // namespace

BOOL CTickBATableWnd::IsBrokerQuoteType(int symbolType) {
  return symbolType == kBATableEmergingType || symbolType == kBATableBoardType ? TRUE : FALSE;
}

// Asks for the broker information table that matches the symbol's type. Other types send nothing,
// and a refused request is only logged, so the rest of the table still works.
void CTickBATableWnd::RequestInfoData() {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  const int type = key->GetAttr().GetSymbolType();
  if (!IsBrokerQuoteType(type)) return;
  const int kind = type == kBATableBoardType ? kBATableInfoBoard : kBATableInfoEmerging;
  if (!CStockKey::AddInfoData(kind))
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CTickBATableWnd: no service takes the brokers' table %d", kind);
}

// Fills both sides' broker rows from the quote series. It returns TRUE for any symbol, even when
// no quote came in; FALSE only means that there is no symbol.
BOOL CTickBATableWnd::BuildBrokerQuotes() {
  // The counts alone decide which rows are valid. With no ticks the old row contents stay in
  // memory but GetBrokerRow no longer gives them out.
  m_brokerRowCount[0] = m_brokerRowCount[1] = 0;
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  const int kind = type == kBATableBoardType ? kBATableInfoBoard : kBATableInfoEmerging;
  key->UpdateNotsequenceTick(kBATableFreqBrokerQuotes);
  const int n = key->GetTickCurrentIndex(kBATableFreqBrokerQuotes);
  // Rows are reused from one build to the next, so each is emptied and told its information kind
  // before Assign fills some of them.
  if (n > 0)
    for (auto& side : m_brokerRows)
      for (CTickBrokerData& row : side) {
        row.Clear();
        row.SetKind(kind);
      }
  // Fetched once for the symbol; only the emerging type uses it.
  const int denominator = GetPriceDenominator(key);
  for (int i = 0; i < n; ++i) {
    std::string code;
    key->GetTickFieldString(kBATableFreqBrokerQuotes, i, kInfoTickFieldBroker, code);
    double volume = key->GetTickField(kBATableFreqBrokerQuotes, i, kInfoTickFieldAmount);
    if (type == kBATableEmergingType) {
      // An emerging stock's volume is in units with the odd shares beside them.
      if (denominator == 0 || denominator == kMissingInt) continue;
      const int odd = key->GetTickField(kBATableFreqBrokerQuotes, i, kBATableFieldOddShares);
      // Folds the odd shares in as a fraction of a unit: with a denominator of 1000, a volume of 3
      // and 250 odd shares, the result is 3250 / 1000 = 3.25. Missing odd shares count as 0.
      volume = (static_cast<double>(denominator) * volume + (odd == kMissingInt ? 0 : odd)) / denominator;
    }
    const int price = key->GetTickField(kBATableFreqBrokerQuotes, i, kBATableFieldPrice);
    // Whatever is not marked as a bid goes to the ask side.
    const int side = key->GetTickField(kBATableFreqBrokerQuotes, i, kBATableFieldSide) == kBATableSideBid ? 0 : 1;
    // A side keeps its first 20 brokers.
    if (m_brokerRowCount[side] >= kBATableBrokerRows) continue;
    // A full side skips its further quotes without ending the loop, since the other side may still
    // have room.
    m_brokerRows[side][static_cast<size_t>(m_brokerRowCount[side]++)].Assign(code, volume, price);
  }
  // Names are looked up once the rows are settled, so quotes beyond a side's limit cost no lookup.
  for (int side = 0; side < 2; ++side)
    for (int r = 0; r < m_brokerRowCount[side]; ++r) m_brokerRows[side][static_cast<size_t>(r)].LookupName(key, TRUE);
  return TRUE;
}

// The one bounds check for broker rows: painting relies on the null it returns past a side's
// count. The pointer leads into the member array, whose contents the next BuildBrokerQuotes
// replaces.
const CTickBrokerData* CTickBATableWnd::GetBrokerRow(int side, int row) const {
  const int s = side == 0 ? 0 : 1;
  return row >= 0 && row < m_brokerRowCount[s] ? &m_brokerRows[s][static_cast<size_t>(row)] : nullptr;
}

// Gives the best bid or ask volume in units, joined with its odd shares. A missing field or a unit
// of 0 gives two dashes, which also keeps the divisions below from dividing by zero.
std::string CTickBATableWnd::GetEmergingVolumeText(int code) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return "--";
  std::string text;
  if (GetExtendAttrV1(kTickExtAttrLevels, key, text) == 0) return "--";
  const int unit = key->GetField(kBATableFieldUnitShares);
  const int units = key->GetField(code);
  // Only the bid volume's code selects the bid's odd shares; any other code takes those of the
  // ask.
  const int odd = key->GetField(code == kBATableLabelBidVolume ? kBATableFieldBestBidOdd : kBATableFieldBestAskOdd);
  if (unit == kMissingInt || units == kMissingInt || odd == kMissingInt || unit == 0) return "--";
  // Computed in 64 bits, because units times shares per unit can exceed an int.
  const long long total = static_cast<long long>(units) * unit + odd;
  // This sub type shows whole units only: 12 units of 1000 with 345 odd shares make 12345, shown
  // as 12. Other sub types show 12.345, or 12 without decimals when there are no odd shares.
  if (key->GetAttr().GetSubType() == kBATableEmergingWholeSubType) return StrFormat("%lld", total / unit);
  if (units == 0) return "0";
  return StrFormat("%.*f", odd != 0 ? 3 : 0, static_cast<double>(total) / unit);
}

// Bare full screen ignores the caller's scroll room and runs a fixed amount past the area;
// otherwise that room is taken off the right.
int CTickBATableWnd::BrokerAreaRight(const CRect& area, int scrollRoom) const {
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  return GetModeData() != nullptr && main != nullptr && main->IsBareFullScreen() ? area.right + kBATableQueueFullScreenOver
                                                                                 : area.right - scrollRoom;
}

// Lays out the inner label and number, the ratio bar, then the outer label and number from left to
// right. The bar takes up the slack, so the last number ends at the line's right edge when there
// is width enough.
void CTickBATableWnd::DrawQuoteLine(CDC* dc, const CRect& line) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  const CStockKey* key = GetStockKey();
  if (data == nullptr || colours == nullptr || key == nullptr) return;
  dc->FillSolidRect(line, colours->GetColor(kTSColorBack));
  std::string first, second;
  // Called without a device context first, only to obtain the two texts: their widths have to be
  // known before the bar can be placed.
  DrawInOutRatio(nullptr, colours, CRect(), key, first, second, m_inOut);
  const CFontRef text = data->GetFontRef(0), digits = data->GetFontRef(1);
  const std::string inner = LoadString(kBATableStrInner), outer = LoadString(kBATableStrOuter);
  const int zero = CellTextWidth(dc, digits, "0") - 1;
  // Both numbers get the box of the wider one plus a digit's width, so the two groups stay equal
  // when one number is longer.
  const int box = std::max(CellTextWidth(dc, digits, first), CellTextWidth(dc, digits, second)) + zero;
  auto draw = [&](const CFontRef& font, const std::string& s, CRect r, UINT align, int colour) {
    if (font == nullptr || r.Width() <= 0) return;
    CFont* old = dc->SelectObject(&font->GetFont());
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(colours->GetColor(colour));
    dc->DrawText(s, r, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc->SelectObject(old);
  };
  int x = line.left;
  const int innerWidth = CellTextWidth(dc, text, inner);
  draw(text, inner, CRect(x, line.top, x + innerWidth, line.bottom), DT_LEFT, kTickValueDownColor);
  x += innerWidth + zero / 2;
  draw(digits, first, CRect(x, line.top, x + box, line.bottom), DT_RIGHT, kTickValueDownColor);
  x += box;
  // The bar takes what the second group leaves, at least its least width.
  const int outerWidth = CellTextWidth(dc, text, outer);
  const int secondGroup = outerWidth + zero / 2 + box;
  // On a line of 300 with labels of 20, boxes of 40, a digit of 6 and an inset of 2, x is 63 and
  // the second group 63, so the bar gets 300 - 63 - 63 - 4 = 170. On a narrow line the bar keeps
  // its least width and the second group runs past the right edge.
  const int bar = std::max(kBATableRatioBarWidth, line.right - x - secondGroup - 2 * kBATableQueueInset);
  CRect barRect(x + kBATableQueueInset, line.top + kBATableQueueInset, x + kBATableQueueInset + bar,
                line.bottom - kBATableQueueInset);
  DrawInOutRatio(dc, colours, barRect, key, first, second, m_inOut);
  x = barRect.right + kBATableQueueInset;
  draw(text, outer, CRect(x, line.top, x + outerWidth, line.bottom), DT_LEFT, kTickValueUpColor);
  x += outerWidth + zero / 2;
  draw(digits, second, CRect(x, line.top, x + box, line.bottom), DT_RIGHT, kTickValueUpColor);
}

// Paints one broker as a framed block in one of two layouts, name and volume with two information
// texts, or name over price and volume. A row past the side's count draws nothing.
void CTickBATableWnd::DrawBrokerRow(CDC* dc, const CRect& rect, int side, int row, BOOL totals) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  const CStockKey* key = GetStockKey();
  const CTickBrokerData* broker = GetBrokerRow(side, row);
  if (data == nullptr || colours == nullptr || key == nullptr || broker == nullptr) return;
  const bool even = (row + side) % 2 == 0;
  // The whole rectangle is filled in the frame colour and the inside, one pixel smaller all round,
  // in the row colour; what remains visible is the frame.
  dc->FillSolidRect(rect, colours->GetColor(even ? kBATableColorRowFrame : kBATableColorRowFrameOther));
  CRect inside = rect;
  inside.DeflateRect(1, 1);
  dc->FillSolidRect(inside, colours->GetColor(even ? kBATableColorRowFill : kBATableColorRowFillOther));
  const CFontRef fonts[2] = {data->GetFontRef(0), data->GetFontRef(1)};
  auto draw = [&](int kind, const std::string& s, CRect r, UINT align, int colour) {
    if (fonts[kind] == nullptr || s.empty() || r.Width() <= 0) return;
    CFont* old = dc->SelectObject(&fonts[kind]->GetFont());
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(colours->GetColor(colour));
    dc->DrawText(s, r, align | kRowTextFlags);
    dc->SelectObject(old);
  };
  const int textHeight = std::max(GetFontHeight(dc, 0, FALSE, TRUE), 1);
  const int digitHeight = DigitHeight(dc);
  std::vector<std::string> texts;
  // The order of the texts differs by layout: name, two information texts and volume in the first,
  // name, volume and price in the totals layout. The size tests below guard each layout's highest
  // index.
  broker->FormatTexts(texts, TRUE, &key->GetAttr());
  inside.DeflateRect(kBATableQueueInset, 0);
  if (!totals) {
    // Name and volume, then the broker's two information texts.
    if (texts.size() < 4) return;
    const int volumeWidth = CellTextWidth(dc, fonts[1], texts[3]);
    const int nameWidth = CellTextWidth(dc, fonts[0], texts[0]);
    // The volume is shown only if the name fits beside it in full. Inside a width of 100, a name
    // of 70 and a volume of 30 share the line; a name of 71 takes it alone.
    const bool both = nameWidth + volumeWidth <= inside.Width();
    const int cut = both ? inside.right - volumeWidth : inside.right;
    // The first line holds two fonts, so it takes the greater of the text height and the row
    // height.
    const int line1 = std::max(textHeight, RowHeight(dc));
    draw(0, texts[0], CRect(inside.left, inside.top, cut, inside.top + line1), DT_LEFT, kTSColorPlain);
    if (both) draw(1, texts[3], CRect(cut, inside.top, inside.right, inside.top + line1), DT_RIGHT, kTSColorPlain);
    draw(0, texts[1], CRect(inside.left, inside.top + line1, inside.right, inside.top + line1 + textHeight), DT_LEFT,
         kTSColorPlain);
    draw(1, texts[2],
         CRect(inside.left, inside.top + line1 + textHeight, inside.right, inside.top + line1 + textHeight + digitHeight),
         DT_LEFT, kTSColorPlain);
    return;
  }
  // The name, then the price and the volume as they fit.
  if (texts.size() < 3) return;
  draw(0, texts[0], CRect(inside.left, inside.top, inside.right, inside.top + textHeight), DT_LEFT, kTSColorPlain);
  const int top = inside.top + textHeight;
  const int priceWidth = CellTextWidth(dc, fonts[1], texts[2]);
  const int volumeWidth = CellTextWidth(dc, fonts[1], texts[1]);
  int textColor = kTickValueEvenColor, backColor = kTSColorBack;
  // The colours start as those of an unchanged price on the plain background and are handed to the
  // broker row, which may replace them.
  broker->GetColorIndexes(key, textColor, backColor);
  // The price rectangle is cut at the inside edge, so its coloured background cannot cover the
  // frame.
  const CRect priceRect(inside.left, top, std::min(inside.left + priceWidth, inside.right), top + digitHeight);
  if (backColor != kTSColorBack) dc->FillSolidRect(priceRect, colours->GetColor(backColor));
  draw(1, texts[2], priceRect, DT_LEFT, textColor);
  // With an inside width of 100, an inset of 2 and a price of 40, a volume of 50 fits and is set
  // at the right. A volume of 70 starts after the price at 42 and is shortened with an ellipsis. A
  // price of 99 leaves no room and the volume is dropped.
  if (priceWidth + kBATableQueueInset + volumeWidth <= inside.Width())
    draw(1, texts[1], CRect(inside.right - volumeWidth, top, inside.right, top + digitHeight), DT_RIGHT, kTSColorPlain);
  else if (priceWidth + kBATableQueueInset <= inside.Width())
    draw(1, texts[1], CRect(priceRect.right + kBATableQueueInset, top, inside.right, top + digitHeight), DT_LEFT,
         kTSColorPlain);
}

// Draws both sides from the same first row, each in its own half. The position counts brokers
// here, each taking rowHeight pixels.
void CTickBATableWnd::DrawBrokerRows(CDC* dc, const CRect& rows, int rowHeight, BOOL totals) {
  m_drawnRows = 0;
  m_drawnFirstRow = 0;
  int first = 0;
  SCROLLINFO info;
  if (m_scrollInUse && m_scrollBar->GetSafeHwnd() != nullptr && m_scrollBar->GetScrollInfo(&info, SIF_ALL))
    first = std::max(info.nPos, 0);
  m_drawnFirstRow = first;
  const int middle = (rows.left + rows.right) / 2;
  for (int side = 0; side < 2; ++side) {
    const int left = side == 0 ? rows.left : middle;
    const int right = side == 0 ? middle : rows.right;
    int drawn = 0;
    for (int row = first, y = rows.top; row < m_brokerRowCount[side] && y + rowHeight <= rows.bottom;
         ++row, y += rowHeight, ++drawn)
      DrawBrokerRow(dc, CRect(left, y, right, y + rowHeight), side, row, totals);
    // The sides may hold different numbers of brokers; the longer drawn side counts as the visible
    // rows.
    m_drawnRows = std::max(m_drawnRows, drawn);
  }
}

// Stacks an optional quote line, the best quote's titles and values, and the broker rows. Each
// part starts where the one above ends, so a change of height in one moves all that follow.
void CTickBATableWnd::DrawBrokerQuoteTable(CDC* dc, const CRect& area, BOOL quoteLine) {
  CTickModeData* data = GetModeData();
  if (data == nullptr || GetStockKey() == nullptr) return;
  const int right = BrokerAreaRight(area, kBATableQueueScrollRoom);
  const int h = RowHeight(dc);
  const int textHeight = std::max(GetFontHeight(dc, 0, FALSE, TRUE), 1);
  const int digitHeight = DigitHeight(dc);
  int y = area.top;
  if (quoteLine) {
    // Without room for the quote line nothing is drawn at all, the broker rows included.
    if (y + h > area.bottom) return;
    DrawQuoteLine(dc, CRect(area.left, y, right, y + h));
    y += h;
  }
  // The best quote: four columns measured on their titles and values, placed by the gap rule.
  const CRect table(area.left, y, right, area.bottom);
  // The widths are a member that outlives this call, so the whole array is zeroed before its first
  // four entries are set; widths from another layout do not remain.
  std::fill(std::begin(m_widths), std::end(m_widths), 0);
  for (int c = 0; c < 4; ++c) {
    int textColor = 0, backColor = 0;
    m_widths[c] = std::max(CellTextWidth(dc, data->GetFontRef(0), GetLabelText(kQuoteCodes[c])),
                           CellTextWidth(dc, data->GetFontRef(1), GetValueText(kQuoteCodes[c], FALSE, textColor, backColor)));
  }
  int gap = 0;
  // A non-zero result gives all columns that one width; otherwise each keeps its measured width.
  // Widths of 40, 50, 40 and 50 with a gap of 10 start at 0, 50, 110 and 160 from the table's
  // left.
  const int uniform = GetColumnGap(table.left, table.right, gap);
  int x = table.left;
  for (int c = 0; c < 4; ++c) {
    const int width = uniform != 0 ? uniform : m_widths[c];
    if (y + textHeight <= area.bottom)
      DrawCellText(dc, GetLabelText(kQuoteCodes[c]), CRect(x, y, x + width, y + textHeight), table, 0, kTSColorPlain,
                   kTSColorBack);
    if (y + textHeight + digitHeight <= area.bottom)
      DrawValueCell(dc, CRect(x, y + textHeight, x + width, y + textHeight + digitHeight), table, kQuoteCodes[c],
                    FALSE);
    x += width + gap;
  }
  y += textHeight + digitHeight;
  // A broker's height is the sum of the three lines that DrawBrokerRow stacks: name and volume,
  // first information text, second information text in digits.
  DrawBrokerRows(dc, CRect(area.left, y, right, area.bottom), textHeight + h + digitHeight, FALSE);
}

// Draws a line with each side's summed volume, then the broker rows below it in the totals layout.
void CTickBATableWnd::DrawBrokerTotalsTable(CDC* dc, const CRect& area) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (data == nullptr || colours == nullptr || GetStockKey() == nullptr) return;
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  const int right = main != nullptr && main->IsBareFullScreen() ? area.right : area.right - kBATableTotalsScrollRoom;
  const int h = RowHeight(dc);
  if (area.top + h > area.bottom) return;
  const int middle = (area.left + right) / 2;
  const CFontRef text = data->GetFontRef(0), digits = data->GetFontRef(1);
  const std::string total = LoadString(kBATableStrTotal);
  for (int side = 0; side < 2; ++side) {
    const int left = side == 0 ? area.left : middle;
    const int end = side == 0 ? middle : right;
    const std::string title = "/" + LoadString(side == 0 ? kTSStrBid : kTSStrAsk);
    double sum = 0;
    // The sum covers only the rows BuildBrokerQuotes kept, so brokers beyond a side's limit are
    // not in it.
    for (int r = 0; r < m_brokerRowCount[side]; ++r) sum += m_brokerRows[side][static_cast<size_t>(r)].GetValue();
    const std::string volume = StrFormat("%.0f", sum);
    // Each side owns three neighbouring entries, the bid 0 to 2 and the ask 3 to 5, for the total
    // label, the side's title and the volume.
    m_totalWidths[side * 3] = CellTextWidth(dc, text, total);
    m_totalWidths[side * 3 + 1] = CellTextWidth(dc, text, title);
    m_totalWidths[side * 3 + 2] = CellTextWidth(dc, digits, volume);
    auto draw = [&](const CFontRef& font, const std::string& s, CRect r, UINT align) {
      if (font == nullptr || r.Width() <= 0) return;
      CFont* old = dc->SelectObject(&font->GetFont());
      dc->SetBkMode(TRANSPARENT);
      dc->SetTextColor(colours->GetColor(kBoardColorText));
      dc->DrawText(s, r, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
      dc->SelectObject(old);
    };
    int x = left;
    draw(text, total, CRect(x, area.top, x + m_totalWidths[side * 3], area.top + h), DT_RIGHT);
    x += m_totalWidths[side * 3];
    draw(text, title, CRect(x, area.top, x + m_totalWidths[side * 3 + 1], area.top + h), DT_LEFT);
    // The volume is right-aligned across the side's whole half, not after the title, so its right
    // edge stays put as the labels change.
    draw(digits, volume, CRect(left, area.top, end - kBATableTotalsInset, area.top + h), DT_RIGHT);
  }
  const int textHeight = std::max(GetFontHeight(dc, 0, FALSE, TRUE), 1);
  // The 2 extra pixels are the frame's top and bottom lines, which DrawBrokerRow takes off before
  // it places the name line and the digit line.
  DrawBrokerRows(dc, CRect(area.left, area.top + h, right, area.bottom), textHeight + DigitHeight(dc) + 2, TRUE);
}
