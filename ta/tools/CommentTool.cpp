/*
 * Lets the user place a text note as a two-corner box, asks for its text in a modal dialog, and
 * draws stored notes wrapped to their boxes. The inherited two-point handlers store the box first;
 * the mouse and key handlers notice the new record and open the dialog, which fills in that record
 * or removes it. Editing an existing note uses the same dialog and the same preview path. The
 * working figure m_data is shared by all of this, so it must hold the right note before the
 * dialog's apply button can run.
 */
#include "ta/tools/CommentTool.h"

#include <algorithm>

#include "controls/CommentToolDlg.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/model/PaneData.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/core/CodePage.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"

namespace {
// The note's default text.
constexpr UINT kIdsNoteDefaultText = 1121;
// Red, as a COLORREF has red in its low byte.
constexpr COLORREF kNoteDefaultColor = 255;
constexpr int kNoteDefaultSize = 12;
constexpr int kNoteAlignCentre = 1;
constexpr int kNoteAlignRight = 2;
constexpr int kPointsPerInch = 72;
// The dialog that could not be shown.
constexpr INT_PTR kDialogNotShown = -1;

// The corners may have been placed in any order. Without sorting them, a box dragged up or to the
// left would have a negative size and its intersection with the area would be empty.
CRect NoteBox(CPoint a, CPoint b) {
  return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}
}  // namespace

CCommentTool::CCommentTool() { ResetDefaults(); }

int CCommentTool::GetToolType() const { return kToolTypeComment; }
int CCommentTool::DefaultLineIndex() const { return kToolNoteOutlineColor; }

BOOL CCommentTool::Reset() {
  m_bNeedsCapture = TRUE;
  return TRUE;
}

void CCommentTool::ResetDefaults() {
  m_data.text.crText = kNoteDefaultColor;
  m_data.text.strText = LoadString(kIdsNoteDefaultText);
  // Neither centre nor right, so Draw aligns it left; EditComment turns it into 0 for the dialog.
  m_data.text.nAlign = -1;
  m_data.text.nFlags = 0;
  m_data.text.nSize = kNoteDefaultSize;
  m_ptOrigin = CPoint(kToolNoPoint, kToolNoPoint);
}

BOOL CCommentTool::UpdateCursor(CToolPaneBase* pane, UINT hitTest, UINT message) {
  // TRUE reports the cursor as dealt with, so the base class doesn't set one. Once the flag is
  // set, nothing in this class clears it.
  if (m_dialogFailed) return TRUE;
  return CBaseTool::UpdateCursor(pane, hitTest, message);
}

// Splits at line feeds first, then wraps each piece. If three characters fit, "abcdefgh" gives
// "abc", "def", "gh". Blank lines are kept: "ab\n\ncd" gives three lines, and an empty text gives
// one empty line.
std::vector<std::string> CCommentTool::NoteLines(const std::string& text,
                                                 const std::function<bool(const std::string&)>& fits) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Equality is let through so that a text ending in a line feed still yields its last, empty
  // line.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string rest = text.substr(start, end - start);
    // Noted before the wrapping below, which can also leave rest empty; only a line that was blank
    // from the start may add an empty one.
    const bool emptyLine = rest.empty();
    // A line too wide for the box: the longest run of whole characters that fits, the rest on the next line.
    while (!rest.empty() && !fits(rest)) {
      size_t cut = 0, next = 0;
      while (next < rest.size()) {
        // Steps by whole UTF-8 characters, and by at least one byte so the scan moves on. A
        // sequence cut short at the end may step past it, which substr and erase tolerate.
        const size_t step = std::max<size_t>(1, Utf8SequenceLength(static_cast<unsigned char>(rest[next])));
        if (!fits(rest.substr(0, next + step))) break;
        next += step;
        cut = next;
      }
      // Not even one character fits: it goes on a line of its own.
      if (cut == 0) cut = std::max<size_t>(1, Utf8SequenceLength(static_cast<unsigned char>(rest[0])));
      lines.push_back(rest.substr(0, cut));
      rest.erase(0, cut);
    }
    if (!rest.empty() || emptyLine) lines.push_back(rest);
    if (end >= text.size()) break;
    start = end + 1;
  }
  return lines;
}

void CCommentTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  CPoint first, second;
  if (!DrawnEnds(pane, *record, area, rect, first, second)) return;
  CRect note;
  // The wrapping width is that of the box's part inside the area, so a note partly scrolled out is
  // broken into narrower lines.
  if (!note.IntersectRect(NoteBox(first, second), rect) || record->text.strText.empty()) return;
  LOGFONT lf;
  // Points to pixels: 12 points at 96 dots per inch give 16. The minus sign asks for that
  // character height rather than a cell height.
  lf.lfHeight = -MulDiv(record->text.nSize, dc->GetDeviceCaps(LOGPIXELSY), kPointsPerInch);
  lf.lfWeight = (record->text.nFlags & CCommentToolDlg::kFlagBold) != 0 ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (record->text.nFlags & CCommentToolDlg::kFlagItalic) != 0 ? 1 : 0;
  lf.lfUnderline = (record->text.nFlags & CCommentToolDlg::kFlagUnderline) != 0 ? 1 : 0;
  CFont font;
  if (!font.CreateFontIndirect(&lf)) return;
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(rect);
  CFont* oldFont = dc->SelectObject(&font);
  const COLORREF oldText = dc->SetTextColor(record->text.crText);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const UINT format = record->text.nAlign == kNoteAlignCentre  ? DT_CENTER
                      : record->text.nAlign == kNoteAlignRight ? DT_RIGHT
                                                               : DT_LEFT;
  const int width = note.Width();
  // Measures with the font selected above, so the selection has to come before NoteLines is
  // called.
  const auto fits = [dc, width](const std::string& line) { return dc->GetTextExtent(line).cx <= width; };
  int top = note.top;
  for (const std::string& line : NoteLines(record->text.strText, fits)) {
    // An empty line takes the height of a space. In a box 40 pixels high with 16-pixel lines, two
    // are drawn and the third finds only 8 left.
    const int height = dc->GetTextExtent(line.empty() ? std::string(" ") : line).cy;
    // A line the box has no room left for is not drawn, nor any after it.
    if (note.bottom - top < height) break;
    CRect place(note.left, top, note.right, top + height);
    // DT_NOPREFIX shows an ampersand as typed instead of underlining the next character.
    dc->DrawText(line, &place, format | DT_SINGLELINE | DT_NOPREFIX);
    top += height;
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldText);
  dc->SelectObject(oldFont);
  dc->RestoreDC(saved);
}

void CCommentTool::TakeDialog(const CCommentToolDlg& dlg, ToolTextStyle& text) {
  text.nFlags = dlg.m_nFlags;
  text.nAlign = dlg.m_nAlign;
  text.crText = dlg.m_color;
  text.strText = dlg.m_strText;
  text.nSize = dlg.GetFontSize();
}

// Relies on the new note being the last in the list, where AskNewNote has just found it.
void CCommentTool::RemoveLastRecord(CToolPaneBase* pane) {
  CPaneData* data = pane->GetPaneData();
  if (data == nullptr || data->GetToolDataCount() == 0) return;
  data->RemoveToolData({data->GetToolDataCount() - 1});
  data->SaveToolData();
  pane->Invalidate(FALSE);
}

// Replaces the whole record with m_data, not just its text, so m_data must already hold that
// note's points and area. With four records, index -1 writes to position 3. Nothing is saved here,
// which lets a cancel go back to the stored list.
void CCommentTool::ApplyText(CToolPaneBase* pane, const std::string& text, int size, int align, COLORREF color,
                             int flags, int index) {
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  if (data == nullptr || data->GetToolDataCount() == 0) return;
  m_data.text.strText = text;
  m_data.text.nSize = size;
  m_data.text.nAlign = align;
  m_data.text.crText = color;
  m_data.text.nFlags = flags;
  data->SetToolRecord(index < 0 ? data->GetToolDataCount() - 1 : index, m_data);
  pane->Invalidate(FALSE);
}

