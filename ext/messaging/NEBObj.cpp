#include "ext/messaging/NEBObj.h"

#include <cstring>
#include <mutex>

#include <pugixml.hpp>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/ServerRegistration.h"
#include "ext/messaging/NEBProxy.h"
#include "ext/messaging/NEBVerify.h"
#include "platform/core/TextCompare.h"

namespace {

struct NebService {
  std::mutex mutex;
  NEBServiceState state;
};

NebService& Neb() {
  static NebService service;
  return service;
}


}  // namespace

const char* NEBSalesAuth::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return items_[static_cast<std::size_t>(index)].c_str();
}

BOOL NEBInit(HINSTANCE, const char* folder, const char* name, const char* key) {
  if (name == nullptr || key == nullptr || *name == '\0' || *key == '\0') {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "NEBInit without the service's name or key");
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(Neb().mutex);
  Neb().state = NEBServiceState();
  Neb().state.started = true;
  Neb().state.folder = folder != nullptr ? folder : "";
  return TRUE;
}

int NEBProcessCmdLine(const char* commandLine, int* keepRunning, int) {
  return ProcessServerRegistrationCmdLine("NEB", commandLine, keepRunning);
}

BOOL NEBInitData() {
  std::lock_guard<std::mutex> lock(Neb().mutex);
  if (!Neb().state.started) return FALSE;
  Neb().state.dataReady = true;
  return TRUE;
}

BOOL NEBRegisterClassFactory() {
  std::lock_guard<std::mutex> lock(Neb().mutex);
  if (!Neb().state.dataReady) return FALSE;
  Neb().state.factoryRegistered = true;
  return TRUE;
}

BOOL NEBFiniData() {
  // A verification under way ends with the service's data: it tells nobody.
  NEBVerifyShutdown();
  std::lock_guard<std::mutex> lock(Neb().mutex);
  Neb().state.dataReady = false;
  Neb().state.factoryRegistered = false;
  Neb().state.connected = false;
  Neb().state.accounts.clear();
  Neb().state.readyIds.clear();
  return TRUE;
}

BOOL NEBFini() {
  NEBVerifyShutdown();
  std::lock_guard<std::mutex> lock(Neb().mutex);
  Neb().state = NEBServiceState();
  return TRUE;
}

BOOL NEBConnect(const char* address, const char* table) {
  int serial = 0;
  {
    std::lock_guard<std::mutex> lock(Neb().mutex);
    NEBServiceState& state = Neb().state;
    if (!state.dataReady || address == nullptr || *address == '\0') {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "NEBConnect refused: %s", state.dataReady ? "no address" : "not started");
      return FALSE;
    }
    state.address = address;
    state.table = table != nullptr && *table != '\0' ? table : kNebDefaultTable;
    state.connected = true;
    serial = ++state.connections;
  }
  NEBProxyPost(NEB_NOTIFY_CONNECTED, serial);
  return TRUE;
}

BOOL NEBDisConnect() {
  int serial = 0;
  {
    std::lock_guard<std::mutex> lock(Neb().mutex);
    if (!Neb().state.connected) return TRUE;
    Neb().state.connected = false;
    serial = Neb().state.connections;
  }
  NEBProxyPost(NEB_NOTIFY_DISCONNECTED, serial);
  return TRUE;
}

BOOL NEBUniqueAID(const NEB_UNIQUE_AID* record) {
  if (record == nullptr) return FALSE;
  const std::string id = RecordFieldText(record->aid, NEB_AID_CHARS);
  if (id.empty()) return FALSE;
  std::lock_guard<std::mutex> lock(Neb().mutex);
  if (!Neb().state.started) return FALSE;
  if (record->flag != 0)
    Neb().state.accounts.insert(id);
  else
    Neb().state.accounts.erase(id);
  return TRUE;
}

NEBSalesAuth* NEBGetSalesAuth(const NEB_SALES_REQUEST* request) {
  if (request == nullptr) return nullptr;
  std::string folder;
  {
    std::lock_guard<std::mutex> lock(Neb().mutex);
    if (!Neb().state.started) return nullptr;
    folder = Neb().state.folder;
  }
  const std::string server = RecordFieldText(request->server, NEB_SALES_FIELD);
  const std::string text = RecordFieldText(request->text, NEB_SALES_FIELD);
  const std::string path = (folder.empty() ? std::string(".") : folder) + "/" + kNebSalesFile;
  pugi::xml_document doc;
  const pugi::xml_parse_result loaded = doc.load_file(path.c_str());
  // An installation whose users are no sales staff has no sales file: no account list, as for a refusal.
  if (loaded.status == pugi::status_file_not_found) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "NEBGetSalesAuth: %s has no sales file: no sales accounts", folder.c_str());
    return nullptr;
  }
  if (!loaded) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "NEBGetSalesAuth: the sales file of %s does not load", folder.c_str());
    return nullptr;
  }
  for (pugi::xml_node node : doc.child("NEBSales").children("Server")) {
    if (server != node.attribute("Name").as_string() || text != node.attribute("Text").as_string()) continue;
    if (node.attribute("Refused").as_int(0) != 0) return new NEBSalesAuth(NEB_SALES_REFUSED, {});
    std::vector<std::string> items;
    for (pugi::xml_node account : node.children("Account")) items.emplace_back(account.attribute("ID").as_string());
    return new NEBSalesAuth(NEB_SALES_LIST, std::move(items));
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "NEBGetSalesAuth: no sales authorisation for server %s", server.c_str());
  return nullptr;
}

BOOL NEBAsyncTDFReady(const NEB_TDF_READY* record) {
  if (record == nullptr) return FALSE;
  LPARAM count = 0;
  {
    std::lock_guard<std::mutex> lock(Neb().mutex);
    if (!Neb().state.connected) return FALSE;
    Neb().state.readyIds.push_back(RecordFieldText(record->id, NEB_TDF_ID_CHARS));
    count = static_cast<LPARAM>(Neb().state.readyIds.size());
  }
  NEBProxyPost(NEB_NOTIFY_READY, count);
  return TRUE;
}

NEBServiceState NEBGetState() {
  std::lock_guard<std::mutex> lock(Neb().mutex);
  return Neb().state;
}
