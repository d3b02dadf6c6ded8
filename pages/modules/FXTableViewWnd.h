#pragma once
// CFXTableViewWnd: the module window of a cross-rate page (module 6). It holds the table over its whole client
// area and prints it.

#include "pages/modules/ChildViewWnd.h"
#include "pages/modules/FXTableWnd.h"
#include "pages/modules/ModuleConstants.h"

class CFXTableViewWnd : public CChildViewWnd {
  DECLARE_DYNCREATE(CFXTableViewWnd, CChildViewWnd)
  CFXTableViewWnd() = default;

  static constexpr UINT kTableId = 5000;
  // It answers the reload command of the function keys (kCmdReload, F5).

  CFXTableWnd& GetTable() { return m_table; }
  // Prints the table with the current page and the print dialog's highest page, or page and count 0 without
  // print information; the print range is the table's print style.
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  // The font commands go to the table; the reload command reloads it.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The larger and smaller font commands follow the table's font size; reload is always enabled.
  BOOL UpdateCommand(CCmdUI& cmdUI) override;

 private:
  CFXTableWnd m_table;
};
