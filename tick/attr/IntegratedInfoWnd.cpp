/*
 * Hosts four child windows in a two-by-two grid whose dividers shift with the width of the ask
 * prices. The children are made by class name when the window is created, stay hidden at first,
 * and are shown and placed on sizing. Symbol changes and data notifications go to each child that
 * has a window, followed by a new layout, because a longer or shorter price moves the dividers.
 * The layout also stores the cells, which DrawBackground later uses to draw the children into
 * another context.
 */
#include "tick/attr/IntegratedInfoWnd.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/ColorSet.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/Object.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr int kColorBack = 20, kColorFrame = 70;
// The side lines are 2 pixels wide, the top and bottom ones 1, and the frame ends 2 pixels above
// the client's bottom.
constexpr int kFrameSide = 2, kFrameTopBottom = 1, kFrameLift = 2;
// The best five asks, whose widest text moves the dividers.
constexpr int kAskPriceFirst = 27, kAskPriceLast = 31;
constexpr int kDigitFace = 1;

}  // namespace

// DestroyChildren clears each pointer it deletes, so running it here after OnDestroy finds nothing
// left to do.
CIntegratedInfoWnd::~CIntegratedInfoWnd() { DestroyChildren(); }

// The order is the cell order of LayoutChildren: top left, top right, bottom left, bottom right.
// An override must keep to it, since cells are matched to children by index alone.
std::array<std::string_view, CIntegratedInfoWnd::kChildren> CIntegratedInfoWnd::ChildClassNames() const {
  return {"CPaneKWnd", "CPaneAskWnd", "CPaneBidWnd", "CPaneChartWnd"};
}

// Null for an index out of range; CreateChildren leaves the place empty when it gets no class.
const CRuntimeClass* CIntegratedInfoWnd::GetChildClass(int index) const {
  if (index < 0 || index >= kChildren) return nullptr;
  return CRuntimeClass::FromName(ChildClassNames()[static_cast<size_t>(index)]);
}

CTickChildWnd* CIntegratedInfoWnd::GetChildAt(int index) const {
  return index >= 0 && index < kChildren ? m_children[static_cast<size_t>(index)] : nullptr;
}

LRESULT CIntegratedInfoWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // These messages end here and do not reach the base class.
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_PANE_CHILD_CMD:
      return 0;
    // The arrow is set on each move, and the message still goes on to the base class.
    case WM_MOUSEMOVE:
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      break;
    default:
      break;
  }
  return CPaneChildWnd::WindowProc(message, wParam, lParam);
}

// Returning -1 makes the creation of this window fail, so it does not come up with its set of
// children half made.
int CIntegratedInfoWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneChildWnd::OnCreate(createStruct) == -1) return -1;
  return CreateChildren() ? 0 : -1;
}

// Builds the new set in a local array and swaps it in only after the loop has finished, so a
// failure leaves the existing children untouched.
BOOL CIntegratedInfoWnd::CreateChildren() {
  std::array<std::unique_ptr<CTickChildWnd>, kChildren> made;
  for (int i = 0; i < kChildren; ++i) {
    const CRuntimeClass* cls = GetChildClass(i);
    if (cls == nullptr) continue;
    std::unique_ptr<CObject> object(cls->CreateObject());
    auto* child = dynamic_cast<CTickChildWnd*>(object.get());
    // A class that cannot be made, or one that is no tick child, fails the window; what this run made goes.
    if (child == nullptr) return FALSE;
    // Ownership passes from the CObject pointer to the typed one; without the release both would
    // delete the same child.
    object.release();
    made[static_cast<size_t>(i)].reset(child);
    // The owner is set before Create, so the child already has it when its creation messages
    // arrive. A tick pane is passed on as the owner pane, any other owner as a plain window to
    // children of the pane kind.
    if (dynamic_cast<CTickPaneWnd*>(GetOwnerPane()) != nullptr) {
      child->SetOwnerPane(GetOwnerPane());
    } else if (auto* paneChild = dynamic_cast<CPaneChildWnd*>(child)) {
      paneChild->SetOwnerWnd(GetOwnerPane());
    }
    // Created with no size, since LayoutChildren places it later; the control ids run from 1 to 4.
    if (!child->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                       static_cast<UINT>(i + 1))) {
      for (auto& m : made)
        if (m != nullptr && m->GetSafeHwnd() != nullptr) m->DestroyWindow();
      return FALSE;
    }
  }
  // The new set is complete, so the old one can go; doing this after the loop below would destroy
  // the new children instead.
  DestroyChildren();
  for (int i = 0; i < kChildren; ++i) {
    CTickChildWnd* child = made[static_cast<size_t>(i)].release();
    m_children[static_cast<size_t>(i)] = child;
    if (child == nullptr) continue;
    // Hidden and inactive until ShowChildren or a paint brings the child up.
    child->ShowWindow(SW_HIDE);
    child->OnActivateChild(FALSE);
  }
  return TRUE;
}

