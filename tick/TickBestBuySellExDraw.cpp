// The ten-level board's drawing: the dispatch of its kinds, the single column and the two columns with their
// summary bands, the label and summary cells, the price marks, and the controls drawn into a picture.
#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickBestBuySellExWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

constexpr UINT kExCellFlags = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
// The widest a row label may be: longer ones are cut to this with an ellipsis.
constexpr const char* kExLabelLimitText = "國...";
constexpr COLORREF kExBidMarkColor = 0x0000FF;
constexpr COLORREF kExAskMarkColor = 0x00FF00;

bool IsSummary(int field) { return field == kBoardFieldBidSummary || field == kBoardFieldAskSummary; }
int VolumeOf(int priceField) {
  if (priceField == kBoardFieldBidSummary) return kBoardFieldBidSummaryVolume;
  if (priceField == kBoardFieldAskSummary) return kBoardFieldAskSummaryVolume;
  return priceField + kExVolumeOffset;
}

}  // namespace

void CTickBestBuySellExWnd::DrawBoard(CDC* dc, const CRect& rect, const CRect& clip) {
  m_rows.clear();
  m_marks.clear();
  CStockKey* key = GetStockKey();
  int kind = 0;
  if (key == nullptr || !IsSupportedSymbol(key) || !GetBoardKind(key, kind) ||
      (kind != kExViewSingle && kind != kExViewDouble)) {
    CTickBestBuySellWnd::DrawBoard(dc, rect, clip);
    return;
  }
  // The rows leave the scroll bar's strip on the right.
  CRect area = m_table;
  area.right -= kTSBarWidth;
  if (area.Width() <= 0 || area.Height() <= 0) return;
  // The table's lines are drawn in the line colour.
  CColorSet* colours = GetColorSet();
  CPen pen(PS_SOLID, 1, colours != nullptr ? colours->GetColor(kExColorLine) : RGB(0, 0, 0));
  CPen* old = dc->SelectObject(&pen);
  if (kind == kExViewSingle)
    DrawSingleColumn(dc, area);
  else
    DrawTwoColumns(dc, area);
  dc->SelectObject(old);
}

void CTickBestBuySellExWnd::MeasureColumnWidths(CDC* dc) {
  m_labelWidth = m_priceWidth = m_volumeWidth = 0;
  std::string text;
  const auto measure = [&](int priceField) {
    m_labelWidth = std::max(m_labelWidth, FaceWidth(dc, GetTitleText(priceField)));
    GetFieldText(priceField, text);
    m_priceWidth = std::max(m_priceWidth, DigitWidth(dc, text));
    GetFieldText(VolumeOf(priceField), text);
    m_volumeWidth = std::max(m_volumeWidth, DigitWidth(dc, text));
  };
  for (int level = 1; level <= kExBoardLevels; ++level) {
    measure(LevelPriceField(true, level));
    measure(LevelPriceField(false, level));
  }
  measure(kBoardFieldBidSummary);
  measure(kBoardFieldAskSummary);
}

void CTickBestBuySellExWnd::DrawLine(CDC* dc, CPoint from, CPoint to) {
  dc->MoveTo(from);
  dc->LineTo(to);
}

void CTickBestBuySellExWnd::DrawSingleColumn(CDC* dc, const CRect& rect) {
  MeasureColumnWidths(dc);
  ReadSummaries();
  const int h = RowHeight(dc);
  if (h <= 0) return;
  const bool summary = IsSummaryShown() != FALSE;
  std::vector<int> fields;
  if (summary) fields.push_back(kBoardFieldAskSummary);
  for (int level = kExBoardLevels; level >= 1; --level) fields.push_back(LevelPriceField(false, level));
  const size_t firstBid = fields.size();
  for (int level = 1; level <= kExBoardLevels; ++level) fields.push_back(LevelPriceField(true, level));
  if (summary) fields.push_back(kBoardFieldBidSummary);
  const int pos = m_scrollBar->GetSafeHwnd() != nullptr ? m_scrollBar->GetScrollPos() : 0;
  int top = rect.top - pos * h;
  for (size_t i = 0; i < fields.size(); ++i, top += h) {
    if (top < rect.top) continue;
    if (top + h > rect.bottom + 1) break;
    DrawLevelRow(dc, CRect(rect.left, top, rect.right, top + h), fields[i]);
    // The line between the asks and the bids.
    if (i == firstBid && top > rect.top) DrawLine(dc, CPoint(rect.left, top), CPoint(rect.right, top));
  }
  DrawLine(dc, CPoint(rect.left, rect.top), CPoint(rect.right - 1, rect.top));
  DrawLine(dc, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom - 1));
  DrawLine(dc, CPoint(rect.right - 1, rect.bottom - 1), CPoint(rect.left, rect.bottom - 1));
  DrawLine(dc, CPoint(rect.left, rect.bottom - 1), CPoint(rect.left, rect.top));
}

