#pragma once
// The main frame's tool bars: a bar loaded from its command ids, whose group placeholders become live controls
// (5001 the symbol-list selector, 5011 the symbol box 5013 with its buttons 5014-5017, 5021 the pane-mode combo,
// 25341 the tip combo), and the four kinds of bar with fixed extras: the quick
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

class CComboBox;
class CKVSymbolListMgr;
class CToolTipCtrl;
class CListSelector;
class CStatic;

// What loading a bar needs: the texts of the commands and the symbol box's sources.
struct ToolBarLoadContext {
  std::function<std::string(UINT)> loadString;
  CSymbolBoxSearch::Sources symbolSources;
  // The window that receives the symbol box's execute notification (the frame).
  CWnd* notifyOwner = nullptr;
  // The stock manager's symbol-list manager, for the symbol-list selector (none: the selector is not made).
  std::function<CKVSymbolListMgr*()> symbolListMgr;
  // The order-return account type, which decides whether the mode combo lists mode 14 (none: 0).
  std::function<int()> orderReturnAccountType;
};

// The control on a bar that never shows a tool tip.
constexpr UINT kNoTipControlId = 9400;

// Fits a combo to its items: the widest of minimum and every item's text, plus 2; when that exceeds the combo's
// width, the combo (with setWidth) becomes that plus the thumb width. Returns the combo's width afterwards.
int FitComboWidth(CComboBox& combo, BOOL setWidth, int minimum);

class CKVToolBar : public CToolBar {
 public:
  CKVToolBar();
  ~CKVToolBar() override;

  // Creates a button (or a group) for each id in order; 0 is a separator. A group placeholder stays on the bar
  // as a button until RemovePlaceholders, which takes it off when its group was created.
  BOOL LoadButtons(const std::vector<UINT>& ids, const ToolBarLoadContext& context, bool showCaptions = false);
  // After loading: removes the placeholders 5001, 5011, 5021 and 25341 of the created groups; subclasses add
  // their own adjustments after it.
  virtual void RemovePlaceholders();
  const CToolBarCommandList& Commands() const { return m_commands; }
  // 1 when the bar's buttons show captions (style 3).
  int GetCaptionMode() const { return m_captionMode; }
  // The symbol box of the bar's 5011 group, or null.
  CNUXSymbolComboBox* GetSymbolBox() const { return m_symbolBox.get(); }
  // The symbol-list selector of the bar's 5001 group, or null.
  CListSelector* GetListSelector() const;
  // The mode combo 5023 of the 5021 group (item data: the mode number), or null.
  CComboBox* GetModeCombo() const { return m_modeCombo.get(); }
  // Refills the mode combo with the modes the order-return account type allows.
  void RefillModeCombo();
  // The tip combo 25348 of the 25341 group, or null; the frame fills it (item data: the item's index).
  CComboBox* GetTipCombo() const { return m_tipCombo.get(); }
  void FillTipCombo(const std::vector<std::string>& items);
  // The tips of the tip combo's drop-down list: an item too wide for the list shows its full text (null without
  // the 25341 group).
  CToolTipCtrl* GetTipComboTips() const { return m_tipComboTips.get(); }
  int GetTipSelection() const;
  std::string GetTipText() const;
  BOOL HasGroups() const { return m_commands.CreatedPlaceholders().empty() ? FALSE : TRUE; }
  // Reloads both group kinds and both list kinds of the selector, keeping its selection.
  void RefreshGroups();
  // Removes the controls of every created group and clears the created flags.
  void RemoveGroups();
  // No tool tip for control 9400; every other item as the plain bar has it.
  int OnToolHitTest(CPoint point, CRect* toolRect) const override;

 protected:
  // The caption after the line break of the command's string; its number (logged, unless it is a group's
  // placeholder) when the string table has none.
  static std::string Caption(const ToolBarLoadContext& context, UINT id, bool placeholder = false);
  // The group controls tell the frame of the user's choices as the kit's execute notification (WM_NOTIFY
  // code 100 with the control id).
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 public:
  // A group kind (1 or 3) the data service reloaded is reloaded in the selector, keeping its selection.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Creates the controls of a group; FALSE when the group cannot stand (it then does not count as created).
  BOOL CreateGroup(UINT placeholder, const ToolBarLoadContext& context, int style);

  CToolBarCommandList m_commands;
  int m_captionMode = 0;
  std::unique_ptr<CNUXSymbolComboBox> m_symbolBox;
  std::unique_ptr<CListSelector> m_listSelector;
  std::unique_ptr<CStatic> m_modeCaption;
  std::unique_ptr<CComboBox> m_modeCombo;
  std::unique_ptr<CComboBox> m_tipCombo;
  std::unique_ptr<CToolTipCtrl> m_tipComboTips;
  std::function<std::string(UINT)> m_loadString;
  std::function<int()> m_orderReturnAccountType;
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
