#pragma once
// The program's folders and configuration files: the install folder every other folder is reckoned from, the
// user folders, the system page and layout folders, the application XML named after the executable, the
// default mode data (def.xml), the match-report selection, temporary names and their clean-up at exit.

#include <functional>
#include <string>
#include <vector>

#include "config/AppRegConfig.h"
#include "platform/core/WinTypes.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

// Roots of CConfig::OpenRegConfig: the machine key and the user key.
constexpr int kRegRootMachine = -2;
constexpr int kRegRootUser = -1;

class CColorSet;

class CConfig {
 public:
  // Takes the install folder (the program's folder) and decides where the writable folders lie; creates the
  // Config folder. FALSE when no usable folder exists. An empty text gives the install folder up (a test that
  // took one gives it back so): the state of a program that has not started.
  static BOOL SetBaseFolder(const std::string& installFolder);
  static std::string GetBaseFolder();
  // Everything the start-up handed the configuration goes (install folder, user, module name, language,
  // resource module, XML declaration, page handlers), as a new process has it; the Config folder kept for the
  // clean-up at exit stays. The application's end calls it.
  static void Reset();
  // The writable root that holds User, Data, Log ... (the install folder when it is writable).
  static std::string GetDataRoot();
  static std::string GetConfigPath();
  static std::string GetSystemPath();
  static std::string GetSystemPagePath();
  static std::string GetSystemLayoutPath();
  // <data root>/User, or with perUser that folder followed by the user's folder name.
  static std::string GetUserPath(BOOL perUser);
  static std::string GetUserRoot();
  // <data root>/User[/<user>]/Data.
  static std::string GetUserDataPath();
  static std::string GetKslPath();
  // <user folder>/Data/Dsl: where symbol-list packages are looked for first.
  static std::string GetDslPath();
  static std::string GetPagePath();
  static std::string GetLayoutPath();
  static std::string GetFavoritePath();
  static std::string GetRecentPath();
  // The current user's folder name (empty when no per-user folder is used); withSeparator puts "\" in front
  // of a non-empty name.
  static void GetUserID(std::string& out, BOOL withSeparator);
  static std::string GetUserID(BOOL withSeparator);
  // Sets the per-account folder name; empty returns to the shared tree. A name that is not one safe path
  // component (separators, "." or "..", control characters, too long) is refused: FALSE, name unchanged.
  static BOOL SetUserID(const std::string& userId);
  // A name that can stand as one file or folder name of ours: not empty, no separators, not "." or "..", no
  // control characters, not too long.
  static BOOL IsSafePathComponent(const std::string& name);
  static std::string GetUserFolderName() { return "\\User"; }
  static std::string GetDataFolderName() { return "\\Data"; }
  static std::string GetMiniModeFileName() { return "\\minimode.xml"; }
  // "\User[\<user>]\Data\minimode.xml" with no folder in front: the mini mode's hot-key library takes it so.
  static std::string GetMiniModePath();
  // <config>/<n>.TMP with a process-wide counter; empty before the base folder is set.
  static std::string GetTempFileName();
  // Deletes "*.kvp" and "*.TMP" of the Config folder (also done when the process ends normally).
  static void DeleteTempFiles();

  // Opens the configuration on the program's registry key: root -2 the machine key (Software, company,
  // product), -1 the user key (Software, company, product, profile).
  static BOOL OpenRegConfig(CRegConfig& config, int root);
  static BOOL OpenRegConfig(CAppRegConfig& config, int root);

  // ---- The application XML ------------------------------------------------------------------------------
  // The executable's file name that names the application XML (default: the running executable's).
  static void SetModuleFileName(const std::string& fileName);
  // "<EXE>.XML": base name before the first dot, "KV" becomes "Veska", upper-cased.
  static std::string GetAppXmlName();
  // The language code deciding whether the resource copy wins (default: the loaded resource table's).
  static void SetLanguage(const std::string& lang);
  // The folder of the language resource module whose raw-data items hold the resource copy (default:
  // <base>/res/<lang>).
  static void SetResourceModule(const std::string& moduleFolder);
  static std::string GetResourceModule();
  static BOOL LoadAppXml(pugi::xml_document& doc);
  // Parses the file when it exists; a file that does not parse is deleted. FALSE without a file.
  static BOOL LoadXmlIfExists(pugi::xml_document& doc, const std::string& path);
  static BOOL LoadXmlResource(pugi::xml_document& doc, const std::string& name);

  // Fills the store of built-in colour schemes that every colour set copies from, from the colour resource of
  // the language resource module. FALSE without a colour set or when the resource cannot be read.
  static BOOL LoadColorSet(CColorSet* colorSet);

  // ---- def.xml and MatchReport.xml ----------------------------------------------------------------------
  // The XML declaration line the program's configuration files begin with (handed down by the start-up).
  static void SetXmlDeclaration(const std::string& line);
  static std::string GetXmlDeclaration();
  // The page model reads and writes the default mode data: reset fills the defaults of every mode, load reads
  // the "Page" root element (version given), save writes into it. Handed down at start-up.
  struct DefaultPageHandler {
    std::function<void()> reset;
    std::function<bool(const pugi::xml_node& root, int version)> load;
    std::function<bool(pugi::xml_node& root, int version)> save;
  };
  static void SetDefaultPageHandler(DefaultPageHandler handler);
  static std::string GetDefaultPagePath();
  static BOOL LoadDefaultPage();
  static BOOL SaveDefaultPage();

  // The match-report pane's reader and writer of the attributes of the "Page" root element.
  struct MatchReportHandler {
    std::function<bool(const pugi::xml_node& root, std::string& brokerId, std::vector<std::string>& accounts)>
        read;
    std::function<bool(pugi::xml_node& root, const std::vector<std::string>& accounts)> write;
  };
  static void SetMatchReportHandler(MatchReportHandler handler);
  static std::string GetMatchReportPath();
  static BOOL LoadMatchReport(std::string& brokerId, std::vector<std::string>& accounts);
  static BOOL SaveMatchReport(const std::vector<std::string>& accounts);
};

CAppRegConfig& RegConfigLM();
CAppRegConfig& RegConfigCU();