void CTickBestBuySellExWnd::DrawTwoColumns(CDC* dc, const CRect& rect) {
  MeasureColumnWidths(dc);
  ReadSummaries();
  const int h = RowHeight(dc);
  if (h <= 0) return;
  const bool summary = IsSummaryShown() != FALSE;
  const int middle = rect.left + rect.Width() / 2;
  const int pos = m_scrollBar->GetSafeHwnd() != nullptr ? m_scrollBar->GetScrollPos() : 0;
  for (bool bid : {true, false}) {
    std::vector<int> fields;
    if (summary) fields.push_back(bid ? kBoardFieldBidSummary : kBoardFieldAskSummary);
    for (int level = 1; level <= kExBoardLevels; ++level) fields.push_back(LevelPriceField(bid, level));
    const int left = bid ? rect.left : middle, right = bid ? middle : rect.right;
    int top = rect.top - pos * h;
    for (int field : fields) {
      if (top >= rect.top) {
        if (top + h > rect.bottom + 1) break;
        DrawLevelRow(dc, CRect(left, top, right, top + h), field);
      }
      top += h;
    }
  }
  DrawLine(dc, CPoint(middle, rect.top), CPoint(middle, rect.bottom));
}

void CTickBestBuySellExWnd::DrawLevelRow(CDC* dc, const CRect& row, int priceField) {
  m_rows.push_back(priceField);
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  // A row too narrow for the widest label cuts the labels to the width of "國..." (they end in an ellipsis).
  int labelWidth = m_labelWidth;
  if (row.Width() - labelWidth - m_priceWidth - m_volumeWidth < 2 * kExMinSpare)
    labelWidth = std::min(labelWidth, FaceWidth(dc, kExLabelLimitText));
  const int spare = std::max((row.Width() - labelWidth - m_priceWidth - m_volumeWidth) / 2, kExMinSpare);
  if (IsSummary(priceField)) dc->FillSolidRect(row, colours->GetColor(kExColorSummaryBand));
  const CRect label(row.left, row.top, row.left + labelWidth, row.bottom);
  const CRect price(label.right, row.top, label.right + m_priceWidth + spare, row.bottom);
  // The volume stands at the row's right end, the price marks between it and the price.
  const CRect volume(std::max(price.right, row.right - spare - m_volumeWidth), row.top, row.right - spare / 2, row.bottom);
  DrawTitleCell(dc, label, row, priceField, 0, DT_LEFT, FALSE);
  DrawFieldCell(dc, price, row, priceField, 0);
  DrawFieldCell(dc, volume, row, VolumeOf(priceField), 0);
  if (!IsSummary(priceField)) DrawPriceMarks(dc, row, priceField, price.right);
}

void CTickBestBuySellExWnd::ReadSummaries() {
  m_bidSummary.value = GetFieldText(kBoardFieldBidSummary, m_bidSummary.text);
  m_askSummary.value = GetFieldText(kBoardFieldAskSummary, m_askSummary.text);
}

