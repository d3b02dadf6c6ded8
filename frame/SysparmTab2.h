#pragma once
// The start and display page of the system parameter sheet: the keyboard type, whether the terminal starts with
// the pages of the last run or with the two home-page slots (each its default, the page shown last or a custom
// page), the tab and docking switches, page saving, the recent symbols, grid lines, the background of updated
// cells and the alert history.

#include <array>
#include <functional>
#include <string>

#include "frame/SysparamPage.h"

// What the page asks of the main frame that opened the sheet; empty functions: there is no main frame.
struct SysparamFrameQueries {
  // The default page of a home-page slot: its address, with its name in caption.
  std::function<std::string(int slot, std::string& caption)> defaultHomePage;
  // The page the frame shows now: FALSE with the text to show when it has none to offer.
  std::function<BOOL(std::string& name, std::string& address, std::string& message)> activePageForHome;
};

class CSysparmTab2 : public CSysparamPage {
 public:
  CSysparmTab2(CSysParam& param, SysparamFrameQueries queries);

  void ShowHomePageSlot(int slot);
  void UpdateStartPageControls();
  void OnUseCurrentPage();
  int GetSlotType(int slot) const { return m_types[static_cast<size_t>(slot)]; }
  const std::string& GetSlotText(int slot) const { return m_texts[static_cast<size_t>(slot)]; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnApply() override;

 private:
  void ShowKeyboardHelp();
  void ClearRecentSymbols();
  int SelectedSlot() const;

  SysparamFrameQueries m_queries;
  std::array<int, 2> m_types{};
  std::array<std::string, 2> m_texts;
};
