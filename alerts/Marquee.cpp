/*
 * Scrolls groups of items through a child window as an endless strip. m_offset is the strip
 * position at the window's left edge, negative while the strip is still coming in from the right;
 * ticks, drags and trimming all change it. OnTick loads the first items, appends more as a cycle's
 * end nears, and moves the offset. Painting repeats the strip once per cycle width. HitTest packs
 * part, item and group into one code, which hover, press, tooltip, cursor and menu handling take
 * apart again. Derived classes supply items and fonts.
 */
#include "alerts/Marquee.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "util/TimerThread.h"

namespace {

// The last group a strip walk reaches: the walks run up to and including the group count's index (an empty
// group), never past the arrays.
int LastWalkedGroup(int groupCount) { return std::min(groupCount, kMarqueeMaxGroups - 1); }

// The % operator keeps the sign of the value: -3 % 10 is -3, which becomes 7 here.
int PositiveMod(int value, int divisor) {
  const int r = value % divisor;
  return r < 0 ? r + divisor : r;
}

}  // namespace

CMarquee::CMarquee() : m_timer(std::make_unique<CTimerThread>()) {}

CMarquee::~CMarquee() {
  // The window goes while the members still exist, because OnDestroy uses the timer and the
  // tooltip.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CMarquee::Create(CWnd* parent, UINT id) {
  if (!CreateEx(0, "CMarquee", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 1, 1), parent, id))
    return FALSE;
  // A strip without ticks would never load or move, so a failed timer undoes the window. A failed
  // tooltip below is tolerated and leaves m_tips empty.
  if (!m_timer->Start(GetSafeHwnd(), WM_MARQUEE_TICK, kMarqueeTickMs)) {
    DestroyWindow();
    return FALSE;
  }
  auto tips = std::make_unique<CToolTipCtrl>();
  if (tips->Create(this)) {
    tips->SetHitTest([this](CPoint point, CRect* rect) { return ToolHitTest(point, rect); });
    tips->SetNeedTextHandler([this](UINT id, CPoint) {
      // Headlines and names may hold '&', which shows as it stands.
      GetThreadToolTip()->ModifyStyle(0, TTS_NOPREFIX);
      const CMarqueeItem* item = GetItemOfCode(static_cast<int>(id));
      return item != nullptr ? item->GetToolTipText(static_cast<int>(id) % kMarqueeHitIndex) : std::string();
    }, kMarqueeTipMaxChars);
    m_tips = std::move(tips);
  }
  return TRUE;
}

void CMarquee::OnDestroy() {
  // The timer stops first, so it does not go on ticking for a window that is being destroyed.
  m_timer->Stop();
  if (m_tips) m_tips->Destroy();
  CWnd::OnDestroy();
}

int CMarquee::SetFreeze(int freeze) {
  const int previous = m_frozen;
  m_frozen = freeze;
  // The former value lets a caller restore the state it found, as DrawTo does.
  return previous;
}

void CMarquee::Pause(int pause) {
  // Suspend and Resume stay paired: a second pause or a second resume does nothing, and neither
  // does a value other than 0 or 1.
  if (pause == 1 && !m_paused) {
    m_timer->Suspend();
    m_paused = 1;
  } else if (pause == 0 && m_paused) {
    m_timer->Resume();
    m_paused = 0;
  }
}

CColorSet* CMarquee::GetColors() const { return GetWndColorSet(this); }

int CMarquee::GetGroupWidth(int group) const {
  return group >= 0 && group < kMarqueeMaxGroups ? m_groupWidths[group] : 0;
}

int CMarquee::GetCycleWidth() const {
  if (m_groupCount < 0) return 1;
  int sum = 0;
  for (int g = 0; g <= LastWalkedGroup(m_groupCount); ++g) sum += m_groupWidths[g];
  // The result is at least 1 even for an empty strip, because callers divide by it and take
  // remainders.
  return sum <= 0 ? 1 : sum;
}

int CMarquee::GetTopMargin() const {
  int spacing = 0;
  for (int g = 0; g < m_groupCount && g < kMarqueeMaxGroups; ++g)
    for (const auto& item : m_groups[g])
      if (item) spacing = std::max(spacing, item->GetSpacing());
  CRect client;
  GetClientRect(&client);
  const int m = (client.Height() - spacing) / 2;
  // The largest item spacing is used unless centring leaves less. At height 30 a spacing of 4
  // gives min(4, 13) = 4, and a spacing of 20 gives 5.
  return m <= 0 ? 1 : std::min(spacing, m);
}

