#include "tick/TickPaneWnd.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/ConfigXmlMgr.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolTip.h"
#include "tick/attr/IntegratedInfoTwoWnd.h"
#include "tick/attr/IntegratedInfoWnd.h"
#include "tick/attr/LeftInfoWnd.h"
#include "tick/attr/RightInfoWnd.h"
#include "tick/benchmark/BenchMarkWnd.h"
#include "tick/BrokerTableWnd.h"
#include "tick/OddLotBoard.h"
#include "tick/PreMarketConstants.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickBestBuySellWnd.h"
#include "tick/TickBestBuySellExWnd2.h"
#include "tick/TickBidAskWnd.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickBAChartConstants.h"
#include "tick/TickBAChartWnd.h"
#include "tick/TickOpenBAWnd.h"
#include "tick/TickDerivedOrdersWnd.h"
#include "tick/related/TickCompareWnd.h"
#include "tick/related/TickDerivedWnd.h"
#include "tick/TickPMSTSWnd.h"
#include "tick/TickStockSimulate.h"
#include "tick/TickChartWnd.h"
#include "tick/F10QuickWatchWnd.h"
#include "tick/QuickWatchWnd.h"
#include "tick/TickBasicInfoWnd.h"
#include "tick/TickHtmlSinkBaseWnd.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "platform/core/Object.h"
#include "tick/TickChildWnd.h"
#include "tick/TickNoToolChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneTitle.h"
#include "tick/TickRSInfoWnd.h"
#include "tick/TickCreditRateWnd.h"
#include "tick/hk/TickQuoteHKModule_1Wnd.h"
#include "tick/hk/TickQuoteHKModuleWnd.h"
#include "tick/hk/TickTSHKModuleWnd.h"
#include "tick/hk/TickHKModuleDerivedWnd.h"
#include "tick/hk/TickHKModuleCompareWnd.h"
#include "tick/hk/TickHKModulePVHTableWnd1.h"
#include "tick/hk/TickBATableHKModuleWnd.h"
#include "tick/TickSymbolInfoWnd.h"
#include "tick/TickIndexWnd.h"
#include "tick/TabContainerWnd.h"
#include "tick/TickHKBrokerWnd.h"
#include "tick/TickHKWnd.h"
#include "tick/TickNewsHKModuleWnd.h"
#include "tick/TickNewsWnd.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/HKPageWnd.h"
#include "tick/TickTabCtrl.h"
#include "tick/TickMatchStatisticsWnd.h"
#include "tick/TickTSWnd.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"
#include "tick/kwnd/TickKHKModuleWnd.h"
#include "tick/kwnd/TickKWnd.h"
#include "tick/HistDayConstants.h"
#include "tick/HistTickChartWnd.h"
#include "tick/TickChartBaseModuleWnd.h"
#include "tick/TickPMSChartWnd.h"
#include "tick/TickPreMarketSimWnd.h"
#include "tick/pvh/PVHAnalysisWnd.h"
#include "tick/pvh/TickPVHChartWnd.h"
#include "tick/pvh/TickPVHConstants.h"
#include "tick/pvh/TickPVHTableWnd.h"
#include "tick/TickHTSTableWnd.h"
#include "tick/TickHTCTableWnd.h"
#include "tick/miniquote/MQTabContainerWnd.h"
#include "tick/miniquote/MQTickChartWnd.h"
#include "tick/miniquote/MQTickKWnd.h"
#include "tick/miniquote/MQTickQuoteWnd.h"
#include "tick/miniquote/MQTickTSWnd.h"
#include "data/SymbolUtil.h"

