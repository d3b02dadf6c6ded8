#pragma once
// CWizardPP_News_2: the last step of a new news pane (mode 11): the news its filters let through, by the symbols
// of a list, by provider and by category (picked in the two news trees). Finish is refused for a provider or
// category filter with nothing checked in its tree.

#include <string>
#include <vector>

#include "controls/NewsTree.h"
#include "data/NewsCriteria.h"
#include "ext/symbols/ListID.h"
#include "modes/wizard/WizardPP_News_1.h"

class CWizardPP_News_2 : public CWizardStepPage {
 public:
  CWizardPP_News_2();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // FALSE with 43513 or 43514 for a filter without a checked root.
  BOOL SaveData() override;
  CNewsTree& GetProviderTree() { return m_providerTree; }
  CNewsTree& GetCategoryTree() { return m_categoryTree; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void ShowListName();
  void FreeRecords();

  CListID m_listId;
  std::vector<std::string> m_providers;
  std::vector<std::string> m_categories;
  int m_filterSymbol = 0;
  int m_filterProvider = 0;
  int m_filterCat = 0;
  CNewsCriteria m_criteria;
  CNewsTree m_providerTree;
  CNewsTree m_categoryTree;
  std::vector<NewsProviderRecord> m_providerRecords;
  std::vector<NewsCategoryRecord> m_categoryRecords;
};