// The group must be a valid index, since only the item index is checked against the array.
int CMarquee::ItemStripX(int group, int index) const {
  int x = 0;
  for (int g = 0; g < group; ++g) x += m_groupWidths[g] + kMarqueeGroupGap;
  for (int j = 0; j < index && j < static_cast<int>(m_groups[group].size()); ++j)
    if (m_groups[group][j]) x += m_groups[group][j]->GetWidth();
  return x;
}

int CMarquee::HitTest(int x, int y) const {
  if (m_groupCount <= 0) return 0;
  const int top = GetTopMargin();
  // The remainder keeps the sign, so a point left of the strip's start hits nothing.
  int d = (x + m_offset) % GetCycleWidth();
  for (int g = 0; g <= LastWalkedGroup(m_groupCount); ++g) {
    const ItemArray& items = m_groups[g];
    for (int j = 0; j < static_cast<int>(items.size()); ++j) {
      if (!items[j]) continue;
      // Each width passed is taken off d, so every item is asked in its own coordinates. The order
      // and widths must match the walk in DrawStrip, or clicks would land on the wrong item.
      const int hit = items[j]->HitTest(d, y - top);
      // Part 1 of item 2 in group 0 gives 1 + 2 * kMarqueeHitIndex. Zero is kept for no hit, so a
      // part number must not be 0.
      if (hit != 0) return hit + j * kMarqueeHitIndex + g * kMarqueeHitGroup;
      d -= items[j]->GetWidth();
    }
    d -= kMarqueeGroupGap;
  }
  return 0;
}

BOOL CMarquee::HitTestItem(int x, int y, int* group, int* index) const {
  const int code = HitTest(x, y);
  // Both outputs are written even when the result is FALSE; a miss sets them to 0.
  if (group != nullptr) *group = code / kMarqueeHitGroup;
  if (index != nullptr) *index = code % kMarqueeHitGroup / kMarqueeHitIndex;
  return code > 0 && code % kMarqueeHitIndex == kMarqueeKindItem;
}

CMarqueeItem* CMarquee::GetItemOfCode(int code) const {
  if (code <= 0) return nullptr;
  const int group = code / kMarqueeHitGroup;
  const int index = code % kMarqueeHitGroup / kMarqueeHitIndex;
  // The code is only a position, not tied to an item, so it is checked against the present arrays.
  // The slot itself may also be null.
  if (group >= kMarqueeMaxGroups || index >= static_cast<int>(m_groups[group].size())) return nullptr;
  return m_groups[group][index].get();
}

// ---- items ----------------------------------------------------------------------------------------------------

void CMarquee::Refresh() {
  // Trimming comes first, as it relies on the widths already measured; measuring comes last, so
  // that the group width covers the appended items and no longer the removed ones.
  TrimItems(m_groups[0]);
  AppendItems(m_groups[0]);
  MeasureGroup(0);
}

void CMarquee::CopyItems(ItemArray& dest, const ItemArray& src) {
  if (!CreateItems(dest, static_cast<int>(src.size()))) return;
  for (size_t i = 0; i < src.size(); ++i)
    if (dest[i] && src[i]) dest[i]->CopyFrom(src[i].get());
}

void CMarquee::DeleteItems(ItemArray& items) {
  // The slots remain and become null, which is why the walks over items test each pointer.
  for (auto& item : items) item.reset();
}

std::unique_ptr<CMarqueeItem> CMarquee::NewItem() { return std::make_unique<CMarqueeItem>(); }

BOOL CMarquee::CreateItems(ItemArray& items, int count) {
  DeleteItems(items);
  // The new items are gathered aside and moved in only when complete. After a failure the array
  // keeps its length, but its slots are null.
  ItemArray made;
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<CMarqueeItem> item = NewItem();
    if (!item) return FALSE;
    made.push_back(std::move(item));
  }
  items = std::move(made);
  return TRUE;
}

BOOL CMarquee::LoadItems(ItemArray& items) { return CreateItems(items, 2); }