namespace {

// The window class each kind shows; the kinds whose class comes later are made as placeholders until it
// registers.
constexpr std::array<const char*, kTickKindLast> kTickKindClassNames = {
    "CTickChartWnd",          "CTickQuoteWnd",          "CTickTSWnd",             "CTickPVHTableWnd",
    "CTickPVHChartWnd",       "CTickRSInfoWnd",         "CTickBATableWnd",        "CTickKWnd",
    "CTickNewsWnd",           "CTickHtmlSinkBaseWnd",   "CTickHtmlSinkBaseWnd",   "CTickBAChartWnd",
    "CTickOpenBAWnd",         "CTickHtmlSinkBaseWnd",   "CTickHtmlSinkBaseWnd",   "CTickHtmlSinkBaseWnd",
    "CTickHtmlSinkBaseWnd",   "CTickDerivedWnd",        "CTickCompareWnd",        "CTickHtmlSinkBaseWnd",
    "CTickPVHTableWnd1",      "CTickBasicInfoWnd",      "CTickHtmlSinkBaseWnd",   "CTickHtmlSinkBaseWnd",
    "CTickHtmlSinkBaseWnd",   "CBenchMarkWnd",          "CF10QuickWatchWnd",      "CTickDerivedOrdersWnd",
    "CTickHtmlSinkBaseWnd",   "CTickBestBuySellExWnd2", "CTickOddLotTradeWnd",    "CTickHtmlSinkBaseWnd",
    "CTickHtmlSinkBaseWnd",   "CTickHtmlSinkBaseWnd",   "CTickHtmlSinkBaseWnd",   "CTickHtmlSinkBaseWnd",
    "CPVHAnalysisWnd",        "CTickHKWnd",             "CIntegratedInfoWnd",     "CIntegratedInfoTwoWnd",
    "CTickHtmlSinkBaseWnd",   "CTickMatchStatisticsWnd", "CHistTickChartWnd",     "CTickHtmlSinkBaseWnd",
    "CTickHTSTableWnd",       "CTickHTCTableWnd",       "CTickPreMarketSimWnd",   "CTickHtmlSinkBaseWnd",
    "CTickRelatedFuture",     "CTickStockSimulate",
};

std::array<const CRuntimeClass*, kTickKindLast>& TickKindClasses() {
  static std::array<const CRuntimeClass*, kTickKindLast> classes{};
  return classes;
}

CTickPaneWnd::UserValueFn& TickUserValueHook() {
  static CTickPaneWnd::UserValueFn hook;
  return hook;
}

std::string TickUserValue(const std::string& name) {
  const auto& hook = TickUserValueHook();
  return hook ? hook(name) : std::string();
}

bool IsTickRealtimeKind(int kind, bool withHongKong) {
  if (kind == kTickKindHongKong) return withHongKong;
  return std::find(std::begin(kTickRealtimeKinds), std::end(kTickRealtimeKinds), kind) != std::end(kTickRealtimeKinds);
}

// Whether an item of a ';'-separated text is exactly the wanted one.
bool HasTickFeature(const std::string& features, const std::string& wanted) {
  size_t start = 0;
  while (start <= features.size()) {
    const size_t end = features.find(';', start);
    if (features.compare(start, (end == std::string::npos ? features.size() : end) - start, wanted) == 0 &&
        (end == std::string::npos ? features.size() : end) - start == wanted.size())
      return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

std::vector<UINT> ParseTickKinds(const std::string& text) {
  std::vector<UINT> kinds;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    const int kind = std::atoi(item.c_str());
    if (kind >= kTickKindFirst && kind <= kTickKindLast) kinds.push_back(static_cast<UINT>(kind));
    start = end + 1;
  }
  return kinds;
}

void RemoveTickKind(std::vector<UINT>& kinds, int kind) {
  kinds.erase(std::remove(kinds.begin(), kinds.end(), static_cast<UINT>(kind)), kinds.end());
}

int LayoutDefaultKind(int layout) {
  if (layout == 1) return kTickKindChart;
  if (layout == 2 || layout == 3) return kTickKindQuote;
  return kTickKindTimeSales;
}

}  // namespace

CTickPaneWnd::CTickPaneWnd()
    : m_pool(std::make_unique<CStockkeyPoolMgr>()), m_groups(std::make_unique<CTickGroupList>()) { std::fill(std::begin(m_places), std::end(m_places), -1); }

CTickPaneWnd::~CTickPaneWnd() = default;

bool CTickPaneWnd::Register() {
  REGISTER_RUNTIME_CLASS(CTickChildWnd);
  REGISTER_RUNTIME_CLASS(CTickKindPlaceholderWnd);
  REGISTER_RUNTIME_CLASS(CTickQuoteWnd);
  REGISTER_RUNTIME_CLASS(CTickBATableHKDataWnd);
  RegisterChildClass(kTickKindQuote, RUNTIME_CLASS(CTickQuoteWnd));
  REGISTER_RUNTIME_CLASS(CTickOddLotTradeWnd);
  RegisterChildClass(kTickKindOddLot, RUNTIME_CLASS(CTickOddLotTradeWnd));
  REGISTER_RUNTIME_CLASS(CTickNoToolChildWnd);
  REGISTER_RUNTIME_CLASS(CTickBidAskWnd);
  REGISTER_RUNTIME_CLASS(CTickChartWnd);
  RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CTickChartWnd));
  REGISTER_RUNTIME_CLASS(CTickTSWnd);
  // The board has no kind of its own: the quick-trade ladders derive from it and make it by name.
  REGISTER_RUNTIME_CLASS(CTickBestBuySellWnd);
  // The ten-level board has no kind of its own either; the five-level bar board is kind 30.
  REGISTER_RUNTIME_CLASS(CTickBestBuySellExWnd);
  REGISTER_RUNTIME_CLASS(CTickBestBuySellExWnd2);
  RegisterChildClass(kTickKindBestBuySellBars, RUNTIME_CLASS(CTickBestBuySellExWnd2));
  REGISTER_RUNTIME_CLASS(CTickStockSimulate);
  RegisterChildClass(kTickKindSimulatedList, RUNTIME_CLASS(CTickStockSimulate));
  REGISTER_RUNTIME_CLASS(CTickDerivedOrdersWnd);
  REGISTER_RUNTIME_CLASS(CTickBATableWnd);
  RegisterChildClass(kTickKindBATable, RUNTIME_CLASS(CTickBATableWnd));
  // The day's bid and ask totals by minute (kind 12).
  REGISTER_RUNTIME_CLASS(CTickBAChartWnd);
  RegisterChildClass(tickba::kKind, RUNTIME_CLASS(CTickBAChartWnd));
  // The opening bid and ask values of the last trading days (kind 13).
  REGISTER_RUNTIME_CLASS(CTickOpenBAWnd);
  RegisterChildClass(tickba::kOpenKind, RUNTIME_CLASS(CTickOpenBAWnd));
  REGISTER_RUNTIME_CLASS(CTickMatchStatisticsWnd);
  RegisterChildClass(kTickKindMatchStatistics, RUNTIME_CLASS(CTickMatchStatisticsWnd));
  RegisterChildClass(kTickKindDerivedOrders, RUNTIME_CLASS(CTickDerivedOrdersWnd));
  // The pre-market simulation window makes its list by name.
  REGISTER_RUNTIME_CLASS(CTickPMSTSWnd);
  RegisterChildClass(kTickKindTimeSalesList, RUNTIME_CLASS(CTickTSWnd));
  // The profile window makes the program's profile view by name when the pane first shows it.
  RegisterChildClass(kTickKindQuickWatch, RUNTIME_CLASS(CF10QuickWatchWnd));
  // The basic-attribute window has no kind of its own: it is made by name and makes the program's page.
  REGISTER_RUNTIME_CLASS(CQuickWatchWnd);
  // The web-page kinds borrow the pane's shared HTML control; of them, the basic information has its page.
  REGISTER_RUNTIME_CLASS(CTickHtmlSinkBaseWnd);
  REGISTER_RUNTIME_CLASS(CTickBasicInfoWnd);
  for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind)
    if (std::string_view(kTickKindClassNames[static_cast<size_t>(kind - 1)]) == "CTickHtmlSinkBaseWnd")
      RegisterChildClass(kind, RUNTIME_CLASS(CTickHtmlSinkBaseWnd));
  RegisterChildClass(CTickBasicInfoWnd::kKind, RUNTIME_CLASS(CTickBasicInfoWnd));
  REGISTER_RUNTIME_CLASS(CTickKWnd);
  // The Hong Kong module's chart has no kind of its own: the Hong Kong page makes it by name.
  REGISTER_RUNTIME_CLASS(CTickChartHKModuleWnd);
  // And its K-line chart.
  REGISTER_RUNTIME_CLASS(CTickKHKModuleWnd);
  RegisterChildClass(tickk::kTickKindKChart, RUNTIME_CLASS(CTickKWnd));
  // The price levels (kind 6) and their Hong Kong page variant, which that page makes by name.
  REGISTER_RUNTIME_CLASS(CTickRSInfoWnd);
  REGISTER_RUNTIME_CLASS(CTickRSInfoHKModuleWnd);
  RegisterChildClass(CTickRSInfoWnd::kKind, RUNTIME_CLASS(CTickRSInfoWnd));
  // The quote list has no kind of its own: the Hong Kong page makes it by name.
  REGISTER_RUNTIME_CLASS(CTickQuoteHKModule_1Wnd);
  // And its in/out ratio strip and time and sales.
  REGISTER_RUNTIME_CLASS(CTickQuoteHKModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickTSHKModuleWnd);
  // And the related-instruments and comparison pages of its right tab container.
  REGISTER_RUNTIME_CLASS(CTickHKModuleDerivedWnd);
  REGISTER_RUNTIME_CLASS(CTickHKModuleCompareWnd);
  // And the price-volume page of its left one.
  REGISTER_RUNTIME_CLASS(CTickHKModulePVHTableWnd1);
  // The bid/ask table under the name the Hong Kong module pages give it.
  REGISTER_RUNTIME_CLASS(CTickBATableHKModuleWnd);
  // The credit-rate strip has no kind of its own: the Hong Kong page makes it by name.
  REGISTER_RUNTIME_CLASS(CTickCreditRateWnd);
  // As is the symbol's information strip.
  REGISTER_RUNTIME_CLASS(CTickSymbolInfoWnd);
  // And its quote strips, the two in its header among them.
  REGISTER_RUNTIME_CLASS(CTickIndexWnd);
  REGISTER_RUNTIME_CLASS(CTickIndustryWnd);
  REGISTER_RUNTIME_CLASS(CTickStockIndexWnd);
  // So is the tab container that holds its module charts.
  REGISTER_RUNTIME_CLASS(CTabContainerWnd);
  // And its broker queue.
  REGISTER_RUNTIME_CLASS(CTickHKBrokerWnd);
  // The mini-quote container and its four windows, which the mini trade dialog and the floating mini chart make
  // by name.
  REGISTER_RUNTIME_CLASS(CMQTabContainerWnd);
  REGISTER_RUNTIME_CLASS(CMQTickChartWnd);
  REGISTER_RUNTIME_CLASS(CMQTickQuoteWnd);
  REGISTER_RUNTIME_CLASS(CMQTickTSWnd);
  REGISTER_RUNTIME_CLASS(CMQTickKWnd);
  // The Hong Kong page (kind 38) holds its module view, whose page window makes the modules by name.
  REGISTER_RUNTIME_CLASS(CHKPageWnd);
  REGISTER_RUNTIME_CLASS(CHKModuleViewWnd);
  REGISTER_RUNTIME_CLASS(CTickHKWnd);
  RegisterChildClass(kTickKindHongKong, RUNTIME_CLASS(CTickHKWnd));
  // The symbol's news list (kind 9) and its Hong Kong page variant, which that page makes by name.
  REGISTER_RUNTIME_CLASS(CTickNewsWnd);
  REGISTER_RUNTIME_CLASS(CTickNewsHKModuleWnd);
  RegisterChildClass(CTickNewsWnd::kKind, RUNTIME_CLASS(CTickNewsWnd));
  REGISTER_RUNTIME_CLASS(CHistTickChartWnd);
  RegisterChildClass(kTickKindHistChart, RUNTIME_CLASS(CHistTickChartWnd));
  REGISTER_RUNTIME_CLASS(CBenchMarkWnd);
  RegisterChildClass(CBenchMarkWnd::kKind, RUNTIME_CLASS(CBenchMarkWnd));
  // The integrated grids make their four windows by name; those of the market panes register there.
  REGISTER_RUNTIME_CLASS(CIntegratedInfoWnd);
  REGISTER_RUNTIME_CLASS(CIntegratedInfoTwoWnd);
  REGISTER_RUNTIME_CLASS(CLeftInfoWnd);
  REGISTER_RUNTIME_CLASS(CRightInfoWnd);
  RegisterChildClass(CIntegratedInfoWnd::kKind, RUNTIME_CLASS(CIntegratedInfoWnd));
  RegisterChildClass(CIntegratedInfoTwoWnd::kKind, RUNTIME_CLASS(CIntegratedInfoTwoWnd));
  // The price-volume windows: the tables by price (kind 4) and by volume (kind 21), the histogram (kind 5) and
  // the price analysis by trade side (kind 37).
  REGISTER_RUNTIME_CLASS(CTickPVHWnd);
  REGISTER_RUNTIME_CLASS(CTickPVHTableWnd);
  REGISTER_RUNTIME_CLASS(CTickPVHTableWnd1);
  REGISTER_RUNTIME_CLASS(CTickPVHChartWnd);
  REGISTER_RUNTIME_CLASS(CPVHAnalysisWnd);
  RegisterChildClass(CPVHAnalysisWnd::kKind, RUNTIME_CLASS(CPVHAnalysisWnd));
  RegisterChildClass(tickpvh::kKindTable, RUNTIME_CLASS(CTickPVHTableWnd));
  RegisterChildClass(tickpvh::kKindChart, RUNTIME_CLASS(CTickPVHChartWnd));
  RegisterChildClass(tickpvh::kKindTableByVolume, RUNTIME_CLASS(CTickPVHTableWnd1));
  REGISTER_RUNTIME_CLASS(CTickPMSChartWnd);
  REGISTER_RUNTIME_CLASS(CTickPreMarketSimWnd);
  RegisterChildClass(kPmsKind, RUNTIME_CLASS(CTickPreMarketSimWnd));
  // The related instruments (kind 18) and the comparison symbols (kind 19) of the pane's symbol.
  REGISTER_RUNTIME_CLASS(CTickDerivedWnd);
  REGISTER_RUNTIME_CLASS(CTickCompareWnd);
  RegisterChildClass(kTickKindDerivedGrid, RUNTIME_CLASS(CTickDerivedWnd));
  RegisterChildClass(kTickKindCompareGrid, RUNTIME_CLASS(CTickCompareWnd));
  // The chart module pages' windows, made by name from their documents' view kinds.
  CTickChartBaseModuleWnd::Register();
  // The tick table with column sets and its depth view (kind 45).
  REGISTER_RUNTIME_CLASS(CTickHTSTableWnd);
  RegisterChildClass(CTickHTSTableWnd::kKind, RUNTIME_CLASS(CTickHTSTableWnd));
  // The multi-symbol tick table (kind 46).
  REGISTER_RUNTIME_CLASS(CTickHTCTableWnd);
  RegisterChildClass(CTickHTCTableWnd::kKind, RUNTIME_CLASS(CTickHTCTableWnd));
  return RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CTickPaneWnd));
}

