/*
 * Works out a row's height from the texts in its stacked cells. Attach stores plain pointers that
 * the row does not own, so control and record must outlive the GetHeight call that reads them.
 */
#include "ext/ui/VeskaVariantReportRow.h"

#include <algorithm>

#include "ext/ui/VeskaReportRecordItemVariant.h"
#include "platform/ui/DC.h"
#include "platform/ui/ReportControl.h"

namespace {

// Above and below each stacked value: room for the line between bands.
constexpr int kVariantBandGap = 4;

}  // namespace

void CVeskaVariantReportRow::Attach(const CReportControl* control, const CReportRecord* record, int standardHeight) {
  m_control = control;
  m_record = record;
  m_standardHeight = standardHeight;
}

int CVeskaVariantReportRow::GetHeight(CDC* dc, int /*width*/) const {
  if (dc == nullptr || m_record == nullptr) return m_standardHeight;
  const CReportPaintManager* paint = m_control != nullptr ? m_control->GetPaintManager() : nullptr;
  if (paint != nullptr && paint->GetTextFont().IsCreated()) dc->SelectObject(const_cast<CFont*>(&paint->GetTextFont()));
  int height = m_standardHeight;
  for (int i = 0; i < m_record->GetItemCount(); ++i) {
    const auto* variant = dynamic_cast<const CVeskaReportRecordItemVariant*>(m_record->GetItem(i));
    if (variant == nullptr) continue;
    int sum = 0;
    for (int v = 0; v < variant->GetValueCount(); ++v) {
      const std::string caption = variant->GetValue(v)->GetCaption();
      // An empty value adds neither text nor gap. Three values, one of them empty, with texts 12
      // high make 2 x (12 + 4) = 32, which beats a standard height of 20 but not one of 40.
      if (!caption.empty()) sum += dc->GetTextExtent(caption).cy + kVariantBandGap;
    }
    height = std::max(height, sum);
  }
  return height;
}