void CMarquee::MeasureGroup(int group) {
  if (group < 0 || group >= kMarqueeMaxGroups) return;
  CDC dc;
  CFont* font = GetItemFont(0);
  CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
  const CFontRef font0 = GetItemFontRef(0);
  const CFontRef font1 = GetItemFontRef(1);
  int width = 0;
  for (auto& item : m_groups[group]) {
    if (!item) continue;
    item->Measure(&dc, font0, font1);
    width += item->GetWidth();
  }
  if (font != nullptr) dc.SelectObject(old);
  // The cycle width and the drawing read this stored sum, so it must be refreshed whenever the
  // items, their texts or the fonts change.
  m_groupWidths[group] = width;
}

void CMarquee::TrimItems(ItemArray& items) {
  if (static_cast<int>(items.size()) < kMarqueeTrimThreshold) return;
  int sum = 0;
  size_t keep = 0;
  while (keep < items.size()) {
    sum += items[keep] ? items[keep]->GetWidth() : 0;
    // Here keep counts the items that leave. With widths 100, 80 and 120 and offset 190, the sums
    // 100 and 180 do not pass the offset but 300 does, so two items go and the offset becomes 190
    // - 180 = 10. A negative offset stops at the first item, so nothing goes while the strip is
    // entering.
    if (sum > m_offset) break;
    ++keep;
  }
  // Every item before the one reaching past the offset lies wholly left of the view: it goes, and the offset
  // follows, so the picture does not move.
  for (size_t i = 0; i < keep && i < items.size(); ++i) m_offset -= items[i] ? items[i]->GetWidth() : 0;
  items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(keep, items.size())));
}

void CMarquee::AppendItems(ItemArray& items) {
  ItemArray more;
  if (!CreateItems(more, 2)) return;
  for (auto& item : more) items.push_back(std::move(item));
}

void CMarquee::ClearItems() {
  for (int g = 0; g < m_groupCount && g < kMarqueeMaxGroups; ++g) m_groups[g].clear();
  m_groupCount = 1;
  CRect parentClient;
  if (CWnd* parent = GetParent()) parent->GetClientRect(&parentClient);
  // The strip starts again from beyond the right edge. m_loaded is not reset, so a strip loaded
  // before gets its next items through Refresh, not LoadItems.
  m_offset = -parentClient.Width();
  std::fill(std::begin(m_groupWidths), std::end(m_groupWidths), 0);
  Invalidate();
}

void CMarquee::RecalcItems() {
  for (int g = 0; g < m_groupCount && g < kMarqueeMaxGroups; ++g) MeasureGroup(g);
  Invalidate();
}

void CMarquee::OnBackgroundMenu(CWnd*, int, int) {}

// With a null font the callers leave the DC's own font selected.
CFont* CMarquee::GetItemFont(int) { return nullptr; }

CFontRef CMarquee::GetItemFontRef(int) { return CFontRef(); }

HCURSOR CMarquee::LoadGroupCursor(int) { return nullptr; }

// ---- drawing --------------------------------------------------------------------------------------------------

void CMarquee::DrawBackground(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, RGB(0, 0, 0));
}

void CMarquee::DrawStrip(CDC* dc, const CRect& clip, int x0) {
  CColorSet* colors = GetColors();
  const int top = GetTopMargin();
  CFont* font0 = GetItemFont(0);
  CFont* font1 = GetItemFont(1);
  int x = x0;
  for (int g = 0; g <= LastWalkedGroup(m_groupCount); ++g) {
    const ItemArray& items = m_groups[g];
    int itemX = x;
    for (int j = 0; j < static_cast<int>(items.size()); ++j) {
      if (!items[j]) continue;
      // Subtracting the item's base code leaves the bare part number for the hovered item alone.
      // For the others the difference is off by whole steps of the item or group factor.
      items[j]->Draw(dc, colors, clip, itemX, top, m_hoverCode - (g * kMarqueeHitGroup + j * kMarqueeHitIndex),
                     font0, font1);
      itemX += items[j]->GetWidth();
    }
    x += m_groupWidths[g] + kMarqueeGroupGap;
  }
}

void CMarquee::DrawContent(CDC* dc) {
  if (dc == nullptr) return;
  DrawBackground(dc);
  CFont* font = GetItemFont(0);
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  CRect client;
  GetClientRect(&client);
  // With this origin the strip position m_offset falls on the window's left edge, so everything
  // below draws in strip coordinates.
  dc->SetWindowOrg(m_offset, 0);
  CRect moved = client;
  moved.OffsetRect(m_offset, 0);
  const int c = GetCycleWidth();
  // Each k is one copy of the strip. With offset 250, width 400 and cycle 300 the view spans 250
  // to 650, so copies are drawn at 0, 300 and 600. Negative edges count as 0, which leaves the
  // area before the strip's start blank while it enters.
  for (int k = std::max(moved.left, 0) / c; k <= std::max(moved.right, 0) / c; ++k) DrawStrip(dc, moved, k * c);
  dc->SetWindowOrg(0, 0);
  if (font != nullptr) dc->SelectObject(old);
}

