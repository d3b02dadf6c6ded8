// The quote board's information lines: for emerging stocks and symbols of type 27 the brokers' records of the
// day (tick series 9) split by side, and for type 27 their drawing under the upper part: a total line and one
// line per broker in each half.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

constexpr UINT kQuoteInfoTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

}  // namespace

bool CTickQuoteWnd::HasInfoData(int symbolType) {
  return symbolType == kQuoteEmergingSymbolType || symbolType == kQuoteInfoLineSymbolType;
}

void CTickQuoteWnd::UpdateInfoData() {
  m_infoCounts = {0, 0};
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  const int type = key->GetAttr().GetSymbolType();
  if (!HasInfoData(type)) return;
  const int kind = type == kQuoteInfoLineSymbolType ? kQuoteInfoKindLines : kQuoteInfoKindEmerging;
  const int count = key->GetTickCurrentIndex(kQuoteFreqInfo);
  for (int i = 0; i < count; ++i) {
    std::string code, text;
    key->GetTickFieldString(kQuoteFreqInfo, i, kInfoTickFieldBroker, code);
    const int amount = key->GetTickFieldString(kQuoteFreqInfo, i, kInfoTickFieldAmount, text);
    const int side = key->GetTickFieldString(kQuoteFreqInfo, i, kQuoteInfoFieldSide, text);
    const int price = key->GetTickFieldString(kQuoteFreqInfo, i, kFieldLast, text);
    const int list = side == kQuoteInfoBidSide ? 0 : 1;
    // Further records of a full side are dropped.
    if (m_infoCounts[list] >= kQuoteInfoRecords) continue;
    CTickBrokerData& record = m_info[list][static_cast<size_t>(m_infoCounts[list]++)];
    record.Clear();
    record.SetKind(kind);
    record.Assign(code, amount == kMissingInt ? 0.0 : static_cast<double>(amount), price);
  }
  for (int list = 0; list < 2; ++list)
    for (int i = 0; i < m_infoCounts[list]; ++i) m_info[list][static_cast<size_t>(i)].LookupName(key, FALSE);
}

std::vector<const CTickBrokerData*> CTickQuoteWnd::GetInfoRecords(int side) const {
  std::vector<const CTickBrokerData*> records;
  if (side != 0 && side != 1) return records;
  for (int i = 0; i < m_infoCounts[side]; ++i) records.push_back(&m_info[side][static_cast<size_t>(i)]);
  return records;
}

void CTickQuoteWnd::DrawInfoLines(CDC* dc, const CRect& part) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (key == nullptr || data == nullptr || colours == nullptr || part.IsRectEmpty()) return;
  CFontRef textFont = data->GetFontRef(0);
  CFontRef digitFont = data->GetFontRef(1);
  const int h = RowHeight(dc);
  const int middle = part.left + part.Width() / 2;
  for (int side = 0; side < 2; ++side) {
    const CRect half(side == 0 ? part.left : middle, part.top, side == 0 ? middle : part.right, part.bottom);
    // The total line: the caption and the sum of the side's amounts.
    double total = 0;
    for (int i = 0; i < m_infoCounts[side]; ++i) total += m_info[side][static_cast<size_t>(i)].GetValue();
    std::vector<std::vector<std::string>> lines;
    lines.push_back({LoadString(kQuoteStrInfoTotal) + LoadString(side == 0 ? kQuoteStrBid : kQuoteStrAsk),
                     StrFormat("%.0f", total), std::string()});
    for (int i = 0; i < m_infoCounts[side]; ++i) {
      std::vector<std::string> texts;
      m_info[side][static_cast<size_t>(i)].FormatTexts(texts, FALSE, &key->GetAttr());
      texts.resize(3);
      lines.push_back(texts);
    }
    // Three columns: name, amount, price, at their measured widths or in equal shares when those do not fit.
    std::array<int, 3> widths{};
    for (const auto& line : lines)
      for (int c = 0; c < 3; ++c) {
        const int width = MeasureText(dc, c == 0 ? 0 : 1, line[static_cast<size_t>(c)]) + 1;
        widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], width);
      }
    const int room = half.Width() - 2 * kQuoteCellGap;
    if (widths[0] + widths[1] + widths[2] > room) widths.fill(std::max(room / 3, 0));
    for (size_t row = 0; row < lines.size(); ++row) {
      const int top = half.top + static_cast<int>(row) * h;
      if (top + h > half.bottom) break;
      COLORREF text = colours->GetColor(row == 0 ? kQuoteColorCaption : kQuoteColorFlat);
      COLORREF back = colours->GetColor(CLR_BACKGROUND);
      if (row > 0) m_info[side][row - 1].GetColors(colours, key, text, back);
      int x = half.left;
      for (int c = 0; c < 3; ++c) {
        CRect cell(x, top, std::min<int>(x + widths[static_cast<size_t>(c)], half.right), top + h);
        x = cell.right + kQuoteCellGap;
        CFontRef font = c == 0 ? textFont : digitFont;
        CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
        // Only the price stands on its own colours; names and amounts take the row's text colour.
        if (c == 2 && row > 0) dc->FillSolidRect(cell, back);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(text);
        dc->DrawText(lines[row][static_cast<size_t>(c)], cell, kQuoteInfoTextFormat | (c == 0 ? DT_LEFT : DT_RIGHT));
        if (old != nullptr) dc->SelectObject(old);
      }
    }
  }
}
