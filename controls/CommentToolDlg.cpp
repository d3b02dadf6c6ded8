/*
 * Lets the user edit a note's text, size and style in a modal dialog whose public fields are both
 * input and result. OnInitDialog copies the fields into the controls. Clicks on the style boxes
 * change the fields at once, while text and size reach theirs only through ReadControls, on apply
 * or OK.
 */
#include "controls/CommentToolDlg.h"

#include <cstdlib>

#include "ext/base/RcFile.h"
#include "platform/core/CodePage.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"

namespace {

constexpr UINT kIdsNoteEmpty = 35088;
constexpr UINT kIdsNotePlaceholder = 60325;
constexpr const char* kNoteCaption = "註解";
constexpr const char* kBoldText = "粗體";
constexpr const char* kItalicText = "斜體";
constexpr const char* kUnderlineText = "底線";
constexpr const char* kLeftText = "靠左";
constexpr const char* kCentreText = "置中";
constexpr const char* kRightText = "靠右";
constexpr const char* kSizeLabel = "字型大小";
constexpr const char* kApplyText = "套用";
constexpr const char* kOKText = "確定";
constexpr const char* kCancelText = "取消";
constexpr int kSizeLabelId = 25014;
constexpr int kNoteWidth = 420;
constexpr int kNoteHeight = 260;
// The alignments the three buttons select.
constexpr int kAlignLeft = 0;
// These values must stay equal to each button's distance from kAlignLeftId, since OnCommand
// subtracts the ids.
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;

// The first n characters of a UTF-8 text, never half of one.
std::string FirstChars(const std::string& text, int n) {
  size_t at = 0;
  // Each step jumps a whole character by its lead byte; the floor of 1 keeps the scan moving on
  // any byte. With n = 2, "註A粗" keeps 3 + 1 = 4 bytes.
  for (int i = 0; i < n && at < text.size(); ++i) at += std::max<size_t>(1, Utf8SequenceLength(static_cast<unsigned char>(text[at])));
  return text.substr(0, std::min(at, text.size()));
}

}  // namespace

CCommentToolDlg::CCommentToolDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

// Text that does not start with a number gives 0, and "12pt" gives 12; no range is enforced.
int CCommentToolDlg::GetFontSize() const { return std::atoi(m_strSize.c_str()); }

void CCommentToolDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kNoteCaption).Size(kNoteWidth, kNoteHeight).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  tpl.CheckBox(kBoldId, kBoldText, CRect(10, 10, 70, 32));
  tpl.CheckBox(kItalicId, kItalicText, CRect(74, 10, 134, 32));
  tpl.CheckBox(kUnderlineId, kUnderlineText, CRect(138, 10, 198, 32));
  tpl.CheckBox(kAlignLeftId, kLeftText, CRect(210, 10, 270, 32));
  tpl.CheckBox(kAlignCentreId, kCentreText, CRect(274, 10, 334, 32));
  tpl.CheckBox(kAlignRightId, kRightText, CRect(338, 10, 398, 32));
  tpl.Static(kSizeLabelId, kSizeLabel, CRect(10, 40, 80, 62));
  tpl.Edit(kSizeId, CRect(84, 40, 134, 62));
  tpl.Edit(kTextId, CRect(10, 70, 410, 210), ES_MULTILINE);
  tpl.Button(kApplyId, kApplyText, CRect(170, 220, 240, 248));
  tpl.Button(IDOK, kOKText, CRect(250, 220, 320, 248));
  tpl.Button(IDCANCEL, kCancelText, CRect(330, 220, 400, 248));
}

BOOL CCommentToolDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Decided from the text the caller set before DoModal; ReadControls needs the flag to tell the
  // hint from a real note.
  m_placeholder = m_strText.empty();
  SetDlgItemText(kTextId, m_placeholder ? LoadString(kIdsNotePlaceholder) : m_strText);
  SetDlgItemText(kSizeId, m_strSize);
  ShowStyle();
  return TRUE;
}

void CCommentToolDlg::ShowStyle() {
  // Every box is set again from the fields, so the fields decide what shows, whatever the click
  // did to the box itself.
  CheckDlgButton(kBoldId, (m_nFlags & kFlagBold) != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kItalicId, (m_nFlags & kFlagItalic) != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kUnderlineId, (m_nFlags & kFlagUnderline) != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kAlignLeftId, m_nAlign == kAlignLeft ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kAlignCentreId, m_nAlign == kAlignCentre ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kAlignRightId, m_nAlign == kAlignRight ? BST_CHECKED : BST_UNCHECKED);
}

void CCommentToolDlg::ReadControls() {
  const std::string text = GetDlgItemText(kTextId);
  // The placeholder is no text of the user's.
  if (m_placeholder && text == LoadString(kIdsNotePlaceholder)) {
    m_strText.clear();
  } else {
    // Once other text has been read, the hint's wording counts as the user's own if typed later.
    m_placeholder = false;
    // The limit is in characters, not bytes, and cuts only the stored text; the edit box keeps
    // what was typed.
    m_strText = FirstChars(text, kMaxTextChars);
  }
  m_strSize = GetDlgItemText(kSizeId);
}

BOOL CCommentToolDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = static_cast<int>(LOWORD(wParam));
  const int flag = id == kBoldId ? kFlagBold : id == kItalicId ? kFlagItalic : id == kUnderlineId ? kFlagUnderline : 0;
  if (flag != 0) {
    // Flips one bit and leaves the others: 5 (bold and underline) becomes 4 when bold is clicked.
    m_nFlags ^= flag;
    ShowStyle();
    return TRUE;
  }
  if (id == kAlignLeftId || id == kAlignCentreId || id == kAlignRightId) {
    // For example 25012 - 25010 = 2, right.
    const int align = id - kAlignLeftId;
    // Selecting the alignment in force again goes back to the left.
    m_nAlign = m_nAlign == align ? kAlignLeft : align;
    ShowStyle();
    return TRUE;
  }
  if (id == kApplyId) {
    ReadControls();
    // The fields are read first so the callback sees the current text. An empty note is passed on
    // here, unlike in OnOK, and the test is needed because calling an empty std::function throws.
    if (onApply) onApply(*this);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CCommentToolDlg::OnOK() {
  ReadControls();
  // An untouched placeholder was read as empty, so it is refused too; returning without the base
  // call keeps the dialog open.
  if (m_strText.empty()) {
    AfxMessageBox(LoadString(kIdsNoteEmpty), MB_OK | MB_ICONWARNING);
    return;
  }
  CDialog::OnOK();
}
