#pragma once
// CCommentTool: the text note (type 19): a box opened with two corners, stored at once, whose text, font size,
// bold, italic, underline, alignment and colour the note dialog asks for; cancelling removes the new note. A
// stored note shows its text alone, broken into lines that fit its box; the modify tool edits it on a double
// click (EditComment).

#include <functional>
#include <string>
#include <vector>

#include "ta/tools/RectTool.h"

class CCommentToolDlg;

class CCommentTool : public CRectTool {
 public:
  CCommentTool();

  int GetToolType() const override;
  BOOL Reset() override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  BOOL UpdateCursor(CToolPaneBase* pane, UINT hitTest, UINT message) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;

  // Edits a stored note at a position of the pane's list in the note dialog. FALSE when the note was stored (or
  // nothing could be edited); TRUE when the caller is to write the record back.
  BOOL EditComment(CToolPaneBase* pane, ToolData& record, int index);
  // The dialog's apply button: the working figure's text takes the values and shows at the position (-1 the
  // last record) without being stored.
  void ApplyText(CToolPaneBase* pane, const std::string& text, int size, int align, COLORREF color, int flags,
                 int index);
  void ResetDefaults();
  // 1 while the note dialog is open.
  int IsEditing() const { return m_editing; }

  // The lines a note's text is drawn in: its lines broken where one is wider than the box, between characters,
  // never inside one. fits tells whether a text is narrow enough.
  static std::vector<std::string> NoteLines(const std::string& text,
                                            const std::function<bool(const std::string&)>& fits);

 protected:
  // The note's outline colour, which its box is drawn in while the note is placed.
  int DefaultLineIndex() const override;

 private:
  // After a new note is stored: its dialog, then the note keeps its text or goes. The mouse result.
  int AskNewNote(CToolPaneBase* pane);
  void RemoveLastRecord(CToolPaneBase* pane);
  // The dialog's values into a text style.
  static void TakeDialog(const CCommentToolDlg& dlg, ToolTextStyle& text);

  CPoint m_ptOrigin{kToolNoPoint, kToolNoPoint};
  COLORREF m_lastColor = 255;
  int m_lastAlign = -1;
  int m_lastFlags = 0;
  int m_lastSize = 12;
  int m_editing = 0;
  bool m_dialogFailed = false;
};
