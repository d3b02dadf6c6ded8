/*
 * Paints a one-line strip with the name, price, change and percent change of one item. The items
 * come from three sources joined under one running index: the first group, the filtered members of
 * the second group, and the symbols related to the pane's symbol. LoadLists makes them again on
 * activation, on a symbol change or when a notice alters the tables or groups, and then lets
 * FollowItems match the quote subscriptions to them. Quote notices refresh keys and invalidate the
 * strip, which DrawStrip paints for both OnDraw and DrawBackground. CTickMenuIndexWnd adds a popup
 * menu that sets m_current, the index of the item shown.
 */
#include "tick/TickIndexWnd.h"

#include <algorithm>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQFixPages.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "tick/StripButtonIcons.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace tickindex {

constexpr int kColorBack = 20;
constexpr int kButtonStyle = 2;
// The strip's fields: name, price, change, change in percent.
constexpr int kFields[] = {kFieldName, kFieldLast, kFieldChange, kFieldChangeRatio};
constexpr int kSubscribeKind = 1;
// DT_NOPREFIX keeps an ampersand in a name as it is, and DT_END_ELLIPSIS shortens text that
// reaches the right margin.
constexpr UINT kStripFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
const char* const kNoValue = "--";

}  // namespace tickindex

// The stock manager's lists are given back with Release and must not be deleted.
void CTickIndexWnd::ListRelease::operator()(CStockList* list) const {
  if (list != nullptr) list->Release();
}

CTickIndexWnd::CTickIndexWnd()
    : m_quotePool(std::make_unique<CStockkeyPoolMgr>()), m_icons(std::make_unique<CStripButtonIcons>()) {}

// Destroying the unique_ptr members needs the complete pool and icon types, which this file
// includes.
CTickIndexWnd::~CTickIndexWnd() = default;

int CTickIndexWnd::GetCountA() const { return m_listA != nullptr ? m_listA->GetCount() : 0; }

int CTickIndexWnd::GetCountRelated() const { return m_related != nullptr ? m_related->GetCount() : 0; }

// Each list the window keeps goes through here before its count or keys are read.
void CTickIndexWnd::Prepare(CStockList& list) {
  list.RebuildTable();
  list.SubscribeQuotes(nullptr, tickindex::kSubscribeKind);
  list.RequestQuotes(nullptr, TRUE);
}

// Returns null after logging when there is no stock manager or it makes no list. Callers go on
// without that group, so one failure does not empty the strip.
CTickIndexWnd::ListPtr CTickIndexWnd::MakeGroupList(const char* group) {
  CListID id(kListGroup, group);
  CStockList* list = nullptr;
  if (g_pStockMgr == nullptr || !g_pStockMgr->CreateStockList(&id, &list, 1) || list == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickIndexWnd: the group list %s cannot be made", group);
    return nullptr;
  }
  ListPtr made(list);
  Prepare(*made);
  return made;
}

// Makes the three sources again from scratch and succeeds if at least one list exists. Key
// pointers obtained earlier through GetItemKey must not be kept across this call, because the
// lists they came from are released.
BOOL CTickIndexWnd::LoadLists() {
  m_listA = MakeGroupList(kGroupA);
  m_related.reset();
  CTickPaneWnd* pane = FindOwnerPane();
  CStockKey* key = pane != nullptr ? pane->GetStockKey() : nullptr;
  CStockList* related = nullptr;
  if (key != nullptr && g_pStockMgr != nullptr && g_pStockMgr->GetRelatedList(&key->GetAttr(), kRelationKind, &related) &&
      related != nullptr) {
    m_related.reset(related);
    Prepare(*m_related);
  }
  // These pointers were taken from m_listB, so they are dropped before that list is released.
  m_filteredB.clear();
  m_listB.reset();
  const std::string filter = LoadString(kStrGroupBFilter);
  // An empty search text is found in every name, so without a filter the second group is left out
  // instead of being shown whole.
  if (!filter.empty()) {
    m_listB = MakeGroupList(kGroupB);
    for (int i = 0; m_listB != nullptr && i < m_listB->GetCount(); ++i) {
      CStockKey* member = m_listB->GetStockKey(i);
      // A member without a key ends the filtering; the keys found so far stay.
      if (member == nullptr) break;
      std::string name;
      member->GetFieldString(kFieldName, name, 0);
      // The filter may stand anywhere in the name, and the comparison is case-sensitive.
      if (name.find(filter) != std::string::npos) m_filteredB.push_back(member);
    }
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickIndexWnd: no filter text %u for the second group", kStrGroupBFilter);
  }
  // Runs after all three sources are settled, since it walks them through GetItemCount and
  // GetItemKey.
  FollowItems();
  return m_listA != nullptr || m_listB != nullptr || m_related != nullptr;
}

