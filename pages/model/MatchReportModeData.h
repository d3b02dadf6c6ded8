#pragma once
// CMatchReportModeData: the settings of the match-report pane (mode 14): its view (the fills grid, the
// marquee or the order report rows), the title switch, the marquee's speed, the accounts it shows under the
// order-report service's broker id they were saved with, the display types (the service's channels) to subscribe,
// and the base's fonts.

#include <string>
#include <vector>

#include "pages/model/MatchAccountsModeData.h"

class CAttrSetHelper;
struct CModeDataClass;

class CMatchReportModeData : public CMatchAccountsModeData {
 public:
  static constexpr int kMaxAccounts = 1000;
  // The view that shows the lines as the order report rows (beside the grid's 0 and the marquee's 1).
  static constexpr int kShowOrderRows = 2;
  // The view that shows the futures and options lines as their order report rows.
  static constexpr int kShowFutOptOrderRows = 3;

  CMatchReportModeData();
  CMatchReportModeData(const CMatchReportModeData& other);
  // The derived fields and the font settings.
  CMatchReportModeData& operator=(const CMatchReportModeData& other);

  const char* GetClassName() const override { return "CMatchReportModeData"; }
  static const CModeDataClass& RuntimeClass();
  // The first 1000 accounts, then the base's font checks.
  void Validate() override;
  void Copy(const CModeData& source) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;

  int GetShowType() const { return m_showType; }
  void SetShowType(int type) { m_showType = type; }
  int GetShowTitle() const { return m_showTitle; }
  void SetShowTitle(int show) { m_showTitle = show; }
  // MatchReport.xml's root holds the system page set's BID and accounts.
  void LoadBidAccounts(const CAttrSetHelper& helper);
  void SaveBidAccounts(CAttrSetHelper& helper) const;

  int Speed = 2;

 private:
  int m_showType = 0;
  int m_showTitle = 1;
};

// Mode 14's row of the mode-data classes (start-up).
bool RegisterMatchReportModeDataClass();
