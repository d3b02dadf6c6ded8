/*
 * Lets the user edit the notice settings through boxes that keep each other consistent.
 * OnInitDialog fills them from the user settings, OnCommand adjusts the dependent boxes at a
 * click, and OnOK checks the combination before it stores the values in memory and in the
 * registry. Nothing is stored before OK, so cancelling leaves the settings as they were. Pop-ups
 * are meant to be on exactly when at least one kind of report is; ticking pop-ups alone breaks
 * that rule for the moment and is caught at OK.
 */
#include "trade/notices/ActReportSettingDlg.h"

#include <cstdlib>

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "trade/notices/ActReportConstants.h"

namespace {

// A left edge of 32 instead of 12 marks a box that depends on the one above it: the two kinds
// under pop-ups, automatic closing under the pop-up style.
const CRect kPopupsRect(12, 10, 300, 30);
const CRect kWarnOrdersRect(32, 34, 300, 54);
const CRect kWarnFillsRect(32, 58, 300, 78);
const CRect kSwitchRect(12, 86, 300, 106);
const CRect kSoundRect(12, 110, 300, 130);
const CRect kLightRect(12, 134, 300, 154);
const CRect kStylePopupRect(12, 164, 300, 184);
const CRect kAutoCloseRect(32, 188, 200, 208);
const CRect kSecondsRect(204, 187, 240, 209);
const CRect kSecondsLabelRect(244, 190, 300, 208);
const CRect kStyleListRect(12, 214, 300, 234);
const CRect kOkRect(124, 248, 206, 274);
const CRect kCancelRect(214, 248, 296, 274);
constexpr int kWidth = 310;
constexpr int kHeight = 286;
// The label is never looked up by its id, so it needs none of its own.
constexpr int kSecondsLabelId = -1;

}  // namespace

CActReportSettingDlg::CActReportSettingDlg(CWnd* parent) : CDialog(IDD_ACTREPORT_SETTING, parent) {}

void CActReportSettingDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ACTREPORT_SETTING_TITLE)).Size(kWidth, kHeight);
  tpl.CheckBox(IDC_ACTREPORT_POPUPS, LoadString(IDS_ACTREPORT_POPUPS), kPopupsRect);
  tpl.CheckBox(IDC_ACTREPORT_WARN_ORDERS, LoadString(IDS_ACTREPORT_WARN_ORDERS), kWarnOrdersRect);
  tpl.CheckBox(IDC_ACTREPORT_WARN_FILLS, LoadString(IDS_ACTREPORT_WARN_FILLS), kWarnFillsRect);
  tpl.CheckBox(IDC_ACTREPORT_SWITCH, LoadString(IDS_ACTREPORT_SWITCH), kSwitchRect);
  tpl.CheckBox(IDC_ACTREPORT_SOUND, LoadString(IDS_ACTREPORT_SOUND), kSoundRect);
  tpl.CheckBox(IDC_ACTREPORT_LIGHT, LoadString(IDS_ACTREPORT_LIGHT), kLightRect);
  tpl.Button(IDC_ACTREPORT_STYLE_POPUP, LoadString(IDS_ACTREPORT_STYLE_POPUP), kStylePopupRect, BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_ACTREPORT_AUTOCLOSE, LoadString(IDS_ACTREPORT_AUTOCLOSE), kAutoCloseRect);
  tpl.Edit(IDC_ACTREPORT_CLOSE_SECONDS, kSecondsRect);
  tpl.Static(kSecondsLabelId, LoadString(IDS_ACTREPORT_SECONDS), kSecondsLabelRect);
  tpl.Button(IDC_ACTREPORT_STYLE_LIST, LoadString(IDS_ACTREPORT_STYLE_LIST), kStyleListRect, BS_AUTORADIOBUTTON);
  tpl.Button(IDOK, LoadString(IDS_ACTREPORT_OK), kOkRect, BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_ACTREPORT_CANCEL), kCancelRect);
}

BOOL CActReportSettingDlg::Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED ? TRUE : FALSE; }

