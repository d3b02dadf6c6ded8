#pragma once
// The quick strategy wizard's one page: the user picks a direction and a volatility view, the time view comes
// from the near series' days to expiry, and the page shows the proposed strategy with its legs; each proposal
// with legs becomes the template's pack, and Finish is offered only while there is one.

#include "platform/ui/ListCtrl.h"
#include "trade/strategy/StrategyWizard.h"

constexpr UINT IDD_STRATEGY_SETTING = 26010;
constexpr int IDC_SETTING_FIRST_VOL = 1183;
// Its own labels and captions.
constexpr UINT IDS_SETTING_CAPTION = 63686;
constexpr UINT IDS_SETTING_DIRECTION_LABEL = 63675;
constexpr UINT IDS_SETTING_FIRST_DIRECTION = 63676;  // 63676 to 63680
constexpr int IDC_SETTING_FIRST_DIRECTION_PICTURE = 1190;  // 1190 to 1194, the direction buttons' pictures

class C3VStrategySetting : public CStrategyWizardPage {
 public:
  explicit C3VStrategySetting(CRuleBase* rule);
  ~C3VStrategySetting() override;

  // The views the page reads from its radio buttons, and the series and time class from the days to expiry.
  int GetDirection() const;
  int GetVolView() const;
  void GetSeries(int* series, int* timeClass) const;

  BOOL OnSetActive() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Compute();

  CListCtrl m_list;
  CStrategyPicture m_picture;
  CStrategyPicture m_refreshPicture;
  CStrategyPicture m_directionPictures[5];
};
