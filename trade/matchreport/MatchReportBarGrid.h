#pragma once
// CMatchReportBarGrid: the fills grid of a main frame's fills report bar. It draws as the match-report pane's
// grid does, with fonts from settings of its own (made and checked with the window, replaced by the bar when
// the user changes them) and its own link message to the bar.

#include <memory>

#include "pages/model/MatchReportBarData.h"
#include "trade/matchreport/MatchReportGrid.h"

class CMatchReportBarGrid : public CMatchReportGrid {
 public:
  int Create(CWnd* parent, const CRect& rect, UINT id);
  void SetSettings(const CMatchReportBarData& settings);
  // Null before the window is made.
  CMatchReportBarData* GetSettings() const { return m_settings.get(); }

 protected:
  CModeData* GetFontSettings() const override { return m_settings.get(); }
  UINT GetLinkMessage() const override;
  void OnDestroy() override;

 private:
  std::unique_ptr<CMatchReportBarData> m_settings;
};