void CTickPaneWnd::SetUserValueHook(UserValueFn hook) { TickUserValueHook() = std::move(hook); }

bool CTickPaneWnd::RegisterChildClass(int kind, const CRuntimeClass* cls) {
  if (kind < kTickKindFirst || kind > kTickKindLast) return false;
  if (cls != nullptr && !cls->IsDerivedFrom(RUNTIME_CLASS(CTickChildWnd))) return false;
  TickKindClasses()[static_cast<size_t>(kind - 1)] = cls;
  return true;
}

const char* CTickPaneWnd::GetKindClassName(int kind) {
  if (kind < kTickKindFirst || kind > kTickKindLast) return "";
  return kTickKindClassNames[static_cast<size_t>(kind - 1)];
}

ITickHtmlSink* CTickPaneWnd::GetHtmlSink() {
  if (m_htmlSink != nullptr && ::IsWindow(m_htmlSinkWnd)) return m_htmlSink;
  m_htmlSink = nullptr;
  m_htmlSinkWnd = nullptr;
  if (GetSafeHwnd() == nullptr) return nullptr;
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(ITickHtmlSink::kClassName));
  auto* sink = dynamic_cast<ITickHtmlSink*>(object.get());
  CWnd* window = sink != nullptr ? sink->GetSinkWnd() : nullptr;
  if (window == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickPaneWnd: the program offers no %s", ITickHtmlSink::kClassName);
    return nullptr;
  }
  object.release();
  if (!window->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0),
                      this, kTickHtmlSinkId)) {
    // A window that was never made never deletes itself.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickPaneWnd: the shared HTML view cannot be created");
    delete window;
    return nullptr;
  }
  window->ShowWindow(SW_HIDE);
  sink->SetControlNoFocus(TRUE);
  m_htmlSink = sink;
  m_htmlSinkWnd = window->GetSafeHwnd();
  return m_htmlSink;
}