// Changes only the difference between the old and new symbols. If X and Y were followed and Y and
// Z are shown now, X is removed, Z is added and Y's subscription is left alone. A symbol that
// occurs in several lists counts once, because the ids are gathered in a set, and keys with an
// empty id are not followed.
void CTickIndexWnd::FollowItems() {
  std::set<std::string> shown;
  for (int i = 0; i < GetItemCount(); ++i)
    if (CStockKey* key = GetItemKey(i); key != nullptr && !key->GetSymbolID().empty()) shown.insert(key->GetSymbolID());
  for (const std::string& id : m_followed)
    if (shown.count(id) == 0) m_quotePool->RemovePoolStockKey(id);
  // A symbol newly followed brings its quote into the store as it is subscribed.
  for (const std::string& id : shown)
    if (m_followed.count(id) == 0) m_quotePool->AddPoolStockKey(id, 0, 1, 0, 0);
  // Replaced only now, because both loops above compare against the previous set.
  m_followed = std::move(shown);
  // A list made again holds new keys: they take the quotes the store holds now rather than wait for a change.
  for (int i = 0; i < GetItemCount(); ++i)
    if (CStockKey* key = GetItemKey(i)) key->UpdateQuote();
}

// Maps the running index to a source by subtracting the counts passed over. With counts of 3, 2
// and 4, index 4 becomes 1 in the filtered group, index 6 becomes 1 among the related symbols, and
// index 9 yields null. A missing first or related list counts 0, so it is never dereferenced.
CStockKey* CTickIndexWnd::GetItemKey(int index) const {
  if (index < 0) return nullptr;
  if (index < GetCountA()) return m_listA->GetStockKey(index);
  index -= GetCountA();
  if (index < GetCountB()) return m_filteredB[static_cast<size_t>(index)];
  index -= GetCountB();
  if (index < GetCountRelated()) return m_related->GetStockKey(index);
  return nullptr;
}

// Chooses the texts that fit into the width without drawing them. An empty result means there is
// nothing to paint, and DrawStrip relies on that.
std::vector<CTickIndexWnd::StripText> CTickIndexWnd::GetStripTexts(CDC* dc, int width) {
  std::vector<StripText> out;
  if (m_listA == nullptr && m_listB == nullptr && m_related == nullptr) return out;
  // An index the lists no longer reach, for instance after the related list shrank, goes back to
  // the first item. This call still returns nothing, so the first item appears with the next
  // paint.
  if (m_current < 0 || m_current >= GetItemCount()) {
    m_current = 0;
    return out;
  }
  CStockKey* key = GetItemKey(m_current);
  CTickModeData* data = GetModeData();
  if (key == nullptr || data == nullptr || dc == nullptr) return out;
  CFontRef textFont = data->GetFontRef(kFontText);
  CFontRef digitFont = data->GetFontRef(kFontDigits);
  if (textFont == nullptr || digitFont == nullptr) return out;
  int x = 0;
  CFont* old = dc->SelectObject(&textFont->GetFont());
  for (int field : tickindex::kFields) {
    std::string text;
    key->GetFieldString(field, text, 0);
    // The placeholder gets no brackets: a ratio text of 1.25 becomes (1.25), while a missing one
    // stays as two dashes.
    if (text.empty()) text = tickindex::kNoValue;
    else if (field == kFieldChangeRatio) text = "(" + text + ")";
    dc->SelectObject(&(field == kFieldName ? textFont : digitFont)->GetFont());
    const int textWidth = dc->GetTextExtent(text).cx;
    // The percent change is shown whole or not at all, whereas the other fields need only start
    // inside the width and may end in an ellipsis. At x 150 in a width of 200, a text 60 wide is
    // dropped if it is the percent and kept if it is the price.
    if (field == kFieldChangeRatio && x + textWidth > width) break;
    if (x >= width) break;
    out.push_back({field, text});
    x += textWidth + kTextGap;
  }
  // The caller's font goes back before the font references held here are let go.
  dc->SelectObject(old);
  return out;
}

