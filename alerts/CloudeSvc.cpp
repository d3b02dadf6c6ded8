#include "alerts/CloudeSvc.h"

#include <pugixml.hpp>

#include "data/DataConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/GenAPIResult.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr const char* kListApi = "eSymbolList";
constexpr const char* kInsuranceApi = "eOrderInsurance";
constexpr const char* kDownloadSub = "D";
constexpr const char* kCheckSub = "C";
constexpr const char* kUploadSub = "U";
constexpr const char* kUploadAll = "ALL";
// The values of the request that lets an upload go ahead, and of a download.
constexpr int kCheckValues = 3;
constexpr int kDownloadValues = 2;
constexpr UINT kIdsUploadDone = 51638;
constexpr UINT kIdsUploadFailed = 51639;
constexpr UINT kIdsDownloadDone = 51640;
constexpr UINT kIdsDownloadFailed = 51641;
// The login-service texts that make the windows showing a user list read it again.
constexpr const char* kCloudListsText = "CloudeSymbol";
constexpr const char* kListNameChangeText = "ListNameChange";

CloudSvcHost& Host() {
  static CloudSvcHost host;
  return host;
}

std::string ApiText(const std::string& name, const std::string& sub) {
  return StrFormat("%s#%s", name.c_str(), sub.c_str());
}

}  // namespace

void SetCloudSvcHost(CloudSvcHost host) { Host() = std::move(host); }
const CloudSvcHost& GetCloudSvcHost() { return Host(); }

CCloudeSvc::~CCloudeSvc() {
  // The worker ends before the window it answers to goes.
  transfer_.Clear();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CCloudeSvc::CreateSvcWnd(CWnd* parent, UINT id) {
  if (parent == nullptr) return CreateHidden(std::string(), std::string(), nullptr, id);
  return CWnd::Create(std::string(), std::string(), WS_CHILD, CRect(), parent, id);
}

bool CCloudeSvc::Init(CKVSymbolListMgr* listMgr) {
  if (listMgr == nullptr) return false;
  listMgr_ = listMgr;
  transfer_.SetTradeCenter(DealMgr() != nullptr ? DealMgr()->GetTradeCenter() : nullptr);
  if (!transfer_.IsRunning()) transfer_.Enable(true);
  return true;
}

bool CCloudeSvc::DoCommand(int kind) {
  switch (kind) {
    case kCloudKindUpload: return BeginUpload();
    case kCloudKindDownload: return RequestDownload();
    case kCloudKindOrderInsurance: return UploadOrderInsurance();
    case kCloudKindNothing2:
    case kCloudKindNothing3:
    case kCloudKindNothing: return true;
    default: return false;
  }
}

bool CCloudeSvc::AccountOf(CloudAccount& out) const {
  if (DealMgr() == nullptr || !Host().accountOf) return false;
  const std::string tsid = DealMgr()->GetActServiceTSID();
  return !tsid.empty() && Host().accountOf(tsid, out);
}

bool CCloudeSvc::Send(const std::string& name, const std::string& sub, ITSParam* params,
                      const CloudAccount& account) {
  if (DealMgr() == nullptr || GetSafeHwnd() == nullptr) return false;
  const std::string api = ApiText(name, sub);
  const int id = DealMgr()->GetTradeCenter()->QueryGenAPI(GetSafeHwnd(), api, params, account.kind, account.uid,
                                                          account.accountId);
  if (id <= 0) return false;
  pending_[id] = api;
  return true;
}

bool CCloudeSvc::SendSimple(const std::string& sub, int count, const char* lastValue) {
  CloudAccount account;
  if (!AccountOf(account)) return false;
  ITSParam* params = nullptr;
  if (!HVPCreateTSParam(&params) || params == nullptr) return false;
  params->SetCount(count);
  params->SetText(0, "");
  params->SetText(1, sub.c_str());
  if (lastValue != nullptr) params->SetText(count - 1, lastValue);
  const bool sent = Send(kListApi, sub, params, account);
  params->Release();
  return sent;
}

bool CCloudeSvc::BeginUpload() { return SendSimple(kCheckSub, kCheckValues, kUploadAll); }

bool CCloudeSvc::RequestDownload() { return SendSimple(kDownloadSub, kDownloadValues, nullptr); }

bool CCloudeSvc::UploadOrderInsurance() {
  CloudAccount account;
  if (DealMgr() == nullptr || DealMgr()->GetTradeSetting() == nullptr || !AccountOf(account)) return false;
  ITSParam* params = nullptr;
  if (!HVPCreateTSParam(&params) || params == nullptr) return false;
  const bool sent = FillOrderInsuranceParams(params, DealMgr()->GetTradeSetting()->safe, kUploadSub) &&
                    Send(kInsuranceApi, kUploadSub, params, account);
  params->Release();
  return sent;
}

LRESULT CCloudeSvc::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ORDER_STATE_NOTIFY) return OnOrderStateNotify(wParam, lParam);
  return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CCloudeSvc::OnOrderStateNotify(WPARAM wParam, LPARAM lParam) {
  if (wParam == kOrderStateGenAPI) ParseResult(TakeGenAPIResult(lParam));
  return 1;
}

void CCloudeSvc::Show(UINT stringId) const {
  if (Host().showText) Host().showText(LoadString(stringId));
}

