#include "app/TrayNotices.h"

#include <iterator>
#include <utility>
#include <vector>

#include "app/ShellConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr UINT kStateTextIds[kConnStateCount] = {IDS_CONN_STATE_0, IDS_CONN_STATE_1, IDS_CONN_STATE_2,
                                                 IDS_CONN_STATE_3, IDS_CONN_STATE_4, IDS_CONN_STATE_5};

}  // namespace

CTrayNotices::CTrayNotices(StringSource strings) : strings_(std::move(strings)) {
  if (!strings_) strings_ = [](UINT id) { return LoadString(id); };
}

std::string CTrayNotices::AppTitle() const { return strings_(IDS_SHELL_APP_TITLE); }

std::string CTrayNotices::GetStateText(int state) const {
  if (state < 0 || state >= kConnStateCount) return std::string();
  return strings_(kStateTextIds[state]);
}

std::string CTrayNotices::GetStateTip(int state) const {
  if (state < 0 || state >= kConnStateCount) return std::string();
  return tips_[state].empty() ? AppTitle() + " - " + GetStateText(state) : tips_[state];
}

BOOL CTrayNotices::CreateTrayIcon(CWnd* owner, bool tradeEdition) {
  owner_ = owner;
  const std::string title = AppTitle();
  for (int state = 0; state < kConnStateCount; ++state) tips_[state] = title + " - " + GetStateText(state);
  if (!program_.Create(title, owner, WM_TRAY_NOTIFY, IDI_TRAY_PROGRAM, IDR_TRAY_MENU, kTrayDefaultCommand))
    return FALSE;
  program_.SetAnimationIcons(std::vector<UINT>(std::begin(IDI_TRAY_PROGRAM_ANIM), std::end(IDI_TRAY_PROGRAM_ANIM)));
  program_.SetIcon(IDI_TRAY_PROGRAM);
  if (tradeEdition) CreateTradeTrayIcon();
  return TRUE;
}

BOOL CTrayNotices::CreateTradeTrayIcon() {
  if (trade_.IsCreated()) return TRUE;
  if (!trade_.Create(AppTitle() + " " + strings_(IDS_TRADE_TRAY_TIP), owner_, WM_TRAY_NOTIFY, IDI_TRAY_TRADE))
    return FALSE;
  trade_.SetAnimationIcons(std::vector<UINT>(std::begin(IDI_TRAY_TRADE_ANIM), std::end(IDI_TRAY_TRADE_ANIM)));
  return TRUE;
}

std::string CTrayNotices::OnConnStateChanged(int state) {
  const std::string title = AppTitle();
  std::string notice;
  program_.ShowBalloonTip(std::string(), title);
  switch (state) {
    case 0:
      program_.StopAnimation();
      program_.SetIcon(IDI_TRAY_PROGRAM);
      notice = GetStateText(0);
      break;
    case 1:
    case 4:
      program_.StartAnimation(kTrayBlinkMs);
      program_.ShowBalloonTip(GetStateTip(state), title, NIIF_INFO, kBalloonSeconds);
      break;
    case 2:
      program_.StopAnimation();
      program_.SetIcon(IDI_TRAY_PROGRAM_CONNECTED);
      notice = GetStateText(2);
      break;
    case 3:
      program_.StopAnimation();
      program_.SetIcon(IDI_TRAY_PROGRAM_CONNECTED);
      break;
    default:
      break;
  }
  program_.SetTooltipText(GetStateTip(state));
  return notice;
}

void CTrayNotices::SetTradeTrayState(int state, const std::string& text) {
  if (!trade_.IsCreated()) return;
  if (trade_.IsAnimating()) trade_.StopAnimation();
  if (state == 0) {
    trade_.SetIcon(IDI_TRAY_TRADE);
    trade_.SetTooltipText(text);
    return;
  }
  const std::string title = AppTitle();
  trade_.ShowBalloonTip(std::string(), title);
  trade_.SetIcon(state == 1 ? IDI_TRAY_TRADE_LOGIN : IDI_TRAY_TRADE_OTHER);
  trade_.SetTooltipText(text);
  trade_.ShowBalloonTip(text, title, NIIF_INFO, kBalloonSeconds);
}

void CTrayNotices::NotifyTradeIcon(bool notice, UINT elapseMs, const std::string& noticeText, int tradeConnState) {
  if (!trade_.IsCreated()) return;
  if (notice) {
    const std::string title = AppTitle();
    trade_.ShowBalloonTip(std::string(), title);
    trade_.StartAnimation(elapseMs);
    if (!noticeText.empty()) trade_.ShowBalloonTip(noticeText, title, NIIF_INFO, kBalloonSeconds);
    return;
  }
  trade_.StopAnimation();
  if (tradeConnState < 0) return;
  trade_.SetIcon(tradeConnState == 0 ? IDI_TRAY_TRADE : tradeConnState == 1 ? IDI_TRAY_TRADE_LOGIN : IDI_TRAY_TRADE_OTHER);
}

bool CTrayNotices::ShowOrderBalloon(bool reportAllowed, DWORD reportFlags, const std::string& noticeText) {
  if (!reportAllowed || (reportFlags & kOrderReportBalloon) == 0 || !trade_.IsCreated()) return false;
  NotifyTradeIcon(true, kTradeTrayBlinkMs, noticeText, 0);
  return true;
}

std::string CTrayNotices::FormatOrderNotice(int hour, int minute, int second, int milliseconds,
                                            const std::string& symbol) const {
  std::string time = StrFormat("%02d:%02d:%02d", hour, minute, second);
  if (milliseconds > 0) time += StrFormat(".%03d", milliseconds);
  return FormatResource(strings_(IDS_ORDER_NOTICE), {time, symbol});
}

CPoint CTrayNotices::TrayMenuPosition(CPoint cursor) const {
  CRect rect;
  if (program_.IsCreated() && program_.GetIconRect(&rect)) return CPoint(rect.left, rect.top);
  return cursor;
}

void CTrayNotices::HideIcons() {
  program_.HideIcon();
  if (trade_.IsCreated()) trade_.HideIcon();
}

void CTrayNotices::ShowIcons() {
  program_.ShowIcon();
  if (trade_.IsCreated()) trade_.ShowIcon();
}
