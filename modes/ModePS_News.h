#pragma once
// CModePS_News: the settings sheet of the news mode (pane mode 11) over a copy of its CNewsModeData. Page 1 edits
// the display type, the scrolling speed, the font and the title; page 2 the filters: by the symbols of a watch
// list, by provider and by category, picked in two news trees. Both pages store only when the sheet applies, so
// a refused filter keeps the sheet open on page 2.

#include <memory>
#include <string>
#include <vector>

#include "controls/FontSizeCombo.h"
#include "controls/NewsTree.h"
#include "data/NewsCriteria.h"
#include "ext/symbols/ListID.h"
#include "modes/ModeApplyPage.h"
#include "modes/ModePropertySheet.h"

class CNewsModeData;

class CModePP_News_1 : public CModeApplyPage {
 public:
  CModePP_News_1();
  void LoadData() override;
  // Always TRUE.
  BOOL SaveData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;

 private:
  CNewsModeData* Data() const;
  // The speed box is usable only while the scrolling type is chosen (unchanged when no type is).
  void EnableSpeed();

  CFontSizeCombo m_sizeCombo;
};

class CModePP_News_2 : public CModeApplyPage {
 public:
  CModePP_News_2();
  void LoadData() override;
  // FALSE, with a message and page 2 shown, for a provider or category filter without a checked root.
  BOOL SaveData() override;
  CNewsTree& GetProviderTree() { return m_providerTree; }
  CNewsTree& GetCategoryTree() { return m_categoryTree; }
  const CListID& GetPageListID() const { return m_listId; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnApply() override;
  void OnCancel() override;

 private:
  CNewsModeData* Data() const;
  void FreeRecords();

  CListID m_listId;
  CNewsCriteria m_criteria;
  CNewsTree m_providerTree;
  CNewsTree m_categoryTree;
  std::vector<NewsProviderRecord> m_providers;
  std::vector<NewsCategoryRecord> m_categories;
};

class CModePS_News : public CModePropertySheet {
 public:
  CModePS_News(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CNewsModeData* GetNewsData() const;
  CModePP_News_1& GetPage1() { return m_page1; }
  CModePP_News_2& GetPage2() { return m_page2; }

 protected:
  BOOL OnInitDialog() override;

 private:
  CModePP_News_1 m_page1;
  CModePP_News_2 m_page2;
};