void CMarquee::OnPaint(CDC& dc) {
  // The platform sends no erase: the paint fills the background itself.
  DrawBackground(&dc);
  CFont* font = GetItemFont(0);
  CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
  CRect update;
  // Without a usable clip box the whole client area is taken as the part to draw.
  if (dc.GetClipBox(&update) == 0 || update.IsRectEmpty()) GetClientRect(&update);
  const CPoint origin = dc.SetWindowOrg(m_offset, 0);
  // The clip moves into strip coordinates with the origin, because items compare it with their own
  // positions.
  update.OffsetRect(m_offset, 0);
  const int c = GetCycleWidth();
  for (int k = std::max(update.left, 0) / c; k <= std::max(update.right, 0) / c; ++k) DrawStrip(&dc, update, k * c);
  dc.SetWindowOrg(origin.x, origin.y);
  if (font != nullptr) dc.SelectObject(old);
}

void CMarquee::DrawTo(CDC* dc) {
  if (dc == nullptr || GetSafeHwnd() == nullptr) return;
  // The strip is held while the picture is made. Without a memory bitmap it is drawn straight to
  // the target.
  const int previous = SetFreeze(1);
  CRect client;
  GetClientRect(&client);
  CDC memory;
  CBitmap bitmap;
  if (!client.IsRectEmpty() && memory.CreateCompatibleDC(nullptr) &&
      bitmap.CreateScreenBitmap(client.Width(), client.Height())) {
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.SetMapMode(dc->GetMapMode());
    DrawContent(&memory);
    dc->BitBlt(client.left, client.top, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory DC before both are destroyed at the end of the block.
    memory.SelectObject(oldBitmap);
  } else {
    DrawContent(dc);
  }
  // The freeze the marquee had before: a menu open over it keeps the strip held.
  SetFreeze(previous);
}

// ---- ticks ----------------------------------------------------------------------------------------------------

void CMarquee::ScrollFrom(int oldOffset) {
  if (oldOffset == m_offset) return;
  // The pixels on screen are shifted and only the uncovered edge needs painting: an offset going
  // from 10 to 12 moves the picture 2 to the left. UpdateWindow paints that edge at once.
  ScrollWindow(oldOffset - m_offset, 0);
  UpdateWindow();
}

void CMarquee::SetHoverCode(int code) {
  if (code == m_hoverCode) return;
  m_hoverCode = code;
  Invalidate(FALSE);
}

void CMarquee::OnTick() {
  // A busy interface thread never works off a backlog of ticks.
  RemoveQueuedMessages(GetSafeHwnd(), WM_MARQUEE_TICK);
  if (m_paused || !m_active) return;
  // The strip moves only when the counter is back at 0, so a larger tick count per step means
  // slower scrolling. The lower bound of 1 prevents a division by zero.
  m_tickCounter = (m_tickCounter + 1) % std::max(m_data.GetTicksPerStep(), 1);
  CRect client;
  GetClientRect(&client);
  // Loading waits until the window is visible, and a failed load is tried again at the next tick.
  if (m_active == 1 && !m_loaded && IsWindowVisible()) {
    if (LoadItems(m_groups[0])) {
      m_groupCount = 1;
      MeasureGroup(0);
      m_offset = -client.Width();
      m_loaded = 1;
      Invalidate();
    }
    return;
  }
  // A hovered or pressed item holds the strip still so that it can be read and clicked. The hold
  // lasts until a mouse message clears the code.
  if (m_dragging || m_frozen || m_tickCounter != 0 || m_pressedCode != 0 || m_hoverCode != 0) return;
  CPoint cursor;
  int hover = 0;
  // Items also move under a resting mouse, which sends no message, so the cursor is looked up at
  // each step. A hit found here stops the strip from the next tick on; this tick still moves it.
  if (IsWindowVisible() && GetCursorPos(&cursor) && ScreenToClient(GetSafeHwnd(), &cursor) &&
      client.PtInRect(cursor))
    hover = HitTest(cursor.x, cursor.y);
  SetHoverCode(hover);
  const int w = client.Width();
  const int p = m_data.GetStepPixels();
  const int f = m_offset + w;
  const int c = GetCycleWidth();
  // b is the first cycle end at or after the right edge f. With cycle 300 and step 4, f = 290
  // gives b = 300, which is not below 294, so nothing is added; f = 298 gives 300 < 302 and
  // Refresh runs.
  int b = (f > 0 ? (f + c - 1) / c : f / c) * c;
  if (b <= 0) b = c;
  // The right edge is about to reach the end of a cycle: new items join the end before they come into view.
  if (f <= b && b < f + p && m_loaded) Refresh();
  // This is read after Refresh, whose trimming lowers the offset without moving the picture. An
  // earlier value would scroll the window by the trimmed width.
  const int oldOffset = m_offset;
  m_offset += p;
  // The cycle width is asked for again because Refresh may have changed it. A negative offset is
  // not wrapped, so the strip can finish entering.
  if (m_offset > 0) m_offset %= GetCycleWidth();
  ScrollFrom(oldOffset);
}

// ---- mouse ----------------------------------------------------------------------------------------------------

void CMarquee::OnLButtonDown(UINT, CPoint point) {
  // A press on an item and a drag of the background exclude each other: either the code is
  // positive or m_dragging is set.
  m_pressedCode = HitTest(point.x, point.y);
  if (m_pressedCode <= 0) {
    m_pressedCode = 0;
    m_dragging = 1;
    m_dragX = point.x;
    m_dragY = point.y;
  }
  // The capture brings moves and the release here even when the mouse leaves the window.
  SetCapture();
}

void CMarquee::OnMouseMove(UINT, CPoint point) {
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  // One request yields at most one leave message, so it is renewed with each move.
  TrackMouseEvent(&track);
  if (m_pressedCode != 0) {
    const int code = HitTest(point.x, point.y);
    // While the button is down only the pressed item can show as hovered, and it loses the mark
    // when the mouse slides off it.
    SetHoverCode(code == m_pressedCode ? code : 0);
    return;
  }
  if (m_dragging) {
    if (point.x == m_dragX) return;
    const int oldOffset = m_offset;
    CRect client;
    GetClientRect(&client);
    if (m_offset < 0) {
      // The strip still entering cannot be pushed further right than the window's right edge.
      m_offset = std::max(m_offset + m_dragX - point.x, -client.Width());
    } else {
      const int c = GetCycleWidth();
      // Dragging 20 to the right from offset 5 with cycle 300 gives 5 + 300 - 20 = 285. The jump
      // of a whole cycle does not show, since the picture repeats every cycle.
      m_offset = PositiveMod(m_offset + c + m_dragX - point.x, c);
    }
    // The anchor follows the mouse, so each move adds only the distance since the last one.
    m_dragX = point.x;
    m_dragY = point.y;
    ScrollFrom(oldOffset);
    return;
  }
  SetHoverCode(HitTest(point.x, point.y));
}

void CMarquee::OnLButtonUp(UINT, CPoint point) {
  if (m_pressedCode != 0) {
    ReleaseCapture();
    m_pressedCode = 0;
  }
  if (m_dragging) {
    // This applies any distance left between the last move message and the release.
    if (point.x != m_dragX) {
      const int oldOffset = m_offset;
      const int c = GetCycleWidth();
      m_offset = m_offset < 0 ? m_offset + m_dragX - point.x : PositiveMod(c + m_dragX + m_offset - point.x, c);
      ScrollFrom(oldOffset);
    }
    m_dragging = 0;
    ReleaseCapture();
  }
}

// Ends a press or a drag without completing it, for the right button and for WM_CANCELMODE. After
// a press the hover is worked out afresh from the cursor, as it may no longer be over the pressed
// item.
void CMarquee::CancelPress() {
  if (m_pressedCode != 0) {
    CPoint cursor;
    int hover = 0;
    if (GetCursorPos(&cursor) && ScreenToClient(GetSafeHwnd(), &cursor)) hover = HitTest(cursor.x, cursor.y);
    SetHoverCode(hover);
    ReleaseCapture();
    m_pressedCode = 0;
  } else if (m_dragging) {
    m_dragging = 0;
    ReleaseCapture();
  }
}

void CMarquee::OnRButtonDown(UINT, CPoint) { CancelPress(); }

void CMarquee::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A strip waiting at -800 in a window now 500 wide moves to -500, so it enters at the new right
  // edge without a pause.
  if (m_offset < -cx) m_offset = -cx;
  Invalidate();
}

