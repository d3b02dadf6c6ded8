#pragma once
// Reads the version record of a version module file and turns its numbers into the texts the program shows
// and sends (long and short version, build number, language, full version).

#include <string>

#include "ext/base/VerInfo.h"
#include "platform/core/WinTypes.h"

class CFileVersion {
 public:
  // Loads the module file at `path`, copies its record into `record` and unloads it. FALSE (and a failure line
  // in the main log) when the file is missing, is not a version module, or carries a record of another layout.
  // `reserved` is kept for the callers' form and must be null.
  static BOOL VersionInfo(CVerInfo& record, const std::string& path, const void* reserved);
  // form 1: the long version text "major.minor.patch.build"; form 0: the short "major.minor".
  static BOOL KvVerString(const CVerInfo& record, std::string& text, int form);
  static BOOL KvBuildNumberString(const CVerInfo& record, std::string& text);
  static BOOL KvLangString(const CVerInfo& record, std::string& text);
  // "<display name> <long version> (<language>)".
  static BOOL KvFullVerString(const CVerInfo& record, std::string& text);
  // While set, VersionInfo fails as a missing module does: lets a test drive the start-up's failure path.
  static void SetFailure(BOOL fail);
};
