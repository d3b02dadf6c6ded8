#include "app/ZRHelperImp.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "app/ZRLogHelpers.h"
#include "app/ZRStockPool.h"
#include "app/ZRSymbleHelperImp.h"
#include "controls/AnnounceDlg.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"
#include "services/TradeSvcAccountVector.h"

namespace {

constexpr double kPriceEpsilon = 1e-7;
constexpr const char* kNoValue = "--";
// The symbol type and sub-type whose zero and negative values are valid quote values.
constexpr int kSignedSymbolType = 6;
constexpr int kSignedSubType = 1;
// The record's symbol text starts with two characters of its own before the symbol id.
constexpr size_t kRecordSymbolPrefix = 2;

bool IsValidQuoteValue(int value, const ZRQuoteRecord* record) {
  if (value == kMissingInt) return false;
  if (record != nullptr && record->symbolType == kSignedSymbolType && record->subType == kSignedSubType) return true;
  return value > 0;
}

std::string RecordSymbol(const ZRQuoteRecord* record) {
  if (record == nullptr || record->symbolText.size() <= kRecordSymbolPrefix) return std::string();
  return record->symbolText.substr(kRecordSymbolPrefix);
}

// A key of the symbol the calling thread holds while the object lives.
class ThreadKey {
 public:
  explicit ThreadKey(const std::string& symbol) : symbol_(symbol) {
    if (StockMgr() != nullptr && !symbol.empty()) key_ = StockMgr()->AddThreadUseStockkey(symbol);
  }
  ~ThreadKey() {
    if (key_ != nullptr && StockMgr() != nullptr) StockMgr()->RemoveThreadUseStockkey(symbol_);
  }
  ThreadKey(const ThreadKey&) = delete;
  ThreadKey& operator=(const ThreadKey&) = delete;
  CStockKey* get() const { return key_; }

 private:
  std::string symbol_;
  CStockKey* key_ = nullptr;
};

// The add-on trade plug-in's product, and the values the trade service's entry gives of it: the version it asks
// for, "Y" when the update is forced, and the footer text the notice shows.
constexpr int kAddonProduct = 10123;
constexpr const char* kAddonVersionValue = "ProductVersion%d";
constexpr const char* kAddonForceValue = "ForceUpdate%d";
constexpr const char* kAddonFooterValue = "FooterInfo%d";
constexpr UINT IDS_ADDON_UPDATE_TITLE = 64143;
constexpr UINT IDS_ADDON_UPDATE_FORCED_OK = 43704;
constexpr UINT IDS_ADDON_UPDATE_OK = 43705;

}  // namespace

CZRHelperImp::CZRHelperImp() = default;

CZRHelperImp::~CZRHelperImp() { DeleteSubHelpers(); }

int CZRHelperImp::CreateSubHelpers() {
  try {
    symbols_ = std::make_unique<CZRSymbleHelperImp>();
    wtLog_ = std::make_unique<CZRWTLogImp>();
    mitLog_ = std::make_unique<CZRMITLogImp>();
    stockPool_ = std::make_unique<CZRStockPool>();
  } catch (const std::bad_alloc&) {
    DeleteSubHelpers();
  }
  return 1;
}

void CZRHelperImp::DeleteSubHelpers() {
  stockPool_.reset();
  mitLog_.reset();
  wtLog_.reset();
  symbols_.reset();
}

IZRSymbleHelper* CZRHelperImp::GetSymbleHelper() { return symbols_.get(); }
IZRWTLogHelper* CZRHelperImp::GetWTLogHelper() { return wtLog_.get(); }
IZRMITLogHelper* CZRHelperImp::GetMITLogHelper() { return mitLog_.get(); }
IZRStockPool* CZRHelperImp::GetStockPool() { return stockPool_.get(); }

std::string CZRHelperImp::FormatQuoteValue(IZRValueFormatter* formatter, int index, IZRQuoteObject* quote,
                                           IZRQuoteData* data) {
  if (formatter == nullptr || quote == nullptr) return kNoValue;
  const bool own = data == nullptr;
  if (own) data = quote->GetData();
  if (data == nullptr) return kNoValue;
  std::string text = kNoValue;
  data->Prepare(1);
  const int value = data->GetValue(index);
  const ZRQuoteRecord* record = quote->GetRecord(0);
  if (record != nullptr && IsValidQuoteValue(value, record)) {
    int extra = 0;
    formatter->Prepare(record, value, &extra);
    text = formatter->Format(value, 10, record->decimals, extra);
  }
  if (own) data->Release();
  return text;
}

std::string CZRHelperImp::FormatQuoteValue2(IZRValueFormatter* formatter, int row, int column, IZRQuoteObject* quote,
                                            IZRQuoteData* data) {
  if (formatter == nullptr || quote == nullptr || data == nullptr) return std::string();
  const int value = data->GetValueAt(row, column);
  const ZRQuoteRecord* record = quote->GetRecord(0);
  if (record == nullptr || !IsValidQuoteValue(value, record)) return kNoValue;
  int extra = 0;
  formatter->Prepare(record, value, &extra);
  return formatter->Format(value, 10, record->decimals, extra);
}

std::string CZRHelperImp::GetSpotID(IZRQuoteObject* quote) {
  if (quote == nullptr) return std::string();
  const std::string symbol = RecordSymbol(quote->GetRecord(0));
  if (symbol.empty()) return std::string();
  ThreadKey key(symbol);
  return key.get() != nullptr ? key.get()->GetAttr().GetSpotID(FALSE) : std::string();
}

bool CZRHelperImp::MakeFutureMProdID(std::string first, std::string second, std::string& out) {
  return COrderUtil::MakeFutureMProdID(first, second, &out);
}

