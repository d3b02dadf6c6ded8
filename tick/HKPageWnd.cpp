/*
 * Builds the Hong Kong page as a tick pane with a fixed set of ten modules, replacing the pane's
 * own layout with computed rectangles. OnCreate prepares the mode data and the tab containers;
 * InitialUpdate then binds the stock key, creates the module windows, places them and starts two
 * timers. The stock key and the tick mode data are the shared state: symbol changes, reloads and
 * market notifications update them first and the modules are told afterwards. Layout needs a
 * window, a key and the page's own layout number, so calls that come too early do nothing.
 */
#include "tick/HKPageWnd.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "tick/BenchList.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/hk/TickQuoteHKModuleWnd.h"
#include "tick/TabContainerWnd.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickNoToolChildWnd.h"

namespace hkpage {

// The module table: child index -> class name.
constexpr std::array<const char*, CHKPageWnd::kModuleCount> kModuleClasses = {
    "CTickQuoteHKModule_1Wnd", "CTickSymbolInfoWnd", "CTickTSHKModuleWnd",  "CTickQuoteHKModuleWnd",
    "CTickBidAskWnd",          "CTabContainerWnd",   "CTickCreditRateWnd",  "CTickHKBrokerWnd",
    "CTabContainerWnd",        "CTickNewsHKModuleWnd",
};
// The tab windows of the two containers and their captions (-1: no tab).
constexpr std::array<const char*, CTabContainerWnd::kSlots> kLeftTabClasses = {
    "CTickRSInfoHKModuleWnd", "CTickHKModulePVHTableWnd1", nullptr, nullptr};
// Slots pair up by index with the class list above, and a caption of -1 keeps TabClasses from
// filling its slot.
constexpr CTabContainerWnd::Captions kLeftTabCaptions = {39056, 39071, -1, -1};
constexpr std::array<const char*, CTabContainerWnd::kSlots> kRightTabClasses = {
    "CTickHKModuleDerivedWnd", "CTickHKModuleCompareWnd", "CTickChartHKModuleWnd", "CTickKHKModuleWnd"};
constexpr CTabContainerWnd::Captions kRightTabCaptions = {39068, 39069, 39051, 39058};
// A container without a stored tab opens on its second one (or, while that one's window is not in the terminal,
// on the first tab that has one).
constexpr int kDefaultTab = 1;
constexpr UINT kMsgNoFirstModule = 35083;
constexpr int kColorBack = 20;
// The first module's font kinds whose larger height is the page's line.
constexpr int kFontText = 0;
constexpr int kFontDigits = 1;

// The layout's fixed parts: the three lines below the columns each take the line height and 5 pixels; the
// credit rate's line takes 6 more; below 4 lines and 21 pixels there is no room for it.
constexpr int kLineRows = 3;
// With a 15 pixel line the three rows take 3 * (15 + 5) = 60 pixels.
constexpr int kLineGap = 5;
constexpr int kCreditRateExtra = 6;
constexpr int kCreditRateMinLines = 4;
// Derived from the other parts: three rows of a + 5 plus the credit line of a + 6 make 4a + 21. At
// that height the columns are exactly as high as the credit line, so the line never reaches past
// them. Change these constants together.
constexpr int kCreditRateMinExtra = 21;
// The module at index 7 gets half of the height left after these lines and pixels.
constexpr int kBrokerLines = 4;
constexpr int kBrokerExtra = 9;

// The slow timer's modules (the credit rate rotates) and the fast timer's.
constexpr int kRefreshTimeSales = 2;
constexpr int kRefreshRatio = 3;

// Never returns null: a null name, an unregistered class and a class not derived from
// CTickChildWnd all give the placeholder. The derivation check matters because the page handles
// its modules as CTickChildWnd.
const CRuntimeClass* ClassOrPlaceholder(const char* name) {
  const CRuntimeClass* cls = name != nullptr ? CRuntimeClass::FromName(name) : nullptr;
  if (cls != nullptr && cls->IsDerivedFrom(RUNTIME_CLASS(CTickChildWnd))) return cls;
  return RUNTIME_CLASS(CTickKindPlaceholderWnd);
}

// The array starts out null, so a slot without a caption stays null, while a captioned slot whose
// class is not found holds the placeholder class.
CTabContainerWnd::ChildClasses TabClasses(const std::array<const char*, CTabContainerWnd::kSlots>& names,
                                          const CTabContainerWnd::Captions& captions) {
  CTabContainerWnd::ChildClasses classes{};
  for (size_t slot = 0; slot < names.size(); ++slot)
    if (captions[slot] >= 0) classes[slot] = ClassOrPlaceholder(names[slot]);
  return classes;
}

}  // namespace hkpage

