#include "ext/ui/KVTabCtrl.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The menu of the third button numbers its tabs from here, so command 0 stays "nothing chosen".
constexpr UINT kTabMenuFirstCommand = 1;

// The strips of every style and variant, cut once from the resource picture.
struct TagBitmaps {
  std::mutex mutex;
  bool loaded = false;
  std::array<std::unique_ptr<CBitmap>, CKVTabCtrl::kTagBitmapStyles * CKVTabCtrl::kTagBitmapVariants> strips;
};

TagBitmaps& GetTagBitmaps() {
  static TagBitmaps bitmaps;
  return bitmaps;
}

void LoadTagBitmaps(TagBitmaps& bitmaps) {
  bitmaps.loaded = true;
  CBitmap whole;
  if (!whole.LoadFromFile(GetResBitmapPath(CKVTabCtrl::kTagBitmapId))) return;
  const CSize size = whole.GetSize();
  CDC source;
  source.CreateCompatibleDC(nullptr);
  source.SelectObject(&whole);
  for (int i = 0; i < CKVTabCtrl::kTagBitmapVariants; ++i) {
    const int left = i * CKVTabCtrl::kTagBitmapWidth;
    if (left + CKVTabCtrl::kTagBitmapWidth > size.cx) break;
    auto strip = std::make_unique<CBitmap>();
    if (!strip->CreateCompatibleBitmap(&source, CKVTabCtrl::kTagBitmapWidth, size.cy)) break;
    CDC target;
    target.CreateCompatibleDC(nullptr);
    target.SelectObject(strip.get());
    target.BitBlt(0, 0, CKVTabCtrl::kTagBitmapWidth, size.cy, &source, left, 0);
    target.SelectObject(static_cast<CBitmap*>(nullptr));
    bitmaps.strips[static_cast<size_t>(i)] = std::move(strip);
  }
}

}  // namespace

CKVTabCtrl::CKVTabCtrl() = default;
CKVTabCtrl::~CKVTabCtrl() = default;

BOOL CKVTabCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("KVTabCtrl", "", style, rect, parent, id)) return FALSE;
  LayoutTabs();
  return TRUE;
}

CWnd* CKVTabCtrl::GetOwner() const { return m_owner != nullptr ? m_owner : GetParent(); }

int CKVTabCtrl::InsertTab(int index, const std::string& text) {
  index = std::clamp(index, 0, GetItemCount());
  m_items.insert(m_items.begin() + index, TabItem{text, 0});
  if (m_nCurSel < 0)
    m_nCurSel = 0;
  else if (index <= m_nCurSel)
    ++m_nCurSel;
  OnTabsChanged();
  LayoutTabs();
  return index;
}

BOOL CKVTabCtrl::DeleteTab(int index) {
  if (index < 0 || index >= GetItemCount()) return FALSE;
  m_items.erase(m_items.begin() + index);
  if (m_items.empty())
    m_nCurSel = -1;
  else if (index < m_nCurSel || (index == m_nCurSel && m_nCurSel > 0))
    --m_nCurSel;
  m_nFirstVisible = std::min(m_nFirstVisible, std::max(0, GetItemCount() - 1));
  OnTabsChanged();
  LayoutTabs();
  return TRUE;
}

void CKVTabCtrl::RemoveAllTabs() {
  m_items.clear();
  m_nCurSel = -1;
  m_nFirstVisible = 0;
  m_nVisibleCount = 0;
  OnTabsChanged();
  LayoutTabs();
}

std::string CKVTabCtrl::GetItemText(int index) const {
  return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].text : std::string();
}

int CKVTabCtrl::GetItemWidth(int index) const {
  return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].width : 0;
}

int CKVTabCtrl::SetCurSel(int index) {
  if (index < -1 || index >= GetItemCount()) return -1;
  const int before = m_nCurSel;
  m_nCurSel = index;
  if (before != index) LayoutTabs();
  return before;
}

CRect CKVTabCtrl::GetButtonRect(int button) const {
  return button >= 0 && button < kButtonCount ? m_buttons[static_cast<size_t>(button)].rect : CRect();
}

BOOL CKVTabCtrl::IsButtonShown(int button) const {
  return button >= 0 && button < kButtonCount ? m_buttons[static_cast<size_t>(button)].shown : FALSE;
}

