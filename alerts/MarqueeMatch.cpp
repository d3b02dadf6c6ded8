/*
 * Feeds the scrolling strip with trades from the pane's list. A data notification puts the changed
 * entry into the queue, and the strip later asks for items one at a time, each filled from the
 * queue or made idle. ApplySettings is the common restart: creation, a list bound again and a
 * reload all pass through it. Clicks and menus go back to the pane, which is borrowed and never
 * freed here.
 */
#include "alerts/MarqueeMatch.h"

#include <algorithm>

#include "alerts/MarqueeMatchItem.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "data/StockList.h"
#include "ext/base/KVLog.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"

// The window goes while the queue and this class's overrides still exist; left to a base
// destructor, its closing messages would find them gone.
CMarqueeMatch::~CMarqueeMatch() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CMarqueeMatch::Register() { REGISTER_RUNTIME_CLASS(CMarqueeMatch); }

// Null before CreateView has stored a pane, so callers must check the result.
ZIVModeData* CMarqueeMatch::Settings() const { return m_pane != nullptr ? m_pane->GetZIVModeData() : nullptr; }

// Safe to repeat, since the previous window and items go first. The pane is stored before
// ApplySettings because Settings reads it, and the final MoveView also makes the marquee active.
BOOL CMarqueeMatch::CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect& title, int) {
  DestroyView();
  if (pane == nullptr) return FALSE;
  m_pane = pane;
  if (!Create(pane, kMarqueeMatchId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMarqueeMatch: the match marquee is not made");
    return FALSE;
  }
  ApplySettings(Settings());
  MoveView(view, title, 0);
  return TRUE;
}

// Works without a window too. The pane pointer stays set; the offset and group widths also stay
// until ApplySettings resets them.
void CMarqueeMatch::DestroyView() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  m_queue.ClearPending();
  m_queue.ClearReplay();
  for (int g = 0; g < kMarqueeMaxGroups; ++g) m_groups[g].clear();
  m_groupCount = 0;
  m_loaded = 0;
  m_active = 0;
}

// The id is not used: the list is read from the pane, so the pane must have bound it before this
// call.
void CMarqueeMatch::BindList(const CListID&) { ApplySettings(Settings()); }

// ApplySettings fails only without settings; the items then stay and are just measured again.
void CMarqueeMatch::Reload(const CRect&, const CRect&) {
  if (!ApplySettings(Settings())) OnFontsChanged();
}

BOOL CMarqueeMatch::ApplySettings(ZIVModeData* settings) {
  if (settings == nullptr) return FALSE;
  m_queue.SetCapacity(kMarqMatchCapacity);
  m_queue.ClearPending();
  m_queue.ClearReplay();
  m_queue.ForgetTakenTrades();
  // A strip already running starts again: its groups go and the next tick loads the newest trades afresh.
  const int frozen = SetFreeze(1);
  // Groups, widths, count and loaded flag are reset together, while the strip is frozen, so that
  // no width outlives its items.
  for (int g = 0; g < kMarqueeMaxGroups; ++g) m_groups[g].clear();
  std::fill(std::begin(m_groupWidths), std::end(m_groupWidths), 0);
  m_groupCount = 0;
  m_loaded = 0;
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  // A client 600 wide gives an offset of -600: the strip's start lies at the right edge and has
  // the whole width to cross.
  m_offset = -client.Width();
  if (GetSafeHwnd() != nullptr) Invalidate();
  // Puts back the earlier state instead of 0, so a marquee frozen by its owner stays frozen.
  SetFreeze(frozen);
  m_data.SetSpeed(settings->GetMarqueeData());
  m_data.SetFontSize(settings->GetFontSize());
  m_queue.SetStockList(m_pane != nullptr ? m_pane->GetBoundList() : nullptr);
  m_queue.SetKeyPool(m_pane != nullptr ? &m_pane->GetPool() : nullptr);
  m_queue.SetDisplayKind(CMatchStockBuffer::kKindTrade);
  return TRUE;
}