// The pane data takes ownership of the tick mode data here, so it exists before OnCreate prepares
// it.
CHKPageWnd::CHKPageWnd() {
  m_paneData.SetModeNo(PM_TICK);
  m_paneData.AddModeData(std::make_unique<CTickModeData>(), PM_TICK);
}

CHKPageWnd::~CHKPageWnd() = default;

const char* CHKPageWnd::GetModuleClassName(int child) {
  if (child < 0 || child >= kModuleCount) return "";
  return hkpage::kModuleClasses[static_cast<size_t>(child)];
}

// Callers get a changeable model even from a const page; the cast keeps the accessor const.
CPaneData* CHKPageWnd::GetPaneData() const { return const_cast<CPaneData*>(&m_paneData); }

// Kinds count from 1 and modules from 0, so kind 3 gives the class at index 2. Null is returned
// for a kind outside the tick range.
const CRuntimeClass* CHKPageWnd::GetChildClass(int kind) const {
  if (kind < kTickKindFirst || kind > kTickKindLast) return nullptr;
  // Past the ten modules the tick pane's kinds stay placeholders the page never shows.
  if (kind > kModuleCount) return RUNTIME_CLASS(CTickKindPlaceholderWnd);
  return hkpage::ClassOrPlaceholder(GetModuleClassName(kind - 1));
}

// Null for another child index, and also when the module there is a placeholder instead of a
// container, so callers test the result.
CTabContainerWnd* CHKPageWnd::GetTabContainer(int child) const {
  if (child != kModuleLeftTabs && child != kModuleRightTabs) return nullptr;
  return dynamic_cast<CTabContainerWnd*>(GetModule(child));
}

// Works only from its arguments. For 800 by 600 with a 15 pixel line, m is 540 and q is 200: the
// left column splits at 472, the middle one at 135, 189 and 351, the right one at 21 and 286, and
// the bottom strip runs from 540 to 600.
std::array<CRect, CHKPageWnd::kModuleCount> CHKPageWnd::CalcModuleRects(int width, int height, int lineHeight) {
  using namespace hkpage;
  std::array<CRect, kModuleCount> rects{};
  const int a = lineHeight;
  // A page lower than its three lines leaves the columns no height rather than a negative one.
  const int m = std::max(0, height - kLineRows * (a + kLineGap));
  // Integer division drops up to 3 pixels; the right column runs to the full width and takes them
  // up.
  const int q = width / 4;
  rects[0] = CRect(0, 0, q, m * 7 / 8);
  // The top repeats the bottom of the module above, with the same rounding, so no gap or overlap
  // appears between the two.
  rects[1] = CRect(0, m * 7 / 8, q, m);
  rects[2] = CRect(q, 0, 2 * q, m / 4);
  rects[3] = CRect(q, m / 4, 2 * q, m / 4 + m / 10);
  const int bidAskTop = m / 4 + m / 10;
  rects[4] = CRect(q, bidAskTop, 2 * q, std::min(m, bidAskTop + m * 6 / 20));
  rects[5] = CRect(q, rects[4].bottom, 2 * q, m);
  const bool creditRoom = height >= kCreditRateMinLines * a + kCreditRateMinExtra;
  // Without room the rectangle has no height, and the modules below it start at 0.
  rects[6] = CRect(2 * q, 0, width, creditRoom ? a + kCreditRateExtra : 0);
  // For height 600 and a 15 pixel line this is (600 - 60 - 9) / 2 = 265. On a low page the
  // difference turns negative and is held at 0.
  const int brokerHeight = std::max(0, (height - kBrokerLines * a - kBrokerExtra) / 2);
  rects[7] = CRect(2 * q, rects[6].bottom, width, std::min(m, rects[6].bottom + brokerHeight));
  rects[8] = CRect(2 * q, rects[7].bottom, width, std::max(rects[7].bottom, m));
  rects[9] = CRect(0, m, width, std::max(m, height));
  return rects;
}

