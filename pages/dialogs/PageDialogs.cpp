/*
 * Each function builds one dialog as a local object, runs it through kvDoModal and, after IDOK,
 * copies the results to the caller before the object goes out of scope. With any other answer it
 * returns FALSE and leaves the caller's variables as they were. Except in RunPageCommonDialog, a
 * null result pointer just means the caller does not want that value.
 */
#include "pages/dialogs/PageDialogs.h"

#include "ext/base/KvMessage.h"
#include "pages/dialogs/AddFavDlg.h"
#include "pages/dialogs/EditFavDlg.h"
#include "pages/dialogs/LayoutSaveDlg.h"
#include "pages/dialogs/PageCommonDlg.h"
#include "pages/dialogs/PageNewDlg.h"
#include "pages/dialogs/PageOpenDlg.h"
#include "pages/dialogs/PageSaveDlg.h"

BOOL RunPageNewDialog(CWnd* parent, std::string* layoutName, BOOL* fromSystemStore) {
  CPageNewDlg dialog(parent);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  if (layoutName != nullptr) *layoutName = dialog.GetLayoutName();
  if (fromSystemStore != nullptr) *fromSystemStore = dialog.IsBuiltinLayout();
  return TRUE;
}

BOOL RunPageOpenDialog(CWnd* parent, std::string* path, int option, int listField) {
  CPageOpenDlg dialog(parent, option);
  dialog.SetListField(listField);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  if (path != nullptr) *path = dialog.GetPath();
  return TRUE;
}

BOOL RunPageSaveDialog(CWnd* parent, const std::string& proposed, BOOL offerSystemPage, std::string* path,
                       BOOL* systemPage) {
  CPageSaveDlg dialog(parent, proposed, offerSystemPage);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  if (path != nullptr) *path = dialog.GetPath();
  if (systemPage != nullptr) *systemPage = dialog.IsSystemPage();
  return TRUE;
}

BOOL RunAddFavoriteDialog(CWnd* parent, const std::string& initialName, std::string* path) {
  CAddFavDlg dialog(initialName, parent);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  if (path != nullptr) *path = dialog.GetPath();
  return TRUE;
}

BOOL RunEditFavoriteDialog(CWnd* parent) {
  CEditFavDlg dialog(parent);
  return kvDoModal(&dialog) == IDOK ? TRUE : FALSE;
}

BOOL RunLayoutSaveDialog(CWnd* parent, std::string* path) {
  CLayoutSaveDlg dialog(parent);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  if (path != nullptr) *path = dialog.GetPath();
  return TRUE;
}

// Both vectors are input and output, so neither may be null: the dialog is built from their
// contents before it runs. They are overwritten only after IDOK, names first and then addresses,
// so a cancelled dialog leaves the caller's pairs matched as before.
BOOL RunPageCommonDialog(std::vector<std::string>* addresses, std::vector<std::string>* names) {
  if (addresses == nullptr || names == nullptr) return FALSE;
  CPageCommonDlg dialog(*addresses, *names);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  *names = dialog.GetResultNames();
  *addresses = dialog.GetAddresses();
  return TRUE;
}
