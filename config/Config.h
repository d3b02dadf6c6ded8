#pragma once
// The program's folders and registry roots: the install folder every other folder is reckoned from, the user
// folders, the system page and layout folders, and the two registry configurations (machine and user key).

#include <string>

#include "platform/core/WinTypes.h"

class CRegConfig;

// Roots of CConfig::OpenRegConfig: the machine key and the user key.
constexpr int kRegRootMachine = -2;
constexpr int kRegRootUser = -1;

class CConfig {
 public:
  // Takes the install folder (the program's folder) and decides where the writable folders lie; creates the
  // Config folder. FALSE when no usable folder exists.
  static BOOL SetBaseFolder(const std::string& installFolder);
  static std::string GetBaseFolder();
  // The writable root that holds User, Data, Log ... (the install folder when it is writable).
  static std::string GetDataRoot();
  static std::string GetConfigPath();
  static std::string GetSystemPagePath();
  static std::string GetSystemLayoutPath();
  // <data root>/User, or with perUser that folder followed by the user's folder name.
  static std::string GetUserPath(BOOL perUser);
  static std::string GetUserRoot();
  // <data root>/User[/<user>]/Data.
  static std::string GetUserDataPath();
  // The current user's folder name (empty when no per-user folder is used).
  static void GetUserID(std::string& out, BOOL withSeparator);
  static void SetUserID(const std::string& userId);
  // Opens the configuration on the program's registry key: root -2 the machine key (Software, company,
  // product), -1 the user key (Software, company, product, profile).
  static BOOL OpenRegConfig(CRegConfig& config, int root);

};

CRegConfig& RegConfigLM();
CRegConfig& RegConfigCU();