BOOL CMarquee::OnSetCursorMessage() {
  CPoint cursor;
  if (!GetCursorPos(&cursor) || !ScreenToClient(GetSafeHwnd(), &cursor)) return FALSE;
  HCURSOR cursorToShow = nullptr;
  if (HitTest(cursor.x, cursor.y) <= 0) {
    if (m_backgroundCursor == nullptr) m_backgroundCursor = LoadGroupCursor(kMarqueeBackgroundCursor);
    cursorToShow = m_backgroundCursor;
  } else {
    CColorSet* colors = GetColors();
    if (m_itemCursor == nullptr && colors != nullptr) m_itemCursor = LoadGroupCursor(colors->GetCursorID());
    cursorToShow = m_itemCursor;
  }
  // FALSE passes the message on to the default handling, which shows its own cursor.
  if (cursorToShow == nullptr) return FALSE;
  SetCursor(cursorToShow);
  return TRUE;
}

void CMarquee::OnContextMenuAt(CPoint screen) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  CPoint point = screen;
  // Only the hit test needs client coordinates; the menus get the screen position.
  ScreenToClient(GetSafeHwnd(), &point);
  const int code = HitTest(point.x, point.y);
  const int kind = code > 0 ? code % kMarqueeHitIndex : kMarqueeKindBackground;
  if (kind == kMarqueeKindBackground) {
    OnBackgroundMenu(parent, screen.x, screen.y);
  } else if (kind == kMarqueeKindItem) {
    if (CMarqueeItem* item = GetItemOfCode(code)) item->OnContextMenu(this, screen.x, screen.y);
  }
}