void CTickIndexWnd::DrawStrip(CDC* dc, const CRect& client) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (colours == nullptr || data == nullptr) return;
  const int left = client.left + kInset + kTextLeft;
  const int right = client.right - kInset;
  const std::vector<StripText> texts = GetStripTexts(dc, right - left);
  // Read after GetStripTexts, which may have set m_current back to 0.
  CStockKey* key = GetItemKey(m_current);
  if (texts.empty() || key == nullptr) return;
  // No null test is needed for the fonts: GetStripTexts returns texts only when it found both.
  CFontRef textFont = data->GetFontRef(kFontText);
  CFontRef digitFont = data->GetFontRef(kFontDigits);
  dc->SetBkMode(TRANSPARENT);
  CFont* old = dc->SelectObject(&textFont->GetFont());
  int x = left;
  for (const StripText& t : texts) {
    const bool name = t.field == kFieldName;
    dc->SelectObject(&(name ? textFont : digitFont)->GetFont());
    const int value = key->GetField(t.field);
    dc->SetTextColor(name ? GetSymbolColor(key->GetAttr().GetID(), colours)
                          : GetFieldValueColor(this, colours, key, t.field, value, nullptr, t.text));
    CRect place(x, client.top, right, client.bottom);
    dc->DrawText(t.text, place, tickindex::kStripFormat);
    // Advances by the same extent and gap as GetStripTexts, so each text lands where its fit was
    // tested. The two must change together.
    x += dc->GetTextExtent(t.text).cx + kTextGap;
  }
  dc->SelectObject(old);
}

// Returning -1 makes the creation of the window fail, so the strip does not exist without its
// button and icons.
int CTickIndexWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickNoToolChildWnd::OnCreate(createStruct) == -1) return -1;
  m_button = std::make_unique<CKVIconButton>();
  // Created with an empty rectangle; OnSize gives the button its place.
  if (!m_button->Create(std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this, kButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickIndexWnd: the button cannot be made");
    return -1;
  }
  if (!m_icons->Load("CTickIndexWnd")) return -1;
  m_icons->ApplyTo(*m_button);
  m_button->SetBtnStyle(tickindex::kButtonStyle, 1);
  m_button->ShowWindow(SW_SHOW);
  return 0;
}

void CTickIndexWnd::OnSize(UINT type, int cx, int cy) {
  CTickNoToolChildWnd::OnSize(type, cx, cy);
  // Centres the button: one 16 high in a strip of 30 starts at 7. In a strip no higher than the
  // button it starts at 0 instead of a negative offset.
  const int top = cy > kButtonSize ? (cy - kButtonSize) / 2 : 0;
  // Kept as a member because DrawBackground places the icon by it.
  m_buttonRect = CRect(kInset + kButtonLeft, top, kInset + kButtonLeft + kButtonSize, top + kButtonSize);
  if (m_button != nullptr && m_button->GetSafeHwnd() != nullptr) m_button->MoveWindow(m_buttonRect);
}

// The related list depends on the pane's symbol, so a new symbol needs the same full reload as an
// activation.
void CTickIndexWnd::OnSymbolChanged() { OnActivateChild(TRUE); }

void CTickIndexWnd::OnActivateChild(int flag) {
  // Deactivation leaves the lists and their subscriptions in place.
  if (flag == 0) return;
  LoadLists();
  Invalidate();
}

// Offers the notice to each list and skips those that CheckNotify says are not concerned. Notices
// about tables or groups rebuild everything, while quote and tick notices only refresh keys.
void CTickIndexWnd::OnDataNotify(int type, const void* payload, int /*concerned*/) {
  bool took = false;
  for (CStockList* list : {m_listA.get(), m_listB.get(), m_related.get()}) {
    if (list == nullptr) continue;
    std::vector<int> entries;
    if (list->CheckNotify(type, reinterpret_cast<LPARAM>(payload), &entries, nullptr) == 0) continue;
    switch (type) {
      case HQ_NOTIFY_SYMBOL_TABLE:
      case HQ_NOTIFY_SYMBOL_CHANGE:
      case HQ_NOTIFY_GROUP_TYPE:
      case HQ_NOTIFY_GROUP:
        LoadLists();
        Invalidate();
        // Must leave at once: LoadLists has replaced the lists whose raw pointers this loop is
        // walking.
        return;
      case HQ_NOTIFY_QUOTE:
      case HQ_NOTIFY_QUOTE_OR_TICK:
      case HQ_NOTIFY_TICK:
      case HQ_NOTIFY_LIST_QUOTE:
        took = true;
        for (int entry : entries)
          if (CStockKey* key = list->GetStockKey(entry); key != nullptr && key->UpdateQuote() && key->IsQuoteUpdated())
            break;
        break;
      default:
        break;
    }
  }
  // One repaint serves however many lists took the notice.
  if (took) Invalidate();
}