// Reads a count, a semicolon and then child,tab# entries: "2;5,1#8,3#" gives 5 -> 1 and 8 -> 3.
// Text without a semicolon gives an empty map, a malformed entry ends the reading but keeps those
// before it, and a repeated child keeps its last tab.
std::map<int, int> CHKPageWnd::ParseTabState(const std::string& text) {
  std::map<int, int> selections;
  const size_t semi = text.find(';');
  if (semi == std::string::npos) return selections;
  const int count = std::atoi(text.substr(0, semi).c_str());
  size_t at = semi + 1;
  for (int i = 0; i < count; ++i) {
    const size_t hash = text.find('#', at);
    if (hash == std::string::npos) break;
    const std::string entry = text.substr(at, hash - at);
    const size_t comma = entry.find(',');
    if (comma == std::string::npos) break;
    selections[std::atoi(entry.substr(0, comma).c_str())] = std::atoi(entry.substr(comma + 1).c_str());
    at = hash + 1;
  }
  return selections;
}

// Writes the form ParseTabState reads. The count covers only containers that have a window, so it
// is put in front after the loop; with none the text is "0;", which reads back as an empty map.
std::string CHKPageWnd::GetTabStateText() const {
  std::string entries;
  int count = 0;
  for (int child : {kModuleLeftTabs, kModuleRightTabs}) {
    CTabContainerWnd* tabs = GetTabContainer(child);
    if (tabs == nullptr || tabs->GetSafeHwnd() == nullptr) continue;
    ++count;
    entries += std::to_string(child) + "," + std::to_string(tabs->GetCurrentTab()) + "#";
  }
  return std::to_string(count) + ";" + entries;
}

void CHKPageWnd::PrepareModeData() {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return;
  data->Validate();
  // A symbol set before the window was made is kept; the default fills in only for an empty one.
  if (data->GetSymbol().empty()) data->SetSymbolID(kDefaultSymbol, TRUE, 0);
  data->SetFontSize(CFontMgr2::GetDefaultFontSize());
  // ApplyModuleLayout refuses to place anything under another layout number.
  data->SetLayout(kPageLayout);
  // With this on, OnPageDataNotify also counts quotes of the benchmark list's symbols as relevant.
  data->SetShowBenchmark(true);
  data->SetShowTab(0);
  data->SetShowInd(0);
  data->SetShowTitle(0);
}

int CHKPageWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // Comes before the base class creates the pane, so that creation already sees the page's symbol,
  // font size and layout.
  PrepareModeData();
  if (CTickPaneWnd::OnCreate(createStruct) == -1) return -1;
  SetUpTabContainers();
  // The modules still missing stand blank: the tick kinds' names they would show belong to other windows.
  for (int child = 0; child < kModuleCount; ++child)
    if (auto* placeholder = dynamic_cast<CTickKindPlaceholderWnd*>(GetModule(child))) placeholder->SetKind(0);
  return 0;
}

// Has to run before ShowModules, which picks the opening tab from the child classes set here.
void CHKPageWnd::SetUpTabContainers() {
  if (CTabContainerWnd* left = GetTabContainer(kModuleLeftTabs)) {
    left->SetChildClasses(hkpage::TabClasses(hkpage::kLeftTabClasses, hkpage::kLeftTabCaptions));
    left->SetTabCaptions(hkpage::kLeftTabCaptions);
  }
  if (CTabContainerWnd* right = GetTabContainer(kModuleRightTabs)) {
    right->SetChildClasses(hkpage::TabClasses(hkpage::kRightTabClasses, hkpage::kRightTabCaptions));
    right->SetTabCaptions(hkpage::kRightTabCaptions);
  }
}

template <typename Call>
void CHKPageWnd::ForEachModule(Call call) const {
  // Modules without a window are skipped, so the call may use the window freely. With a host view
  // set, its header boards are visited after the modules.
  for (int child = 0; child < kModuleCount; ++child) {
    CTickChildWnd* module = GetModule(child);
    if (module != nullptr && module->GetSafeHwnd() != nullptr) call(module);
  }
  if (m_hostView == nullptr) return;
  for (int i = 0; i < CHKModuleViewWnd::kHeaderCount; ++i)
    if (CTickChildWnd* header = m_hostView->GetHeaderWnd(i); header != nullptr && header->GetSafeHwnd() != nullptr)
      call(header);
}

void CHKPageWnd::InitialUpdate() {
  CTickModeData* data = GetTickModeData();
  // An existing key is kept. The binding precedes the layout, which does nothing without a key.
  if (data != nullptr && GetStockKey() == nullptr) BindStockKey(FALSE);
  LoadKeyMap();
  ShowModules();
  ApplyModuleLayout();
  if (GetSafeHwnd() != nullptr) {
    SetTimer(kCycleTimerId, kCycleTimerMs);
    SetTimer(kRefreshTimerId, kRefreshTimerMs);
    Invalidate();
  }
  // Calls CPaneWnd directly and so passes over CTickPaneWnd's version of this step.
  CPaneWnd::InitialUpdate();
}

