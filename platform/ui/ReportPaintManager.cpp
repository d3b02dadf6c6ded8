#include "platform/ui/ReportPaintManager.h"

CReportPaintManager::CReportPaintManager()
    : m_clrControlBack(kReportColorDefault), m_clrHighlight(kReportColorDefault), m_clrHighlightText(kReportColorDefault) {}

CReportPaintManager::~CReportPaintManager() = default;

int CReportPaintManager::GetHeaderHeight() const { return 0; }

int CReportPaintManager::GetRowHeight() const { return 0; }

COLORREF CReportPaintManager::GetRowBackColor(int /*row*/) const { return kReportColorDefault; }

BOOL CReportPaintManager::DrawColumnHeader(CDC& /*dc*/, const ReportHeaderDrawArgs& /*args*/) const { return FALSE; }
