/*
 * Keeps one entry per tool bar id with its shown flag, dock position and order, and carries that
 * list to and from the registry and onto the bar windows. The bars are asked for afresh through
 * the source callback, and Sync adds an entry for each id not seen before. Changes are made in the
 * entries first and then pushed to the window by Apply, so an entry can exist before or after its
 * bar does. The workspace rules build on the same ShowBar and SetBarPosition calls.
 */
#include "frame/BarStateStore.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "ext/base/KVLog.h"
#include "ext/base/RegConfig.h"
#include "frame/FrameServiceIds.h"
#include "frame/FrameSettings.h"
#include "frame/QuickBarRules.h"
#include "frame/ZRPaneManager.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolBar.h"

namespace {

// The window's own shown state as far as it can be told: a bar of a hidden frame reads as hidden, so its
// recorded state is kept until the frame is on screen.
std::optional<BOOL> ShownNow(CToolBar* bar) {
  CWnd* parent = bar->GetParent();
  if (parent != nullptr && !parent->IsWindowVisible()) return std::nullopt;
  return bar->IsWindowVisible() ? TRUE : FALSE;
}

// "visible,position,order" with three whole numbers and nothing else.
bool ParseEntry(const std::string& text, BarLayoutEntry* entry) {
  int numbers[3] = {0, 0, 0};
  const char* p = text.c_str();
  for (int i = 0; i < 3; ++i) {
    char* end = nullptr;
    const long value = std::strtol(p, &end, 10);
    // The upper limit also rejects numbers too large for strtol, which come back as LONG_MAX.
    // "1,2,0" reads as shown, left edge, first in order; "1,2" fails at the missing comma.
    if (end == p || value < 0 || value > 1000) return false;
    numbers[i] = static_cast<int>(value);
    p = end;
    if (i < 2) {
      if (*p != ',') return false;
      ++p;
    }
  }
  if (*p != '\0' || numbers[0] > 1 || numbers[1] > kBarPositionRight) return false;
  // The entry is written only once the whole text has passed, so a failed parse leaves it as it
  // was.
  entry->visible = numbers[0];
  entry->position = numbers[1];
  entry->order = numbers[2];
  return true;
}

// The id of a value named "Bar<id>"; 0 for another name.
UINT BarIdOfValue(const std::string& name) {
  if (name.size() < 4 || name.compare(0, 3, "Bar") != 0) return 0;
  UINT id = 0;
  for (size_t i = 3; i < name.size(); ++i) {
    // Other values of the profile drop out here: "BarCount" has the right prefix but stops at the
    // C.
    if (name[i] < '0' || name[i] > '9') return 0;
    id = id * 10 + static_cast<UINT>(name[i] - '0');
    // Checked after each digit, so the id cannot overflow however long the name is: "Bar7010"
    // gives 7010, "Bar65536" gives 0.
    if (id > 0xFFFF) return 0;
  }
  return id;
}

}  // namespace

std::string CBarStateStore::ProfileName(int frameIndex, int tradeBarState) {
  if (tradeBarState == kTradeBarStateSimple) return StrFormat(kBarStateProfileSimple, frameIndex, kFrameSimpleWord);
  return StrFormat(kBarStateProfile, frameIndex);
}

// Returns an empty string when the user's configuration key cannot be opened; saving and loading
// both stop on that.
std::string CBarStateStore::ProfileKey(const CFrameSettings& settings) {
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER)) return std::string();
  return user.GetKeyPath() + "\\" + ProfileName(settings.GetFrameIndex(), settings.GetTradeBarState());
}

// Returns only bars that have a window, and guarantees that Find succeeds for each of them
// afterwards. Entries of bars that have gone are kept. Adding an entry can move entries_ in
// memory, so pointers from Find must be taken after the call.
std::vector<CToolBar*> CBarStateStore::Sync() {
  std::vector<CToolBar*> bars;
  if (source_) bars = source_();
  bars.erase(std::remove_if(bars.begin(), bars.end(), [](CToolBar* b) { return b == nullptr || !b->GetSafeHwnd(); }),
             bars.end());
  for (CToolBar* bar : bars) {
    const UINT id = static_cast<UINT>(bar->GetDlgCtrlID());
    if (Find(id) != nullptr) continue;
    BarLayoutEntry entry;
    entry.id = id;
    entry.visible = ShownNow(bar).value_or(FALSE);
    entry.position = kBarPositionTop;
    // With three bars at the top numbered 0 to 2, the new one gets 3 and so comes last.
    entry.order = static_cast<int>(GetBarsAt(kBarPositionTop).size());
    entries_.push_back(entry);
  }
  return bars;
}

