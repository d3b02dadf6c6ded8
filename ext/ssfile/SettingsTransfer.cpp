/*
 * Each dialog runs modally and hands its outcome back as a dialog code; a cancel returns before
 * the caller's output is touched.
 */
#include "ext/ssfile/SettingsTransfer.h"

#include "platform/ui/FileDialog.h"

INT_PTR ShowExportFiles(CWnd* parent, const std::string& fileName, const SettingsPackagePlaces& places,
                        SettingsPackageResult* result) {
  CFileDialog dialog(FALSE, kSettingsPackageExt, fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                     kSettingsPackageFilter, parent);
  if (dialog.DoModal() != IDOK) return IDCANCEL;
  const SettingsPackageResult done = ExportSettingsPackage(dialog.GetPathName(), places);
  // IDOK means only that the export was tried; a caller that passes null cannot tell kFailed from
  // kDone.
  if (result != nullptr) *result = done;
  return IDOK;
}

INT_PTR ShowImportDlg(CWnd* parent, std::string& source) {
  CFileDialog dialog(TRUE, kSettingsPackageExt, std::string(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     kSettingsPackageFilter, parent);
  if (dialog.DoModal() != IDOK) return IDCANCEL;
  source = dialog.GetPathName();
  return IDOK;
}
