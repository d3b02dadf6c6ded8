#include "platform/ui/ReportPaintManager.h"

#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

CReportPaintManager::CReportPaintManager()
    : m_clrControlBack(kReportColorDefault), m_clrHighlight(kReportColorDefault), m_clrHighlightText(kReportColorDefault) {}

CReportPaintManager::~CReportPaintManager() = default;

int CReportPaintManager::GetHeaderHeight() const { return 0; }

int CReportPaintManager::GetRowHeight() const { return 0; }

COLORREF CReportPaintManager::GetRowBackColor(int /*row*/) const { return kReportColorDefault; }

BOOL CReportPaintManager::DrawColumnHeader(CDC& /*dc*/, const ReportHeaderDrawArgs& /*args*/) const { return FALSE; }

void CReportPaintManager::DrawColumnDropMarker(CDC& dc, const CRect& header, int x) const {
  // Filled a pixel row at a time: the arrows point at the gap between the two columns, from above and below.
  constexpr int kArrowRows = 5;
  const COLORREF color = GetSysColor(COLOR_HIGHLIGHT);
  dc.FillSolidRect(x - 1, header.top, 2, header.Height(), color);
  for (int i = 0; i < kArrowRows; ++i) {
    const int half = kArrowRows - 1 - i;
    dc.FillSolidRect(x - 1 - half, header.top + i, 2 + 2 * half, 1, color);
    dc.FillSolidRect(x - 1 - half, header.bottom - 1 - i, 2 + 2 * half, 1, color);
  }
}
