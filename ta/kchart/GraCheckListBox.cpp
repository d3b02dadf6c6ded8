#include "ta/kchart/GraCheckListBox.h"

#include "ext/base/CheckFileName.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "ta/kchart/KChartConstants.h"

using namespace kchart;

namespace {

// The first count characters of a UTF-8 text.
std::string CutChars(const std::string& text, size_t count) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == count) return text.substr(0, i);
  }
  return text;
}

}  // namespace

void CGraListBoxEdit::Finish(BOOL commit) {
  if (!commit || m_list == nullptr) return;
  m_finishing = true;
  std::string name = CutChars(TrimWhitespace(GetText()), kMaxRenameChars);
  m_list->SendMessage(WM_GRA_EDIT_DONE, reinterpret_cast<WPARAM>(&name), 0);
  m_finishing = false;
}

void CGraListBoxEdit::HideQuietly() {
  // Hiding moves the focus away, which must not commit the text.
  m_finishing = true;
  SetText(std::string());
  ShowWindow(SW_HIDE);
  m_finishing = false;
}

void CGraListBoxEdit::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (IsWindowVisible()) {
    if (ch == VK_TAB || ch == VK_RETURN) {
      Finish(TRUE);
      return;
    }
    if (ch == VK_ESCAPE) return;  // never commits, and does not close the dialog either
  }
  CEdit::OnKeyDown(ch, repeat, flags);
}

void CGraListBoxEdit::OnKillFocus(CWnd* newWnd) {
  CEdit::OnKillFocus(newWnd);
  if (IsWindowVisible() && !m_finishing) Finish(TRUE);
}

CGraCheckListBox::CGraCheckListBox() = default;
CGraCheckListBox::~CGraCheckListBox() = default;

BOOL CGraCheckListBox::CreateEdit() {
  auto edit = std::make_unique<CGraListBoxEdit>(this);
  DlgItemTemplate tpl;
  tpl.kind = DlgItemTemplate::Kind::Edit;
  tpl.id = IDC_GRA_SEL_LIST;
  tpl.rect = CRect();
  if (!edit->CreateFromTemplate(tpl, this)) return FALSE;
  edit->SetLimitText(static_cast<int>(kMaxRenameChars));
  edit->HideQuietly();
  m_edit = std::move(edit);
  return TRUE;
}

void CGraCheckListBox::BeginEdit() {
  const int selected = GetCurSel();
  if (m_edit == nullptr || selected < 0) return;
  CRect row;
  if (!GetItemRect(selected, &row)) GetClientRect(&row);
  m_edit->MoveWindow(row);
  m_edit->SetText(GetText(selected));
  m_edit->SetSel(0, -1);
  m_edit->ShowWindow(SW_SHOW);
  m_edit->SetFocus();
}

void CGraCheckListBox::HideEdit() {
  if (m_edit != nullptr && m_edit->IsWindowVisible()) m_edit->HideQuietly();
}

void CGraCheckListBox::OnEditDone(const std::string& name) {
  const int row = GetCurSel();
  std::string text = name;
  CWnd* dialog = GetParent();
  const bool taken = dialog != nullptr &&
                     dialog->SendMessage(WM_GRA_VALIDATE_NAME, reinterpret_cast<WPARAM>(&text), row) != 0;
  const bool valid = CCheckFileName::IsValidName(this, name, TRUE) != FALSE;
  if (taken || !valid) {
    if (!name.empty() && valid) kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_GRA_NAME_USED), 0);
    // The edit stays open on the row's current name.
    if (m_edit != nullptr) {
      m_edit->SetText(GetText(row));
      m_edit->SetFocus();
      m_edit->SetSel(0, -1);
    }
    return;
  }
  if (dialog != nullptr) dialog->SendMessage(WM_GRA_APPLY_NAME, reinterpret_cast<WPARAM>(&text), row);
  HideEdit();
}

LRESULT CGraCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GRA_EDIT_DONE) {
    if (wParam != 0) OnEditDone(*reinterpret_cast<const std::string*>(wParam));
    return 0;
  }
  return CCheckListBox::WindowProc(message, wParam, lParam);
}
