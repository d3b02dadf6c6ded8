// CKVTitleMgr::DoTitleNewUI: a new column set made in the column-set editor.
#include <memory>
#include <string>

#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/TitleEditDlg.h"
#include "platform/ui/DlgConstants.h"

BOOL CKVTitleMgr::DoTitleNewUI(CWnd* owner, std::string* newId) {
  const std::string id = NewTitleID();
  CKVTitle fresh(id, kTextTitleNewName, 0);
  std::unique_ptr<CKVTitle> from(GetDefault());
  if (from != nullptr) {
    fresh.CopyColumnsFrom(*from);
  } else {
    fresh.AddColumn(1);
  }
  // The fresh set is in the manager only while the editor shows it: it becomes the user's when the editor's
  // sets are taken over on OK, at the end of the sets.
  Add(fresh);
  CTitleEditDlg dlg(owner, *this, id);
  const bool kept = dlg.DoModal() == IDOK;
  RemoveTitle(id);
  if (!kept) return FALSE;
  ApplyTitleEdits(dlg);
  if (Find(id) == nullptr) return FALSE;
  if (newId != nullptr) *newId = id;
  return TRUE;
}
