#pragma once
// CModifyTool: the tool that is current when no drawing tool is (type 0; the manager also keeps a second one
// under key 21). It holds the selection: one stored figure of one chart window's pane, by its position in the
// pane's tool list. The drawing-property dialogs read the selected figure's style and type through it and write
// the edited style back into the pane's tools; the panes' stored-figure painting takes a record's default
// colours from it.

#include <string>

#include "pages/tools/BaseTool.h"

class CToolPaneBase;

class CModifyTool : public CBaseTool {
 public:
  CModifyTool() = default;

  BOOL GetRecordColors(CToolPaneBase* pane, int type, COLORREF& line, COLORREF& fill) override;

  // Selects the figure stored at a position of the window's tool list; a position outside the list, or a record
  // that does not read, clears the selection.
  void Select(CToolPaneBase* wnd, int position);
  void ClearSelection();
  // The window whose figure is selected; null when there is no selection or that window is gone.
  CToolPaneBase* GetSelectedWnd() const;
  int GetSelectedPosition() const { return m_position; }
  // The selected figure's line style and type. FALSE when nothing is selected or the stored record is no longer
  // the one selected (the list changed under it).
  BOOL GetSelectedStyle(ToolLineStyle& style, int& type) const;
  // The two further colours the colour dialog offers for a type: the type's default line and fill colours in the
  // selected window's colour set (kToolDefaultColor where the type has none).
  void GetTypeDefaultColors(int type, COLORREF& line, COLORREF& fill);
  // Writes a line style into the selected figure, stores the window's tool list and announces the change to the
  // other windows showing the key. FALSE (nothing written) without a live selection.
  BOOL WriteSelectedStyle(const ToolLineStyle& style);

 private:
  // The selected record as it stands in the list; FALSE when it is not the record selected.
  BOOL ReadSelected(ToolData& record) const;

  HWND m_wnd = nullptr;
  int m_position = -1;
  std::string m_record;
};
