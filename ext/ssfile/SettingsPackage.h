#pragma once
// The user-settings package (.ksf): the files of a user folder and the values of the user's registry key, in
// one package file of the package store, so a user's whole set-up moves to another installation. An import
// takes nothing unless the whole package reads and every name in it stays inside its folder or key.

#include <string>

// Where the settings live on this machine.
struct SettingsPackagePlaces {
  // The user folder whose files (and those of its sub-folders) travel; links are not followed, and databases
  // (open while the program runs) stay.
  std::string userFolder;
  // The user's key under HKEY_CURRENT_USER ("Software\\...") whose values and sub-keys travel.
  std::string registryKey;
};

// What an export or import came to.
enum class SettingsPackageResult {
  kDone,
  kFailed,       // bad arguments, or the package could not be read or written
  kNameRefused,  // import: a file name leads outside the user folder, or a key outside the user's key
  kDamaged,      // import: an item the package counts is missing or unreadable
};

SettingsPackageResult ExportSettingsPackage(const std::string& path, const SettingsPackagePlaces& places);
// Files are written whole (each through a temporary and a rename), an existing one replaced; values are set
// below the user's key.
SettingsPackageResult ImportSettingsPackage(const std::string& path, const SettingsPackagePlaces& places);
