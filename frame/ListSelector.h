#pragma once
// The symbol-list selector a tool bar carries (its group 5001): a caption, a category combo, a list combo and
// an apply button, driven by a CSymbolGroupCombo. The frame keeps the selectors of its bars in step
// (CListSelectorSet) and sends the applied list id to the active view.

#include <functional>
#include <memory>
#include <string>

#include "ext/symbols/ListID.h"
#include "controls/SymbolGroupCombo.h"
#include "platform/core/WinTypes.h"

class CButton;
class CComboBox;
class CKVSymbolListMgr;
class CStatic;
class CToolBar;

class CListSelector {
 public:
  CListSelector();
  ~CListSelector();
  CListSelector(const CListSelector&) = delete;
  CListSelector& operator=(const CListSelector&) = delete;

  // Creates the caption 5002, the combos 5003 and 5004 (attaching the controller right after them) and the
  // button 5005 as children of the bar, and only when all of that succeeded places them on the bar. FALSE
  // leaves nothing behind (no manager: the controller cannot attach).
  BOOL Create(CToolBar* bar, CKVSymbolListMgr* mgr, const std::function<std::string(UINT)>& loadString);
  // Takes the controls off the bar and destroys them.
  void Destroy();
  BOOL IsCreated() const { return m_created; }

  // Whether the window is one of this selector's controls.
  BOOL HasControl(HWND hwnd) const;
  CComboBox* GetCategoryCombo() const { return m_kindCombo.get(); }
  CComboBox* GetListCombo() const { return m_listCombo.get(); }
  CButton* GetApplyButton() const { return m_apply.get(); }
  CSymbolGroupCombo& GetController() { return m_ctrl; }
  const CSymbolGroupCombo& GetController() const { return m_ctrl; }

  int GetCategoryIndex() const { return m_ctrl.GetGroupSel(); }
  // Another selector's group change: takes the same entry (its list combo refilled, the first list chosen).
  BOOL SetCategoryIndex(int index);
  // The user changed this selector's group: its list combo takes the lists of the new entry.
  void RefreshListCombo();
  int GetListIndex() const { return m_ctrl.GetListSel(); }
  BOOL SetListIndex(int index);
  // The list id of the chosen list; FALSE when no list is chosen (nothing to apply).
  BOOL BuildListID(CListID* out) const;
  // Fills the group combo for a pane mode and shows the list an id names (null: none chosen), then repaints.
  void SetListID(int mode, const CListID* id);
  // The holdings lists read again; the group combo is shown again for its mode (the holdings entry comes and
  // goes with them), keeping the chosen list while it is still there.
  void ReloadTradeLists();
  // The user's lists read again and the group combo for the last mode shown again, nothing chosen.
  void Reset();
  // Refits the combos to their items (at least eight widths of "國").
  void FitWidths();

 private:
  void Repaint();

  CToolBar* m_bar = nullptr;
  BOOL m_created = FALSE;
  std::unique_ptr<CStatic> m_caption;
  std::unique_ptr<CComboBox> m_kindCombo;
  std::unique_ptr<CComboBox> m_listCombo;
  std::unique_ptr<CButton> m_apply;
  CSymbolGroupCombo m_ctrl;
};