// Can be called again: a module's window is created once, and later calls only show and activate
// it. A missing module or a failed creation ends the loop, and the next call tries again from
// there.
void CHKPageWnd::ShowModules() {
  if (GetSafeHwnd() == nullptr) return;
  for (int child = 0; child < kModuleCount; ++child) {
    CTickChildWnd* module = GetModule(child);
    if (module == nullptr) break;
    if (module->GetSafeHwnd() == nullptr) {
      // The opening tab is handed over before the container's window is created. A stored
      // selection is therefore read only at that first creation; later changes to the map do not
      // move an open container.
      if (auto* tabs = dynamic_cast<CTabContainerWnd*>(module)) {
        const auto stored = m_tabSelections.find(child);
        tabs->SetInitialTab(stored != m_tabSelections.end()
                                ? stored->second
                                : CTabContainerWnd::OpeningTab(tabs->GetChildClasses(), hkpage::kDefaultTab));
      }
      if (!module->CreateInPane(this, child)) break;
    }
    module->ShowWindow(SW_SHOW);
    module->OnActivateChild(1);
  }
}

// Measures on a memory DC compatible with the screen, so no paint has to be in progress. Returns 0
// without a first module.
int CHKPageWnd::FirstModuleLineHeight() const {
  CTickChildWnd* first = GetModule(0);
  if (first == nullptr) return 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return std::max(first->GetFontHeight(&dc, hkpage::kFontDigits, FALSE, TRUE),
                  first->GetFontHeight(&dc, hkpage::kFontText, FALSE, TRUE));
}

// TRUE means the modules were placed. A page without a window, a key or its layout number returns
// FALSE quietly; only a missing first module is logged and shown to the user.
BOOL CHKPageWnd::ApplyModuleLayout() {
  CTickModeData* data = GetTickModeData();
  if (GetSafeHwnd() == nullptr || GetStockKey() == nullptr || data == nullptr || data->GetLayout() != kPageLayout)
    return FALSE;
  if (GetModule(0) == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHKPageWnd::ApplyModuleLayout(): the page has no first module");
    kvShowMessage(hkpage::kMsgNoFirstModule, MB_OK);
    return FALSE;
  }
  CRect client;
  GetClientRect(&client);
  const auto rects = CalcModuleRects(client.Width(), client.Height(), FirstModuleLineHeight());
  for (int child = 0; child < kModuleCount; ++child) {
    CTickChildWnd* module = GetModule(child);
    if (module != nullptr && module->GetSafeHwnd() != nullptr) module->MoveWindow(rects[static_cast<size_t>(child)]);
  }
  return TRUE;
}

// A locked symbol changes only with force. Without force, the symbol already shown (compared
// without case) returns TRUE and rebinds nothing, provided a key exists; force binds again even
// then. An empty symbol is refused.
BOOL CHKPageWnd::SetPageSymbol(const std::string& symbol, BOOL force) {
  CTickModeData* data = GetTickModeData();
  if (symbol.empty() || data == nullptr || (data->IsSymbolLocked() && !force)) return FALSE;
  if (!force && EqualsNoCase(symbol, data->GetSymbol()) && GetStockKey() != nullptr) return TRUE;
  data->SetSymbolID(symbol, TRUE, 1);
  BindStockKey(TRUE);
  // Windows first, then places, then the news of the symbol: the layout moves only modules that
  // have a window, and the modules are told once the new key is bound.
  ShowModules();
  ApplyModuleLayout();
  ForEachModule([](CTickChildWnd* module) { module->OnSymbolChanged(); });
  if (GetSafeHwnd() != nullptr) {
    Invalidate();
    // Paints at once instead of waiting for the next paint message.
    UpdateWindow();
  }
  return TRUE;
}

