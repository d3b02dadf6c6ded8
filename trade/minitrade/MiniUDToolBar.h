#pragma once
// CMiniUDToolBar: the tool bar of the mini trade dialog's list windows: the list combo box followed by the
// buttons of the column and list editors, the font steps and the column fitting. The combo box's notices reach
// the bar's owner (the list window) as the buttons' commands do. Its background runs from the owner's top header
// colour down to its bottom one, as the quote tab's header row above it does.

#include <memory>

#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarPaint.h"

// The bar's controls.
constexpr UINT kMiniUDListComboId = 25284;
constexpr UINT kMiniUDCmdEditColumns = 25279;
constexpr UINT kMiniUDCmdEditList = 25278;
constexpr UINT kMiniUDCmdFitColumns = 25285;

class CMiniUDToolBar : public CToolBar {
 public:
  // The bar with its combo box and buttons at the owner's top; FALSE when the bar or the combo cannot be made.
  BOOL CreateBar(CWnd* owner, UINT id);
  CKVCustomizeComboBox* GetListCombo() const { return m_combo.get(); }
  void DestroyBar();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::unique_ptr<CKVCustomizeComboBox> m_combo;
  CToolBarPaintHook m_paint;
};
