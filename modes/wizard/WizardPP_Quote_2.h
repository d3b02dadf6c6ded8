#pragma once
// CWizardPP_Quote_2: the quote table wizard's columns and layout step: the column set (a title list of the
// title manager, with a new one made or the chosen one edited in the title library's editor, and its fields
// previewed), the header, up-down symbol, suttle and cursor switches, the subtitle with its partial sort, and
// the rows and columns of sub-grids the table is split into. Everything waits in the step until Finish.

#include <string>

#include "modes/wizard/WizardQuoteSteps.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"

constexpr int IDC_WIZARD_QUOTE_TITLES = 1275;
constexpr int IDC_WIZARD_QUOTE_TITLE_NEW = 1102;
constexpr int IDC_WIZARD_QUOTE_TITLE_EDIT = 1103;
constexpr int IDC_WIZARD_QUOTE_FIELDS = 1123;
constexpr int IDC_WIZARD_QUOTE_SHOW_HEADER = 1198;
constexpr int IDC_WIZARD_QUOTE_SHOW_UPDOWN = 1199;
constexpr int IDC_WIZARD_QUOTE_SHOW_SUTTLE = 1200;
constexpr int IDC_WIZARD_QUOTE_SHOW_CURSOR = 1201;
constexpr int IDC_WIZARD_QUOTE_SHOW_SUBTITLE = 1202;
constexpr int IDC_WIZARD_QUOTE_SORT_ALL = 1178;
constexpr int IDC_WIZARD_QUOTE_SORT_PARTIAL = 1179;
constexpr int IDC_WIZARD_QUOTE_ROWS = 1124;
constexpr int IDC_WIZARD_QUOTE_COLUMNS = 1125;

class CWizardPP_Quote_2 : public CWizardStepPage {
 public:
  CWizardPP_Quote_2();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // Finish pressed on another step does not exchange this step's numbers again: writing keeps the stored rows
  // or columns for a number outside 1 to 5. Finish on this step and leaving it check them.
  BOOL ValidatePage() override { return TRUE; }
  BOOL OnWizardFinish() override;
  const std::string& GetTitleListID() const { return m_titleListID; }
  // The field names of the chosen title list as the preview shows them.
  std::string GetFieldPreview() const { return GetDlgItemText(IDC_WIZARD_QUOTE_FIELDS); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}

 private:
  void FillTitleCombo();
  void UpdateEditTitleButton();
  void ShowSubTitleState();
  void ShowPartialSortState();
  void ShowFieldPreview();
  // The selected title's id, when the manager has a title at the selection.
  bool TakeSelectedTitle();
  void OnNewTitle();
  void OnEditTitle();

  std::string m_titleListID;
  int m_showHeader = 1;
  int m_showUpDownSymbol = 1;
  int m_showSuttle = 1;
  int m_showCursor = 0;
  int m_showSubTitle = 1;
  bool m_partialSort = true;
  int m_row = 1;
  int m_column = 1;
  // The order the sub-grids are numbered in: the step always sets them numbered column by column.
  int m_gridsByRow = 0;
  CImageList m_buttonImages;
  CKVIconButton m_newTitle;
  CKVIconButton m_editTitle;
  CKVSpinBox m_rows;
  CKVSpinBox m_columns;
};