void CTickIndexWnd::RedrawNow() {
  for (CStockList* list : {m_listA.get(), m_listB.get(), m_related.get()})
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
      if (CStockKey* key = list->GetStockKey(i)) {
        // The trades are dropped and taken again whole (UpdateData brings them).
        key->ClearBuffer(kKeyBufferTrades);
        key->UpdateQuote();
        key->UpdateData(kKeyBufferTrades);
      }
  OnActivateChild(TRUE);
  // Paints immediately instead of waiting for the paint message that Invalidate left pending.
  UpdateWindow();
}

void CTickIndexWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    // Only the clip is filled, but the strip is laid out in the full client area, so its texts do
    // not shift with the part being repainted.
    target->FillSolidRect(clip, colours->GetColor(tickindex::kColorBack));
    DrawStrip(target, client);
  });
}

void CTickIndexWnd::DrawBackground(CDC* dc, int scale) {
  CTickNoToolChildWnd::DrawBackground(dc, scale);
  if (dc == nullptr || GetColorSet() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  DrawStrip(dc, client);
  // The button is a child window that paints itself on screen, so its icon has to be drawn here by
  // hand. Its corner is multiplied by the scale, 10 at scale 4 giving 40, while DrawStrip works in
  // unscaled client units.
  if (const CImageList* images = m_icons->GetImages())
    images->Draw(dc, 0, CPoint(m_buttonRect.left * scale, m_buttonRect.top * scale));
}

void CTickIndexWnd::OnMouseMove(UINT flags, CPoint point) {
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  CTickNoToolChildWnd::OnMouseMove(flags, point);
}

// ---- the strips with the item menu ----

void CTickMenuIndexWnd::OnSymbolChanged() {
  // The base class reloads the lists first, so the counts compared below are those of the new
  // symbol.
  CTickIndexWnd::OnSymbolChanged();
  // A related symbol of the last symbol means nothing for the new one.
  if (m_current >= GetCountA() + GetCountB()) m_current = kRelatedFallbackItem;
}

// An empty result means that no menu opens. Each command is kFirstItemCommand plus the item's
// index, which OnCommand turns back into the index.
std::vector<CTickMenuIndexWnd::MenuItem> CTickMenuIndexWnd::GetMenuItems() const {
  std::vector<MenuItem> items;
  if (!MenuOpens()) return items;
  const int count = std::min(GetItemCount(), kMaxMenuItems);
  // An index out of range checks the first item, the one GetStripTexts falls back to.
  const int checked = m_current >= 0 && m_current < GetItemCount() ? m_current : 0;
  for (int i = 0; i < count; ++i) {
    CStockKey* key = GetItemKey(i);
    // One missing key gives up the whole menu instead of leaving a gap in it.
    if (key == nullptr) return {};
    MenuItem item;
    item.command = kFirstItemCommand + static_cast<UINT>(i);
    key->GetFieldString(kFieldName, item.name, 0);
    item.checked = i == checked;
    items.push_back(std::move(item));
  }
  return items;
}

void CTickMenuIndexWnd::TrackItemMenu() {
  const std::vector<MenuItem> items = GetMenuItems();
  if (items.empty()) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  for (const MenuItem& item : items)
    menu.AppendMenu(MF_STRING | (item.checked ? MF_CHECKED : 0), item.command, item.name);
  CRect place;
  GetButton()->GetWindowRect(&place);
  // TPM_RETURNCMD hands back the chosen command instead of sending it, and 0 when the menu is
  // dismissed. The choice is therefore sent on to OnCommand below.
  const UINT command = menu.TrackPopupMenu(TPM_RETURNCMD, place.left, place.top, this);
  if (command != 0) SendMessage(WM_COMMAND, command, 0);
  GetButton()->Invalidate();
}

BOOL CTickMenuIndexWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT command = LOWORD(wParam);
  if (command == kButtonId) {
    TrackItemMenu();
    return TRUE;
  }
  if (command >= kFirstItemCommand && command < kFirstItemCommand + kMaxMenuItems) {
    // The range check uses the menu's maximum, not the present item count, so the lists may have
    // become shorter since the menu was built. GetStripTexts catches such an index.
    m_current = static_cast<int>(command - kFirstItemCommand);
    Invalidate();
    return TRUE;
  }
  return CTickIndexWnd::OnCommand(wParam, lParam);
}