// Runs right after the box was stored as the last record. OK writes the dialog's values into it,
// and a cancel removes it. Every outcome then saves the list, tells the other panes and resets the
// defaults, so the next note doesn't start with this one's text.
int CCommentTool::AskNewNote(CToolPaneBase* pane) {
  CPaneData* data = pane->GetPaneData();
  if (data == nullptr) return kToolResultRelease;
  m_ptOrigin = m_ptStart;
  m_editing = 1;
  CCommentToolDlg dlg(pane);
  dlg.onApply = [this, pane](const CCommentToolDlg& shown) {
    ApplyText(pane, shown.m_strText, shown.GetFontSize(), shown.m_nAlign, shown.m_color, shown.m_nFlags,
              shown.m_nIndex);
  };
  const INT_PTR result = dlg.DoModal();
  if (result == IDOK) {
    m_lastColor = dlg.m_color;
    m_lastSize = dlg.GetFontSize();
    m_lastAlign = dlg.m_nAlign;
    m_lastFlags = dlg.m_nFlags;
    TakeDialog(dlg, m_data.text);
    data->SetToolRecord(data->GetToolDataCount() - 1, m_data);
  } else if (result == kDialogNotShown) {
    // The note stays with an empty text; the tool leaves the cursor alone from now on.
    m_dialogFailed = true;
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCommentTool the note dialog was not shown");
  } else {
    RemoveLastRecord(pane);
  }
  m_editing = 0;
  data->SaveToolData();
  pane->BroadcastToolChange(data->GetToolKey());
  pane->InvalidateChart(m_nArea, m_data.strAreaKey);
  ClearSnap();
  ResetDefaults();
  return kToolResultRelease;
}

int CCommentTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  if (pane == nullptr || pane->GetPaneData() == nullptr) return kToolResultNone;
  // The count and the capture are read before the handler runs, since it may change both. A growth
  // from 3 to 4 on release means a box was stored; a release that stores nothing opens no dialog.
  const int before = pane->GetPaneData()->GetToolDataCount();
  const BOOL captured = pane->IsToolCapture();
  const int result = OnMouseTwoPoint(pane, message, x, y);
  // The box was stored (its corners differ): the dialog asks for its text.
  if (captured && result == kToolResultRelease && pane->GetPaneData()->GetToolDataCount() > before)
    return AskNewNote(pane);
  return result;
}

int CCommentTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  if (pane == nullptr || pane->GetPaneData() == nullptr) return kToolResultNone;
  const int before = pane->GetPaneData()->GetToolDataCount();
  const BOOL captured = pane->IsToolCapture();
  const int result = OnKeyTwoPoint(pane, message, wParam, TRUE);
  if (captured && result == kToolResultRelease && pane->GetPaneData()->GetToolDataCount() > before)
    return AskNewNote(pane);
  return result;
}

BOOL CCommentTool::EditComment(CToolPaneBase* pane, ToolData& record, int index) {
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  if (data == nullptr || index < 0) return FALSE;
  // Gives the apply button this note's points and area to write back along with the new text.
  m_data = record;
  CCommentToolDlg dlg(pane);
  dlg.m_color = record.text.crText;
  dlg.m_strSize = std::to_string(record.text.nSize);
  dlg.m_nFlags = record.text.nFlags < 0 ? 0 : record.text.nFlags;
  dlg.m_nAlign = record.text.nAlign < 0 ? 0 : record.text.nAlign;
  dlg.m_strText = record.text.strText;
  // Sends previews to this note; a negative index would send them to the last one.
  dlg.m_nIndex = index;
  dlg.onApply = [this, pane](const CCommentToolDlg& shown) {
    ApplyText(pane, shown.m_strText, shown.GetFontSize(), shown.m_nAlign, shown.m_color, shown.m_nFlags,
              shown.m_nIndex);
  };
  m_editing = 1;
  const INT_PTR result = dlg.DoModal();
  m_editing = 0;
  if (result == IDOK) {
    TakeDialog(dlg, record.text);
    // The modal dialog runs its own message loop, so the list is checked again in case it has
    // become shorter.
    if (index < data->GetToolDataCount()) data->SetToolRecord(index, record);
    data->SaveToolData();
    pane->BroadcastToolChange(data->GetToolKey());
    pane->Invalidate(FALSE);
    ResetDefaults();
    return FALSE;
  }
  if (result == IDCANCEL) {
    // The stored list again, without the previews the apply button made.
    data->SetToolKey(data->GetToolKey());
    pane->Invalidate(FALSE);
    ResetDefaults();
    return FALSE;
  }
  if (result == kDialogNotShown) {
    m_dialogFailed = true;
    return FALSE;
  }
  // Any other dialog result leaves record unchanged and hands the writing back to the caller.
  pane->Invalidate(FALSE);
  return TRUE;
}