BarLayoutEntry* CBarStateStore::Find(UINT id) {
  for (BarLayoutEntry& entry : entries_) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

const BarLayoutEntry* CBarStateStore::Find(UINT id) const {
  for (const BarLayoutEntry& entry : entries_) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

CToolBar* CBarStateStore::BarOf(UINT id) {
  for (CToolBar* bar : Sync()) {
    if (static_cast<UINT>(bar->GetDlgCtrlID()) == id) return bar;
  }
  return nullptr;
}

// Does nothing to the screen while the bar has no window; the entry still holds the state for
// later.
void CBarStateStore::Apply(const BarLayoutEntry& entry) {
  if (CToolBar* bar = BarOf(entry.id)) bar->ShowWindow(entry.visible ? SW_SHOW : SW_HIDE);
}

// Closes gaps in one position's order numbers without changing the sequence: 0, 2, 5 become 0, 1,
// 2. Equal numbers keep the order in which the entries are stored.
void CBarStateStore::Renumber(int position) {
  std::vector<BarLayoutEntry*> at;
  for (BarLayoutEntry& entry : entries_) {
    if (entry.position == position) at.push_back(&entry);
  }
  std::stable_sort(at.begin(), at.end(), [](const BarLayoutEntry* a, const BarLayoutEntry* b) {
    return a->order < b->order;
  });
  for (size_t i = 0; i < at.size(); ++i) at[i]->order = static_cast<int>(i);
}

std::vector<BarLayoutEntry> CBarStateStore::GetLayout() {
  // Takes over what the windows show now, so a bar hidden by other means is recorded; the flag
  // stays as it was where ShownNow cannot tell.
  for (CToolBar* bar : Sync()) {
    if (std::optional<BOOL> shown = ShownNow(bar)) Find(static_cast<UINT>(bar->GetDlgCtrlID()))->visible = *shown;
  }
  std::vector<BarLayoutEntry> layout = entries_;
  std::stable_sort(layout.begin(), layout.end(), [](const BarLayoutEntry& a, const BarLayoutEntry& b) {
    return a.position != b.position ? a.position < b.position : a.order < b.order;
  });
  return layout;
}

BOOL CBarStateStore::SetBarPosition(UINT id, int position, int order) {
  Sync();
  BarLayoutEntry* entry = Find(id);
  if (entry == nullptr || position < kBarPositionTop || position > kBarPositionRight) return FALSE;
  const int from = entry->position;
  std::vector<UINT> at;
  // The bar itself is left out first, so order counts among the others even for a move within one
  // position. With bars A, B, C, moving A to order 1 gives B, A, C; order 9 is cut to 2 and gives
  // B, C, A.
  for (UINT other : GetBarsAt(position)) {
    if (other != id) at.push_back(other);
  }
  const size_t place = static_cast<size_t>(std::clamp(order, 0, static_cast<int>(at.size())));
  at.insert(at.begin() + static_cast<std::ptrdiff_t>(place), id);
  entry->position = position;
  for (size_t i = 0; i < at.size(); ++i) Find(at[i])->order = static_cast<int>(i);
  // The position the bar left has a gap in its numbers, which is closed here.
  if (from != position) Renumber(from);
  return TRUE;
}

int CBarStateStore::GetBarPosition(UINT id) const {
  const BarLayoutEntry* entry = Find(id);
  return entry != nullptr ? entry->position : -1;
}

// Reads the entries without syncing, so a bar created since the last Sync is not in the result.
std::vector<UINT> CBarStateStore::GetBarsAt(int position) const {
  std::vector<const BarLayoutEntry*> at;
  for (const BarLayoutEntry& entry : entries_) {
    if (entry.position == position) at.push_back(&entry);
  }
  std::stable_sort(at.begin(), at.end(), [](const BarLayoutEntry* a, const BarLayoutEntry* b) {
    return a->order < b->order;
  });
  std::vector<UINT> ids;
  for (const BarLayoutEntry* entry : at) ids.push_back(entry->id);
  return ids;
}

BOOL CBarStateStore::IsBarShown(UINT id) const {
  const BarLayoutEntry* entry = Find(id);
  return entry != nullptr && entry->visible ? TRUE : FALSE;
}

BOOL CBarStateStore::ShowBar(UINT id, BOOL show) {
  Sync();
  BarLayoutEntry* entry = Find(id);
  // An id with neither a bar nor an entry is refused, so no entry is made up for it.
  if (entry == nullptr) return FALSE;
  entry->visible = show ? TRUE : FALSE;
  Apply(*entry);
  return TRUE;
}

BOOL CBarStateStore::SaveBarState(CFrameSettings& settings, BOOL statusBarExists, int currentTabKind) {
  if (!statusBarExists || currentTabKind != kBarLayoutTabKind) return FALSE;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  const std::string key = ProfileKey(settings);
  if (store == nullptr || key.empty() || !settings.IsOpen()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBarStateStore::SaveBarState(%d) no key", settings.GetFrameIndex());
    return FALSE;
  }
  // The layout is read from the windows before the old profile is deleted. Each bar is written as
  // text that ParseEntry reads back, for example "1,2,0".
  const std::vector<BarLayoutEntry> layout = GetLayout();
  store->Refresh();
  // The profile holds this layout only: bars that are gone leave nothing behind.
  if (store->KeyExists(key)) store->DeleteTree(key);
  store->CreateKey(key);
  store->SetValue(key, kBarStateCountValue, RegValue::Dword(static_cast<DWORD>(layout.size())));
  for (const BarLayoutEntry& entry : layout) {
    store->SetValue(key, StrFormat(kBarStateValue, entry.id),
                    RegValue::Text(StrFormat("%d,%d,%d", entry.visible ? 1 : 0, entry.position, entry.order)));
  }
  if (menuBar_ != nullptr) store->SetValue(key, kBarStateMenuValue, RegValue::Dword(menuBar_->IsVisible() ? 1 : 0));
  if (panes_ != nullptr) panes_->SavePaneState(*store, key);
  if (!store->Save()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBarStateStore::SaveBarState(%d) cannot save", settings.GetFrameIndex());
    return FALSE;
  }
  // BarSaved is set last, after the store has been written, so a failed save does not set it.
  return settings.SetBarSaved();
}

BOOL CBarStateStore::LoadBarState(CFrameSettings& settings) {
  // Must come before BarSaved is read, since the migration may bring older settings into place.
  settings.MigrateOldRegistry();
  if (!settings.GetBarSaved()) return FALSE;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  const std::string key = ProfileKey(settings);
  if (store == nullptr || key.empty()) return FALSE;
  store->Refresh();
  const std::optional<std::vector<std::string>> names = store->ValueNames(key);
  const std::optional<RegValue> count = store->GetValue(key, kBarStateCountValue);
  // The count only has to be a readable number; it is not compared with the bars found below.
  if (!names || !count || !count->AsDword()) {
    // BarSaved without a readable layout (the profile was removed): the frame takes the default layout.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBarStateStore::LoadBarState(%d) no layout in %s", settings.GetFrameIndex(),
              key.c_str());
    return FALSE;
  }
  std::vector<BarLayoutEntry> saved;
  for (const std::string& name : *names) {
    const UINT id = BarIdOfValue(name);
    if (id == 0) continue;
    const std::optional<RegValue> value = store->GetValue(key, name);
    BarLayoutEntry entry;
    entry.id = id;
    if (!value || value->type != REG_SZ || !ParseEntry(value->data, &entry)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBarStateStore::LoadBarState(%d) bad value %s", settings.GetFrameIndex(),
                name.c_str());
      // One unreadable value costs only that bar its saved place; the others are still loaded.
      continue;
    }
    saved.push_back(entry);
  }
  // Bars that exist now get entries first, so those missing from the profile keep a place beside
  // the saved ones.
  Sync();
  for (const BarLayoutEntry& entry : saved) {
    if (BarLayoutEntry* known = Find(entry.id)) {
      *known = entry;
    } else {
      entries_.push_back(entry);  // a bar made later (a custom bar) takes its place then
    }
  }
  // Saved and newly added bars can share an order number or leave gaps, so every position is
  // numbered again before the layout is used.
  for (int position = kBarPositionTop; position <= kBarPositionRight; ++position) Renumber(position);
  for (const BarLayoutEntry& entry : entries_) Apply(entry);
  // A missing or unreadable menu value leaves the menu bar as it is and does not fail the load.
  if (menuBar_ != nullptr) {
    if (std::optional<RegValue> menu = store->GetValue(key, kBarStateMenuValue)) {
      if (std::optional<DWORD> shown = menu->AsDword()) menuBar_->SetVisible(*shown != 0 ? TRUE : FALSE);
    }
  }
  if (panes_ != nullptr) panes_->LoadPaneState(*store, key);
  return TRUE;
}