void CTickBestBuySellExWnd::DrawPriceMarks(CDC* dc, const CRect& row, int priceField, int priceRight) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr || key->GetAttr().GetExchID() == kExExchangeNoSummary) return;
  const bool bid = (priceField >= kBoardFieldBidPrice && priceField < kBoardFieldBidPrice + kBoardLevels) ||
                   (priceField >= kBoardFieldBidPrice6 && priceField < kBoardFieldBidPrice6 + kBoardLevels);
  const SummarySeen& summary = bid ? m_bidSummary : m_askSummary;
  if (summary.value == 0 || summary.value == kMissingInt) return;
  std::string priceText;
  const int price = GetFieldText(priceField, priceText);
  const bool diamond = priceText == summary.text;
  // Beyond the tenth level: an arrow at the last row, two when the summary lies more than ten ticks further.
  bool beyond = false, far = false;
  if (priceField == LevelPriceField(bid, kExBoardLevels) && price != kMissingInt && price > 0) {
    int farPrice = price;
    for (int k = 0; k < kExMarkFarTicks; ++k)
      farPrice += (bid ? -1 : 1) * std::max(key->GetAttr().FindSpread(farPrice), 1);
    beyond = bid ? summary.value < price : summary.value > price;
    far = bid ? summary.value < farPrice : summary.value > farPrice;
  }
  if (!diamond && !beyond) return;
  const int inset = (row.Height() + 1) / 4;
  const CRect box(priceRight + 1, row.top + inset,
                  priceRight + 1 + std::min(kExMarkWidth, std::max(row.right - priceRight - 1, 0)), row.bottom - inset);
  if (box.Width() <= 0 || box.Height() <= 0) return;
  const COLORREF colour = bid ? kExBidMarkColor : kExAskMarkColor;
  CPen pen(PS_SOLID, 1, colour);
  CBrush brush(colour);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  if (diamond) {
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    const CPoint points[4] = {{cx, box.top}, {box.right - 1, cy}, {cx, box.bottom - 1}, {box.left, cy}};
    dc->Polygon(points, 4);
    m_marks.push_back({priceField, bid ? MarkKind::kBidDiamond : MarkKind::kAskDiamond, box});
  }
  if (beyond) {
    const int arrows = far ? 2 : 1;
    const int w = box.Width() / arrows;
    for (int a = 0; a < arrows; ++a) {
      const int l = box.left + a * w, r = l + w - 1, m = (l + r) / 2;
      const CPoint down[3] = {{l, box.top}, {r, box.top}, {m, box.bottom - 1}};
      const CPoint up[3] = {{l, box.bottom - 1}, {r, box.bottom - 1}, {m, box.top}};
      dc->Polygon(bid ? down : up, 3);
    }
    const MarkKind kind = bid ? (far ? MarkKind::kDoubleDownArrow : MarkKind::kDownArrow)
                              : (far ? MarkKind::kDoubleUpArrow : MarkKind::kUpArrow);
    m_marks.push_back({priceField, kind, box});
  }
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

void CTickBestBuySellExWnd::DrawTitleCell(CDC* dc, CRect cell, const CRect& area, int titleId, int mode,
                                          UINT alignment, BOOL status) {
  // The five-level boards' captions keep their own cell.
  if (titleId == kBoardTitleBid || titleId == kBoardTitleAsk) {
    CTickBestBuySellWnd::DrawTitleCell(dc, cell, area, titleId, mode, alignment, status);
    return;
  }
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (GetStockKey() == nullptr || data == nullptr || colours == nullptr) return;
  const std::string title = GetTitleText(titleId);
  CFontRef font = data->GetFontRef(0);
  if (title.empty() || font == nullptr) return;
  const COLORREF back = colours->GetColor(IsSummary(titleId) ? kExColorSummaryBand : kTSColorBack);
  cell.right = std::min(cell.right, area.right);
  dc->FillSolidRect(cell, back);
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkColor(back);
  dc->SetTextColor(colours->GetColor(kBoardColorText));
  dc->DrawText(title, cell, alignment | kExCellFlags);
  dc->SelectObject(old);
}

void CTickBestBuySellExWnd::DrawFieldCell(CDC* dc, CRect cell, const CRect& area, int field, int mode) {
  const bool summary = field == kBoardFieldBidSummary || field == kBoardFieldAskSummary ||
                       field == kBoardFieldBidSummaryVolume || field == kBoardFieldAskSummaryVolume;
  if (!summary) {
    CTickBestBuySellWnd::DrawFieldCell(dc, cell, area, field, mode);
    return;
  }
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (GetStockKey() == nullptr || data == nullptr || colours == nullptr) return;
  CFontRef font = data->GetFontRef(1);
  if (font == nullptr) return;
  const CellLook look = GetFieldLook(field, mode);
  cell.right = std::min(cell.right, area.right);
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkColor(colours->GetColor(look.backColor));
  dc->SetTextColor(colours->GetColor(look.textColor));
  dc->DrawText(look.text, cell, DT_RIGHT | kExCellFlags);
  dc->SelectObject(old);
}

void CTickBestBuySellExWnd::PrintControls(CDC* dc, int scale) {
  const int kind = CurrentKind();
  if (kind != kExViewSingle && kind != kExViewDouble) return;
  // At the places the layout gave them: the bar along the right edge, the button in the corner below it.
  if (m_scrollBar->GetSafeHwnd() != nullptr && m_scrollBar->IsWindowVisible())
    m_scrollBar->Printing(dc, scale, (m_table.right - kTSBarWidth) * scale, m_table.top * scale);
  if (m_viewButton->GetSafeHwnd() != nullptr && m_viewButton->IsWindowVisible())
    m_viewButton->Printing(dc, scale, (m_table.right - kExButtonSize) * scale, (m_table.bottom - kExButtonSize) * scale);
}

void CTickBestBuySellExWnd::DrawBackground(CDC* dc, int scale) {
  PaintBoard(dc);
  PrintControls(dc, scale);
}