CKVHtmlCtrl* CTickPaneWnd::GetHtmlSinkCtrl() {
  ITickHtmlSink* sink = GetHtmlSink();
  return sink != nullptr ? sink->GetSinkCtrl() : nullptr;
}

CTickModeData* CTickPaneWnd::GetTickModeData() const { return dynamic_cast<CTickModeData*>(GetModeData(PM_TICK)); }

const CRuntimeClass* CTickPaneWnd::GetChildClass(int kind) const {
  if (kind < kTickKindFirst || kind > kTickKindLast) return nullptr;
  if (const CRuntimeClass* cls = TickKindClasses()[static_cast<size_t>(kind - 1)]) return cls;
  return RUNTIME_CLASS(CTickKindPlaceholderWnd);
}

BOOL CTickPaneWnd::CreateChildren() {
  std::vector<std::unique_ptr<CTickChildWnd>> made;
  for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind) {
    const CRuntimeClass* cls = GetChildClass(kind);
    CObject* object = cls != nullptr ? cls->CreateObject() : nullptr;
    auto* child = dynamic_cast<CTickChildWnd*>(object);
    if (child == nullptr) {
      delete object;
      DestroyChildren(made);
      return FALSE;
    }
    if (auto* placeholder = dynamic_cast<CTickKindPlaceholderWnd*>(child)) placeholder->SetKind(kind);
    child->SetOwnerPane(this);
    made.emplace_back(child);
  }
  for (auto& old : m_children) {
    if (old->GetSafeHwnd() != nullptr) {
      old->ShowWindow(SW_HIDE);
      old->OnActivateChild(0);
    }
  }
  std::fill(std::begin(m_places), std::end(m_places), -1);
  m_children.swap(made);
  DestroyChildren(made);
  return TRUE;
}

