/*
 * Asks for a single name in a small modal dialog and creates or renames a bookmark category with
 * it. The mode picks the dialog's texts, and OK closes it only after the name check, which is
 * static so that other dialogs can run it on their own edit. Both category functions need
 * CSingleDBChecker to agree before they show the dialog, and write a name only after IDOK.
 */
#include "pages/bookmarks/BookMarkAdd.h"

#include "ext/base/CheckFileName.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/bookmarks/BookMarkDlgIds.h"
#include "pages/bookmarks/BookMarkStore.h"
#include "platform/core/CodePage.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"

namespace {

struct ModeTexts {
  UINT title;
  UINT label;
};
// Indexed by the mode, so the order is fixed: mode 4 takes title 62935 with the category label.
constexpr ModeTexts kModes[] = {{62931, kIdsBMLabelCategory}, {62932, kIdsBMLabelBookmark},
                                {62933, kIdsBMLabelFolder},   {62934, kIdsBMLabelBookmark},
                                {62935, kIdsBMLabelCategory}, {62936, kIdsBMLabelFolder}};
constexpr int kModeNewCategory = 0;
constexpr int kModeRenameCategory = 4;

}  // namespace

CBookMarkAdd::CBookMarkAdd(CWnd* parent, const std::string& name, int mode)
    : CDialog(kBMNameDlgTemplate, parent), m_name(name), m_mode(mode) {}

void CBookMarkAdd::BuildTemplate(CDialogTemplate& tpl) {
  // A mode outside 0 to 5 gives a dialog with an empty caption and label.
  const bool known = m_mode >= 0 && m_mode < static_cast<int>(std::size(kModes));
  tpl.Caption(known ? LoadString(kModes[m_mode].title) : std::string())
      .Size(300, 110)
      .Static(kBMNameLabel, known ? LoadString(kModes[m_mode].label) : std::string(), CRect(10, 10, 290, 28))
      .Edit(kBMNameEdit, CRect(10, 32, 290, 56))
      .Button(IDOK, LoadString(kIdsBMOk), CRect(120, 72, 200, 98))
      .Button(IDCANCEL, LoadString(kIdsBMCancel), CRect(210, 72, 290, 98));
}

BOOL CBookMarkAdd::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* edit = GetDlgItemAs<CEdit>(kBMNameEdit)) {
    edit->SetWindowText(m_name);
    edit->SetSel(0, -1);
    GotoDlgCtrl(edit);
  }
  // FALSE keeps the focus that was just set on the edit.
  return FALSE;
}

BOOL CBookMarkAdd::CheckName(CDialog& dialog, int editId, std::string& name) {
  auto* edit = dialog.GetDlgItemAs<CEdit>(editId);
  const std::string text = TrimWhitespace(edit != nullptr ? edit->GetWindowText() : std::string());
  // 0 accepts the name, -1 marks a refusal whose message the caption check has shown, and another
  // value is the text to show. Length counts code page bytes, not UTF-8: 30 two-byte characters
  // make 60 and pass, 31 make 62 and are refused.
  UINT refusal = 0;
  if (text.empty()) refusal = kIdsBMNameEmpty;
  else if (!CCheckFileName::IsValidName(&dialog, text, TRUE)) refusal = static_cast<UINT>(-1);
  else if (CodePageByteLength(text, BMCodePage()) > kBMMaxNameBytes) refusal = kIdsBMNameTooLong;
  if (refusal == 0) {
    name = text;
    return TRUE;
  }
  if (refusal != static_cast<UINT>(-1))
    kvShowMessageStr(dialog.GetSafeHwnd(), LoadString(refusal), MB_ICONEXCLAMATION);
  if (edit != nullptr) dialog.GotoDlgCtrl(edit);
  return FALSE;
}

void CBookMarkAdd::OnOK() {
  if (!CheckName(*this, kBMNameEdit, m_name)) return;
  EndDialog(IDOK);
}

BOOL BMAddCategory(int& index, CWnd* parent) {
  CSingleDBChecker checker;
  if (!checker.Check(parent)) return FALSE;
  CBookMarkAdd dialog(parent, std::string(), kModeNewCategory);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  return BMInsertCategory(index, dialog.GetName(), parent);
}

BOOL BMRenameCategory(int index, const std::string& currentName, CWnd* parent) {
  BMDocument doc;
  pugi::xml_node root;
  if (!BMLoadDocument(doc, root) || !BMCategoryAt(root, index)) return FALSE;
  CSingleDBChecker checker;
  if (!checker.Check(parent)) return FALSE;
  CBookMarkAdd dialog(parent, currentName, kModeRenameCategory);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  const std::string name = dialog.GetName();
  // Compared before the search below, which would find the category itself under its unchanged
  // name and report it as taken.
  if (EqualsNoCase(name, currentName)) return FALSE;
  int found = -1;
  if (BMFindCategory(found, root, name)) {
    kvShowMessageStr(parent != nullptr ? parent->GetSafeHwnd() : nullptr, LoadString(kIdsBMNameTaken),
                     MB_ICONEXCLAMATION);
    return FALSE;
  }
  pugi::xml_attribute attribute = BMCategoryAt(root, index).attribute("Name");
  // Assigning to an empty pugixml attribute does nothing, so a missing Name is created first.
  if (!attribute) attribute = BMCategoryAt(root, index).append_attribute("Name");
  attribute = name.c_str();
  return BMSaveDocument(*doc);
}