bool CCloudeSvc::ParseResult(CGenAPIResult* result) {
  if (result == nullptr) return false;
  std::unique_ptr<CGenAPIResult> owned(result);
  const std::string& api = result->apiText;
  const std::size_t mark = api.find('#');
  std::string name = mark == std::string::npos ? api : api.substr(0, mark);
  if (name.empty()) name = api;
  const std::string sub = mark == std::string::npos ? std::string() : api.substr(mark + 1);
  const bool ok = result->resultCode == 0;
  if (name == kListApi) {
    if (EqualsNoCase(sub, kDownloadSub)) {
      // The code alone does not make a download good: a document that does not read merged nothing.
      const bool merged = ok && MergeCloudLists(result->resultText);
      if (ok && !merged)
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCloudeSvc::ParseResult do %s: the answer does not parse", api.c_str());
      Show(merged ? kIdsDownloadDone : kIdsDownloadFailed);
    } else if (sub == kUploadSub) {
      Show(ok ? kIdsUploadDone : kIdsUploadFailed);
    } else if (sub == kCheckSub) {
      QueueUpload();
    }
    if (!ok)
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCloudeSvc::ParseResult do %s Fail! Reason: %s", api.c_str(),
                result->resultText.c_str());
    else
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CCloudeSvc::ParseResult do %s Succ!", api.c_str());
  } else if (name != kInsuranceApi) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCloudeSvc::ParseResult %s not support", api.c_str());
  }
  pending_.erase(result->requestId);
  return true;
}

std::string CCloudeSvc::CloudMarketToLocal(const std::string& market) {
  if (EqualsNoCase(market, "S")) return "TW";
  if (EqualsNoCase(market, "F")) return "TF";
  return market;
}

bool CCloudeSvc::MergeCloudLists(const std::string& text) {
  pugi::xml_document doc;
  if (!doc.load_string(text.c_str())) return false;
  const pugi::xpath_node_set groups = doc.select_nodes("/Info/Data/custsel/group");
  if (groups.empty() || listMgr_ == nullptr) return true;
  const int localCount = listMgr_->GetKVSymbolListCount(kListUser);
  int position = 0;
  for (const pugi::xpath_node& node : groups) {
    const int i = position++;
    const pugi::xml_node group = node.node();
    if (!group.attribute("gid") || !group.attribute("gname")) continue;
    std::vector<std::string> symbols;
    for (pugi::xml_node entry : group.children()) {
      if (entry.type() != pugi::node_element || !entry.attribute("sno")) continue;
      const std::string sno = entry.attribute("sno").as_string();
      const std::string market = CloudMarketToLocal(entry.attribute("mkt").as_string());
      std::string symbol;
      if (EqualsNoCase(market, "TF")) symbol = CloudFutureToSymbol(sno);
      else if (!market.empty()) symbol = StrFormat("%s.%s", sno.c_str(), market.c_str());
      else symbol = CSymbolListStruct::LabelRowOfSubtitle(sno);
      if (symbol.empty() || std::find(symbols.begin(), symbols.end(), symbol) != symbols.end()) continue;
      symbols.push_back(symbol);
    }
    std::string joined;
    for (const std::string& symbol : symbols) joined += (joined.empty() ? "" : ",") + symbol;
    const std::string listName = group.attribute("gname").as_string();
    if (i < localCount) listMgr_->UpdateSymbolList(i, listName, joined);
    else listMgr_->AddUserListWithFreeID(listName, joined);
  }
  listMgr_->SaveSymbolList();
  KVSCall("", -1, KVS_CALL_SYMBOL_LISTS, kCloudListsText);
  KVSCall("", -1, KVS_CALL_SYMBOL_LISTS, kListNameChangeText);
  // The login service here does not relay those calls: the stock manager (the parent) hears of the change
  // itself and tells the windows that show a user list.
  if (CWnd* parent = GetParent(); parent != nullptr && parent->GetSafeHwnd() != nullptr)
    parent->SendMessage(kWmSymbolListChanged, kListChangeWParam, kListKindUpdate);
  return true;
}

std::unique_ptr<CSymbolTask> CCloudeSvc::CollectLists(const CloudAccount& account) const {
  auto task = std::make_unique<CSymbolTask>();
  task->owner = GetSafeHwnd();
  task->apiText = ApiText(kListApi, kUploadSub);
  task->accountKind = account.kind;
  task->uid = account.uid;
  task->accountId = account.accountId;
  const int count = listMgr_ != nullptr ? listMgr_->GetKVSymbolListCount(kListUser) : 0;
  for (int i = 0; i < count; ++i) {
    SymbolListInfo info{};
    std::vector<std::string> rows;
    if (!listMgr_->GetKVSymbolListInfo(kListUser, i, info) || !listMgr_->GetSymbolListIDs(kListUser, i, rows)) continue;
    auto list = std::make_unique<CSymbolListStruct>();
    list->listId = info.GetID();
    list->listName = info.GetName();
    for (const std::string& row : rows) list->symbols.push_back(CSymbolListStruct::SubtitleOfLabelRow(row));
    task->lists.push_back(std::move(list));
  }
  return task;
}

bool CCloudeSvc::QueueUpload() {
  CloudAccount account;
  if (!AccountOf(account)) return false;
  // The trade library may have started after the service: the worker sends through its trade centre of now.
  transfer_.SetTradeCenter(DealMgr()->GetTradeCenter());
  return transfer_.AddTask(CollectLists(account));
}
