#include "ext/ui/PopupControl.h"

#include "ext/base/KVLog.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr UINT_PTR kShowDelayTimer = 1;
constexpr const char* kPopupFace = "Arial";
constexpr const char* kPopupLog = KVLOG_MAIN;

}  // namespace

CPopupControl::CPopupControl() = default;

CPopupControl::~CPopupControl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

PopupItem& CPopupControl::AddItem(const PopupItem& item) {
  items_.push_back(item);
  return items_.back();
}

const PopupItem* CPopupControl::FindItem(int id) const {
  for (const PopupItem& item : items_)
    if (item.id == id) return &item;
  return nullptr;
}

void CPopupControl::SetFonts(int smallHeight, int largeHeight) {
  const auto make = [](CFont& font, int height, LONG weight) {
    font.DeleteObject();
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfFaceName = kPopupFace;
    if (!font.CreateFontIndirect(&lf)) KVLogLine(kPopupLog, KVLOG_FAILURE, "CPopupControl: no %s font %d", kPopupFace, height);
  };
  make(small_, smallHeight, FW_NORMAL);
  make(smallBold_, smallHeight, FW_BOLD);
  make(large_, largeHeight, FW_BOLD);
}

const CFont* CPopupControl::FontOf(PopupItem::Font font) const {
  const CFont* f = font == PopupItem::kLarge ? &large_ : font == PopupItem::kSmallBold ? &smallBold_ : &small_;
  return f->IsCreated() ? f : nullptr;
}

int CPopupControl::MeasureText(const std::string& text, int width, PopupItem::Font font, UINT format) {
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr)) {
    KVLogLine(kPopupLog, KVLOG_FAILURE, "CPopupControl: no DC to measure a text in");
    return 0;
  }
  if (const CFont* f = FontOf(font)) dc.SelectObject(const_cast<CFont*>(f));
  CRect rect(0, 0, width, 0);
  return text.empty() ? 0 : dc.DrawText(text, &rect, format | DT_CALCRECT);
}

void CPopupControl::SetIconPicture(Icon icon, UINT bitmapId, int width) {
  SetIconPictureFile(icon, GetResBitmapPath(bitmapId), width);
}

void CPopupControl::SetIconPictureFile(Icon icon, const std::string& path, int width) {
  auto pictures = std::make_unique<CImageList>();
  // The pictures carry their own transparency; the mask is the colour their empty pixels hold.
  constexpr COLORREF kPictureMask = 0x00C0C0C0;
  if (!pictures->Create(path, width, kPictureMask)) {
    KVLogLine(kPopupLog, KVLOG_FAILURE, "CPopupControl: the picture %s cannot be read", path.c_str());
    return;
  }
  icons_[icon] = std::move(pictures);
}

void CPopupControl::SetPopupPos(CPoint bottomRight) {
  pos_ = bottomRight;
  positioned_ = true;
  if (GetSafeHwnd() != nullptr) MoveWindow(pos_.x - size_.cx, pos_.y - size_.cy, size_.cx, size_.cy);
}

CPoint CPopupControl::GetPopupPos() const {
  if (positioned_) return pos_;
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  return areas.empty() ? CPoint(size_.cx, size_.cy) : CPoint(areas[0].right, areas[0].bottom);
}

BOOL CPopupControl::Show(CWnd* owner) {
  owner_ = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
  const CPoint pos = GetPopupPos();
  const CRect rect(pos.x - size_.cx, pos.y - size_.cy, pos.x, pos.y);
  if (GetSafeHwnd() == nullptr &&
      !CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "PopupControl", std::string(), WS_POPUP, rect, nullptr, 0)) {
    KVLogLine(kPopupLog, KVLOG_FAILURE, "CPopupControl: the pop-up window was not made");
    return FALSE;
  }
  MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), FALSE);
  ShowWindow(SW_SHOWNOACTIVATE);
  SetWindowTopMost(GetSafeHwnd(), TRUE);
  if (!SetLayeredWindowAttributes(GetSafeHwnd(), 0, alpha_, LWA_ALPHA))
    KVLogLine(kPopupLog, KVLOG_FAILURE, "CPopupControl: the pop-up cannot be made see-through");
  KillTimer(kShowDelayTimer);
  if (showDelay_ > 0) SetTimer(kShowDelayTimer, showDelay_);
  return TRUE;
}