// A control that is not there is skipped, so callers need no check.
void CActReportSettingDlg::Enable(int id, BOOL enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

BOOL CActReportSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const CUserSettings& s = GetUserSettings();
  // Besides the pop-up boxes this sets the two style buttons and whether automatic closing can be
  // ticked.
  LoadWarnChecks();
  CheckDlgButton(IDC_ACTREPORT_SOUND, s.GetLoginInfoInt(kLoginInfoActReportSound) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_ACTREPORT_LIGHT, s.GetLoginInfoInt(kLoginInfoActReportLight) ? BST_CHECKED : BST_UNCHECKED);
  // This box shares one stored number with the pop-up box, each owning a bit, hence the mask.
  CheckDlgButton(IDC_ACTREPORT_SWITCH,
                 (s.GetLoginInfoInt(kLoginInfoActReportAuto) & kActReportAutoSwitch) ? BST_CHECKED : BST_UNCHECKED);
  const int autoClose = s.GetLoginInfoInt(kLoginInfoActReportAutoClose);
  CheckDlgButton(IDC_ACTREPORT_AUTOCLOSE, autoClose ? BST_CHECKED : BST_UNCHECKED);
  // The limit holds for typing only: the stored number set next is shown in full even when it is
  // longer.
  if (auto* seconds = GetDlgItemAs<CEdit>(IDC_ACTREPORT_CLOSE_SECONDS)) seconds->SetLimitText(kActReportCloseSecondsChars);
  SetDlgItemText(IDC_ACTREPORT_CLOSE_SECONDS, StrFormat("%d", s.GetLoginInfoInt(kLoginInfoActReportAutoCloseTime)));
  Enable(IDC_ACTREPORT_CLOSE_SECONDS, autoClose ? TRUE : FALSE);
  return TRUE;
}

// Pop-ups on with a warn value of 0 gives popups true and anyKind false, so all three boxes are
// ticked. Pop-ups on with orders alone agrees, and the boxes show just that. The correction lives
// in the boxes and reaches the settings only at OK.
void CActReportSettingDlg::LoadWarnChecks() {
  const CUserSettings& s = GetUserSettings();
  const bool popups = (s.GetLoginInfoInt(kLoginInfoActReportAuto) & kActReportAutoPopups) != 0;
  const int warn = s.GetLoginInfoInt(kLoginInfoActReportWarn);
  const bool anyKind = (warn & (kActReportWarnOrders | kActReportWarnFills)) != 0;
  // Settings that contradict each other (pop-ups for no kind, kinds without pop-ups) open with all three on.
  if (popups != anyKind) {
    CheckDlgButton(IDC_ACTREPORT_POPUPS, BST_CHECKED);
    CheckDlgButton(IDC_ACTREPORT_WARN_ORDERS, BST_CHECKED);
    CheckDlgButton(IDC_ACTREPORT_WARN_FILLS, BST_CHECKED);
  } else {
    CheckDlgButton(IDC_ACTREPORT_POPUPS, popups ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ACTREPORT_WARN_ORDERS, (warn & kActReportWarnOrders) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ACTREPORT_WARN_FILLS, (warn & kActReportWarnFills) ? BST_CHECKED : BST_UNCHECKED);
  }
  // A style without the pop-up bit, 0 included, opens as the list, so one of the two buttons is
  // always ticked.
  const bool popupStyle = (s.GetActReportStyle() & kActReportStylePopup) != 0;
  CheckDlgButton(IDC_ACTREPORT_STYLE_POPUP, popupStyle ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_ACTREPORT_STYLE_LIST, popupStyle ? BST_UNCHECKED : BST_CHECKED);
  Enable(IDC_ACTREPORT_AUTOCLOSE, popupStyle ? TRUE : FALSE);
}

