#pragma once
// The order-return service: started and finished with the program, connected to the user's order-return server
// (an address and a table) after each login, it keeps the accounts the program registers, answers the sales
// authorisation of a server from its sales file and takes the ready notices of the trade-message channel. Its
// window proxy (NEBProxy.h) tells the program of connections and ready notices.
//
// The sales file (NEBSales.xml in the folder given to NEBInit):
// <NEBSales>
//   <Server Name="NEB1" Text="SALES" Refused="0"><Account ID="0001234"/>...</Server>
// </NEBSales>
// Every operation is safe from any thread.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ext/messaging/NEBConstants.h"
#include "platform/core/WinTypes.h"

// A registration of an account (NEBUniqueAID): flag 1 adds it, 0 removes it.
struct NEB_UNIQUE_AID {
  char aid[NEB_AID_FIELD];
  std::int32_t flag;
};
static_assert(sizeof(NEB_UNIQUE_AID) == 20);

// A sales authorisation request: the server name at byte 0 and the information text at byte 11, zero-filled.
struct NEB_SALES_REQUEST {
  char server[NEB_SALES_FIELD + 1];
  char text[NEB_SALES_FIELD + 1];
};
static_assert(sizeof(NEB_SALES_REQUEST) == 22);

// A ready notice: the 16-character id, zero-terminated.
struct NEB_TDF_READY {
  char id[NEB_TDF_ID_CHARS + 1];
};

// The answer of NEBGetSalesAuth; the caller releases it.
class NEBSalesAuth {
 public:
  NEBSalesAuth(int kind, std::vector<std::string> items) : kind_(kind), items_(std::move(items)) {}
  int GetKind() const { return kind_; }
  int GetCount() const { return static_cast<int>(items_.size()); }
  // The item text, null outside the items.
  const char* GetItem(int index) const;
  void Release() { delete this; }

 private:
  ~NEBSalesAuth() = default;
  int kind_;
  std::vector<std::string> items_;
};

inline constexpr const char* kNebSalesFile = "NEBSales.xml";

// instance may be null; name and key must not be empty. folder: where the sales file lies.
BOOL NEBInit(HINSTANCE instance, const char* folder, const char* name, const char* key);
// 0 when the command line only asked the service to register or unregister itself ("/RegServer",
// "/UnregServer", also with '-'): *keepRunning is then 0 and the program ends. 1 otherwise.
int NEBProcessCmdLine(const char* commandLine, int* keepRunning, int flag);
BOOL NEBInitData();
// No class registry exists here: this marks the service ready to be asked.
BOOL NEBRegisterClassFactory();
BOOL NEBFiniData();
BOOL NEBFini();

// Connects to the order-return server at address with the table (empty: the default table); the proxy's window
// hears NEB_NOTIFY_CONNECTED. FALSE before NEBInitData or with an empty address.
BOOL NEBConnect(const char* address, const char* table);
// Closes the connection (nothing when none is open); the proxy's window hears NEB_NOTIFY_DISCONNECTED.
BOOL NEBDisConnect();
BOOL NEBUniqueAID(const NEB_UNIQUE_AID* record);
// The sales authorisation of the request's server and text from the sales file; null when the service is not
// started, the request is null or the file has no such server.
NEBSalesAuth* NEBGetSalesAuth(const NEB_SALES_REQUEST* request);
// Takes a ready notice: TRUE when a connection is open (the proxy's window hears NEB_NOTIFY_READY), FALSE when
// none is, so the caller passes the notice on.
BOOL NEBAsyncTDFReady(const NEB_TDF_READY* record);

// ---- Read back ----------------------------------------------------------------------------------------------
struct NEBServiceState {
  bool started = false;
  bool dataReady = false;
  bool factoryRegistered = false;
  bool connected = false;
  int connections = 0;  // connections opened since the start
  std::string folder;
  std::string address;
  std::string table;
  std::set<std::string> accounts;
  std::vector<std::string> readyIds;
};
NEBServiceState NEBGetState();
