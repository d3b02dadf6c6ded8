#pragma once
// CModifyTool: the tool that is current when no drawing tool is (type 0; the manager also keeps a second one
// under key 21). A click selects the newest stored figure under it (through the figure tool of its type), a
// grabbed end of a line follows the drag, a grabbed line moves whole, and the Delete key deletes the selection. It holds the selection: one
// stored figure of one chart window's pane, by its position in the pane's tool list. The drawing-property dialogs read the selected figure's style and type through it and write
// the edited style back into the pane's tools; the panes' stored-figure painting takes a record's default
// colours from it.

#include <string>

#include "pages/tools/BaseTool.h"

class CToolPaneBase;

class CModifyTool : public CBaseTool {
 public:
  CModifyTool() = default;

  BOOL GetRecordColors(CToolPaneBase* pane, int type, COLORREF& line, COLORREF& fill) override;
  BOOL Reset() override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  // Only the Delete key's key-down deletes the selected figure: a typed "." carries the same code 46 as a
  // character and changes nothing. A key during a drag ends it and stores the figure.
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void OnCancelMode(CToolPaneBase* pane) override;
  BOOL UpdateCursor(CToolPaneBase* pane, UINT hitTest, UINT message) override;
  // Without a record: the selection marks of the selected figure, a square on each of its points.
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;
  void Activate(BOOL on) override;
  void OnCaptureEnd() override;

  // The stored figure under a point, newest first, through the figure tool of its type (a handle of a figure
  // wins over its body): TRUE with it selected and the hit code set (1 the body, 2 the first point, 6 the second).
  BOOL HitTestStored(CToolPaneBase* pane, int x, int y);
  // Which handle of a record lies at a point: 2 its first point, 6 its second (two-point figures; the second wins);
  // of a box (rectangles, circles, notes) 2 to 9 for its corners and edge middles, 2 at point 1 and 6 at point 2,
  // and 1 at its centre; 0 none.
  int HitTestHandles(CToolPaneBase* pane, int x, int y, const ToolData& record);
  // The cursor over a part of a figure (IDC_ id): by the part's hit code, the handle kind of the figure's type and
  // its two points' pixels (a box's corners and the diagonal between them). The arrow where no part is.
  static int HandleCursor(int code, int kind, CPoint first, CPoint second);
  int GetHitCode() const { return m_nHitCode; }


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
  // A right-button release on a stored figure selects it and opens its menu of the colour and line commands,
  // which the chart window receives; an arrow or a note is only selected.
  int OpenFigureMenu(CToolPaneBase* pane, int x, int y);
  // A box handle other than the two points dragged to a pixel: the rows and columns it names follow the cursor.
  void DragBoxHandle(CToolPaneBase* pane, int x, int y);
  // Shows the cursor of a part of a figure (HandleCursor).
  void ShowPartCursor(CToolPaneBase* pane, int code, const ToolData& record);
  // Writes the working figure into the list at the selected position (not yet saved) and repaints the chart.
  void ShowWorkingFigure(CToolPaneBase* pane);
  // Writes the working figure back at the selected position, stores the list and ends the drag.
  void StoreWorkingFigure(CToolPaneBase* pane);

  HWND m_wnd = nullptr;
  int m_position = -1;
  std::string m_record;
  int m_nHitCode = 0;
  // Where the last press or drag step of a whole-figure move was.
  CPoint m_ptLastMouse;
};
