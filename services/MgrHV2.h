#pragma once
// Manager of the trade-server bridge: starts and finishes the trade-service proxy library, keeps one object per
// trade server in the proxy's order (the position is the server index used everywhere), registers the servers
// with the login service, and relays the proxy's trade notifications to the windows that asked for them.

#include <memory>
#include <string>
#include <vector>

#include "services/MgrObj.h"
#include "services/ServiceConstants.h"
#include "services/TradeSvcKvc2.h"

class CLoginInfo;
class ITSObject;

class CMgrHV2 : public CMgrObj {
 public:
  CMgrHV2() : CMgrObj("MgrHV2") {}
  ~CMgrHV2() override;

  BOOL InitPre(int* keepRunning) override;
  BOOL InitPos(CWnd* parent) override;
  BOOL TermPre() override;
  BOOL TermPos() override;
  // The connection state of server 0; 0 without servers (and setting it then does nothing).
  int GetConnState() override;
  void SetConnState(int state) override;

  // Set by the proxy when the command line held a command of its own.
  int GetCmdLineFlag() const { return cmdLineFlag_; }

  // The login-server addresses the proxy is given ("host/path"): the first main server is the main address;
  // every other entry overwrites the backup address, so the last of them remains.
  static void LoginAddresses(const CLoginInfo* info, std::string& mainAddress, std::string& backupAddress);

  int GetServerCount() const { return static_cast<int>(servers_.size()); }
  // Index of the server with that TSID (exact, case-sensitive); -1 when none.
  int FindServerIndex(const std::string& tsid) const;
  CTradeSvcKvc2* GetServer(int index) const;
  CTradeSvcKvc2* FindServer(const std::string& tsid) const;
  ITSObject* GetServerTSObject(int index) const;
  ITSObject* FindServerTSObject(const std::string& tsid) const;
  // The server's TSID; empty for a bad index.
  std::string GetTSID(int index) const;
  // Stores a non-empty UID as the server's current trade UID and returns the stored one; empty for a bad index.
  std::string TradeUID(int index, const std::string& value = {});
  // Every server reloads its display name and its trade-service account takes it.
  void RefreshServerNames();
  // The server's address and path from its configuration (its object must exist); with fromRegistry, the
  // last ones the user key's settings recorded otherwise. TRUE when both texts are non-empty.
  BOOL GetServerAddress(int index, std::string& server, std::string& path, BOOL fromRegistry) const;

  // WM_TRADE_NOTIFY only: appends the window unless it is on the list already.
  void AddNotifyWnd(UINT message, HWND hwnd);
  const std::vector<HWND>& GetNotifyWnds() const { return notifyWnds_; }
  // Hands a pulled notification to every live window of the list, synchronously (receivers copy what they keep).
  LRESULT RelayTradeNotify(UINT message, int type, const void* payload);

 protected:
  UINT ServiceMessage() const override { return WM_TRADE_NOTIFY; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnTradeNotify(WPARAM wParam, LPARAM lParam);
  void DeleteServers();

  int cmdLineFlag_ = 0;
  bool libraryStarted_ = false;
  bool serversStarted_ = false;
  std::vector<std::unique_ptr<CTradeSvcKvc2>> servers_;
  std::vector<HWND> notifyWnds_;
};
