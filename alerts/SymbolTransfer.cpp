#include "alerts/SymbolTransfer.h"

#include <cctype>

#include "data/DataConstants.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/XmlEscape.h"

namespace {

// The option sub-types of symbol type 9 whose codes carry a strike.
constexpr int kOptionSubTypeA = 6;
constexpr int kOptionSubTypeB = 7;
constexpr std::size_t kProductChars = 3;
constexpr const char* kUploadSubCommand = "U";
// The upload's values: the document, then the sub-command.
constexpr int kUploadValues = 2;

// Holds the calling thread's key of a symbol for as long as it is read.
class ThreadKey {
 public:
  explicit ThreadKey(const std::string& symbol) : symbol_(symbol) {
    if (StockMgr() != nullptr) key_ = StockMgr()->AddThreadUseStockkey(symbol);
  }
  ~ThreadKey() {
    if (key_ != nullptr) StockMgr()->RemoveThreadUseStockkey(symbol_);
  }
  ThreadKey(const ThreadKey&) = delete;
  ThreadKey& operator=(const ThreadKey&) = delete;
  const CStockKey* Get() const { return key_; }

 private:
  std::string symbol_;
  CStockKey* key_ = nullptr;
};

}  // namespace

CSymbolTransfer::~CSymbolTransfer() { Clear(); }

bool CSymbolTransfer::SetTradeCenter(CTradeCenter* center) {
  std::lock_guard lock(lock_);
  center_ = center;
  return true;
}

bool CSymbolTransfer::IsRunning() const { return worker_.joinable(); }

void CSymbolTransfer::Enable(bool on) {
  if (on) StartThread();
  else StopThread();
}

bool CSymbolTransfer::AddTask(std::unique_ptr<CSymbolTask> task) {
  if (!task) return false;
  {
    std::lock_guard lock(lock_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
  return true;
}

int CSymbolTransfer::QueuedCount() const {
  std::lock_guard lock(lock_);
  return static_cast<int>(queue_.size());
}

bool CSymbolTransfer::StartThread() {
  StopThread();
  {
    std::lock_guard lock(lock_);
    run_ = true;
  }
  try {
    worker_ = std::thread(&CSymbolTransfer::Run, this);
  } catch (const std::system_error&) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSymbolTransfer::StartThread() the worker cannot start");
    return false;
  }
  return true;
}

bool CSymbolTransfer::StopThread() {
  if (!worker_.joinable()) return true;
  {
    std::lock_guard lock(lock_);
    run_ = false;
  }
  wake_.notify_all();
  worker_.join();
  return true;
}

bool CSymbolTransfer::Clear() {
  StopThread();
  std::lock_guard lock(lock_);
  queue_.clear();
  return true;
}

void CSymbolTransfer::Run() {
  for (;;) {
    std::unique_ptr<CSymbolTask> task;
    CTradeCenter* center = nullptr;
    {
      std::unique_lock lock(lock_);
      wake_.wait(lock, [this] { return !run_ || !queue_.empty(); });
      if (!run_) return;
      task = std::move(queue_.front());
      queue_.pop_front();
      center = center_;
    }
    // A task that cannot be sent is dropped: no answer will come for it.
    if (center == nullptr || !task) continue;
    ITSParam* params = nullptr;
    if (!HVPCreateTSParam(&params) || params == nullptr) continue;
    params->SetCount(kUploadValues);
    params->SetText(0, BuildListXml(*task).c_str());
    params->SetText(1, kUploadSubCommand);
    center->QueryGenAPI(task->owner, task->apiText, params, task->accountKind, task->uid, task->accountId);
    params->Release();
  }
}

std::string CSymbolTransfer::LocalMarketToCloud(const std::string& market) {
  if (EqualsNoCase(market, "TW")) return "S";
  if (EqualsNoCase(market, "TF")) return "F";
  return market;
}

std::string CSymbolTransfer::SymbolToCloudFuture(const std::string& code, const std::string& market) {
  if (code.find_first_of("*-") != std::string::npos) return code;
  const std::string symbol = StrFormat("%s.%s", code.c_str(), market.c_str());
  const std::string tradeCode = HQGetTradeID(symbol);
  if (tradeCode.empty()) return code;
  ThreadKey key(symbol);
  if (key.Get() == nullptr) return code;
  const CStockAttr& attr = key.Get()->GetAttr();
  const std::string product = tradeCode.substr(0, kProductChars);
  const bool option = attr.GetSymbolType() == kDealSymbolTypeOption &&
                      (attr.GetSubType() == kOptionSubTypeA || attr.GetSubType() == kOptionSubTypeB);
  if (option) {
    const std::string year = key.Get()->GetExtAttrField(kExtAttrOptionContract, "V1");
    const std::string month = key.Get()->GetExtAttrField(kExtAttrOptionContract, "V2");
    const std::string side = key.Get()->GetExtAttrField(kExtAttrOptionContract, "V4");
    const std::string strike = key.Get()->GetExtAttrField(kExtAttrOptionContract, "V3");
    // Without its month the code could not be read back as the same contract: it goes as it is.
    if (year.empty() || month.empty() || side.empty() || strike.empty()) return code;
    return StrFormat("%s.%s%s.%s.%s", product.c_str(), year.c_str(), month.c_str(), side.c_str(), strike.c_str());
  }
  const std::string year = key.Get()->GetExtAttrField(kExtAttrFuturesMonth, "V1");
  const std::string month = key.Get()->GetExtAttrField(kExtAttrFuturesMonth, "V2");
  if (year.empty() || month.empty()) return code;
  return StrFormat("%s.%s%s", product.c_str(), year.c_str(), month.c_str());
}

std::string CSymbolTransfer::BuildListXml(const CSymbolTask& task) {
  std::string xml = "<Result>";
  int n = 0;
  for (const auto& list : task.lists) {
    if (!list) continue;
    xml += StrFormat("<Data gid='%.3d' gname='%s' zrid='%s' >", ++n, EscapeXmlText(list->listName).c_str(),
                     EscapeXmlText(list->listId).c_str());
    for (const std::string& text : list->symbols) {
      if (CSymbolListStruct::IsSubtitle(text)) {
        xml += StrFormat("<Row sno='%s' mkt='' subtitle='yes' />", EscapeXmlText(text).c_str());
        continue;
      }
      const std::size_t first = text.find('.');
      const std::string code = text.substr(0, first);
      std::string market;
      if (first != std::string::npos) {
        const std::size_t second = text.find('.', first + 1);
        market = text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
      }
      const std::string sno = EqualsNoCase(market, "TF") ? SymbolToCloudFuture(code, market) : code;
      xml += StrFormat("<Row sno='%s' mkt='%s' subtitle='no' />", EscapeXmlText(sno).c_str(),
                       EscapeXmlText(LocalMarketToCloud(market)).c_str());
    }
    xml += "</Data>";
  }
  return xml + "</Result>";
}