void CHKPageWnd::ReloadData() {
  if (CStockKey* key = GetStockKey()) {
    // Nothing the key held survives a reload: every buffer is dropped and taken again whole.
    key->ClearBuffer(kKeyBufferAll);
    key->UpdateQuote();
    key->UpdateData(kKeyBufferAll);
  }
  if (GetTickModeData() != nullptr) ForEachModule([](CTickChildWnd* module) { module->RedrawNow(); });
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Passes a market notification to the key, refreshes the data it touches and then tells the
// modules. The result says whether it concerned the page; without a key nothing is passed on and
// the result is FALSE.
BOOL CHKPageWnd::OnPageDataNotify(int type, const void* payload) {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  BOOL relevant = key->OnHQSDataNotify(type, payload) != 0;
  CTickModeData* data = GetTickModeData();
  // For a list quote the payload is the quoted symbol's text. When the key does not claim it, it
  // still counts if it is the page's own symbol or one in the current benchmark list.
  if (type == kHqsListQuote && payload != nullptr && !relevant) {
    const char* symbol = static_cast<const char*>(payload);
    relevant = data == nullptr || EqualsNoCase(symbol, data->GetSymbol());
    // Without mode data the line above has already set relevant, so the test stops before data is
    // used.
    if (!relevant && data->GetShowBenchmark()) {
      // The shared pointer keeps the list alive while it is searched.
      if (std::shared_ptr<CBenchList> list = data->GetBenchmarkList(data->GetBenchmarkIndex()))
        for (int i = 0; i < list->GetCount() && !relevant; ++i) relevant = EqualsNoCase(symbol, list->GetSymbol(i));
    }
  }
  // Both flags are taken after the key has seen the notification and before the switch updates
  // anything, so the cases below act on its state at arrival.
  m_quoteUpdated = key->IsQuoteUpdated();
  m_tickUpdated = key->IsTickUpdated(kTickFreqTrade);
  if (relevant) {
    switch (type) {
      case kHqsSymbolTable:
      case kTickNotifySymbol:
        // A new symbol table: the key is bound again for the page's symbol.
        BindStockKey(FALSE);
        // The layout depends on the key, so it follows the new binding.
        ApplyModuleLayout();
        break;
      case kHqsQuote:
        // A full quote refreshes trades and quote without looking at the flags, unlike the tick
        // and list cases below.
        key->UpdateTick(kTickFreqTrade, 0, 0);
        key->UpdateQuote();
        if (GetSafeHwnd() != nullptr) Invalidate();
        break;
      case kHqsQuoteOrTick:
      case kHqsTick:
      case kHqsListQuote:
        if (m_quoteUpdated) key->UpdateQuote();
        if (m_tickUpdated) key->UpdateTick(kTickFreqTrade, 0, 0);
        // The minute data is refreshed whichever flag is set.
        key->UpdateTick(kTickFreqMinute, 0, 0);
        break;
      default:
        break;
    }
  }
  // Modules hear of notifications that do not concern the page too; this value lets them tell the
  // difference.
  const int concerned = relevant ? 1 : 0;
  ForEachModule([&](CTickChildWnd* module) { module->OnDataNotify(type, payload, concerned); });
  // The view's header strips quote symbols of their own lists: they take every notification too.
  if (m_hostView != nullptr)
    for (int i = 0; i < CHKModuleViewWnd::kHeaderCount; ++i)
      if (CTickChildWnd* header = m_hostView->GetHeaderWnd(i); header != nullptr && header->GetSafeHwnd() != nullptr)
        header->OnDataNotify(type, payload, concerned);
  return relevant;
}

void CHKPageWnd::ShowSymbolMenuAt(CPoint screen) {
  std::unique_ptr<CMenu> menu = BuildTickSymbolMenu();
  if (menu != nullptr) TrackTickMenu(menu.get(), screen);
}

CToolPaneBase* CHKPageWnd::GetToolPane() const {
  // The drawing tools go to the chart the right container shows.
  if (CTabContainerWnd* right = GetTabContainer(kModuleRightTabs); right != nullptr && right->GetSafeHwnd() != nullptr)
    if (CTickChildWnd* chart = right->GetModuleChild()) return chart;
  // Reached when the right container is missing, has no window or shows no child.
  return CTickPaneWnd::GetToolPane();
}

void CHKPageWnd::OnTimer(UINT_PTR id) {
  if (id == kCycleTimerId) {
    // The cast gives null when the module is of another type, and the tick is then ignored.
    if (auto* credit = dynamic_cast<CTickNoToolChildWnd*>(GetModule(kModuleCreditRate));
        credit != nullptr && credit->GetSafeHwnd() != nullptr)
      credit->OnCycleTimer();
    return;
  }
  if (id == kRefreshTimerId) {
    if (CTickChildWnd* ts = GetModule(hkpage::kRefreshTimeSales); ts != nullptr && ts->GetSafeHwnd() != nullptr) {
      ts->Invalidate();
      // Forces the repaint within this tick.
      ts->UpdateWindow();
    }
    if (auto* ratio = dynamic_cast<CTickQuoteHKModuleWnd*>(GetModule(hkpage::kRefreshRatio)))
      ratio->CheckRatioRepaint();
    if (auto* tabs = GetTabContainer(kModuleLeftTabs); tabs != nullptr && tabs->GetSafeHwnd() != nullptr)
      tabs->OnRefreshTimer();
    return;
  }
  // Timers the page did not start belong to the base pane.
  CTickPaneWnd::OnTimer(id);
}

void CHKPageWnd::OnSize(UINT type, int cx, int cy) {
  // The page lays its modules out itself: the tick pane's places stay empty.
  CPaneWnd::OnSize(type, cx, cy);
  // Sizes that arrive before the key is bound place nothing; InitialUpdate lays the modules out
  // afterwards.
  ApplyModuleLayout();
}

void CHKPageWnd::OnDraw(CDC* dc) {
  CColorSet* colours = GetWndColorSet(this);
  CRect client;
  GetClientRect(&client);
  // Paints only the background behind the modules, and nothing until the pane is ready and has
  // colours.
  if (!IsReady() || colours == nullptr || client.IsRectEmpty()) return;
  dc->FillSolidRect(client, colours->GetColor(hkpage::kColorBack));
}

// Prints the background and then the modules one by one through off-screen bitmaps. A scale below
// 1 counts as 1, and modules without a window or with an empty rectangle are left out.
void CHKPageWnd::PrintContent(CDC* dc, int scale) {
  if (dc == nullptr) return;
  if (scale < 1) scale = 1;
  OnDraw(dc);
  CRect page;
  // Page and module rectangles are both in screen coordinates, so their difference is the module's
  // place in the page.
  GetWindowRect(&page);
  for (int child = 0; child < kModuleCount; ++child) {
    CTickChildWnd* module = GetModule(child);
    if (module == nullptr || module->GetSafeHwnd() == nullptr) continue;
    CRect rect;
    module->GetWindowRect(&rect);
    if (rect.IsRectEmpty()) continue;
    CDC picture;
    CBitmap bitmap;
    // The bitmap is made from dc because a new memory DC holds a monochrome bitmap and would give
    // another monochrome one. If either creation fails, only this module is missing from the
    // print.
    if (!picture.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, rect.Width(), rect.Height())) continue;
    picture.SelectObject(&bitmap);
    module->DrawBackground(&picture, scale);
    dc->BitBlt((rect.left - page.left) * scale, (rect.top - page.top) * scale, rect.Width(), rect.Height(), &picture,
               0, 0, SRCCOPY);
  }
}

