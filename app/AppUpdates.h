#pragma once
// The applications of the product family installed beside the terminal (the user key's AppList, where each
// records itself) and what the update path learnt of a newer version of each: the version the service or a
// trade server offers, its address and text, and the installer downloaded for it.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class CRegistryStore;

// An entry's update level: a version offered to fetch, its installer downloaded.
constexpr int kAppUpdateOffered = 1;
constexpr int kAppUpdateDownloaded = 2;
// An application's help file beside its program, with its Simplified Chinese form (language "CN") and the form
// of the editions whose key holds "TWC".
constexpr const char* kAppHelpFile = "Help.html";
constexpr const char* kAppHelpFileCN = "HelpCN.html";
constexpr const char* kAppHelpFileTWC = "HelpTWC.html";
constexpr const char* kAppHelpLangCN = "CN";
constexpr const char* kAppHelpKeyTWC = "TWC";
// The program's own help book in the installation's folder (command 1934): the terminal's manual, where Help.html
// is only the short page of its application entry.
constexpr const char* kProgramHelpBook = "RE2005.html";

struct AppUpdateEntry {
  std::string key;  // the AppList subkey, upper case
  std::string name;
  std::string version;
  std::string lang;
  // Its configuration file, relative to the program folder.
  std::string file;
  // Its program's file name in the program folder, the date its version was installed (YYYYMMDD), and its
  // earlier versions, oldest first, as (install date, version).
  std::string executable;
  std::string installDate;
  std::vector<std::pair<std::string, std::string>> history;
  int installedCount = 1;
  // The newer version found, in the update's language, with its address and text. Level 0 nothing found, 1 a
  // version to fetch, 2 its installer downloaded (installerPath).
  std::string newVersion;
  std::string newLang;
  std::string url;
  std::string text;
  std::string installerPath;
  int level = 0;

  void ResetUpdate();
  // Takes an offered version when it is above the installed one, or when the two cannot be compared: the update
  // data are reset first, the level becomes 1 and stays 2 when the downloaded installer is of that version. TRUE
  // when taken.
  bool Offer(const std::string& offered, const std::string& offeredLang, const std::string& offeredUrl);
};

class CAppUpdates {
 public:
  // The entries of the AppList key, one per subkey that names its Executable, with the earlier versions of its
  // History subkey ("Hist<n>" = "date,version,lang"; a value of another form is skipped and logged). The count
  // of entries read.
  int Load(const CRegistryStore& store, const std::string& appListKey);
  void Add(AppUpdateEntry entry) { entries_.push_back(std::move(entry)); }
  std::vector<AppUpdateEntry>& Entries() { return entries_; }
  const std::vector<AppUpdateEntry>& Entries() const { return entries_; }
  AppUpdateEntry* Find(const std::string& key);

  // A trade server's version text: <Data><KEY><Version Lang="" Ver="" Url=""/></KEY>...</Data>. Each installed
  // entry whose key is a section takes its version when all three values are given. The count taken.
  int CheckVersions(const std::string& xml);
  // The downloaded installers in folder, named KEY_variant_version_rest: an entry takes a file of a version
  // above its own as its installer (level 2), the newest when several. The count of entries that got one.
  int ScanDownloads(const std::string& folder);
  // Before a new download the old installers go: every file of folder named as an installer (KEY_variant_
  // version_rest) with its signature, but no download's temporary file, which a resumed download continues. The
  // count of files deleted.
  static int DeleteInstallers(const std::string& folder);
  // The path of an entry's program when it may run: its Executable, taken relative to the installation folder
  // unless absolute, resolves (links followed) to an executable regular file inside that folder. FALSE with the
  // reason otherwise: a program the application list names outside the installation never runs.
  static BOOL ResolveExecutable(const AppUpdateEntry& entry, const std::string& installFolder, std::string* path,
                                std::string* reason);
  // The name of an entry's help file: the CN form when its language is CN (any case), else the TWC form when its
  // key holds TWC, else the plain name.
  static std::string ChooseHelpFile(const AppUpdateEntry& entry);
  // The highest update level over the installed entries.
  int HighestLevel() const;
  // The installed entry whose installer is downloaded (level 2), or null.
  AppUpdateEntry* PendingInstaller();

 private:
  std::vector<AppUpdateEntry> entries_;
};
