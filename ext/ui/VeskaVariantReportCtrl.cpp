/*
 * Measures cells for the report control in both directions. CalcMaxItemWidth compares single
 * captions, as stacked values lie one below the other and their widths never add up. GetRowHeight
 * leaves the sum of the stacked texts to CVeskaVariantReportRow, so the rule for a row's height
 * stays in one place.
 */
#include "ext/ui/VeskaVariantReportCtrl.h"

#include <algorithm>
#include <string>

#include "ext/trade/OrderUtil.h"
#include "ext/ui/VeskaReportRecordItemVariant.h"
#include "ext/ui/VeskaVariantReportRow.h"
#include "platform/ui/DC.h"

namespace {

// A caption's text as the report shows numbers (decimals as written), and its width; nothing for no text.
int CaptionWidth(CDC& dc, const std::string& caption) {
  if (caption.empty()) return 0;
  return dc.GetTextExtent(COrderUtil::ConvertNumber(caption, -1)).cx;
}

}  // namespace

CVeskaVariantReportCtrl::CVeskaVariantReportCtrl() { SetRowHeightsVary(TRUE); }

void CVeskaVariantReportCtrl::CalcMaxItemWidth(int columnIndex, const CReportRecord* record, int& width) const {
  const CReportColumn* column = GetColumn(columnIndex);
  const CReportRecordItem* item =
      column != nullptr && record != nullptr ? record->GetItem(column->GetItemIndex()) : nullptr;
  if (item == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const CReportPaintManager* paint = GetPaintManager();
  if (paint != nullptr && paint->GetTextFont().IsCreated()) dc.SelectObject(const_cast<CFont*>(&paint->GetTextFont()));
  int widest = 0;
  if (const auto* variant = dynamic_cast<const CVeskaReportRecordItemVariant*>(item)) {
    for (int v = 0; v < variant->GetValueCount(); ++v)
      widest = std::max(widest, CaptionWidth(dc, variant->GetValue(v)->GetCaption()));
  } else {
    widest = CaptionWidth(dc, item->GetCaption());
  }
  // The caller's width is a running maximum: 60 with captions of 40 and 72 becomes 72, and a
  // narrower record leaves it alone.
  width = std::max(width, widest);
}

int CVeskaVariantReportCtrl::GetRowHeight(CDC& dc, int row, int width, int standardHeight) const {
  CVeskaVariantReportRow shown;
  // Attach comes first: without a record GetHeight measures nothing.
  shown.Attach(this, GetRowRecord(row), standardHeight);
  return shown.GetHeight(&dc, width);
}
