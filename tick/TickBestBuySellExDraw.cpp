// The ten-level board's drawing: the dispatch of its kinds, the single column and the two columns with their
// summary bands, the label and summary cells, the price marks, and the controls drawn into a picture. A paint
// reads the board's texts once, lays its rows out as drawing steps and hands them to the kept picture of the
// table, which redraws only the steps a quote change changed.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
bool IsSummaryVolume(int field) { return field == kBoardFieldBidSummaryVolume || field == kBoardFieldAskSummaryVolume; }
// The place of a row's texts: the bid levels, the ask levels, the bid summary and the ask summary.
int RowIndex(int priceField) {
  if (priceField == kBoardFieldBidSummary) return 2 * kExBoardLevels;
  if (priceField == kBoardFieldAskSummary) return 2 * kExBoardLevels + 1;
  const auto level = [&](int first, int firstDeep) {
    if (priceField >= first && priceField < first + kBoardLevels) return priceField - first;
    if (priceField >= firstDeep && priceField < firstDeep + kBoardLevels) return kBoardLevels + priceField - firstDeep;
    return -1;
  };
  const int bid = level(kFieldBookBidPrice, kBoardFieldBidPrice6);
  return bid >= 0 ? bid : kExBoardLevels + level(kFieldBookAskPrice, kBoardFieldAskPrice6);
}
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
  if (kind == kExViewSingle)
    DrawSingleColumn(dc, area);
  else
    DrawTwoColumns(dc, area);
}

void CTickBestBuySellExWnd::ReadRowTexts() {
  const auto read = [&](size_t index, int priceField) {
    RowTexts& row = m_texts[index];
    row.title = GetTitleText(priceField);
    row.price = GetFieldLook(priceField, 0);
    row.volume = GetFieldLook(VolumeOf(priceField), 0);
  };
  for (int level = 1; level <= kExBoardLevels; ++level) {
    read(static_cast<size_t>(RowIndex(LevelPriceField(true, level))), LevelPriceField(true, level));
    read(static_cast<size_t>(RowIndex(LevelPriceField(false, level))), LevelPriceField(false, level));
  }
  read(static_cast<size_t>(RowIndex(kBoardFieldBidSummary)), kBoardFieldBidSummary);
  read(static_cast<size_t>(RowIndex(kBoardFieldAskSummary)), kBoardFieldAskSummary);
}

void CTickBestBuySellExWnd::MeasureColumnWidths(CDC* dc) {
  // A cell shows its look's text, which is the field's text: the columns are measured on what the cells show.
  ReadRowTexts();
  m_labelWidth = m_priceWidth = m_volumeWidth = 0;
  for (const RowTexts& row : m_texts) {
    m_labelWidth = std::max(m_labelWidth, FaceWidth(dc, row.title));
    m_priceWidth = std::max(m_priceWidth, DigitWidth(dc, row.price.text));
    m_volumeWidth = std::max(m_volumeWidth, DigitWidth(dc, row.volume.text));
  }
}

void CTickBestBuySellExWnd::DrawLine(CDC* dc, CPoint from, CPoint to) {
  dc->MoveTo(from);
  dc->LineTo(to);
}

int CTickBestBuySellExWnd::BeginSteps(CDC* dc) {
  MeasureColumnWidths(dc);
  ReadSummaries();
  const int h = RowHeight(dc);
  if (h <= 0) return h;
  m_steps.clear();
  m_stepDraws.clear();
  return h;
}

void CTickBestBuySellExWnd::AddLevelColumn(CDC* dc, const std::vector<int>& fields, int left, int right,
                                           const CRect& rect, int rowHeight, size_t divider) {
  const int pos = m_scrollBar->GetSafeHwnd() != nullptr ? m_scrollBar->GetScrollPos() : 0;
  int top = rect.top - pos * rowHeight;
  for (size_t i = 0; i < fields.size(); ++i, top += rowHeight) {
    if (top < rect.top) continue;
    if (top + rowHeight > rect.bottom + 1) break;
    AddLevelRow(dc, CRect(left, top, right, top + rowHeight), fields[i]);
    if (i == divider && top > rect.top) AddLine(CPoint(left, top), CPoint(right, top));
  }
}

