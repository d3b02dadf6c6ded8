#include "trade/matchreport/MatchReportBarGrid.h"

#include "trade/matchreport/MatchReportViewConstants.h"

int CMatchReportBarGrid::Create(CWnd* parent, const CRect& rect, UINT id) {
  if (CMatchReportGrid::Create(parent, rect, id) == -1) return -1;
  m_settings = std::make_unique<CMatchReportBarData>();
  m_settings->Validate();
  return 0;
}

void CMatchReportBarGrid::SetSettings(const CMatchReportBarData& settings) {
  if (m_settings) *m_settings = settings;
}

UINT CMatchReportBarGrid::GetLinkMessage() const { return WM_MATCHREPORT_BAR_LINK; }

void CMatchReportBarGrid::OnDestroy() {
  m_settings.reset();
  CMatchReportGrid::OnDestroy();
}