void CBarStateStore::ApplyDefaultBarLayout() {
  // Apply syncs again through BarOf. Adding the new bars here keeps entries_ from growing while
  // the loop below walks it.
  Sync();
  for (BarLayoutEntry& entry : entries_) {
    entry.visible = FALSE;
    Apply(entry);
  }
  ShowBar(kBarQuick, TRUE);
  if (menuBar_ != nullptr) menuBar_->SetVisible(FALSE);
  ShowBar(kBarLeftEdge, TRUE);
  SetBarPosition(kBarLeftEdge, kBarPositionLeft, 0);
  ShowBar(kBarHtml, FALSE);
}

void CBarStateStore::ApplyBarSettings(int fullScreenState, int tradeBarState, BOOL showEasyBar,
                                      BOOL extraCommandOn, BOOL bookmarkVisible) {
  Sync();
  const bool fullScreen = fullScreenState == kFullScreenBars || fullScreenState == kFullScreenAll;
  if (menuBar_ != nullptr) menuBar_->SetVisible(fullScreen ? FALSE : TRUE);
  // A bar already at the top is not moved, so it keeps its order there; from another edge it goes
  // after the last top bar.
  if (Find(kBarDocked1013) != nullptr && GetBarPosition(kBarDocked1013) != kBarPositionTop)
    SetBarPosition(kBarDocked1013, kBarPositionTop, static_cast<int>(GetBarsAt(kBarPositionTop).size()));
  ShowBar(kBarMarket, FALSE);
  ShowBar(kBarFullScreen, fullScreenState == kFullScreenBars ? TRUE : FALSE);
  ShowBar(kBarMatchReport, FALSE);
  // Runs last because in trade-bar state 1 it hides every bar, including one shown just above.
  ApplyBarVisibility(fullScreenState, tradeBarState, showEasyBar, extraCommandOn, bookmarkVisible);
}