void CTickBestBuySellExWnd::DrawSingleColumn(CDC* dc, const CRect& rect) {
  const int h = BeginSteps(dc);
  if (h <= 0) return;
  const bool summary = IsSummaryShown() != FALSE;
  std::vector<int> fields;
  if (summary) fields.push_back(kBoardFieldAskSummary);
  for (int level = kExBoardLevels; level >= 1; --level) fields.push_back(LevelPriceField(false, level));
  const size_t firstBid = fields.size();
  for (int level = 1; level <= kExBoardLevels; ++level) fields.push_back(LevelPriceField(true, level));
  if (summary) fields.push_back(kBoardFieldBidSummary);
  // The line between the asks and the bids.
  AddLevelColumn(dc, fields, rect.left, rect.right, rect, h, firstBid);
  AddLine(CPoint(rect.left, rect.top), CPoint(rect.right - 1, rect.top));
  AddLine(CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom - 1));
  AddLine(CPoint(rect.right - 1, rect.bottom - 1), CPoint(rect.left, rect.bottom - 1));
  AddLine(CPoint(rect.left, rect.bottom - 1), CPoint(rect.left, rect.top));
  PaintSteps(dc, rect);
}

void CTickBestBuySellExWnd::DrawTwoColumns(CDC* dc, const CRect& rect) {
  const int h = BeginSteps(dc);
  if (h <= 0) return;
  const bool summary = IsSummaryShown() != FALSE;
  const int middle = rect.left + rect.Width() / 2;
  for (bool bid : {true, false}) {
    std::vector<int> fields;
    if (summary) fields.push_back(bid ? kBoardFieldBidSummary : kBoardFieldAskSummary);
    for (int level = 1; level <= kExBoardLevels; ++level) fields.push_back(LevelPriceField(bid, level));
    AddLevelColumn(dc, fields, bid ? rect.left : middle, bid ? middle : rect.right, rect, h, fields.size());
  }
  AddLine(CPoint(middle, rect.top), CPoint(middle, rect.bottom));
  PaintSteps(dc, rect);
}

namespace {

// A glyph may reach a little past its text's box (a slanted or bold face): a text's step reaches half a row's
// height further on each side, and a pixel above and below.
CRect TextReach(CRect cell, int rowHeight) {
  cell.InflateRect(rowHeight / 2, 1);
  return cell;
}

// A line or a mark of the one-pixel pen may touch the pixels beside its ends.
CRect PenReach(CRect box) {
  box.InflateRect(1, 1);
  return box;
}

}  // namespace

void CTickBestBuySellExWnd::AddLevelRow(CDC* dc, const CRect& row, int priceField) {
  m_rows.push_back(priceField);
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  // A row too narrow for the widest label cuts the labels to the width of "國..." (they end in an ellipsis).
  int labelWidth = m_labelWidth;
  if (row.Width() - labelWidth - m_priceWidth - m_volumeWidth < 2 * kExMinSpare)
    labelWidth = std::min(labelWidth, FaceWidth(dc, kExLabelLimitText));
  const int spare = std::max((row.Width() - labelWidth - m_priceWidth - m_volumeWidth) / 2, kExMinSpare);
  const RowTexts& texts = m_texts[static_cast<size_t>(RowIndex(priceField))];
  const bool summary = IsSummary(priceField);
  const COLORREF back = colours->GetColor(kTSColorBack);
  const COLORREF band = colours->GetColor(kExColorSummaryBand);
  if (summary) AddStep(StepKind::kBand, row, row, priceField, band, {row, std::string(), {int(StepKind::kBand), int(band)}});
  const CRect label(row.left, row.top, row.left + labelWidth, row.bottom);
  const CRect price(label.right, row.top, label.right + m_priceWidth + spare, row.bottom);
  // The volume stands at the row's right end, the price marks between it and the price.
  const CRect volume(std::max(price.right, row.right - spare - m_volumeWidth), row.top, row.right - spare / 2, row.bottom);
  const int h = row.Height();
  AddStep(StepKind::kLabel, label, row, priceField, 0,
          {TextReach(CRect(label.left, row.top, std::min(label.right, row.right), row.bottom), h), texts.title,
           {int(StepKind::kLabel), priceField, int(summary ? band : back), int(colours->GetColor(kBoardColorText))}});
  // A value cell draws a pixel below its row; a limit price fills its cell and stands at its left.
  const auto addField = [&](const CRect& cell, int field, const CellLook& look) {
    const int flags = (look.backColor != kTSColorBack ? 1 : 0) | (look.atRight ? 2 : 0);
    AddStep(StepKind::kField, cell, row, field, 0,
            {TextReach(CRect(cell.left, cell.top, std::min(cell.right, row.right), cell.bottom + 1), h), look.text,
             {int(StepKind::kField), field, int(colours->GetColor(look.textColor)),
              int(colours->GetColor(look.backColor)), flags}});
  };
  addField(price, priceField, texts.price);
  addField(volume, VolumeOf(priceField), texts.volume);
  if (!summary) AddPriceMarks(row, priceField, price.right);
}

