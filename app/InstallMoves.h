#pragma once
// The installer's maintenance behind the administrative options: registry trees an older installation left
// on the machine moved to the user, the installed version added to the history, the login servers backed up
// as a file, the two resource files and the default user files copied into the user folders, outdated user
// copies of system pages reset and the stock lists of an older product exported. Each runs once per option;
// every file it writes stays inside the installation's folders and is written whole or not at all.

#include <string>

// Where one installation keeps what the maintenance reads and writes.
struct InstallPlaces {
  std::string companyKey;   // the registry names of the version record
  std::string productKey;
  std::string editionCode;
  std::string machineKey;      // the machine key the login-server options write (its Kvs section)
  std::string programFolder;   // the install folder: the shipped files
  std::string dataFolder;      // where the writable folders lie (the install folder when it is writable)
  std::string versionText;     // the XML declaration the program writes ahead of its files
  std::string executableName;  // the program's name in the version record
};

// The application record's key below the product key and its history.
inline constexpr const char* kAppListKey = "AppList";
inline constexpr const char* kAppListHistory = "History";
// The section of the login-service settings below the machine key.
inline constexpr const char* kKvsSectionName = "Kvs";
// What the maintenance writes and reads in the data folder and its user folder.
inline constexpr const char* kLoginBackupFile = "Login.xml";
inline constexpr const char* kSysFileCopy = "kvSysFile.dll";
inline constexpr const char* kSysTitleCopy = "kvSysTitle.dll";
inline constexpr const char* kRWFileSource = "kvRW.dll";
inline constexpr const char* kRWTitleSource = "kvRWT.dll";
inline constexpr const char* kOldListFile = "OldZEPList.xml";
inline constexpr const char* kOldListMarker = "Added_OldZEPList.xml";
// The older product's uninstall entry and the list files below its folder.
inline constexpr const char* kOldProductUninstallKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\eGrandmint";
inline constexpr int kOldListFiles = 4;
inline constexpr size_t kOldListRecordSize = 56;
inline constexpr size_t kOldListIdSize = 10;

// A line of the maintenance and the administrative options to the main log, at the information level.
void LogAdminLine(const std::string& text);

class CInstallMoves {
 public:
  explicit CInstallMoves(InstallPlaces places);

  // The old login-service key's sub-keys go below the machine key, then the old key goes.
  void MoveKvcRegistry();
  // The machine's Settings (CopyReg) or version history (CopyVerHist) moves to the same path of the user,
  // unless the user's holds something already.
  void CopyReg();
  void CopyVerHist();
  // The machine application record's date, version and language become the next "Hist%d" of its history,
  // unless the user has a record of their own.
  void AddPrevVerToHist();
  // The user's Setting\ApPath names the program file.
  void SetApPath();
  // Writes Login.xml from the machine Kvs section (attribute texts with "=" and "&" made ":" and "_").
  void BackUpLogin();
  // Copies the two resource files into the user folder under their system names; an existing copy stays.
  void MoveRWDLLs();
  // Resets every user copy of a system page whose shipped version is not older.
  void UpdateSysPage();
  // Exports the older product's four list files as OldZEPList.xml, unless they were imported before.
  void TransUserList();
  // When the user folder has no SysParam.xml: copies the default user files into the folder of the user named
  // by the user key's UserIDFull (Base64).
  void SetupUserFolder();

  // The folder of the users' files and its Data folder.
  std::string UserFolder() const;
  std::string UserDataFolder() const;

 private:
  // Software\<company>\<product>\<edition>: the same path below either root.
  std::string AppKey() const;
  std::string AppListKey() const;
  // Writes a file whole or not at all, refusing (and logging) a path outside the data folder.
  bool WriteConfined(const std::string& path, const std::string& text, const char* operation) const;

  InstallPlaces places_;
};