void CTickPaneWnd::DestroyChildren(std::vector<std::unique_ptr<CTickChildWnd>>& children) {
  for (auto& child : children)
    if (child->GetSafeHwnd() != nullptr) child->DestroyWindow();
  children.clear();
}

CTickChildWnd* CTickPaneWnd::GetChild(int kind) const {
  if (kind < kTickKindFirst || kind > static_cast<int>(m_children.size())) return nullptr;
  return m_children[static_cast<size_t>(kind - 1)].get();
}

CTickChildWnd* CTickPaneWnd::GetPlaceChild(int place) const {
  if (place < 0 || place >= kTickPlaceCount || m_places[place] < 0) return nullptr;
  return m_children[static_cast<size_t>(m_places[place])].get();
}

int CTickPaneWnd::GetPlaceKind(int place) const {
  if (place < 0 || place >= kTickPlaceCount || m_places[place] < 0) return -1;
  return m_places[place] + 1;
}

std::string CTickPaneWnd::GetTickModeText() const {
  std::string text;
  if (m_key != nullptr &&
      ConfigXmlMgr().GetTickModeMgr().GetTickMode(m_key->GetAttr().GetSymbolType(), m_key->GetAttr().GetSubType(), text))
    return text;
  return kTickDefaultModeText;
}

BOOL CTickPaneWnd::HasUserFeature(const std::string& feature) {
  return HasTickFeature(TickUserValue(kTickFeaturesValue), feature);
}

BOOL CTickPaneWnd::IsRealtimeAuthorised(int exchange) {
  return CExchAuthUtil::ListsExchange(TickUserValue(kTickRealtimeAuthValue), exchange);
}

void CTickPaneWnd::BuildAvailableKinds() {
  m_noAvailable = FALSE;
  m_available.clear();
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return;
  std::vector<UINT> kinds = data->GetRotateList();
  std::vector<UINT> parsed = ParseTickKinds(GetTickModeText());
  if (!HasTickFeature(TickUserValue(kTickFeaturesValue), kTickFeatureBS)) RemoveTickKind(parsed, kTickKindFeatureBS);
  if (kinds.empty()) kinds = parsed;
  const int tempLayout = data->GetTempLayout();
  if (tempLayout != 0) data->SetTempLayout(0);
  const int layout = data->GetLayout();
  if (layout == 2 || layout == 3) RemoveTickKind(kinds, kTickKindChart);
  if (layout == 4 || layout == 5) {
    RemoveTickKind(kinds, kTickKindChart);
    RemoveTickKind(kinds, kTickKindQuote);
  }
  if (kinds.empty()) kinds.push_back(static_cast<UINT>(LayoutDefaultKind(layout)));
  // The related futures are offered for a symbol whose attribute 21 names some (its attribute of related symbols
  // is another one: a derivative's underlying).
  if (m_key == nullptr || m_key->GetExtAttrField(kExtAttrRelatedFutures, "V1").empty())
    RemoveTickKind(kinds, kTickKindRelatedFuture);
  if (m_key != nullptr) {
    const int exchange = m_key->GetAttr().GetExchID();
    if (!CExchAuthUtil::IsExchAuthorised(exchange)) {
      kinds.clear();
    } else if (m_key->GetAttr().GetSymbolType() == kTickHongKongSymbolType && exchange == kTickHongKongExchange &&
               !IsRealtimeAuthorised(kTickHongKongExchange)) {
      for (int kind : kTickRealtimeKinds) RemoveTickKind(kinds, kind);
    }
  }
  for (UINT kind : kinds) {
    CTickChildWnd* child = GetChild(static_cast<int>(kind));
    if (child != nullptr && child->IsAvailable()) m_available.push_back(kind);
  }
  if (m_available.empty()) {
    m_noAvailable = TRUE;
    int fallback = LayoutDefaultKind(layout);
    if ((layout == 4 || layout == 5) && m_key != nullptr && !IsRealtimeAuthorised(m_key->GetAttr().GetExchID()))
      fallback = kTickKindQuickWatch;
    CTickChildWnd* child = GetChild(fallback);
    if (child != nullptr && child->IsAvailable()) m_available.push_back(static_cast<UINT>(fallback));
  }
  if (tempLayout != 0) data->SetTempLayout(1);
}