void CIntegratedInfoWnd::DestroyChildren() {
  // The reference lets the loop clear the array's own pointer, so later passes over m_children
  // skip the place. The window goes before the object that handles its messages.
  for (CTickChildWnd*& child : m_children) {
    if (child == nullptr) continue;
    if (child->GetSafeHwnd() != nullptr) child->DestroyWindow();
    delete child;
    child = nullptr;
  }
}

// The children go first, while this parent window still exists.
void CIntegratedInfoWnd::OnDestroy() {
  DestroyChildren();
  CPaneChildWnd::OnDestroy();
}

// A child object that has lost its window gets a new one here; if that fails it is skipped and
// tried again at the next sizing.
void CIntegratedInfoWnd::ShowChildren() {
  for (int i = 0; i < kChildren; ++i) {
    CTickChildWnd* child = m_children[static_cast<size_t>(i)];
    if (child == nullptr) continue;
    if (child->GetSafeHwnd() == nullptr && !child->CreateInPane(this, i)) continue;
    child->ShowWindow(SW_SHOW);
    child->OnActivateChild(TRUE);
  }
}

// Children are shown before the layout, as LayoutChildren passes over those without a window.
void CIntegratedInfoWnd::OnSize(UINT type, int cx, int cy) {
  CPaneChildWnd::OnSize(type, cx, cy);
  ShowChildren();
  LayoutChildren();
}

// Measures the widest of the five ask texts in the digit font. Without a symbol key or a window it
// returns 0 and leaves m_priceWidth as it was; with no asks at all the width becomes 0 and the
// dividers meet in the middle.
int CIntegratedInfoWnd::CalcPriceWidth() {
  CStockKey* key = GetStockKey();
  if (key == nullptr || GetSafeHwnd() == nullptr) return 0;
  CDC dc;
  int widest = 0;
  for (int field = kAskPriceFirst; field <= kAskPriceLast; ++field) {
    std::string text;
    // A missing ask has no text to measure (the key would spell the missing value out).
    if (key->GetFieldString(field, text, 0) == kMissingInt) continue;
    if (!text.empty()) widest = std::max(widest, GetTextWidth(&dc, kDigitFace, text, FALSE));
  }
  m_priceWidth = widest;
  return m_priceWidth;
}

// The two upper cells meet half a price width left of the middle, the lower two half a price width
// right of it. In a client 402 wide, with c = 40, the area runs from 1 to 401 and half is 200: the
// upper cells are 1 to 181 and 181 to 401, the lower ones 1 to 221 and 221 to 401. The upper right
// and lower left cells thus share a strip 40 wide, from 181 to 221.
void CIntegratedInfoWnd::LayoutChildren() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const CRect area(1, 1, client.Width() - 1, client.Height() - 1 - kBottomBand);
  // Too low even for the bottom band: the children are hidden and m_cells keeps its previous
  // values.
  if (client.Height() - 1 < kBottomBand) {
    for (CTickChildWnd* child : m_children)
      if (child != nullptr && child->GetSafeHwnd() != nullptr) child->ShowWindow(SW_HIDE);
    return;
  }
  const int c = CalcPriceWidth();
  const int half = area.Width() / 2, cell = area.Height() / 2;
  const int topRow = area.top, bottomRow = area.top + cell;
  const std::array<CRect, kChildren> cells{
      CRect(area.left, topRow, area.left + half - c / 2, topRow + cell),
      CRect(area.right - half - c / 2, topRow, area.right, topRow + cell),
      CRect(area.left, bottomRow, area.left + half + c / 2, bottomRow + cell),
      CRect(area.right - half + c / 2, bottomRow, area.right, bottomRow + cell)};
  // Kept for DrawBackground, which shifts its origin by these cells.
  m_cells = cells;
  for (int i = 0; i < kChildren; ++i) {
    CTickChildWnd* child = m_children[static_cast<size_t>(i)];
    if (child == nullptr || child->GetSafeHwnd() == nullptr) continue;
    // Brings back children hidden while the window was too low.
    child->ShowWindow(SW_SHOW);
    child->MoveWindow(cells[static_cast<size_t>(i)], TRUE);
  }
}

