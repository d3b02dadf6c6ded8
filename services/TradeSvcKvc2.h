#pragma once
// The program's object for one trade server: its id and display name, its current trade identity, the menu
// ids of its connect and disconnect items, and the trade-service proxy's object of the server once a connect
// asked for it.

#include <string>

#include "platform/core/WinTypes.h"
#include "services/TradeService.h"

class CMgrHV2;
class ITSObject;

class CTradeSvcKvc2 : public CTradeService {
 public:
  CTradeSvcKvc2(const std::string& tsid, const std::string& name);
  ~CTradeSvcKvc2() override;
  CTradeSvcKvc2(const CTradeSvcKvc2&) = delete;
  CTradeSvcKvc2& operator=(const CTradeSvcKvc2&) = delete;

  // Stores a non-empty value and returns the current one.
  const std::string& TSName(const std::string& value = {});
  const std::string& TradeUID(const std::string& value = {});

  // Obtains the proxy's object of this server (once); FALSE with a log line when the proxy has none.
  BOOL InitTSObject(CMgrHV2* bridge);
  // The proxy's object, null before InitTSObject succeeded. The caller takes its own reference to keep it.
  ITSObject* GetTSObject() const { return tsObject_; }
  // The display name from the server's configuration (its text of the name kind), when it has one.
  void UpdateNameFromService();

  // The trade connection state of the server: 0 not connected, 1 login in progress, 2 connected.
  int GetConnState() const { return connState_; }
  void SetConnState(int state) { connState_ = state; }

  int connectCmdId = 0;
  int disconnectCmdId = 0;

 private:
  ITSObject* tsObject_ = nullptr;
  std::string name_;
  std::string tradeUid_;
  int connState_ = 0;
};