LRESULT CHKPageWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnPageDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_PANE_SYMBOL:
    case WM_PANE_FORCE_SYMBOL:
      // The parameter carries a pointer to the symbol's text, and a null one is ignored. Only the
      // force message gets past a locked symbol.
      if (wParam != 0) SetPageSymbol(reinterpret_cast<const char*>(wParam), message == WM_PANE_FORCE_SYMBOL);
      return 0;
    case WM_PANE_RELOAD:
      ReloadData();
      return 0;
    case WM_CONTEXTMENU:
      // The page's menus are its view's: the title's symbol menu, or the tick pane's above it.
      if (m_hostView != nullptr && m_hostView->GetSafeHwnd() != nullptr)
        m_hostView->SendMessage(WM_CONTEXTMENU, wParam, lParam);
      // Handled even without a host view, so the base pane never opens a menu of its own here.
      return 0;
    case WM_PANE_CHILD_CMD:
      // Both containers get the command, whichever one it is meant for.
      for (int child : {kModuleLeftTabs, kModuleRightTabs})
        if (CTabContainerWnd* tabs = GetTabContainer(child); tabs != nullptr && tabs->GetSafeHwnd() != nullptr)
          tabs->SendMessage(WM_PANE_CHILD_CMD, wParam, lParam);
      return 0;
    default:
      return CTickPaneWnd::WindowProc(message, wParam, lParam);
  }
}

void CHKPageWnd::OnDestroy() {
  // Stops the timers InitialUpdate started before the base class tears the pane down.
  KillTimer(kCycleTimerId);
  KillTimer(kRefreshTimerId);
  CTickPaneWnd::OnDestroy();
}
