/*
 * Shows a notice's four texts in a small see-through window kept on top, at the bottom right of
 * the first monitor's work area. ShowNotice creates the window when there is none and otherwise
 * refills the same one, so a new notice replaces the one before. Closing by the timer only hides
 * it, which keeps it ready for the next call.
 */
#include "trade/notices/ActReportPopup.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/notices/ActReportConstants.h"

namespace {

constexpr int kTextIds[4] = {1301, 1302, 1303, 1304};
constexpr UINT_PTR kCloseTimer = 1;
constexpr int kMargin = 8;
constexpr int kLineHeight = 30;

}  // namespace

CActReportPopup::CActReportPopup(CWnd* owner) : CDialog(IDD_ACTREPORT_POPUP, owner) {}

void CActReportPopup::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ACTREPORT_LIST_TITLE)).Size(kActReportPopupWidth, kActReportPopupHeight);
  for (int i = 0; i < 4; ++i) {
    // Text i fills the strip from 8 + 30 * i to 38 + 30 * i: the last, i = 3, spans 98 to 128.
    tpl.Static(kTextIds[i], std::string(),
               CRect(kMargin, kMargin + i * kLineHeight, kActReportPopupWidth - kMargin, kMargin + (i + 1) * kLineHeight));
  }
}

void CActReportPopup::ShowNotice(const std::string texts[4], bool tall, UINT closeMs) {
  if (GetSafeHwnd() == nullptr && !Create(IDD_ACTREPORT_POPUP, nullptr)) return;
  for (int i = 0; i < 4; ++i) {
    texts_[i] = texts[i];
    // The second and third texts lead with the blank the list's cards take off: shown here without it.
    const bool marked = (i == 1 || i == 2) && !texts[i].empty() && texts[i][0] == ' ';
    SetDlgItemText(kTextIds[i], marked ? texts[i].substr(1) : texts[i]);
  }
  const int height = tall ? kActReportPopupTallHeight : kActReportPopupHeight;
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  // With no monitor reported, the fallback area is exactly the window's size, so the window lands
  // at 0, 0.
  const CRect area = areas.empty() ? CRect(0, 0, kActReportPopupWidth, height) : areas[0];
  MoveWindow(area.right - kActReportPopupWidth, area.bottom - height, kActReportPopupWidth, height);
  ShowWindow(SW_SHOWNOACTIVATE);
  SetWindowTopMost(GetSafeHwnd(), TRUE);
  if (!SetLayeredWindowAttributes(GetSafeHwnd(), 0, kActReportPopupAlpha, LWA_ALPHA))
    KVLogLine("Trade", KVLOG_FAILURE, "CActReportPopup: the pop-up cannot be made see-through");
  // A timer left from the notice before would hide this one too early.
  KillTimer(kCloseTimer);
  if (closeMs > 0) SetTimer(kCloseTimer, closeMs);
}

void CActReportPopup::OnTimer(UINT_PTR id) {
  if (id != kCloseTimer) {
    CDialog::OnTimer(id);
    return;
  }
  KillTimer(kCloseTimer);
  ShowWindow(SW_HIDE);
}
