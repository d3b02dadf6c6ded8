#include "web/KvNoticeBar.h"

#include <algorithm>

#include "controls/ControlCreate.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "frame/FrameBarIds.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/DC.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/ui/Monitors.h"
#include "web/HtmlViewServices.h"

namespace {
constexpr UINT kNoticeHtmlId = 9605;
constexpr UINT kNoticeCheckId = 9606;
constexpr UINT kStrNoticeCaption = 44302;
constexpr UINT kStrDontShowAgain = 47362;
// The page leaves this much below it for the box, which stands this far in from the left and up from the bottom.
constexpr int kPageInset = 2;
constexpr int kBoxBand = 24;
constexpr int kBoxLeft = 7;
constexpr int kBoxUp = 22;
constexpr int kBoxHeight = 20;
constexpr int kBoxTextExtra = 20;
constexpr int kBoxFallbackWidth = 150;
// Without a width of its own the notice shows two thirds along the frame, this far below its top (and, with a
// width, this far in from its right edge).
constexpr int kNoticeMargin = 20;

CSize ThirdOfWorkArea(const CSize& fallback) {
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  if (areas.empty() || areas.front().Width() <= 0) return fallback;
  return CSize(areas.front().Width() / 3, areas.front().Height() / 3);
}
}  // namespace

CKvNoticeBar::CKvNoticeBar() { SetTakesRequestedLength(TRUE); }
CKvNoticeBar::~CKvNoticeBar() = default;

BOOL CKvNoticeBar::Create(CWnd* frame) {
  if (!CreateBar(frame, "CKvNoticeBar", LoadString(kStrNoticeCaption), kNoticeBarId, kNoticeHtmlId)) return FALSE;
  if (!CreateDlgControl(m_check, this, kNoticeCheckId, LoadString(kStrDontShowAgain), CRect(0, 0, 0, 0),
                        WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvNoticeBar: the bar's check box cannot be made");
    return FALSE;
  }
  CRegConfig config;
  DWORD notNotice = 0;
  if (config.Open(REGCONFIG_ROOT_USER)) {
    if (!config.GetDword(kSection, kValNotNotice, &notNotice)) notNotice = 0;
    if (!config.GetString(kSection, kValNoticeUrl, m_url)) m_url.clear();
    if (!config.GetString(kSection, kValNoticeCookie, m_cookie)) m_cookie.clear();
  }
  m_check.SetCheck(notNotice != 0 ? BST_CHECKED : BST_UNCHECKED);
  const CSize size = ThirdOfWorkArea(GetFloatSize());
  SetSizes(size, size, TRUE);
  return TRUE;
}

BOOL CKvNoticeBar::ShowNotice(const NoticeInfo& notice) {
  if (GetSafeHwnd() == nullptr || notice.url.empty() || notice.cookie.empty()) return FALSE;
  const bool ticked = m_check.GetCheck() == BST_CHECKED;
  if (ticked && notice.url == m_url && notice.cookie == m_cookie) return FALSE;
  // A notice other than the one the box was ticked for: the user has not said no to this one.
  if (ticked) m_check.SetCheck(BST_UNCHECKED);
  CSize size = GetFloatSize();
  if (notice.width > 0) size.cx = notice.width;
  if (notice.height > 0) size.cy = notice.height;
  SetFloatSize(size);
  CMiniDockFrameWnd* floating = GetDockingFrame();
  if (floating != nullptr && !floating->IsWindowVisible() && m_frame != nullptr) {
    CRect frame;
    m_frame->GetWindowRect(&frame);
    const int x = notice.width > 0 ? std::max(0, frame.right - notice.width - kNoticeMargin)
                                   : frame.left + frame.Width() * 2 / 3;
    floating->MoveTo(CPoint(x, frame.top + kNoticeMargin));
    floating->SetClientSize(size);
  }
  ShowFloating(TRUE);
  CRect client;
  GetClientRect(&client);
  LayoutControls(client.Width(), client.Height());
  m_url = notice.url;
  m_cookie = notice.cookie;
  // The address may name the login's page server by the program's macros; only a web address is opened.
  const HtmlViewServices& services = GetHtmlViewServices();
  m_opened = services.expandUrlMacros ? services.expandUrlMacros(notice.url, std::string()) : notice.url;
  if (!IsWebAddress(m_opened)) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CKvNoticeBar::ShowNotice \"%s\" is no web address: the page is left blank",
              notice.url.c_str());
    m_opened.clear();
    if (m_html) m_html->Navigate2("about:blank");
    return TRUE;
  }
  if (m_html) m_html->Navigate2(m_opened);
  return TRUE;
}

BOOL CKvNoticeBar::OnFrameClose() {
  CRegConfig config;
  const bool saved = config.Open(REGCONFIG_ROOT_USER) &&
                     config.SaveDword(kSection, kValNotNotice, m_check.GetCheck() == BST_CHECKED ? 1 : 0) &&
                     config.SaveString(kSection, kValNoticeUrl, m_url) &&
                     config.SaveString(kSection, kValNoticeCookie, m_cookie);
  if (!saved) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvNoticeBar::OnFrameClose the notice's choice was not saved");
  return TRUE;
}

void CKvNoticeBar::LayoutControls(int cx, int cy) {
  if (m_check.GetSafeHwnd() == nullptr) return;
  if (m_html && m_html->GetSafeHwnd() != nullptr)
    m_html->MoveWindow(kPageInset, 0, std::max(0, cx - 2 * kPageInset), std::max(0, cy - kBoxBand));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int text = dc.GetTextExtent(LoadString(kStrDontShowAgain)).cx;
  m_check.MoveWindow(kBoxLeft, cy - kBoxUp, text > 0 ? text + kBoxTextExtra : kBoxFallbackWidth, kBoxHeight);
}
