#pragma once
// The detailed strategy wizard's middle page: the cases of the chosen direction, and for the selected case the
// numbers it asks for (a target price, a number of days, a price range), laid out as rows under the list. The
// numbers are checked before the page is left; the case and its numbers go on to the result page.

#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ListCtrl.h"
#include "trade/strategy/StrategyWizard.h"

constexpr UINT IDD_STRATEGY_DETAIL = 26012;
constexpr int IDC_DETAIL_CASE_LABEL = 1152;
constexpr int IDC_DETAIL_ANCHOR = 1153;
constexpr int IDC_DETAIL_SINGLE_ANCHOR = 1154;
constexpr int IDC_DETAIL_FIRST_LABEL = 1155;  // 1155 to 1158
constexpr int IDC_DETAIL_FIRST_SPIN = 1121;   // 1121 to 1123
constexpr int IDC_DETAIL_FIRST_UNIT = 1245;   // 1245 to 1247
constexpr int IDC_DETAIL_DIRECTION_NAME = 1160;
constexpr UINT IDS_DETAIL_CASE_LABEL = 63694;
constexpr UINT IDS_DETAIL_FIRST_ROW = 63641;  // 63641 to 63645, by parameter kind
constexpr UINT IDS_DETAIL_UNIT_POINTS = 63691;
constexpr UINT IDS_DETAIL_UNIT_DAYS = 63692;

// What checking the numbers of a case finds first.
enum class DetailCheck { Passed, EmptyBox, InvalidNumber, InvertedRange };

class CTDetailPropertyPage : public CStrategyWizardPage {
 public:
  CTDetailPropertyPage(StrategyWizardData* data, CRuleBase* rule);
  ~CTDetailPropertyPage() override;

  BOOL OnSetActive() override;
  LRESULT OnWizardBack() override;
  LRESULT OnWizardNext() override;

  // The numbers as the page holds them (the three spin boxes' last values).
  int GetNumber(int index) const { return m_numbers[index]; }
  int GetCurrentCase() const { return m_case; }
  // Checks the current case's numbers; `box` is the spin box the failure names.
  DetailCheck Check(int* box) const;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void ShowDirection();
  BOOL FillCases();
  void OnCaseSelected(int item);
  void LayOutRows(int direction, int caseId);
  // Places a label with its text's size at the point; its right edge back.
  int PlaceLabel(int id, const std::string& text, CPoint at, int extraWidth = 0);
  // Shows the failure's message and puts the focus in the box it names.
  void ShowFailure(DetailCheck check, int box);
  int SelectedCase() const;
  CKVSpinBox& Spin(int index) { return m_spins[index]; }

  StrategyWizardData* m_data;
  int m_direction = kNoDirection;
  int m_case = kNoCase;
  int m_numbers[3] = {1, 1, 1};
  CListCtrl m_list;
  CKVSpinBox m_spins[3];
  CStrategyPicture m_picture;
};