void CTickPaneWnd::ApplyTabColors() {
  CColorSet* colours = GetWndColorSet(this);
  if (m_tabCtrl == nullptr || colours == nullptr) return;
  // The strip draws in the frame's colours 20, 42 and 43, on the pieces made for the scheme's style.
  m_tabCtrl->SetColorSet(colours);
  m_tabCtrl->SetTabBitmap(1, colours->GetActiveStyle());
}

void CTickPaneWnd::UpdateTabs() {
  CTickModeData* data = GetTickModeData();
  if (m_tabCtrl != nullptr) {
    m_tabCtrl->SetSelectionMark(TRUE);
    ApplyTabColors();
    // The strip writes in the pane's font, at the strip's own height.
    if (data != nullptr)
      if (CFontRef font = data->GetFontRef(0)) m_tabCtrl->SetTabFont(&font->GetFont(), FALSE);
  }
  BuildAvailableKinds();
  if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr) {
    m_tabCtrl->Rebuild();
    m_tabCtrl->ShowWindow(data != nullptr && data->GetShowTab() && m_tabCtrl->HasTabs() ? SW_SHOW : SW_HIDE);
  }
  m_rotateCopy = m_available;
}

int CTickPaneWnd::GetAvailableKind(int index) const {
  if (index >= 0 && index < GetAvailableKindCount()) return static_cast<int>(m_available[static_cast<size_t>(index)]);
  return index;
}

int CTickPaneWnd::FindKindTab(int kind) const {
  auto it = std::find(m_available.begin(), m_available.end(), static_cast<UINT>(kind));
  return it == m_available.end() ? -1 : static_cast<int>(it - m_available.begin());
}

int CTickPaneWnd::GetDefaultKind(int layout) const {
  if (!m_available.empty()) return static_cast<int>(m_available.front());
  return LayoutDefaultKind(layout);
}

int CTickPaneWnd::ResolveSelectedKind(int kind, int layout) const {
  int resolved = FindKindTab(kind) >= 0 ? kind : GetDefaultKind(layout);
  if (m_key != nullptr && m_key->GetAttr().GetExchID() == kTickHongKongExchange &&
      !IsRealtimeAuthorised(kTickHongKongExchange) && IsTickRealtimeKind(resolved, false))
    resolved = kTickKindQuickWatch;
  return resolved;
}

int CTickPaneWnd::GetVariablePlace(int layout) {
  if (layout == 2 || layout == 3) return 1;
  if (layout == 4 || layout == 5) return 2;
  return 0;
}

void CTickPaneWnd::HidePlace(int place) {
  CTickChildWnd* child = GetPlaceChild(place);
  if (child != nullptr && child->GetSafeHwnd() != nullptr) {
    child->ShowWindow(SW_HIDE);
    child->OnActivateChild(0);
  }
  m_places[place] = -1;
}

void CTickPaneWnd::PutInPlace(int place, int kind) {
  CTickChildWnd* child = GetChild(kind);
  if (child == nullptr) return;
  m_places[place] = kind - 1;
  if (GetSafeHwnd() == nullptr || !child->CreateInPane(this, kind - 1)) return;
  child->ShowWindow(SW_SHOW);
  child->OnActivateChild(1);
}

void CTickPaneWnd::ArrangeChildren(int layout) {
  for (int place = 0; place < kTickPlaceCount; ++place) HidePlace(place);
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return;
  const int selected = ResolveSelectedKind(data->GetSubchart(), layout);
  if (layout == 2 || layout == 3) {
    PutInPlace(0, kTickKindChart);
    PutInPlace(1, selected);
  } else if (layout == 4 || layout == 5) {
    PutInPlace(0, kTickKindChart);
    PutInPlace(1, kTickKindQuote);
    PutInPlace(2, selected);
  } else {
    PutInPlace(0, selected);
  }
  if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr)
    m_tabCtrl->ShowWindow(data->GetShowTab() && m_tabCtrl->HasTabs() ? SW_SHOW : SW_HIDE);
}

void CTickPaneWnd::ShowKindInPlace(int kind) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return;
  const int layout = data->GetLayout();
  const int place = GetVariablePlace(layout);
  HidePlace(place);
  PutInPlace(place, kind);
  LayoutChildren(layout);
  if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr) m_tabCtrl->SyncSelection();
}

