#include "ext/ui/MyXTColorPopup.h"

#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/UiConstants.h"
#include "platform/ui/ColorPopup.h"
#include "platform/ui/Wnd.h"

CMyXTColorPopup::CMyXTColorPopup() = default;

CMyXTColorPopup::~CMyXTColorPopup() = default;

BOOL CMyXTColorPopup::Create(const CRect& rect, CWnd* owner, int count, const COLORREF* colors, COLORREF current,
                             COLORREF defaultColor, int /*flags*/) {
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr || colors == nullptr || count <= 0) return FALSE;
  const std::vector<COLORREF> palette(colors, colors + count);
  auto popup = std::make_unique<CColorPopup>();
  const HWND target = owner->GetSafeHwnd();
  // The owner may be gone by the time the pop-up closes: it is reached by its handle.
  popup->SetCancelHandler([target] {
    if (CWnd* wnd = CWnd::FromHandle(target)) wnd->SendMessage(WM_XTCOLORPOPUP_SELENDCANCEL, 0, 0);
  });
  if (!popup->Create(rect, owner, palette, current, defaultColor, LoadString(IDS_COLOR_POPUP_DEFAULT),
                     [target](COLORREF color) {
                       if (CWnd* wnd = CWnd::FromHandle(target))
                         wnd->SendMessage(WM_XTCOLORPOPUP_SELENDOK, static_cast<WPARAM>(color), 0);
                     })) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMyXTColorPopup::Create the colour pop-up cannot be made");
    return FALSE;
  }
  if (m_popup && m_popup->GetSafeHwnd() != nullptr) m_popup->DestroyWindow();
  m_popup = std::move(popup);
  return TRUE;
}

CColorPopup* CMyXTColorPopup::GetPopup() const {
  return m_popup && m_popup->GetSafeHwnd() != nullptr && m_popup->IsWindowVisible() ? m_popup.get() : nullptr;
}