void CTickBestBuySellExWnd::ReadSummaries() {
  m_bidSummary.value = GetFieldText(kBoardFieldBidSummary, m_bidSummary.text);
  m_askSummary.value = GetFieldText(kBoardFieldAskSummary, m_askSummary.text);
}

void CTickBestBuySellExWnd::AddPriceMarks(const CRect& row, int priceField, int priceRight) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr || key->GetAttr().GetExchID() == kExExchangeNoSummary) return;
  const int inset = (row.Height() + 1) / 4;
  const CRect box(priceRight + 1, row.top + inset,
                  priceRight + 1 + std::min(kExMarkWidth, std::max(row.right - priceRight - 1, 0)), row.bottom - inset);
  if (box.Width() <= 0 || box.Height() <= 0) return;
  const bool bid = (priceField >= kFieldBookBidPrice && priceField < kFieldBookBidPrice + kBoardLevels) ||
                   (priceField >= kBoardFieldBidPrice6 && priceField < kBoardFieldBidPrice6 + kBoardLevels);
  const SummarySeen& summary = bid ? m_bidSummary : m_askSummary;
  bool diamond = false, beyond = false, far = false;
  if (summary.value != 0 && summary.value != kMissingInt) {
    std::string priceText;
    const int price = GetFieldText(priceField, priceText);
    diamond = priceText == summary.text;
    // Beyond the tenth level: an arrow at the last row, two when the summary lies more than ten ticks further.
    if (priceField == LevelPriceField(bid, kExBoardLevels) && price != kMissingInt && price > 0) {
      int farPrice = price;
      for (int k = 0; k < kExMarkFarTicks; ++k)
        farPrice += (bid ? -1 : 1) * std::max(key->GetAttr().FindSpread(farPrice), 1);
      beyond = bid ? summary.value < price : summary.value > price;
      far = bid ? summary.value < farPrice : summary.value > farPrice;
    }
  }
  const size_t first = m_marks.size();
  if (diamond) m_marks.push_back({priceField, bid ? MarkKind::kBidDiamond : MarkKind::kAskDiamond, box});
  if (beyond) {
    const MarkKind kind = bid ? (far ? MarkKind::kDoubleDownArrow : MarkKind::kDownArrow)
                              : (far ? MarkKind::kDoubleUpArrow : MarkKind::kUpArrow);
    m_marks.push_back({priceField, kind, box});
  }
  // A row without marks keeps its (empty) step, so that a mark coming or going changes one step's look only.
  const COLORREF colour = bid ? kExBidMarkColor : kExAskMarkColor;
  StepDraw& draw = AddStep(StepKind::kMarks, box, row, priceField, colour,
                           {PenReach(box), std::string(),
                            {int(StepKind::kMarks), diamond ? 1 : 0, beyond ? (far ? 2 : 1) : 0, int(colour)}});
  draw.firstMark = first;
  draw.marks = m_marks.size() - first;
}

void CTickBestBuySellExWnd::AddLine(CPoint from, CPoint to) {
  CColorSet* colours = GetColorSet();
  const COLORREF colour = colours != nullptr ? colours->GetColor(kExColorLine) : RGB(0, 0, 0);
  const CRect pixels(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                     std::max(from.y, to.y) + 1);
  StepDraw& draw =
      AddStep(StepKind::kLine, pixels, pixels, 0, colour, {PenReach(pixels), std::string(), {int(StepKind::kLine), int(colour)}});
  draw.from = from;
  draw.to = to;
}

CTickBestBuySellExWnd::StepDraw& CTickBestBuySellExWnd::AddStep(StepKind kind, const CRect& cell, const CRect& row,
                                                                 int field, COLORREF colour, CBoardPicture::Step look) {
  m_steps.push_back(std::move(look));
  StepDraw& draw = m_stepDraws.emplace_back();
  draw.kind = kind;
  draw.cell = cell;
  draw.row = row;
  draw.field = field;
  draw.colour = colour;
  return draw;
}