void CBarStateStore::ApplyBarVisibility(int fullScreenState, int tradeBarState, BOOL showEasyBar,
                                        BOOL extraCommandOn, BOOL bookmarkVisible) {
  Sync();
  // Read before the loop below clears every flag; otherwise the left-edge bar could not be put
  // back as it was in trade-bar state 1.
  const BOOL leftEdgeShown = IsBarShown(kBarLeftEdge);
  if (tradeBarState == kTradeBarStateSimple) {
    for (BarLayoutEntry& entry : entries_) {
      entry.visible = FALSE;
      Apply(entry);
    }
    ShowBar(kBarQuick, showEasyBar ? TRUE : FALSE);
  }
  ShowQuoteManagerCommand(extraCommandOn);
  if (menuBar_ != nullptr) menuBar_->SetVisible(FALSE);
  ShowBar(kBarLeftEdge, leftEdgeShown);
  // This bar is held by its own pointer and shown directly, so no layout entry is changed for it.
  if (bookmarkBar_ != nullptr && bookmarkBar_->GetSafeHwnd() != nullptr) {
    const bool fullScreen = fullScreenState == kFullScreenBars || fullScreenState == kFullScreenAll;
    bookmarkBar_->ShowWindow(bookmarkVisible && !fullScreen ? SW_SHOW : SW_HIDE);
  }
}

// Returns -1 when there is no quick bar, otherwise the result of the global function of the same
// name.
int CBarStateStore::ShowQuoteManagerCommand(BOOL show) {
  CToolBar* quick = BarOf(kBarQuick);
  if (quick == nullptr) return -1;
  // The button shows the menu-text part of the command's string (after its line break), as the bars do.
  std::string text = loadString_ ? loadString_(kCmdUpdatePendingSymbols) : std::string();
  const size_t newline = text.find('\n');
  if (newline != std::string::npos) text = text.substr(newline + 1);
  // A string "Hint\nText" gives "Text" and one without a line break is used whole; if nothing is
  // left, the command number serves as the label.
  if (text.empty()) text = StrFormat("%u", kCmdUpdatePendingSymbols);
  // The leading :: is needed, since the plain name would find this method instead of the global
  // function.
  return ::ShowQuoteManagerCommand(*quick, show, text);
}