void CKVTabCtrl::SetTabBitmap(int style, int variant) {
  m_tabBitmapStyle = style;
  m_tabBitmapVariant = std::clamp(variant, 0, kTagBitmapVariants - 1);
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

CBitmap* CKVTabCtrl::GetTagBitmap() const {
  if (m_tabBitmapStyle < 1 || m_tabBitmapStyle > kTagBitmapStyles) return nullptr;
  TagBitmaps& bitmaps = GetTagBitmaps();
  std::lock_guard lock(bitmaps.mutex);
  if (!bitmaps.loaded) LoadTagBitmaps(bitmaps);
  return bitmaps.strips[static_cast<size_t>(kTagBitmapVariants * (m_tabBitmapStyle - 1) + m_tabBitmapVariant)].get();
}

void CKVTabCtrl::SetTabRotate(BOOL rotate) {
  m_bRotate = rotate ? TRUE : FALSE;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CKVTabCtrl::SetShowRotationBtn(BOOL show) {
  m_bShowRotationBtn = show ? TRUE : FALSE;
  LayoutTabs();
}

void CKVTabCtrl::PlaceButton(int button, const CRect& rect, BOOL show) {
  if (button < 0 || button >= kButtonCount) return;
  m_buttons[static_cast<size_t>(button)] = ButtonPlace{show ? rect : CRect(), show ? TRUE : FALSE};
}

void CKVTabCtrl::GetTabListRect(CRect* rect) const {
  if (rect == nullptr) return;
  GetClientRect(rect);
  // The list ends where the leftmost shown button begins.
  for (const ButtonPlace& button : m_buttons)
    if (button.shown) rect->right = std::min(rect->right, button.rect.left);
}

std::string CKVTabCtrl::GetToolTipText(int /*button*/) const { return std::string(); }

std::string CKVTabCtrl::GetMenuText(int index) const { return GetItemText(index); }

// The base lays every tab out in a row with its text width and no scrolling; subclasses replace it.
void CKVTabCtrl::LayoutTabs() {
  for (size_t i = 0; i < m_items.size(); ++i)
    m_items[i].width = GetTabWidth(static_cast<int>(i), static_cast<int>(i) == m_nCurSel, m_items[i].text);
  m_bOverflow = FALSE;
  m_nFirstVisible = 0;
  m_nVisibleCount = GetItemCount();
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

int CKVTabCtrl::GetTabWidth(int /*index*/, BOOL /*selected*/, const std::string& text) {
  CDC measure;
  CFont* old = m_tabFont.IsCreated() ? measure.SelectObject(&m_tabFont) : nullptr;
  const int width = text.empty() ? 0 : measure.GetTextExtent(text).cx;
  if (old != nullptr) measure.SelectObject(old);
  return width;
}

int CKVTabCtrl::GetButtonAreaWidth() {
  CRect client;
  GetClientRect(&client);
  return kButtonCount * client.Height();
}

int CKVTabCtrl::HitTestTab(CPoint point, CRect* hit) {
  CRect list;
  GetTabListRect(&list);
  int x = list.left;
  for (int i = m_nFirstVisible; i < m_nFirstVisible + m_nVisibleCount && i < GetItemCount(); ++i) {
    const CRect body(x, list.top, std::min(x + GetItemWidth(i), list.right), list.bottom);
    if (body.PtInRect(point)) {
      if (hit != nullptr) *hit = body;
      return i;
    }
    x = body.right;
  }
  return -1;
}

void CKVTabCtrl::DrawTabList(CDC* dc, const CRect& list) {
  if (dc == nullptr) return;
  dc->FillSolidRect(list, m_bkColor);
  int x = list.left;
  for (int i = m_nFirstVisible; i < m_nFirstVisible + m_nVisibleCount && i < GetItemCount(); ++i) {
    const CRect body(x, list.top, std::min(x + GetItemWidth(i), list.right), list.bottom);
    DrawTab(dc, i, body);
    x = body.right;
  }
}

void CKVTabCtrl::DrawTab(CDC* dc, int index, const CRect& rect) {
  if (dc == nullptr) return;
  dc->SetBkMode(TRANSPARENT);
  CRect text = rect;
  dc->DrawText(GetItemText(index), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CKVTabCtrl::DrawButton(CDC* dc, int button) const {
  const ButtonPlace& place = m_buttons[static_cast<size_t>(button)];
  if (!place.shown || place.rect.IsRectEmpty()) return;
  const bool pressed = button == kButtonRotation && m_bRotate;
  const COLORREF face = pressed ? RGB(160, 160, 160) : RGB(212, 208, 200);
  dc->FillSolidRect(place.rect, face);
  dc->Draw3dRect(place.rect, pressed ? RGB(64, 64, 64) : RGB(255, 255, 255),
                 pressed ? RGB(255, 255, 255) : RGB(64, 64, 64));
  // A small mark of each button's job: left and right arrows, a down arrow for the list, a ring for rotation.
  const CPoint c = place.rect.CenterPoint();
  const int r = std::max(2, place.rect.Height() / 5);
  CBrush brush(RGB(0, 0, 0));
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CBrush* oldBrush = dc->SelectObject(&brush);
  CPen* oldPen = dc->SelectObject(&pen);
  if (button == kButtonScrollLeft) {
    const CPoint tri[3] = {CPoint(c.x - r, c.y), CPoint(c.x + r / 2, c.y - r), CPoint(c.x + r / 2, c.y + r)};
    dc->Polygon(tri, 3);
  } else if (button == kButtonScrollRight) {
    const CPoint tri[3] = {CPoint(c.x + r, c.y), CPoint(c.x - r / 2, c.y - r), CPoint(c.x - r / 2, c.y + r)};
    dc->Polygon(tri, 3);
  } else if (button == kButtonMenu) {
    const CPoint tri[3] = {CPoint(c.x - r, c.y - r / 2), CPoint(c.x + r, c.y - r / 2), CPoint(c.x, c.y + r)};
    dc->Polygon(tri, 3);
  } else {
    // The ring is drawn with the device's own brush.
    dc->SelectObject(oldBrush);
    dc->Ellipse(CRect(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1));
  }
  // The old brush comes back even when it was none: the device must not keep this function's brush.
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

BOOL CKVTabCtrl::PrintingScrollControl(CDC* dc, BOOL /*printing*/) const {
  if (dc == nullptr) return FALSE;
  for (int b = 0; b < kButtonCount; ++b) DrawButton(dc, b);
  return TRUE;
}

void CKVTabCtrl::PrintCtrl(CDC* printerDC, int /*unused*/) {
  if (printerDC == nullptr) return;
  CRect list;
  GetTabListRect(&list);
  DrawTabList(printerDC, list);
  PrintingScrollControl(printerDC, TRUE);
}

void CKVTabCtrl::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  CRect list;
  GetTabListRect(&list);
  dc.FillSolidRect(client, m_bkColor);
  DrawTabList(&dc, list);
  PrintingScrollControl(&dc, FALSE);
}

void CKVTabCtrl::OnSize(UINT, int, int) { LayoutTabs(); }

void CKVTabCtrl::SelectByClick(int index) {
  if (index < 0 || index == m_nCurSel || !OnSelecting(index)) return;
  const int before = SetCurSel(index);
  if (CWnd* owner = GetOwner())
    owner->SendMessage(WM_PANEFRAME_SELECT_TAB, static_cast<WPARAM>(index), static_cast<LPARAM>(before));
}

void CKVTabCtrl::OnButton(int button) {
  switch (button) {
    // The layout keeps the selection in view, so scrolling steps the selection.
    case kButtonScrollLeft:
      if (m_nCurSel > 0) SelectByClick(m_nCurSel - 1);
      break;
    case kButtonScrollRight:
      if (m_nCurSel + 1 < GetItemCount()) SelectByClick(m_nCurSel + 1);
      break;
    case kButtonMenu:
      OnMenuButton();
      break;
    case kButtonRotation:
      OnRotationButton();
      break;
    default:
      break;
  }
}

void CKVTabCtrl::OnMenuButton() {
  if (m_items.empty()) return;
  CMenu menu;
  menu.CreatePopupMenu();
  for (int i = 0; i < GetItemCount(); ++i)
    menu.AppendMenu(MF_STRING | (i == m_nCurSel ? MF_CHECKED : 0), kTabMenuFirstCommand + static_cast<UINT>(i),
                    GetMenuText(i));
  const CRect button = GetButtonRect(kButtonMenu);
  CPoint at(button.left, button.bottom);
  ClientToScreen(GetSafeHwnd(), &at);
  const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, this);
  if (chosen >= kTabMenuFirstCommand) {
    SelectByClick(static_cast<int>(chosen - kTabMenuFirstCommand));
  }
}

void CKVTabCtrl::OnLButtonDown(UINT, CPoint point) {
  for (int b = 0; b < kButtonCount; ++b) {
    if (m_buttons[static_cast<size_t>(b)].shown && m_buttons[static_cast<size_t>(b)].rect.PtInRect(point)) {
      OnButton(b);
      return;
    }
  }
  SelectByClick(HitTestTab(point, nullptr));
}

void CKVTabCtrl::OnRButtonUp(UINT, CPoint point) {
  CWnd* owner = GetOwner();
  if (owner == nullptr) return;
  CPoint inOwner = point;
  ClientToScreen(GetSafeHwnd(), &inOwner);
  ScreenToClient(owner->GetSafeHwnd(), &inOwner);
  owner->SendMessage(WM_TAB_CONTEXT_MENU, reinterpret_cast<WPARAM>(&inOwner), 0);
}