BOOL CTickPaneWnd::SelectKind(int kind) {
  // The alert inspector's lines belong to the detail window that was shown.
  if (IPaneMainFrame* frame = GetPaneMainFrame(this)) frame->HideAlertInspector();
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return FALSE;
  if (kind == data->GetSubchart()) return TRUE;
  const int layout = data->GetLayout();
  const int place = GetVariablePlace(layout);
  CTickChildWnd* current = GetPlaceChild(place);
  if (current == nullptr || current->GetSafeHwnd() == nullptr) return FALSE;
  HidePlace(place);
  data->SetSubchart(kind);
  PutInPlace(place, ResolveSelectedKind(kind, layout));
  LayoutChildren(layout);
  if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr) {
    m_tabCtrl->SyncSelection();
    m_tabCtrl->SetSelectionMark(TRUE);
  }
  SetModified(1, TRUE, FALSE);
  UpdateFrameTabs();
  return TRUE;
}

int CTickPaneWnd::GetTitleHeight() const {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || !data->GetShowTitle()) return 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int height = 0;
  if (CFontRef text = data->GetLargerFontRef(0)) height = std::max(height, text->CalcTextSizeCached(&dc, "國").cy);
  if (CFontRef digit = data->GetLargerFontRef(1)) height = std::max(height, digit->CalcTextSizeCached(&dc, "0").cy);
  height = height * kTickTitleScale / 100 + kTickTitleExtra;
  // The symbol edit bar in the title makes it at least as high as the bar.
  return m_editBarInTitle ? std::max(height, m_editBarSize.cy) : height;
}

void CTickPaneWnd::LayoutChildren(int layout) {
  if (GetSafeHwnd() == nullptr) return;
  CTickModeData* data = GetTickModeData();
  CRect client;
  GetClientRect(&client);
  std::array<CRect, kTickPlaceCount> rects{};
  CRect tabRect;
  const bool tabShown = data != nullptr && data->GetShowTab() && m_tabCtrl != nullptr && m_tabCtrl->HasTabs();
  // The tab strip's band off the top or the bottom of a place.
  auto takeTab = [&](CRect& place) {
    if (!tabShown || place.IsRectEmpty()) return;
    tabRect = place;
    if (data->GetTabAlignType() == kTickTabTop) {
      tabRect.bottom = std::min(place.bottom, place.top + kTickTabHeight);
      place.top = tabRect.bottom;
    } else {
      tabRect.top = std::max(place.top, place.bottom - kTickTabHeight);
      place.bottom = tabRect.top;
    }
  };
  LayoutGroupLine(CalcTitleRect());
  LayoutTitleMarks();
  const int heading = GetTitleHeight() + GetGroupLineHeight();
  const int band = PlaceTopBand(CRect(client.left, std::min(client.bottom, client.top + heading), client.right,
                                      client.bottom));
  if (m_key != nullptr && data != nullptr) {
    // The children start below the title, the group line and the pane's own band.
    const int title = heading + band;
    CRect rest = client;
    switch (layout) {
      case 2:
        if (client.Height() < title + (tabShown ? kTickTabHeight : 0)) break;
        rest.top += title;
        rects[0] = rest;
        rects[0].bottom = rest.top + rest.Height() / 2;
        rects[1] = rest;
        rects[1].top = rects[0].bottom + kTickStackGap;
        takeTab(rects[1]);
        break;
      case 3:
        rects[0] = client;
        rects[0].right = client.left + client.Width() / 2;
        rects[0].top += title;
        rects[1] = client;
        rects[1].left = rects[0].right;
        takeTab(rects[1]);
        break;
      case 4: {
        rects[0] = client;
        rects[0].right = client.left + client.Width() / 2;
        rects[0].top += title;
        CRect column = client;
        column.left = rects[0].right;
        CTickChildWnd* chart = GetChild(kTickKindChart);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        const int t = chart->GetFontHeight(&dc, 0, FALSE, TRUE);
        const int d = chart->GetFontHeight(&dc, 1, TRUE, TRUE);
        const int gap = 2 * t / 3;
        const int k = chart->CalcTextMetrics(&dc);
        // The variable place wants a title and two rows of its list; the tab strip comes off that place, so it
        // wants the strip's band too, or a cramped column leaves the list its titles alone.
        const int strip = tabShown ? kTickTabHeight : 0;
        const int top = SplitColumn(column.Height(), gap, k, t + 2 * d + 2 + strip);
        rects[1] = column;
        rects[1].bottom = column.top + top;
        rects[2] = column;
        rects[2].top = std::min(column.bottom, rects[1].bottom + gap);
        takeTab(rects[2]);
        break;
      }
      case 5: {
        rest.top += title;
        rects[0] = rest;
        rects[0].bottom = rest.top + rest.Height() / 2;
        CRect row = rest;
        row.top = rects[0].bottom;
        CTickChildWnd* chart = GetChild(kTickKindChart);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        const int a = chart->GetTextWidth(&dc, 0, "國", FALSE);
        const int b = chart->GetTextWidth(&dc, 1, "00:00:00", FALSE);
        const int type = m_key->GetAttr().GetSymbolType();
        int boardWidth = 2 * b + 12 * a + 2;
        if (type == 1 || type == 6 || type == 9 || type == 12 || type == 13) {
          const int w = std::max(chart->GetTextWidth(&dc, 1, "(000000)", FALSE), chart->GetTextWidth(&dc, 1, "(0000.0)", FALSE));
          boardWidth = std::max(boardWidth, 6 * a + 4 * w + 2);
        } else if (type == 2 || type == 11) {
          boardWidth = 2 * b + 11 * a + 2;
        }
        int n = 12;
        if (type == 1 || type == 6 || type == 9) n = 25;
        else if (type == 2 || type == 13 || type == 15) n = 21;
        else if (type == 3 || type == 4) n = 19;
        else if (type == 11) n = 16;
        else if (type == 12 || type == 17) n = 18;
        const int left = SplitRow(row.Width(), boardWidth, a * n + 18);
        rects[1] = row;
        rects[1].right = row.left + left;
        rects[2] = row;
        rects[2].left = rects[1].right;
        takeTab(rects[2]);
        break;
      }
      default:
        rest.top += title;
        takeTab(rest);
        rects[0] = rest;
        break;
    }
  }
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->MoveWindow(rects[place]);
  }
  if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr && !tabRect.IsRectEmpty())
    m_tabCtrl->MoveWindow(tabRect);
  PlaceEditBar();
}