int CMarquee::ToolHitTest(CPoint point, CRect* toolRect) const {
  const int code = HitTest(point.x, point.y);
  // A tooltip takes -1 as no tool here, whereas HitTest reports a miss as 0.
  if (code <= 0) return -1;
  const int kind = code % kMarqueeHitIndex;
  const CMarqueeItem* item = GetItemOfCode(code);
  if (!IsTipKind(kind) || item == nullptr) return -1;
  if (toolRect != nullptr) {
    const int group = code / kMarqueeHitGroup;
    const int index = code % kMarqueeHitGroup / kMarqueeHitIndex;
    CRect rect = item->GetHotRect(kind);
    // The hot rectangle is relative to its item, so the item's strip position less the offset
    // brings it into the window.
    rect.OffsetRect(ItemStripX(group, index) - m_offset, GetTopMargin());
    CRect client;
    GetClientRect(&client);
    const int c = GetCycleWidth();
    if (c == client.Width())
      while (!rect.PtInRect(point) && rect.left <= client.right) rect.OffsetRect(c, 0);
    // Only the visible part counts as the tool's area, so an item half scrolled out has none
    // outside the window.
    CRect cut;
    cut.IntersectRect(rect, client);
    *toolRect = cut;
  }
  return code;
}

std::string CMarquee::GetToolTipTextAt(CPoint point) const {
  const int code = ToolHitTest(point, nullptr);
  // A code of -1 gives a null item, so a miss ends in an empty text.
  const CMarqueeItem* item = GetItemOfCode(code);
  return item != nullptr ? CToolTipCtrl::CutToChars(item->GetToolTipText(code % kMarqueeHitIndex),
                                                    kMarqueeTipMaxChars)
                         : std::string();
}

LRESULT CMarquee::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MARQUEE_TICK:
    case WM_TIMER:
      OnTick();
      return 0;
    case WM_MOUSELEAVE:
      // Clearing the hover code also lets the ticks move the strip again.
      SetHoverCode(0);
      Invalidate();
      return 0;
    case WM_CANCELMODE:
      CancelPress();
      return 0;
    case WM_SETCURSOR:
      // A cursor message that comes up from a child window is answered as handled, so the child's
      // cursor stays.
      if (reinterpret_cast<HWND>(wParam) != GetSafeHwnd()) return TRUE;
      if (OnSetCursorMessage()) return TRUE;
      break;
    case WM_CONTEXTMENU:
      // These macros keep the sign, which matters on a monitor left of or above the primary one,
      // where screen coordinates are negative.
      OnContextMenuAt(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
