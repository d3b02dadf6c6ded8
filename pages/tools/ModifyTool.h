#pragma once
// CModifyTool: the tool that is current when no drawing tool is (type 0). It holds the selection: one stored
// drawing of one chart window's pane, by its position in the pane's tool list. The drawing-property dialogs
// read the selected drawing's style and kind through it and write the edited style back into the pane's tools.

#include <string>

#include "pages/tools/Tool.h"
#include "pages/tools/PaneToolRecord.h"

class CToolPaneBase;

class CModifyTool : public CTool {
 public:
  CModifyTool();

  // Selects the drawing stored at a position of the window's tool list; a position outside the list, or a
  // record that does not read, clears the selection.
  void Select(CToolPaneBase* wnd, int position);
  void ClearSelection();
  // The window whose drawing is selected; null when there is no selection or that window is gone.
  CToolPaneBase* GetSelectedWnd() const;
  int GetSelectedPosition() const { return m_position; }
  // The selected drawing's style and kind (its tool type). FALSE when nothing is selected or the stored record
  // is no longer the one selected (the list changed under it).
  BOOL GetSelectedStyle(ToolStyle& style, int& kind) const;
  // The two further colours the colour dialog offers for a kind: the kind's default line and fill colours in
  // the selected window's colour set (-1 where the kind has none).
  void GetKindColors(int kind, int& line, int& fill) const;
  // Writes a style into the selected drawing, stores the window's tool list and announces the change to the
  // other windows showing the key. FALSE (nothing written) without a live selection.
  BOOL WriteSelectedStyle(const ToolStyle& style);

 private:
  // The selected record as it stands in the list; FALSE when it is not the record selected.
  BOOL ReadSelected(PaneToolRecord& record) const;

  HWND m_wnd = nullptr;
  int m_position = -1;
  std::string m_record;
};
