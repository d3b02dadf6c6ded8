// The bid/ask detail table's Hong Kong broker queue: every price level of both sides as a block of lines (the
// level's price and broker count, the column titles, then the number and name of each broker queued there); the
// two halves give a level the height of its longer side, so that the levels of both sides stay side by side.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ScrollInfo.h"
#include "tick/BrokerTableRows.h"
#include "tick/CellTextWidth.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

// DT_NOPREFIX keeps an ampersand in a broker's name as a character instead of an underline mark.
constexpr UINT kQueueTextFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
// One full-width character, measured in DrawQueueLine as the least room worth giving to a name.
constexpr const char* kQueueCjkSample = "國";
// The header line's four titles: best bid price and volume, best ask price and volume.
constexpr int kQueueHeaderCodes[4] = {kBATableLabelBid, kBATableLabelBidVolume, kBATableLabelAsk,
                                      kBATableLabelAskVolume};

}  // namespace

// Both the symbol type and the sub type must match; a Hong Kong symbol of another sub type has no
// queue here.
BOOL CTickBATableWnd::IsBrokerQueueSymbol(const CStockKey* key) {
  if (key == nullptr || key->GetAttr().GetSymbolType() != kBATableHKType) return FALSE;
  const int sub = key->GetAttr().GetSubType();
  return std::find(std::begin(kBATableQueueSubTypes), std::end(kBATableQueueSubTypes), sub) !=
                 std::end(kBATableQueueSubTypes)
             ? TRUE
             : FALSE;
}

// Rebuilds the per-level counts and block heights that painting and scrolling use. They are
// cleared first, so on each failing path the table has no lines rather than those of an earlier
// symbol.
BOOL CTickBATableWnd::BuildBrokerQueue() {
  m_queueCounts[0].clear();
  m_queueCounts[1].clear();
  m_queueLines.clear();
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  const int series = key->ModifyHKTickID(kBrokerQueueExplicitSeries);
  if (series < 0) {
    // Without a series for this symbol the loaded queue is dropped as well, so no broker of the
    // previous symbol can be read from it.
    m_queue.Reset();
    return FALSE;
  }
  // The tick series is brought up to date before Load reads it.
  key->UpdateNotsequenceTick(series);
  if (!m_queue.Load(key, series)) return FALSE;
  // The names come with the queue's series: the table is taken again with it.
  m_queueNames = key->GetInfoArray(kBrokerNameInfoKind);
  // Index 0 holds the bids and 1 the asks. DrawQueueLine picks the same array with the
  // CTickHKBrokerData side values, so the two orders have to stay equal.
  const int bids = m_queue.GetBidLevelCount(), asks = m_queue.GetAskLevelCount();
  for (int level = 0; level < asks; ++level)
    m_queueCounts[1].push_back(m_queue.GetBrokerCount(level, CTickHKBrokerData::kSideAsk));
  for (int level = 0; level < bids; ++level)
    m_queueCounts[0].push_back(m_queue.GetBrokerCount(level, CTickHKBrokerData::kSideBid));
  // The longer side sets the height. Bid counts 4, 2, 1 against ask counts 1, 5 give lines of 4, 5
  // and 1, the missing third ask level counting as 0.
  for (int level = 0; level < std::max(bids, asks); ++level) {
    const int bid = level < bids ? m_queueCounts[0][static_cast<size_t>(level)] : 0;
    const int ask = level < asks ? m_queueCounts[1][static_cast<size_t>(level)] : 0;
    m_queueLines.push_back(std::max(bid, ask));
  }
  return TRUE;
}

// Counts table lines, not levels, and is the unit of the scroll position. With two extra lines a
// block, broker lines of 4, 5 and 1 make 6 + 7 + 3 = 16.
int CTickBATableWnd::GetQueueLineTotal() const {
  int total = 0;
  for (int lines : m_queueLines) total += lines + kBATableQueueBlockExtra;
  return total;
}

std::string CTickBATableWnd::GetQueueBrokerText(int number) { return CBrokerTableRows::FormatBrokerNumber(number); }