void CPopupControl::Close() {
  if (GetSafeHwnd() == nullptr) return;
  KillTimer(kShowDelayTimer);
  DestroyWindow();
  // Posted: the owner frees the pop-up, which must not happen inside the pop-up's own handler.
  if (owner_ != nullptr) ::PostMessage(owner_, WM_POPUPCONTROL_NOTIFY, kPopupNotifyState, reinterpret_cast<LPARAM>(this));
}

const PopupItem* CPopupControl::ItemFromPoint(CPoint point) const {
  // The last item drawn lies on top; an item with an id wins over the plain ones it lies on.
  const PopupItem* plain = nullptr;
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->rect.PtInRect(point)) continue;
    if (it->id != 0) return &*it;
    if (plain == nullptr) plain = &*it;
  }
  return plain;
}

BOOL CPopupControl::OwnsItem(const PopupItem* item) const {
  for (const PopupItem& own : items_)
    if (&own == item) return TRUE;
  return FALSE;
}

void CPopupControl::DrawPopup(CDC& dc) {
  const int saved = dc.SaveDC();
  dc.SetBkMode(TRANSPARENT);
  for (const PopupItem& item : items_) {
    if (item.backColor != kPopupNoColor) dc.FillSolidRect(item.rect, item.backColor);
    if (item.borderColor != kPopupNoColor) dc.Draw3dRect(item.rect, item.borderColor, item.borderColor);
    if (item.icon >= 0) {
      if (const CImageList* pictures = icons_[item.icon].get()) pictures->Draw(&dc, 0, item.rect.TopLeft());
    }
    if (item.text.empty()) continue;
    if (const CFont* font = FontOf(item.font)) dc.SelectObject(const_cast<CFont*>(font));
    dc.SetTextColor(item.textColor);
    CRect rect = item.rect;
    dc.DrawText(item.text, &rect, item.format);
  }
  dc.RestoreDC(saved);
}

void CPopupControl::OnPaint(CDC& dc) { DrawPopup(dc); }

void CPopupControl::OnLButtonDown(UINT flags, CPoint point) {
  CWnd::OnLButtonDown(flags, point);
  const PopupItem* item = ItemFromPoint(point);
  if (item != nullptr && item->id != 0) return;
  // The pop-up has no frame: its client origin is its window's top-left corner.
  CRect rect;
  GetWindowRect(&rect);
  dragging_ = true;
  dragged_ = false;
  dragOrigin_ = rect.TopLeft();
  dragFrom_ = CPoint(rect.left + point.x, rect.top + point.y);
  SetCapture();
}

void CPopupControl::OnMouseMove(UINT flags, CPoint point) {
  CWnd::OnMouseMove(flags, point);
  if (!dragging_ || !(flags & MK_LBUTTON)) return;
  CRect rect;
  GetWindowRect(&rect);
  const int left = dragOrigin_.x + rect.left + point.x - dragFrom_.x;
  const int top = dragOrigin_.y + rect.top + point.y - dragFrom_.y;
  if (left == rect.left && top == rect.top) return;
  dragged_ = true;
  pos_ = CPoint(left + size_.cx, top + size_.cy);
  positioned_ = true;
  MoveWindow(left, top, size_.cx, size_.cy);
}

void CPopupControl::OnLButtonUp(UINT flags, CPoint point) {
  CWnd::OnLButtonUp(flags, point);
  if (dragging_) {
    dragging_ = false;
    ReleaseCapture();
    if (dragged_) return;
  }
  const PopupItem* item = ItemFromPoint(point);
  if (item == nullptr || owner_ == nullptr) return;
  // Posted: the owner may close the pop-up, which must not happen inside the pop-up's own handler. The items
  // stay where they are while the pop-up is shown, so the owner finds the pop-up by the item.
  ::PostMessage(owner_, WM_POPUPCONTROL_NOTIFY, kPopupNotifyClick, reinterpret_cast<LPARAM>(item));
}

void CPopupControl::OnTimer(UINT_PTR id) {
  if (id != kShowDelayTimer) {
    CWnd::OnTimer(id);
    return;
  }
  Close();
}