// The trade settings keep no price-setting type of their own: every kind uses type 0, the last price.
int CZRHelperImp::GetBarPriceField(IZRQuoteObject* quote, int, int* decimals, int) {
  if (quote == nullptr) return 0;
  ThreadKey key(RecordSymbol(quote->GetRecord(0)));
  if (key.get() == nullptr) return 0;
  std::string text;
  const int result = key.get()->GetFieldString(kFieldLast, text, 0);
  if (decimals != nullptr) *decimals = key.get()->GetAttr().GetDecimalPt();
  return result;
}

double CZRHelperImp::StepPrice(std::string symbol, std::string mode, BOOL up, double price) {
  if (!mode.empty()) return up ? price + 1 : price - 1;
  ThreadKey key(symbol);
  if (key.get() == nullptr) return 0.0;
  CStockKey& stock = *key.get();
  stock.UpdateQuote();
  int base = CStockMgr2::GetDecimalBase(&stock, 0);
  if (base == 0) base = 1;
  const int units = static_cast<int>(base * price + 0.1);
  int stepped = up ? stock.GetAttr().FindUpperPrice(units) : stock.GetAttr().FindLowerPrice(units);
  const int lowest = stock.GetField(kFieldLimitDown);
  const int highest = stock.GetField(kFieldLimitUp);
  if (lowest != kMissingInt && lowest > 0 && stepped < lowest) stepped = lowest;
  if (highest != kMissingInt && highest > 0 && stepped > highest) stepped = highest;
  const std::string text = StrFormat("%.3f", static_cast<double>(stepped) / base);
  return std::atof(text.c_str());
}

std::string CZRHelperImp::GetFieldText(std::string symbol, int field) {
  ThreadKey key(symbol);
  if (key.get() == nullptr) return kNoValue;
  key.get()->UpdateQuote();
  std::string text;
  key.get()->GetFieldString(field, text, 0);
  return text;
}

std::string CZRHelperImp::FormatNumber(double value) {
  std::string text = StrFormat("%.4f", value);
  const size_t point = text.find('.');
  if (point == std::string::npos) return text;
  size_t end = text.find_last_not_of('0');
  if (end == point) --end;
  text.erase(end + 1);
  return text == "-0" ? "0" : text;
}

std::string CZRHelperImp::GetMainUID() {
  if (g_pTradeSvcAccounts == nullptr || DealMgr() == nullptr) return std::string();
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(DealMgr()->GetActServiceTSID());
  return service != nullptr ? service->UpdateMainUID(std::string()) : std::string();
}

BOOL CZRHelperImp::IsNumber(std::string text) {
  int digits = 0, minus = 0, points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '-') ++minus;
    else if (c == '.') ++points;
  }
  return digits > 0 && minus <= 1 && points <= 1 ? TRUE : FALSE;
}

BOOL CZRHelperImp::ShowAnnounce(std::string url, std::string html, HWND parent) {
  CAnnounceDlg dialog(CWnd::FromHandle(parent), 0, 0);
  if (!url.empty()) dialog.SetHtmlUrl(url);
  else dialog.SetHtmlText(html);
  dialog.SetBringToTop(TRUE);
  return dialog.DoModal() == IDOK ? TRUE : FALSE;
}

std::string CZRHelperImp::GetTradeID(std::string symbol) { return HQGetTradeID(symbol); }

BOOL CZRHelperImp::ResolveSymbol(CWnd* parent, std::string text, std::string* id, std::string* description) {
  std::string found;
  if (!SearchSymbol(parent, text, found) || found.empty()) return FALSE;
  std::string info;
  if (!FormatSymbolInfo(found, info)) return FALSE;
  if (id != nullptr) *id = found;
  if (description != nullptr) *description = info;
  return TRUE;
}

BOOL CZRHelperImp::IsEqual(double a, double b) { return std::fabs(a - b) < kPriceEpsilon ? TRUE : FALSE; }

BOOL CZRHelperImp::IsGreaterOrEqual(double a, double b) { return a > b || IsEqual(a, b) ? TRUE : FALSE; }

BOOL CZRHelperImp::IsLessOrEqual(double a, double b) { return a < b || IsEqual(a, b) ? TRUE : FALSE; }

BOOL CZRHelperImp::CheckAddonVersion(HWND parent) {
  if (addonVersion_ == 0 || DealMgr() == nullptr) return 0;
  const std::string required = DealMgr()->GetConfigValue(std::string(), StrFormat(kAddonVersionValue, kAddonProduct).c_str());
  if (std::atof(required.c_str()) <= addonVersion_) return 0;
  const std::string force = DealMgr()->GetConfigValue(std::string(), StrFormat(kAddonForceValue, kAddonProduct).c_str());
  const bool forced = force == "Y" || force == "y";
  if (!forced && announced_ != 0) return 0;
  announced_ = 1;
  std::string footer = DealMgr()->GetConfigValue(std::string(), StrFormat(kAddonFooterValue, kAddonProduct).c_str());
  for (size_t at = footer.find("]]>"); at != std::string::npos; at = footer.find("]]>")) footer.erase(at, 3);
  CAnnounceDlg dialog(CWnd::FromHandle(parent), 0, 0);
  dialog.SetTitle(LoadString(IDS_ADDON_UPDATE_TITLE));
  dialog.SetHtmlText(footer);
  dialog.SetButtonMode(CAnnounceDlg::kModeOKOnly);
  dialog.SetOKTextID(forced ? IDS_ADDON_UPDATE_FORCED_OK : IDS_ADDON_UPDATE_OK);
  dialog.SetBringToTop(TRUE);
  dialog.DoModal();
  return forced ? 1 : 0;
}
