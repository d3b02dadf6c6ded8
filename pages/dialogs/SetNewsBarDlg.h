#pragma once
// CSetNewsBarDlg: the settings of the news bar: rows, text font and size, and which news providers and news
// categories it shows, picked in two check trees with an "all" check box each. The main frame copies its news-bar
// settings into the dialog's copy, runs it, and takes the copy back after OK.

#include <string>
#include <vector>

#include "controls/FontSizeCombo.h"
#include "controls/NewsTree.h"
#include "data/NewsCriteria.h"
#include "pages/model/NewsBarModeData.h"
#include "platform/ui/Dialog.h"

class CSetNewsBarDlg : public CDialog {
 public:
  // The window is made without an owner whatever the caller passes, as the news bar's settings always were.
  explicit CSetNewsBarDlg(CWnd* parent = nullptr);

  // The working copy: filled by the caller before the run, read back after OK.
  CNewsBarModeData& GetModeData() { return m_modeData; }
  CNewsTree& GetProviderTree() { return m_providerTree; }
  CNewsTree& GetCategoryTree() { return m_categoryTree; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void FillFaces();
  void FillProviderTree();
  void FillCategoryTree();
  static bool AnyItemChecked(const CNewsTree& tree);
  void FreeRecords();

  CNewsBarModeData m_modeData;
  CNewsCriteria m_criteria;
  CFontSizeCombo m_sizeCombo;
  CNewsTree m_providerTree;
  CNewsTree m_categoryTree;
  // The records the tree items point to (item data); kept while the dialog runs.
  std::vector<NewsProviderRecord> m_providers;
  std::vector<NewsCategoryRecord> m_categories;
};