void CTickBestBuySellExWnd::DrawStep(CDC* dc, size_t index) {
  const StepDraw& step = m_stepDraws[index];
  switch (step.kind) {
    case StepKind::kBand:
      dc->FillSolidRect(step.cell, step.colour);
      return;
    case StepKind::kLabel:
      DrawTitleCell(dc, step.cell, step.row, step.field, 0, DT_LEFT, FALSE);
      return;
    case StepKind::kField:
      DrawFieldCell(dc, step.cell, step.row, step.field, 0);
      return;
    case StepKind::kMarks:
      DrawPriceMarks(dc, step);
      return;
    case StepKind::kLine: {
      CPen pen(PS_SOLID, 1, step.colour);
      CPen* old = dc->SelectObject(&pen);
      DrawLine(dc, step.from, step.to);
      dc->SelectObject(old);
      return;
    }
  }
}

void CTickBestBuySellExWnd::DrawPriceMarks(CDC* dc, const StepDraw& step) {
  if (step.marks == 0) return;
  const CRect& box = step.cell;
  CPen pen(PS_SOLID, 1, step.colour);
  CBrush brush(step.colour);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  for (size_t i = step.firstMark; i < step.firstMark + step.marks; ++i) {
    const MarkKind kind = m_marks[i].kind;
    if (kind == MarkKind::kBidDiamond || kind == MarkKind::kAskDiamond) {
      const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
      const CPoint points[4] = {{cx, box.top}, {box.right - 1, cy}, {cx, box.bottom - 1}, {box.left, cy}};
      dc->Polygon(points, 4);
      continue;
    }
    const bool down = kind == MarkKind::kDownArrow || kind == MarkKind::kDoubleDownArrow;
    const int arrows = kind == MarkKind::kDoubleDownArrow || kind == MarkKind::kDoubleUpArrow ? 2 : 1;
    const int w = box.Width() / arrows;
    for (int a = 0; a < arrows; ++a) {
      const int l = box.left + a * w, r = l + w - 1, m = (l + r) / 2;
      const CPoint downward[3] = {{l, box.top}, {r, box.top}, {m, box.bottom - 1}};
      const CPoint upward[3] = {{l, box.bottom - 1}, {r, box.bottom - 1}, {m, box.top}};
      dc->Polygon(down ? downward : upward, 3);
    }
  }
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

void CTickBestBuySellExWnd::PaintSteps(CDC* dc, const CRect& rect) {
  // The cells a double click can pick: the level rows' prices and volumes (the summaries' cells are not).
  std::vector<std::pair<CRect, int>> cells;
  for (const StepDraw& step : m_stepDraws)
    if (step.kind == StepKind::kField && !IsSummary(step.field) && !IsSummaryVolume(step.field))
      cells.emplace_back(step.cell, step.field);
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  const CBoardPicture::DrawStep draw = [this](CDC* target, size_t index) { DrawStep(target, index); };
  if (colours == nullptr || data == nullptr || key == nullptr) {
    for (size_t i = 0; i < m_stepDraws.size(); ++i) DrawStep(dc, i);
  } else {
    // Besides the steps' looks the table's pixels follow its fonts, its colours and the trading status (which
    // moves the first five asks' prices).
    CFontRef faces = data->GetFontRef(0), digits = data->GetFontRef(1);
    const std::vector<long long> layout = {
        rect.left,
        rect.top,
        rect.right,
        rect.bottom,
        reinterpret_cast<std::intptr_t>(faces.get()),
        faces != nullptr ? faces->GetHeight() : 0,
        reinterpret_cast<std::intptr_t>(digits.get()),
        digits != nullptr ? digits->GetHeight() : 0,
        colours->GetColor(kTSColorBack),
        colours->GetColor(kExColorSummaryBand),
        colours->GetColor(kExColorLine),
        colours->GetColor(kBoardColorText),
        key->GetField(kBoardFieldStatus)};
    m_picture.Paint(dc, rect, colours->GetColor(kTSColorBack), layout, std::move(m_steps), draw);
  }
  m_steps.clear();
  SetClickableCells(std::move(cells));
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
