#pragma once
// The tool-bar customisation sheet: one page per custom bar with the commands still available (list 1225), the
// bar's commands (list 1226), add, remove, up and down (1101-1104) and the text option (1178-1180); 1105 and
// 1106 switch between the two bars. After OK the caller reads each page's ids and text option.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/ToolBarCustomizeModel.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

constexpr UINT IDD_TOOLBAR_CUSTOMIZE = 334;
constexpr int kCustomizeAddButton = 1101;
constexpr int kCustomizeRemoveButton = 1102;
constexpr int kCustomizeUpButton = 1103;
constexpr int kCustomizeDownButton = 1104;
constexpr int kCustomizePage0Button = 1105;
constexpr int kCustomizePage1Button = 1106;
constexpr int kCustomizeTextOption0 = 1178;
constexpr int kCustomizeTextOptionCount = 3;
constexpr int kCustomizeAvailableList = 1225;
constexpr int kCustomizeBarList = 1226;
constexpr int kCustomizeTitle = 1107;

class CToolBarCustomizeSheet : public CDialog {
 public:
  // customizable: the customisable-command list; loadString gives resource texts (captions, item texts).
  CToolBarCustomizeSheet(CWnd* frame, std::vector<UINT> customizable, std::function<std::string(UINT)> loadString);
  ~CToolBarCustomizeSheet() override;

  // Set before DoModal; read after OK.
  void SetBar(int page, const std::vector<UINT>& ids, int textOption);
  // Page 0 or 1 (null for another index).
  const CToolBarCustomizeModel* GetPage(int page) const;
  int GetActivePage() const { return m_active; }
  CListBox* GetList(int id) const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void ShowPage(int page);
  void FillLists();
  void UpdateButtons();
  void ReadTextOption();

  std::vector<UINT> m_customizable;
  std::function<std::string(UINT)> m_loadString;
  std::array<CToolBarCustomizeModel, 2> m_pages;
  std::array<std::vector<UINT>, 2> m_initialIds;
  std::array<int, 2> m_initialOptions{};
  int m_active = 0;
  CListBox m_available;
  CListBox m_bar;
};