BOOL CIntegratedInfoWnd::IsPaneActive() {
  // Outside a tick pane (the mini-trade quote window) the grid is always live.
  if (!IsInTickPane()) return TRUE;
  return CPaneChildWnd::IsPaneActive();
}

// The new symbol's asks may have another width, so the cells are worked out again after the
// children have switched.
void CIntegratedInfoWnd::OnSymbolChanged() {
  for (CTickChildWnd* child : m_children)
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->OnSymbolChanged();
  LayoutChildren();
  Invalidate();
}

void CIntegratedInfoWnd::OnDataNotify(int type, const void* payload, int concerned) {
  for (CTickChildWnd* child : m_children)
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->OnDataNotify(type, payload, concerned);
  LayoutChildren();
}

void CIntegratedInfoWnd::OnSettingsChanged() {
  LayoutChildren();
  for (CTickChildWnd* child : m_children)
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->OnSettingsChanged();
}

void CIntegratedInfoWnd::OnPaneRefresh() {
  for (CTickChildWnd* child : m_children)
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->OnPaneRefresh();
  Invalidate();
}

// Activation is handled as a symbol change, which brings the children up to date; deactivation
// does nothing here.
void CIntegratedInfoWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

void CIntegratedInfoWnd::RedrawNow() {
  for (CTickChildWnd* child : m_children)
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->RedrawNow();
}

// UpdateWindow paints each visible child at once instead of leaving it to the next paint message.
void CIntegratedInfoWnd::RefreshParts() {
  for (CTickChildWnd* child : m_children) {
    if (child == nullptr || child->GetSafeHwnd() == nullptr || !child->IsWindowVisible()) continue;
    child->Invalidate();
    child->UpdateWindow();
  }
}

// Needs a colour set, which both callers test for. In a client 300 high the frame ends at 298, so
// its bottom line covers row 297.
void CIntegratedInfoWnd::DrawFrame(CDC* dc, const CRect& client) {
  const COLORREF frame = GetColorSet()->GetColor(kColorFrame);
  const CRect box(client.left, client.top, client.right, client.bottom - kFrameLift);
  dc->FillSolidRect(box.left, box.top, kFrameSide, box.Height(), frame);
  dc->FillSolidRect(box.right - kFrameSide, box.top, kFrameSide, box.Height(), frame);
  dc->FillSolidRect(box.left, box.top, box.Width(), kFrameTopBottom, frame);
  dc->FillSolidRect(box.left, box.bottom - kFrameTopBottom, box.Width(), kFrameTopBottom, frame);
}

// An inactive pane gets its background and nothing more. Otherwise children still hidden are shown
// and activated during the paint, and the frame is drawn last, over the background.
void CIntegratedInfoWnd::OnDraw(CDC* dc) {
  if (dc == nullptr || GetColorSet() == nullptr) return;
  PaintThroughHostDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    target->FillSolidRect(clip, GetColorSet()->GetColor(kColorBack));
    if (!IsPaneActive()) return;
    for (CTickChildWnd* child : m_children) {
      if (child == nullptr || child->GetSafeHwnd() == nullptr || child->IsWindowVisible()) continue;
      child->ShowWindow(SW_SHOW);
      child->OnActivateChild(TRUE);
    }
    DrawFrame(target, client);
  });
}

void CIntegratedInfoWnd::DrawBackground(CDC* dc, int scale) {
  if (dc == nullptr || GetColorSet() == nullptr || !IsPaneActive()) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, GetColorSet()->GetColor(kColorBack));
  // Taken by reference on purpose: the index into m_cells is the element's distance from the start
  // of m_children, which a copied pointer could not give.
  for (CTickChildWnd* const& child : m_children) {
    if (child == nullptr || child->GetSafeHwnd() == nullptr) continue;
    const CRect& place = m_cells[static_cast<size_t>(&child - m_children.data())];
    // A cell without area has no room for its child, so the child is left out.
    if (place.IsRectEmpty()) continue;
    // The child draws from its own origin, so the viewport is moved to its cell, scaled: at scale
    // 3 a cell at (181, 1) moves it by (543, 3). The opposite move must follow, or the shifts
    // would add up from child to child and displace the frame.
    dc->OffsetViewportOrg(scale * place.left, scale * place.top);
    child->DrawBackground(dc, scale);
    dc->OffsetViewportOrg(-scale * place.left, -scale * place.top);
  }
  DrawFrame(dc, client);
}