std::string CTickBATableWnd::GetQueueBrokerName(int number) const {
  // The table is searched by the formatted number, the same text the number column shows. An
  // unknown broker, or an entry of fewer than three fields, gives an empty name, which is not
  // drawn.
  const CInfoEntry* entry = CBrokerTableRows::FindBrokerName(m_queueNames, GetQueueBrokerText(number));
  return entry != nullptr && entry->size() >= 3 ? (*entry)[2] : std::string();
}

void CTickBATableWnd::DrawQueueLine(CDC* dc, const CRect& half, int level, int side, int line, int titleWidth) {
  const CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (key == nullptr || data == nullptr || colours == nullptr) return;
  // A level the side does not have leaves its block blank.
  if (level >= static_cast<int>(m_queueCounts[side].size())) return;
  // Font 0 is used for words and font 1 for digits; the first argument of draw chooses between
  // them.
  const CFontRef fonts[2] = {data->GetFontRef(0), data->GetFontRef(1)};
  auto draw = [&](int kind, const std::string& text, CRect rect, UINT align) {
    if (text.empty() || rect.Width() <= 0 || fonts[kind] == nullptr) return;
    CFont* old = dc->SelectObject(&fonts[kind]->GetFont());
    dc->DrawText(text, rect, align | kQueueTextFlags);
    dc->SelectObject(old);
  };
  const int middle = (half.left + half.right) / 2;
  if (line == 0) {
    CRect header = half;
    header.DeflateRect(kBATableQueueInset, 0);
    dc->FillSolidRect(header, colours->GetColor(kTSColorBack));
    std::string price;
    // The returned number decides colours and the missing mark, while the text written to price is
    // what gets shown.
    const int value = m_queue.GetLevelPriceText(&key->GetAttr(), level, side, price);
    int textColor = kTickValueEvenColor, backColor = kTSColorBack;
    if (value != kMissingInt) GetPriceColours(*key, value, textColor, backColor);
    CRect left(header.left, header.top, middle, header.bottom);
    // The header is already filled with the plain background, so only a special price colour needs
    // a second fill, and only behind the price.
    if (backColor != kTSColorBack) dc->FillSolidRect(left, colours->GetColor(backColor));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(colours->GetColor(textColor));
    draw(1, value == kMissingInt ? "--" : price, left, DT_LEFT);
    // The level's broker count beside a real price.
    const std::string count =
        value != 0 && value != kMissingInt ? StrFormat("%d", m_queue.GetBrokerCount(level, side)) : "--";
    dc->SetTextColor(colours->GetColor(kTSColorPlain));
    draw(1, count, CRect(middle + kBATableQueueInset, header.top, header.right, header.bottom), DT_LEFT);
    return;
  }
  // A framed cell: the frame shows on the block's outer edges only.
  const int lines = m_queueLines[static_cast<size_t>(level)];
  // Adding the side to the level alternates the colours down the levels and across the halves, so
  // neighbouring blocks differ in both directions.
  const bool even = (level + side) % 2 == 0;
  dc->FillSolidRect(half, colours->GetColor(even ? kBATableColorRowFrame : kBATableColorRowFrameOther));
  CRect inside(half.left + 1, half.top + (line == 1 ? 1 : 0), half.right - 1,
               half.bottom - (line == lines + 1 ? 1 : 0));
  dc->FillSolidRect(inside, colours->GetColor(even ? kBATableColorRowFill : kBATableColorRowFillOther));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kTSColorPlain));
  CRect numberCell(half.left + kBATableQueueInset, half.top, middle - kBATableQueueInset, half.bottom);
  CRect nameCell(middle + kBATableQueueInset, half.top, half.right - kBATableQueueInset, half.bottom);
  if (line == 1) {
    draw(0, LoadString(kBATableStrBrokerNumber), numberCell, DT_LEFT);
    draw(0, LoadString(kBATableStrBrokerName), nameCell, DT_LEFT);
    return;
  }
  const int number = m_queue.GetBrokerNumber(level, side, line - kBATableQueueBlockExtra);
  // The shorter side runs out of brokers before its block ends. Its cell is already filled, so the
  // frame continues around empty lines.
  if (number == kMissingInt) return;
  // A number column narrower than its title widens to it, the name after it; a line narrower than the title is
  // the number's alone.
  const int inner = half.Width() - 2 * kBATableQueueInset;
  bool withName = true;
  if (inner < titleWidth) {
    numberCell = CRect(half.left + kBATableQueueInset, half.top, half.right - kBATableQueueInset, half.bottom);
    withName = false;
  } else if (numberCell.Width() < titleWidth) {
    numberCell.right = numberCell.left + titleWidth;
    nameCell.left = numberCell.right + kBATableQueueInset;
  }
  draw(1, GetQueueBrokerText(number), numberCell, DT_LEFT);
  // Below the width of one full character a name would be little more than an ellipsis, so it is
  // left out.
  if (!withName || nameCell.Width() < CellTextWidth(dc, fonts[0], kQueueCjkSample) - 1) return;
  draw(0, GetQueueBrokerName(number), nameCell, DT_LEFT);
}

