#pragma once
// The main frame's tool bars: a bar loaded from its command ids, whose symbol-box placeholder (5011) becomes
// the live symbol box 5013 with its buttons 5014-5017, and the four kinds of bar with fixed extras: the quick
// bar (trade buttons hidden in the simple trade-bar state), the full-screen bar (window buttons), the
// fills-report bar (report buttons in front) and the HTML bar.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "controls/SymbolBoxSearch.h"
#include "frame/ReportButtons.h"
#include "frame/ToolBarCommands.h"
#include "platform/ui/ToolBar.h"

// What loading a bar needs: the texts of the commands and the symbol box's sources.
struct ToolBarLoadContext {
  std::function<std::string(UINT)> loadString;
  CSymbolBoxSearch::Sources symbolSources;
  // The window that receives the symbol box's execute notification (the frame).
  CWnd* notifyOwner = nullptr;
};

class CKVToolBar : public CToolBar {
 public:
  CKVToolBar() = default;
  ~CKVToolBar() override;

  // Creates a button (or a group) for each id in order; 0 is a separator.
  BOOL LoadButtons(const std::vector<UINT>& ids, const ToolBarLoadContext& context, bool showCaptions = false);
  // After loading: the bar's own adjustments (the base removes nothing more).
  virtual void RemovePlaceholders() {}
  const CToolBarCommandList& Commands() const { return m_commands; }
  // The symbol box of the bar's 5011 group, or null.
  CNUXSymbolComboBox* GetSymbolBox() const { return m_symbolBox.get(); }
  void RemoveGroups();

 protected:
  static std::string Caption(const ToolBarLoadContext& context, UINT id);

 private:
  CToolBarCommandList m_commands;
  std::unique_ptr<CNUXSymbolComboBox> m_symbolBox;
};

class CQuipToolBar : public CKVToolBar {
 public:
  void SetTradeBarState(int state) { m_tradeBarState = state; }
  void RemovePlaceholders() override;

 private:
  int m_tradeBarState = 0;
};

class CFullScreenToolBar : public CKVToolBar {
 public:
  void RemovePlaceholders() override;
};

class CMatchReportToolBar : public CKVToolBar {
 public:
  // The report buttons come from the sales-menu maps; set before RemovePlaceholders.
  void SetReportPlan(const ReportButtonPlan& plan, const std::function<std::string(UINT)>& loadString);
  void RemovePlaceholders() override;

 private:
  ReportButtonPlan m_plan;
  std::function<std::string(UINT)> m_loadString;
};

class CHtmlToolBar : public CKVToolBar {};
