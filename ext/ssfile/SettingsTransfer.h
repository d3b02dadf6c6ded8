#pragma once
// The dialogs of the settings export and import: each asks the user for the package file (.ksf); the export
// then writes it (SettingsPackage.h), the import's caller reads it.

#include <string>

#include "ext/ssfile/SettingsPackage.h"
#include "platform/core/WinTypes.h"

class CWnd;

// The file dialogs' filter and extension of a settings package.
constexpr char kSettingsPackageFilter[] = "ksf Files (*.ksf)|*.ksf||";
constexpr char kSettingsPackageExt[] = "ksf";

// Asks where to save (fileName proposed) and exports there: IDOK once the export ran (result says how it went),
// IDCANCEL when the user cancelled.
INT_PTR ShowExportFiles(CWnd* parent, const std::string& fileName, const SettingsPackagePlaces& places,
                     SettingsPackageResult* result = nullptr);
// Asks for an existing package to import: IDOK with its path in source, else IDCANCEL.
INT_PTR ShowImportDlg(CWnd* parent, std::string& source);
