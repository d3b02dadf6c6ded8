#pragma once
// The version record of an installation as the program keeps it: identity key words, names, files and the
// version numbers, read from a version module by CFileVersion.

#include <string>

struct CVerInfo {
  std::string editionCode;
  std::string companyKey;
  std::string productKey;
  std::string displayName;
  std::string executableName;
  std::string configFileName;
  std::string aboutText;
  std::string tradeService;  // empty unless the edition trades through the trade bridge
  int major = 0;
  int minor = 0;
  int patch = 0;
  int build = 0;
  std::string languageText;
};
