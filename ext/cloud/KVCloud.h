#pragma once
// The maker's cloud library as a stand-in of our own: it takes the user's identity and an authorisation, keeps
// its synchronisation settings and options, and tells the registered event objects the outcome of a
// synchronisation. It synchronises nothing itself: it records what it is asked, in order, and a test plays the
// library's outcome (FireSyncResult). Nothing in the program creates one today.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CWnd;

// The files the library synchronises.
constexpr int kCloudFileSymbolList = 1;
constexpr int kCloudFileAlertList = 4;
// The outcomes of a synchronisation.
constexpr int kCloudResultChanged = 0;
constexpr int kCloudResultFailed = 2;

class ICloudUserInfo {
 public:
  virtual std::string GetAppId() const = 0;
  virtual std::string GetUserId() const = 0;
  virtual std::string GetLang() const = 0;
  virtual std::string GetUserFolder() const = 0;
  virtual std::string GetHistoryName() const = 0;
  virtual ~ICloudUserInfo() = default;
};

class IZRCloudAuth {
 public:
  virtual int GetAuthState() const = 0;
  virtual ~IZRCloudAuth() = default;
};

class IKVCloudSyncEvent {
 public:
  virtual void OnSyncResult(int fileKind, int result, int unused) = 0;
  virtual ~IKVCloudSyncEvent() = default;
};

// The library's synchronisation settings: which files it synchronises and the mark of a failed one.
class ISyncSetting {
 public:
  bool SyncsAlertLists() const { return alertLists_; }
  bool SyncsSymbolLists() const { return symbolLists_; }
  void SetSyncs(bool alertLists, bool symbolLists) {
    alertLists_ = alertLists;
    symbolLists_ = symbolLists;
  }
  void MarkSyncFailed(int value) { failedMark_ = value; }
  int GetSyncFailed() const { return failedMark_; }

 private:
  bool alertLists_ = true;
  bool symbolLists_ = true;
  int failedMark_ = 0;
};

class CKVCloud {
 public:
  BOOL InitKVCloud(const ICloudUserInfo* info, const IZRCloudAuth* auth);
  void FiniKVCloud();
  BOOL AddCloudSyncEvent(IKVCloudSyncEvent* event);
  BOOL RemoveCloudSyncEvent(IKVCloudSyncEvent* event);
  ISyncSetting* GetISyncSetting() { return &setting_; }
  BOOL Save();
  BOOL DoSync(int fileKind, int flag);
  void DoSyncHistDlg(CWnd* parent);
  void DoSyncDlg(CWnd* parent);

  BOOL GetFirstLogin() const { return firstLogin_; }
  void SetFirstLogin(BOOL value) { firstLogin_ = value; }
  void SetSyncOption(int option);
  int GetSyncOption() const { return syncOption_; }
  BYTE GetCloudFlag() const { return cloudFlag_; }
  void SetCloudFlag(BYTE value) { cloudFlag_ = value; }

  // The user information the library was started with (empty texts before InitKVCloud).
  const std::vector<std::string>& GetUserTexts() const { return userTexts_; }
  int GetAuthState() const { return authState_; }
  // What the library was asked, in order ("InitKVCloud", "AddCloudSyncEvent", "Save", "DoSync 1 0", ...).
  const std::vector<std::string>& GetCalls() const { return calls_; }
  // Plays the library's outcome of a synchronisation to every registered event object.
  void FireSyncResult(int fileKind, int result);

 private:
  ISyncSetting setting_;
  std::vector<IKVCloudSyncEvent*> events_;
  std::vector<std::string> userTexts_;
  std::vector<std::string> calls_;
  int authState_ = 0;
  BOOL firstLogin_ = FALSE;
  int syncOption_ = 0;
  BYTE cloudFlag_ = 0;
};