BOOL CActReportSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // Other notifications, such as those of the seconds field while it is edited, go straight to the
  // base class.
  if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
  switch (id) {
    // The two styles are one group of radio buttons, though other boxes lie between them.
    case IDC_ACTREPORT_STYLE_POPUP:
      // The clicked button ticks itself; the other must be cleared here, or both styles could show
      // as chosen while OnOK reads the pop-up button alone.
      CheckDlgButton(IDC_ACTREPORT_STYLE_LIST, BST_UNCHECKED);
      Enable(IDC_ACTREPORT_AUTOCLOSE, TRUE);
      return TRUE;
    case IDC_ACTREPORT_STYLE_LIST:
      CheckDlgButton(IDC_ACTREPORT_STYLE_POPUP, BST_UNCHECKED);
      Enable(IDC_ACTREPORT_AUTOCLOSE, FALSE);
      return TRUE;
    case IDC_ACTREPORT_AUTOCLOSE:
      // The box already has its new state here, so the seconds field follows the click.
      Enable(IDC_ACTREPORT_CLOSE_SECONDS, Checked(IDC_ACTREPORT_AUTOCLOSE));
      return TRUE;
    case IDC_ACTREPORT_POPUPS:
      // Unticking takes both kinds along. Ticking picks no kind for the user, who has to choose
      // one before OK goes through.
      if (!Checked(IDC_ACTREPORT_POPUPS)) {
        CheckDlgButton(IDC_ACTREPORT_WARN_ORDERS, BST_UNCHECKED);
        CheckDlgButton(IDC_ACTREPORT_WARN_FILLS, BST_UNCHECKED);
      }
      return TRUE;
    case IDC_ACTREPORT_WARN_ORDERS:
    case IDC_ACTREPORT_WARN_FILLS: {
      // Unticking the last kind switches pop-ups off, ticking the first switches them on. Setting
      // a box from code sends no click, so this does not run the pop-up case above.
      const bool any = Checked(IDC_ACTREPORT_WARN_ORDERS) || Checked(IDC_ACTREPORT_WARN_FILLS);
      CheckDlgButton(IDC_ACTREPORT_POPUPS, any ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    }
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

BOOL CActReportSettingDlg::ValidateWarnKinds() {
  if (Checked(IDC_ACTREPORT_POPUPS) && !Checked(IDC_ACTREPORT_WARN_ORDERS) && !Checked(IDC_ACTREPORT_WARN_FILLS)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_ACTREPORT_NO_KIND), MB_OK);
    return FALSE;
  }
  return TRUE;
}

void CActReportSettingDlg::OnOK() {
  // Checked before anything is stored, so a refusal leaves both the settings and the registry
  // untouched.
  if (!ValidateWarnKinds()) return;
  CRegConfig user;
  // Without the key the dialog still saves: the values go into the settings in memory and only the
  // registry writes are left out.
  if (!user.Open(REGCONFIG_ROOT_USER))
    KVLogLine("Trade", KVLOG_FAILURE, "CActReportSettingDlg: the user's registry key cannot be opened");
  CUserSettings& s = GetUserSettings();
  // Sets the value in memory, then writes it to the registry. Item 0 means there is no login item
  // to set, so only the registry is written. A failed write is logged and the remaining values are
  // still stored.
  auto store = [&](int item, const char* name, int value) {
    if (item != 0) s.SetLoginInfoInt(item, value);
    if (user.IsOpen() && !user.SaveDword(kActReportRegSection, name, static_cast<DWORD>(value)))
      KVLogLine("Trade", KVLOG_FAILURE, "CActReportSettingDlg: %s not written", name);
  };
  // The number is built anew from the two boxes, not merged with the stored one.
  store(kLoginInfoActReportAuto, kRegActReportAuto,
        (Checked(IDC_ACTREPORT_POPUPS) ? kActReportAutoPopups : 0) | (Checked(IDC_ACTREPORT_SWITCH) ? kActReportAutoSwitch : 0));
  store(kLoginInfoActReportSound, kRegActReportSound, Checked(IDC_ACTREPORT_SOUND) ? 1 : 0);
  store(kLoginInfoActReportLight, kRegActReportLight, Checked(IDC_ACTREPORT_LIGHT) ? 1 : 0);
  store(kLoginInfoActReportAutoClose, kRegActReportAutoClose, Checked(IDC_ACTREPORT_AUTOCLOSE) ? 1 : 0);
  // An empty or non-numeric text is 0 seconds.
  store(kLoginInfoActReportAutoCloseTime, kRegActReportAutoCloseTime,
        std::atoi(GetDlgItemText(IDC_ACTREPORT_CLOSE_SECONDS).c_str()));
  store(kLoginInfoActReportWarn, kRegActReportWarn,
        (Checked(IDC_ACTREPORT_WARN_ORDERS) ? kActReportWarnOrders : 0) |
            (Checked(IDC_ACTREPORT_WARN_FILLS) ? kActReportWarnFills : 0));
  const int style = Checked(IDC_ACTREPORT_STYLE_POPUP) ? kActReportStylePopup : kActReportStyleList;
  s.SetActReportStyle(style);
  // The style was set in memory by its own setter just above, so item 0 leaves only the registry
  // write.
  store(0, kRegActReportStyle, style);
  CDialog::OnOK();
}
