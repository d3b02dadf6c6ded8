#include "ext/ui/VeskaReportRecordItemVariant.h"

#include "platform/ui/DC.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/SysColor.h"

namespace {

// The values' text keeps this far off the cell's sides, as a plain cell's text does.
constexpr int kVariantTextMargin = 3;

// A colour the item or the paint manager left unset falls back to the next one given.
COLORREF Pick(COLORREF first, COLORREF second, COLORREF fallback) {
  if (first != kReportColorDefault) return first;
  return second != kReportColorDefault ? second : fallback;
}

}  // namespace

void CVeskaReportRecordItemVariant::AddValue(std::unique_ptr<CReportRecordItem> item, int bandHeight) {
  if (!item) return;
  m_heights.push_back(bandHeight);
  m_values.AddItem(std::move(item));
}

int CVeskaReportRecordItemVariant::GetValueHeight(int index) const {
  return index >= 0 && index < static_cast<int>(m_heights.size()) ? m_heights[static_cast<size_t>(index)] : 0;
}

std::string CVeskaReportRecordItemVariant::GetCaption() const {
  std::string caption;
  for (int i = 0; i < GetValueCount(); ++i) {
    if (i > 0) caption += '\n';
    caption += GetValue(i)->GetCaption();
  }
  return caption;
}

int CVeskaReportRecordItemVariant::Compare(const CReportRecordItem& other) const {
  // Stacked values have no one order: a cell of several values sorts before everything it meets.
  const auto* variant = dynamic_cast<const CVeskaReportRecordItemVariant*>(&other);
  if (variant == nullptr || variant->GetValueCount() > 1) return -1;
  return CReportRecordItem::Compare(other);
}

std::vector<std::pair<int, int>> CVeskaReportRecordItemVariant::BandsOf(int top, int height) const {
  std::vector<std::pair<int, int>> bands;
  const int count = GetValueCount();
  // An empty value without a height of its own takes no room, as the row's height leaves none for it: a share
  // for it would push the values below out of a row measured without it.
  int sharing = 0;
  for (int i = 0; i < count; ++i)
    if (!GetValue(i)->GetCaption().empty() || GetValueHeight(i) > 0) ++sharing;
  int start = top;
  for (int i = 0; i < count; ++i) {
    const int own = GetValueHeight(i);
    const bool empty = GetValue(i)->GetCaption().empty();
    const int band = own > 0 ? own : empty || sharing == 0 ? 0 : height / sharing;
    bands.emplace_back(start, start + band);
    start += band;
  }
  return bands;
}

BOOL CVeskaReportRecordItemVariant::Draw(CDC& dc, const ReportItemDrawArgs& args) {
  const CReportPaintManager* paint = args.control != nullptr ? args.control->GetPaintManager() : nullptr;
  const CRect cell = args.rect;
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(cell);
  const COLORREF back = args.selected && paint != nullptr
                            ? paint->GetHighlightColor()
                            : Pick(GetBackgroundColor(), paint != nullptr ? paint->GetControlBackColor() : kReportColorDefault,
                                   GetSysColor(COLOR_WINDOW));
  dc.FillSolidRect(cell, back);
  dc.SetBkMode(TRANSPARENT);
  if (paint != nullptr && paint->GetTextFont().IsCreated()) dc.SelectObject(const_cast<CFont*>(&paint->GetTextFont()));
  const bool printing = dynamic_cast<CPrintDC*>(&dc) != nullptr;
  const UINT alignment = (args.column != nullptr ? args.column->GetAlignment() : 0) & (DT_CENTER | DT_RIGHT);
  const std::vector<std::pair<int, int>> bands = BandsOf(cell.top, cell.Height());
  for (size_t i = 0; i < bands.size(); ++i) {
    const CReportRecordItem* value = GetValue(static_cast<int>(i));
    CRect band(cell.left, bands[i].first, cell.right, bands[i].second);
    // A band keeps to itself (a pixel above it too, where the line between bands lies), except on paper, where
    // clipping would cut what the printer's scaling moves by a fraction.
    const int inner = dc.SaveDC();
    if (!printing) dc.IntersectClipRect(CRect(band.left, band.top - 1, band.right, band.bottom));
    const COLORREF text = args.selected && paint != nullptr
                              ? paint->GetHighlightTextColor()
                              : Pick(value->GetTextColor(), paint != nullptr ? paint->GetControlTextColor() : kReportColorDefault,
                                     GetSysColor(COLOR_WINDOWTEXT));
    dc.SetTextColor(text);
    band.DeflateRect(kVariantTextMargin, 0);
    dc.DrawText(value->GetCaption(), &band, alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.RestoreDC(inner);
  }
  dc.RestoreDC(saved);
  return TRUE;
}