int CTickPaneWnd::SplitColumn(int h, int g, int k, int l) {
  const int m = h - g;
  if (k + l <= m) return k <= m / 2 && l > m / 2 ? m - l : k;
  if (k <= m / 2) return k;
  if (l <= m / 2) return m - l;
  return k + l > 0 ? m * k / (k + l) : 0;
}

int CTickPaneWnd::SplitRow(int w, int a, int b) {
  if (a + b <= w) {
    if (a > w / 2) return a;
    return b <= w / 2 ? w / 2 : w - b;
  }
  if (a > w / 2 && b > w / 2) return w * a / (a + b);
  if (a > w / 2) return w - b;
  return a;
}

int CTickPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  m_tabCtrl = std::make_unique<CTickTabCtrl>(this);
  if (!m_tabCtrl->Create(WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, kTickTabCtrlId)) return -1;
  if (!CreateChildren()) return -1;
  return 0;
}

void CTickPaneWnd::OnDestroy() {
  // The bar belongs to the main frame: it must not go down with the pane.
  ReleaseEditBar();
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && GetSafeHwnd() != nullptr)
    alerts->UnregisterWnd(GetSafeHwnd());
  m_alertSymbol.clear();
  if (m_tips != nullptr) m_tips->Destroy();
  m_tips.reset();
  ReleaseWatchList();
  DestroyChildren(m_children);
  if (m_htmlSink != nullptr && ::IsWindow(m_htmlSinkWnd)) m_htmlSink->GetSinkWnd()->DestroyWindow();
  m_htmlSink = nullptr;
  m_htmlSinkWnd = nullptr;
  if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr) m_tabCtrl->DestroyWindow();
  m_key = nullptr;
  m_pool->ClearPoolStockKey();
  CPaneWnd::OnDestroy();
}

void CTickPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  if (CTickModeData* data = GetTickModeData()) LayoutChildren(data->GetLayout());
}

void CTickPaneWnd::OnDraw(CDC* dc) {
  CRect rect;
  GetClientRect(&rect);
  CColorSet* colours = GetWndColorSet(this);
  dc->FillSolidRect(rect, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
  DrawTitle(dc);
  DrawGroupLine(dc);
}

BOOL CTickPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
  if (id >= kTickCmdKindFirst && id <= kTickCmdKindLast && lParam == 0) {
    SelectKind(static_cast<int>(id - kTickCmdKindFirst) + 1);
    return TRUE;
  }
  if (id == kTickGroupButtonId) {
    TrackGroupMenu();
    return TRUE;
  }
  if (lParam == 0 && OnTickCommand(id)) return TRUE;
  return CPaneWnd::OnCommand(wParam, lParam);
}

std::string CTickPaneWnd::GetCurrentTabName() const {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return std::string();
  // The kind of the selected tab; with no tab selected (the strip not filled yet) the one the settings show.
  const int tab = m_tabCtrl != nullptr ? m_tabCtrl->GetCurSel() : -1;
  int kind = tab >= 0 ? m_tabCtrl->GetKindAtTab(tab) : 0;
  if (kind < kTickKindFirst || kind > kTickKindLast) kind = data->GetSubchart();
  if (kind < kTickKindFirst || kind > kTickKindLast) return std::string();
  return LoadString(kTickKindNameBase + static_cast<UINT>(kind));
}

// The caption names what the pane shows: with a single chart the kind of its tab (the bid/ask table, the
// time and sales ...), otherwise the intraday chart; with the symbol, the symbol's name first.
std::string CTickPaneWnd::GetTitle(BOOL full) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return std::string();
  std::string kind = data->GetLayout() == 1 ? GetCurrentTabName() : std::string();
  if (kind.empty()) kind = CPaneWnd::GetTitle(full);
  const std::string symbol = data->GetSymbol();
  if (!full || symbol.empty()) return kind;
  return GetSymbolNameOrId(symbol) + " " + kind;
}