void CTickBATableWnd::DrawBrokerQueueTable(CDC* dc, const CRect& area) {
  // Reset before any early return, so that a table that could not be drawn reports no rows.
  m_drawnRows = 0;
  m_drawnFirstRow = 0;
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (data == nullptr || colours == nullptr || GetStockKey() == nullptr) return;
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  // In bare full screen no scroll bar room is kept and the table runs past the area's right edge;
  // otherwise the right side stays free for the bar.
  const int right = main != nullptr && main->IsBareFullScreen() ? area.right + kBATableQueueFullScreenOver
                                                                : area.right - kBATableQueueScrollRoom;
  const int textHeight = std::max(GetFontHeight(dc, 0, FALSE, TRUE), 1);
  const int rowHeight = RowHeight(dc);
  // The header line: the best prices' and volumes' titles, a quarter of the width each.
  if (area.top + textHeight > area.bottom) return;
  // Whole division: a width of 203 gives columns of 50 and leaves 3 pixels unused at the right.
  const int quarter = (right - area.left) / 4;
  for (int c = 0; c < 4; ++c) {
    CRect cell(area.left + c * quarter + kBATableQueueInset, area.top,
               area.left + (c + 1) * quarter - kBATableQueueInset, area.top + textHeight);
    DrawCellText(dc, GetLabelText(kQueueHeaderCodes[c]), cell, CRect(area.left, area.top, right, area.bottom), 0,
                 kTSColorPlain, kTSColorBack, FALSE);
  }
  CRect table = GetTableRect(dc, FALSE);
  // The rectangle takes the header's right edge, so the rows and the titles above them share one
  // width.
  table.right = right;
  if (table.IsRectEmpty()) return;
  int first = 0;
  // The position may be older than the current queue, so it is clamped to the last line. The inner
  // max keeps the upper bound from falling below 0 when there are no lines.
  SCROLLINFO info;
  if (m_scrollInUse && m_scrollBar->GetSafeHwnd() != nullptr && m_scrollBar->GetScrollInfo(&info, SIF_ALL))
    first = std::clamp(info.nPos, 0, std::max(GetQueueLineTotal() - 1, 0));
  m_drawnFirstRow = first;
  const int titleWidth = CellTextWidth(dc, data->GetFontRef(0), LoadString(kBATableStrBrokerNumber)) - 1;
  const int middle = (table.left + table.right) / 2;
  // Counts lines across all blocks, while y moves only for drawn ones. With blocks of 6 and 7
  // lines and a first line of 8, drawing starts at the second block's third line, its first
  // broker.
  int index = 0;
  int y = table.top;
  for (int level = 0; level < static_cast<int>(m_queueLines.size()); ++level) {
    const int block = m_queueLines[static_cast<size_t>(level)] + kBATableQueueBlockExtra;
    for (int line = 0; line < block; ++line, ++index) {
      if (index < first) continue;
      // Only whole lines are drawn, so m_drawnRows counts lines that are fully visible.
      if (y + rowHeight > table.bottom) return;
      DrawQueueLine(dc, CRect(table.left, y, middle, y + rowHeight), level, CTickHKBrokerData::kSideBid, line,
                    titleWidth);
      DrawQueueLine(dc, CRect(middle, y, table.right, y + rowHeight), level, CTickHKBrokerData::kSideAsk, line,
                    titleWidth);
      ++m_drawnRows;
      y += rowHeight;
    }
  }
}