// Item widths depend on the font, so the loaded groups are measured again without being emptied,
// and the strip keeps its place.
void CMarqueeMatch::OnFontsChanged() {
  if (ZIVModeData* settings = Settings()) m_data.SetFontSize(settings->GetFontSize());
  for (int g = 0; g < m_groupCount && g < kMarqueeMaxGroups; ++g) MeasureGroup(g);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CMarqueeMatch::MoveView(const CRect& client, const CRect& title, int) {
  if (GetSafeHwnd() == nullptr) return;
  if (!IsActive()) SetActive(1);
  CRect area = client;
  // The strip begins below the title, but never below the client's bottom: with a title bottom of
  // 20 and a client bottom of 15 the top is 15 and the height 0, not negative.
  area.top = std::min(client.bottom, title.IsRectEmpty() ? client.top : title.bottom);
  MoveWindow(area.left, area.top, area.Width(), area.Height(), TRUE);
  Invalidate();
}

void CMarqueeMatch::Print(CDC* dc, int scale) {
  if (dc == nullptr || GetSafeHwnd() == nullptr || m_pane == nullptr) return;
  CRect place;
  GetWindowRect(&place);
  ScreenToClient(m_pane->GetSafeHwnd(), &place);
  // The viewport origin counts in device pixels, so the place is multiplied by the scale: (10, 40)
  // at scale 4 shifts by (40, 160). The call returns the old origin, which is put back after
  // drawing.
  const CPoint origin = dc->OffsetViewportOrg(place.left * std::max(1, scale), place.top * std::max(1, scale));
  DrawTo(dc);
  dc->SetViewportOrg(origin.x, origin.y);
}

int CMarqueeMatch::OnDataNotify(int type, const void* payload) {
  CStockList* list = m_pane != nullptr ? m_pane->GetBoundList() : nullptr;
  if (list == nullptr || payload == nullptr) return 0;
  // A change of the list itself is reported as handled but queues no trade.
  if (ZIVPaneWnd::IsListChangeNotify(type)) return 1;
  // The extra reference keeps the list alive until the entry is found and queued.
  list->AddRef();
  const int entry = m_pane->FindTradeEntry(type, payload);
  // A trade the symbol did not have at the last notification is queued, its earlier entry dropped.
  if (entry >= 0 && !m_busy) {
    // A notification that arrives while the queue is taking an entry does not enter the queue a
    // second time.
    m_busy = 1;
    m_queue.AddNewMatch(entry);
    m_busy = 0;
  }
  list->Release();
  return entry >= 0 ? 1 : 0;
}

// ---- items ----------------------------------------------------------------------------------------------------

std::unique_ptr<CMarqueeItem> CMarqueeMatch::NewItem() { return std::make_unique<CMarqueeMatchItem>(); }

// The queue fills through plain pointers, while the item stays owned here until it is returned.
// With nothing to fill from, the item becomes the idle one, so the result is never null.
std::unique_ptr<CMarqueeItem> CMarqueeMatch::NextItem() {
  auto item = std::make_unique<CMarqueeMatchItem>();
  const std::vector<CMarqueeMatchItem*> items{item.get()};
  if (!m_queue.FillItems(items)) CMarqMatchNoiftyBuffer2::FillIdle(items);
  return item;
}

// FALSE until ApplySettings has given the queue a list. A load starts with a single item;
// AppendItems adds the others one by one.
BOOL CMarqueeMatch::LoadItems(ItemArray& items) {
  if (m_queue.GetStockList() == nullptr) return FALSE;
  items.clear();
  items.push_back(NextItem());
  return TRUE;
}

void CMarqueeMatch::AppendItems(ItemArray& items) { items.push_back(NextItem()); }

CModeData* CMarqueeMatch::GetFontSettings() const { return Settings(); }

void CMarqueeMatch::OnSize(UINT type, int cx, int cy) {
  CMarquee::OnSize(type, cx, cy);
  for (int g = 0; g < m_groupCount && g < kMarqueeMaxGroups; ++g) MeasureGroup(g);
}

// ---- mouse ----------------------------------------------------------------------------------------------------

std::string CMarqueeMatch::SymbolAt(CPoint point) const {
  const int code = HitTest(point.x, point.y);
  // The remainder by 10 is the hit kind: group 1, index 2, kind 1 is code 10021, and 10021 % 10 is
  // 1. Background and other kinds give no symbol.
  if (code <= 0 || code % kMarqueeHitIndex != kMarqueeKindItem) return std::string();
  const auto* item = dynamic_cast<const CMarqueeMatchItem*>(GetItemOfCode(code));
  return item != nullptr && item->GetIndex() >= 0 ? item->GetSymbolID() : std::string();
}

// A press on a symbol goes to the pane and skips the base handling; a press elsewhere, the idle
// item included, goes to the base class.
void CMarqueeMatch::OnLButtonDown(UINT flags, CPoint point) {
  const std::string symbol = SymbolAt(point);
  if (symbol.empty() || m_pane == nullptr) {
    CMarquee::OnLButtonDown(flags, point);
    return;
  }
  m_pane->SyncSymbol(symbol);
}

// Windows sends a button-down before the double click, so the symbol has already been synced once
// through OnLButtonDown.
void CMarqueeMatch::OnLButtonDblClk(UINT flags, CPoint point) {
  const std::string symbol = SymbolAt(point);
  if (symbol.empty() || m_pane == nullptr) {
    CMarquee::OnLButtonDblClk(flags, point);
    return;
  }
  m_pane->SyncSymbol(symbol, std::string(), TRUE);
}

// A negative index means an item without a list entry, such as the idle one, and opens the pane's
// own menu.
void CMarqueeMatch::OnItemMenu(int index, const std::string&, int x, int y) {
  if (m_pane == nullptr) return;
  if (index < 0) {
    OnBackgroundMenu(m_pane, x, y);
    return;
  }
  m_pane->ShowListSymbolMenu(CPoint(x, y), index);
}

void CMarqueeMatch::OnBackgroundMenu(CWnd*, int x, int y) {
  if (m_pane != nullptr) m_pane->OnPaneContextMenu(CPoint(x, y));
}
