#pragma once
// The program's one link to the maker's cloud library: while attached it owns the library's object, has handed
// it the user's identity and an authorisation, and hears the outcome of each synchronisation. It starts the
// symbol lists' or the alert lists' synchronisation, opens the library's two dialogs for the menu, and turns a
// changed symbol-list file into a reload of the user lists at the stock manager (the notify window). Detached
// (as the program starts it: nothing attaches it yet) every operation but Attach does nothing.

#include <functional>
#include <memory>
#include <string>

#include "ext/cloud/KVCloud.h"
#include "frame/CloudCommands.h"

class CWnd;

// The user's identity as the library takes it.
struct CloudUserTexts {
  std::string appId;
  std::string userId;  // the login's "USERIDFULL"
  std::string lang;    // "TW" or "CN"
  std::string userFolder;
};

class CCloudUserInfoImp final : public ICloudUserInfo {
 public:
  void Fill(const CloudUserTexts& texts);
  std::string GetAppId() const override { return texts_.appId; }
  std::string GetUserId() const override { return texts_.userId; }
  std::string GetLang() const override { return texts_.lang; }
  std::string GetUserFolder() const override { return texts_.userFolder; }
  std::string GetHistoryName() const override { return history_; }

 private:
  CloudUserTexts texts_;
  std::string history_;
};

class CZRCloudAuthImp final : public IZRCloudAuth {
 public:
  int GetAuthState() const override { return state_; }
  void SetAuthState(int state) { state_ = state; }

 private:
  int state_ = 0;
};

class CCloudSyncEventImp final : public IKVCloudSyncEvent, public ICloudSyncCommands {
 public:
  // Where the user's identity comes from at attach time, and how a failed synchronisation is told to the user.
  struct Host {
    std::function<CloudUserTexts()> userTexts;
    std::function<void(const std::string& text)> showText;
  };
  explicit CCloudSyncEventImp(Host host) : host_(std::move(host)) {}
  ~CCloudSyncEventImp() override;
  CCloudSyncEventImp(const CCloudSyncEventImp&) = delete;
  CCloudSyncEventImp& operator=(const CCloudSyncEventImp&) = delete;

  // Detaches, then creates the library's object, hands it the user and the authorisation and registers for its
  // results; the notify window is kept. False (detached) when the object cannot be made.
  bool Attach(CWnd* notifyWnd);
  void Detach();
  CKVCloud* GetCloud() const { return cloud_.get(); }

  void StartSync(int fileKind, int flag);
  bool IsAttached() const override { return cloud_ != nullptr; }
  void ShowSyncHistory(CWnd* parent) override;
  void ShowSyncSettings(CWnd* parent) override;
  void SetCloudFlag(BYTE value);
  void OnSyncResult(int fileKind, int result, int unused) override;

  // "<file> <outcome>": the texts of strings 64154 (symbol lists) or 64153, and 64158 (failed) or 64157.
  static bool FormatResultText(int fileKind, int result, std::string& out);

 private:
  Host host_;
  CWnd* notifyWnd_ = nullptr;
  std::unique_ptr<CKVCloud> cloud_;
  CCloudUserInfoImp userInfo_;
  CZRCloudAuthImp auth_;
};
