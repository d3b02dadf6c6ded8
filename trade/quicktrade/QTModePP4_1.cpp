/*
 * Runs the page that edits one slot's general order settings. OnInitDialog prepares the controls
 * and LoadData fills them from the CQTModeData4 found through the sheet. Clicks then arrive in
 * OnCommand and change the controls and the page's members, while the settings wait until OnApply
 * calls SaveData. The click mode, the no-confirmation flag and the MIT switch are saved from
 * members and the other values from the controls, so code that sets one of those three controls
 * has to set its member too. CheckVolumes guards both leaving the page and saving it.
 */
#include "trade/quicktrade/QTModePP4_1.h"

#include <cstdlib>
#include <string>

#include "controls/AnnounceDlg.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "trade/BrokerAnnounce.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "trade/quicktrade/QTSettingDlg4.h"
#include "trade/quicktrade/QTSettingIds4.h"
#include "util/DlgSeparator.h"

namespace {

constexpr int kQT4SeparatorMargin = 7;
// The two special MIT choices are kept as item data beside plain tick counts. They are negative so
// that they can't collide with a count, which starts at 0.
constexpr int kQT4MITMarket = -1;
constexpr int kQT4MITTouch = -2;
constexpr const char* kConfirmLog = "CQTModePP_1::OnCheckWindowConfirmCheck()--";

// Accepts digits only, so a sign, a blank or a decimal point is refused, and so is an empty text.
// "007" passes and is later read as 7.
bool IsWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

CQTModePP4_1::CQTModePP4_1() : CPropertyPage(IDD_QTMODE4_GENERAL) {}

// Looked up anew on each call instead of being kept in a member. The result can be null, so
// callers test it before use.
CQTModeData4* CQTModePP4_1::Data() const { return CQTSettingDlg4::DataOf(this); }

void CQTModePP4_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_QT4_GENERAL_CAPTION)).Size(400, 310);
  tpl.Static(0, LoadString(IDS_QT4_VOL_LABEL), CRect(8, 8, 100, 26));
  // The edits are 42 wide and start 48 apart: edit 0 spans 8 to 50, edit 1 spans 56 to 98. Their
  // ids run on from IDC_QT4_VOL_FIRST, and the loops below count on that.
  for (int i = 0; i < kQT4VolEdits; ++i)
    tpl.Edit(IDC_QT4_VOL_FIRST + i, CRect(8 + i * 48, 28, 50 + i * 48, 50));
  tpl.Static(IDC_QT4_SEPARATOR_1, std::string(), CRect(8, 56, 392, 58));
  tpl.Button(IDC_QT4_SINGLE_CLICK, LoadString(IDS_QT4_SINGLE_CLICK), CRect(8, 64, 130, 84), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_QT4_DOUBLE_CLICK, LoadString(IDS_QT4_DOUBLE_CLICK), CRect(140, 64, 262, 84), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_QT4_RBTN_DEL, LoadString(IDS_QT4_RBTN_DEL), CRect(8, 88, 190, 108));
  tpl.CheckBox(IDC_QT4_SHOW_COM, LoadString(IDS_QT4_SHOW_COM), CRect(200, 88, 392, 108));
  tpl.Static(IDC_QT4_SEPARATOR_2, std::string(), CRect(8, 114, 392, 116));
  tpl.CheckBox(IDC_QT4_SPREAD, LoadString(IDS_QT4_SPREAD), CRect(8, 122, 110, 142));
  tpl.Static(0, LoadString(IDS_QT4_SPREAD_PT), CRect(114, 124, 184, 142));
  tpl.ComboBox(IDC_QT4_SPREAD_PT, CRect(186, 120, 246, 146), CBS_DROPDOWNLIST);
  tpl.Static(0, LoadString(IDS_QT4_SPREAD_NUM), CRect(256, 124, 326, 142));
  tpl.ComboBox(IDC_QT4_SPREAD_NUM, CRect(328, 120, 392, 146), CBS_DROPDOWNLIST);
  tpl.Static(IDC_QT4_SEPARATOR_3, std::string(), CRect(8, 152, 392, 154));
  tpl.CheckBox(IDC_QT4_MIT, LoadString(IDS_QT4_MIT), CRect(8, 160, 110, 180));
  tpl.Static(IDC_QT4_MIT_BUY_LABEL, LoadString(IDS_QT4_MIT_BUY_LABEL), CRect(114, 162, 184, 180));
  tpl.ComboBox(IDC_QT4_MIT_BUY, CRect(186, 158, 392, 184), CBS_DROPDOWNLIST);
  tpl.Static(IDC_QT4_MIT_SELL_LABEL, LoadString(IDS_QT4_MIT_SELL_LABEL), CRect(114, 190, 184, 208));
  tpl.ComboBox(IDC_QT4_MIT_SELL, CRect(186, 186, 392, 212), CBS_DROPDOWNLIST);
  tpl.Static(IDC_QT4_SEPARATOR_4, std::string(), CRect(8, 218, 392, 220));
  tpl.CheckBox(IDC_QT4_ALL_MATCH_KEEP, LoadString(IDS_QT4_ALL_MATCH_KEEP), CRect(8, 226, 300, 246));
  tpl.Static(IDC_QT4_SEPARATOR_5, std::string(), CRect(8, 256, 392, 258));
  tpl.Button(IDC_QT4_DEFAULT, LoadString(IDS_QT4_DEFAULT), CRect(300, 270, 392, 296));
  tpl.Button(IDC_QT4_HIDDEN_BUTTON, std::string(), CRect(200, 270, 290, 296));
}

BOOL CQTModePP4_1::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The separators only mark where the lines are drawn.
  for (int id : {IDC_QT4_SEPARATOR_1, IDC_QT4_SEPARATOR_2, IDC_QT4_SEPARATOR_3, IDC_QT4_SEPARATOR_4,
                 IDC_QT4_SEPARATOR_5, IDC_QT4_HIDDEN_BUTTON})
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  for (int i = 0; i < kQT4VolEdits; ++i)
    if (auto* edit = GetDlgItemAs<CEdit>(IDC_QT4_VOL_FIRST + i)) edit->SetLimitText(kQT4VolChars);
  // Both spread lists start at 1, so an entry's index is its value less 1. LoadData and SaveData
  // convert on that basis; another first value would need a change in both.
  if (auto* points = GetDlgItemAs<CComboBox>(IDC_QT4_SPREAD_PT))
    for (int i = 1; i <= kQT4SpreadPtCount; ++i) points->AddString(std::to_string(i));
  if (auto* counts = GetDlgItemAs<CComboBox>(IDC_QT4_SPREAD_NUM))
    for (int i = 1; i <= kQT4SpreadNumCount; ++i) counts->AddString(std::to_string(i));
  // Comes last because LoadData selects entries in the spread lists, which have to be filled by
  // then.
  LoadData();
  return TRUE;
}

// Each entry carries its price as item data, so the selection is read back without parsing the
// text. The order is market, touch, then the tick counts from 0, which puts 3 ticks at index 5.
// The list is emptied first because LoadData fills it on each call.
void CQTModePP4_1::FillMITList(int id, bool buy) {
  auto* list = GetDlgItemAs<CComboBox>(id);
  if (list == nullptr) return;
  list->ResetContent();
  const CDealMgr* deals = DealMgr();
  // A simulated trade login changes only the wording of the first entry; the value stored for it
  // stays the same.
  const bool simulated = deals != nullptr && deals->IsTradeSimType(0);
  const UINT marketText = simulated ? (buy ? IDS_QT4_MIT_BUY_SIM : IDS_QT4_MIT_SELL_SIM)
                                    : (buy ? IDS_QT4_MIT_BUY_MARKET : IDS_QT4_MIT_SELL_MARKET);
  list->SetItemData(list->AddString(LoadString(marketText)), static_cast<DWORD_PTR>(kQT4MITMarket));
  list->SetItemData(list->AddString(LoadString(IDS_QT4_MIT_TOUCH)), static_cast<DWORD_PTR>(kQT4MITTouch));
  for (int ticks = 0; ticks <= kQT4MITPriceLast; ++ticks)
    list->SetItemData(list->AddString(StrFormat(LoadString(IDS_QT4_MIT_TICKS).c_str(), ticks)),
                      static_cast<DWORD_PTR>(ticks));
}

void CQTModePP4_1::SelectMITPrice(int id, int price) {
  auto* list = GetDlgItemAs<CComboBox>(id);
  if (list == nullptr || list->GetCount() == 0) return;
  // Starts from the last entry, the highest tick count, and keeps it when no entry carries the
  // price. The cast back to int matters: -1 was widened to DWORD_PTR when stored and would not
  // compare equal to an int price otherwise.
  int chosen = list->GetCount() - 1;
  for (int i = 0; i < list->GetCount(); ++i)
    if (static_cast<int>(list->GetItemData(i)) == price) {
      chosen = i;
      break;
    }
  list->SetCurSel(chosen);
}

int CQTModePP4_1::SelectedMITPrice(int id) const {
  auto* list = GetDlgItemAs<CComboBox>(id);
  // A missing list or one without a selection counts as market, so SaveData gets a usable price in
  // either case.
  if (list == nullptr || list->GetCurSel() < 0) return kQT4MITMarket;
  return static_cast<int>(list->GetItemData(list->GetCurSel()));
}

void CQTModePP4_1::EnableControl(int id, BOOL enable) {
  // An id without a control is passed over, so callers needn't check that it exists.
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

// Copies the settings into the controls and sets the matching members along with them. Flags are
// reduced to 0 or 1 on the way, so a stored 5 is held as 1.
void CQTModePP4_1::LoadData() {
  CQTModeData4* data = Data();
  if (data == nullptr) return;
  const std::vector<unsigned>& vols = data->GetVolList();
  // With fewer stored presets than edits, the remaining edits are left blank. CheckVolumes refuses
  // a blank one, so they have to be filled before the page can be left or saved.
  for (int i = 0; i < kQT4VolEdits; ++i)
    SetDlgItemText(IDC_QT4_VOL_FIRST + i, i < static_cast<int>(vols.size()) ? std::to_string(vols[i]) : std::string());
  m_clickMode = data->GetDblClk() != 0 ? 1 : 0;
  CheckDlgButton(IDC_QT4_SINGLE_CLICK, m_clickMode == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_QT4_DOUBLE_CLICK, m_clickMode == 1 ? BST_CHECKED : BST_UNCHECKED);
  m_rBtnDel = data->GetRBtnDel() != 0 ? 1 : 0;
  CheckDlgButton(IDC_QT4_RBTN_DEL, m_rBtnDel ? BST_CHECKED : BST_UNCHECKED);
  m_showCom = data->GetShowCom() != 0 ? 1 : 0;
  CheckDlgButton(IDC_QT4_SHOW_COM, m_showCom ? BST_CHECKED : BST_UNCHECKED);
  m_allMatchKeep = data->GetAllMatchKeep() != 0 ? 1 : 0;
  CheckDlgButton(IDC_QT4_ALL_MATCH_KEEP, m_allMatchKeep ? BST_CHECKED : BST_UNCHECKED);
  const bool keyboard = data->GetKeyEnable() != 0;
  // Keyboard trading and spread orders exclude each other. While the first is on, the spread box
  // is shown unchecked and disabled, whatever is stored, and the two lists follow the box.
  m_spreadOrder = !keyboard && data->GetSpreadOrder() != 0 ? 1 : 0;
  CheckDlgButton(IDC_QT4_SPREAD, m_spreadOrder ? BST_CHECKED : BST_UNCHECKED);
  EnableControl(IDC_QT4_SPREAD, keyboard ? FALSE : TRUE);
  EnableControl(IDC_QT4_SPREAD_PT, m_spreadOrder);
  EnableControl(IDC_QT4_SPREAD_NUM, m_spreadOrder);
  // Value to index: a stored 3 selects index 2.
  if (auto* points = GetDlgItemAs<CComboBox>(IDC_QT4_SPREAD_PT)) points->SetCurSel(data->GetSpreadPt() - 1);
  if (auto* counts = GetDlgItemAs<CComboBox>(IDC_QT4_SPREAD_NUM)) counts->SetCurSel(data->GetSpreadNum() - 1);
  // The lists must be filled before a price is selected, since SelectMITPrice gives up on an empty
  // list.
  FillMITList(IDC_QT4_MIT_BUY, true);
  FillMITList(IDC_QT4_MIT_SELL, false);
  SelectMITPrice(IDC_QT4_MIT_BUY, data->GetMITPrice(1));
  SelectMITPrice(IDC_QT4_MIT_SELL, data->GetMITPrice(0));
  // The grant decides whether the MIT controls are shown at all, the user's own switch whether the
  // two price lists can be used.
  if (CQTModeData4::IsMITGranted()) {
    m_mit = data->IsMITEnabled() ? 1 : 0;
    CheckDlgButton(IDC_QT4_MIT, m_mit ? BST_CHECKED : BST_UNCHECKED);
    EnableControl(IDC_QT4_MIT_BUY, m_mit);
    EnableControl(IDC_QT4_MIT_SELL, m_mit);
  } else {
    // Without the grant the member is 0, so a later SaveData stores MIT as off.
    m_mit = 0;
    for (int id : kQT4MITControls)
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  }
}

void CQTModePP4_1::EnableSpreadControls(BOOL enable) {
  // The call comes from another page of the sheet, and until this page's window exists there are
  // no controls to switch.
  if (GetSafeHwnd() == nullptr) return;
  EnableControl(IDC_QT4_SPREAD, enable);
  EnableControl(IDC_QT4_SPREAD_PT, enable);
  EnableControl(IDC_QT4_SPREAD_NUM, enable);
}

// Goes through the edits in order and stops at the first wrong one, so the user sees one message
// at a time. With a null pointer it only checks. On failure the vector may already hold the
// presets before the wrong one, so the caller must not use it.
BOOL CQTModePP4_1::CheckVolumes(std::vector<unsigned>* values) {
  for (int i = 0; i < kQT4VolEdits; ++i) {
    const int id = IDC_QT4_VOL_FIRST + i;
    const std::string text = GetDlgItemText(id);
    UINT message = 0;
    long value = 0;
    if (!IsWholeNumber(text)) {
      message = IDS_QT4_VOL_NOT_NUMBER;
    } else {
      // The text is all digits here, so the result can't be negative. A number too long for a long
      // comes back as the largest long and is caught by the upper limit.
      value = std::strtol(text.c_str(), nullptr, 10);
      if (value < kQT4VolMin) message = IDS_QT4_VOL_ZERO;
      else if (value > kQT4VolMax) message = IDS_QT4_VOL_TOO_LARGE;
    }
    if (message != 0) {
      kvShowMessageStr(GetSafeHwnd(), LoadString(message), MB_OK);
      if (CWnd* edit = GetDlgItem(id)) GotoDlgCtrl(edit);
      return FALSE;
    }
    if (values != nullptr) values->push_back(static_cast<unsigned>(value));
  }
  return TRUE;
}

// FALSE keeps this page active, so the user can't switch to another one while a preset is wrong.
BOOL CQTModePP4_1::OnKillActive() { return CheckVolumes(nullptr); }

BOOL CQTModePP4_1::OnApply() { return SaveData(); }

BOOL CQTModePP4_1::SaveData() {
  CQTModeData4* data = Data();
  // With no settings to write to, there is nothing to refuse, and TRUE lets the sheet carry on.
  if (data == nullptr) return TRUE;
  std::vector<unsigned> vols;
  // Runs before the first setter, so a wrong preset leaves all the settings as they were, not half
  // updated.
  if (!CheckVolumes(&vols)) return FALSE;
  data->SetVolList(vols);
  data->SetRBtnDel(IsDlgButtonChecked(IDC_QT4_RBTN_DEL) == BST_CHECKED ? 1 : 0);
  // The members are used here because the handlers keep them in step with the boxes; m_showCom
  // becomes 1 through a click only once the user has agreed to the question.
  data->SetShowCom(m_showCom);
  data->SetDblClk(m_clickMode);
  data->SetSpreadOrder(IsDlgButtonChecked(IDC_QT4_SPREAD) == BST_CHECKED ? 1 : 0);
  // Index back to value: index 2 is stored as 3. With nothing selected, GetCurSel is negative and
  // the stored value stays.
  if (auto* points = GetDlgItemAs<CComboBox>(IDC_QT4_SPREAD_PT))
    if (points->GetCurSel() >= 0) data->SetSpreadPt(points->GetCurSel() + 1);
  if (auto* counts = GetDlgItemAs<CComboBox>(IDC_QT4_SPREAD_NUM))
    if (counts->GetCurSel() >= 0) data->SetSpreadNum(counts->GetCurSel() + 1);
  data->SetMITEnable(m_mit);
  data->SetMITPrice(1, SelectedMITPrice(IDC_QT4_MIT_BUY));
  data->SetMITPrice(0, SelectedMITPrice(IDC_QT4_MIT_SELL));
  data->SetAllMatchKeep(IsDlgButtonChecked(IDC_QT4_ALL_MATCH_KEEP) == BST_CHECKED ? 1 : 0);
  return TRUE;
}

// The box has already changed when the click arrives, so the state read is the new one. Checking
// it means orders go out without confirmation, hence the question first; unchecking needs none.
void CQTModePP4_1::OnConfirmCheck() {
  if (IsDlgButtonChecked(IDC_QT4_SHOW_COM) == BST_CHECKED) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%sCheckBox, User Click \"v\"", kConfirmLog);
    if (kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_QT4_ASK_NO_CONFIRM), MB_OKCANCEL) == IDOK) {
      m_showCom = 1;
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%sMessageBox, User Click \"OK\" ConfirmCheck Setting", kConfirmLog);
    } else {
      // Takes the check mark back, as the user declined. CheckDlgButton sends no click, so this
      // handler isn't entered again.
      CheckDlgButton(IDC_QT4_SHOW_COM, BST_UNCHECKED);
      m_showCom = 0;
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%sMessageBox, User Click \"Cancel\" ConfirmCheck Setting", kConfirmLog);
    }
  } else {
    m_showCom = 0;
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%sCheckBox, User Click \"x\"", kConfirmLog);
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%sUser %s the ConfirmCheck Setting", kConfirmLog, m_showCom ? "Check" : "UnCheck");
}

void CQTModePP4_1::OnMITCheck() {
  // Switching off needs no question and leaves the selected prices alone, so they are still there
  // when MIT is switched on again.
  if (IsDlgButtonChecked(IDC_QT4_MIT) != BST_CHECKED) {
    EnableControl(IDC_QT4_MIT_BUY, FALSE);
    EnableControl(IDC_QT4_MIT_SELL, FALSE);
    m_mit = 0;
    return;
  }
  if (!CQTModeData4::IsMITGranted()) {
    // Without the grant the box does not stay checked: the warning tells the user why.
    CheckDlgButton(IDC_QT4_MIT, BST_UNCHECKED);
    ShowMITWarning();
    return;
  }
  if (kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_QT4_ASK_MIT), MB_YESNO) == IDYES) {
    EnableControl(IDC_QT4_MIT_BUY, TRUE);
    EnableControl(IDC_QT4_MIT_SELL, TRUE);
    m_mit = 1;
  } else {
    // m_mit needs no change: it is already 0 whenever the box was unchecked before the click.
    CheckDlgButton(IDC_QT4_MIT, BST_UNCHECKED);
  }
}

void CQTModePP4_1::ShowMITWarning() {
  const CDealMgr* deals = DealMgr();
  // The announcement needs the service id from the deal manager; without one, no warning appears.
  if (deals == nullptr) return;
  BrokerAnnounce warning;
  warning.tsid = deals->GetActServiceTSID();
  warning.number = kQT4MITWarningMessage;
  warning.name = kQT4MITWarningKey;
  warning.title = kvGetCaption();
  warning.buttonMode = CAnnounceDlg::kModeOKOnly;
  ShowBrokerAnnounce(this, warning);
}

BOOL CQTModePP4_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The high word is the notification and the low word the control id. Other notifications, such
  // as changes in an edit or a list, go to the base class.
  if (HIWORD(wParam) != BN_CLICKED) return CPropertyPage::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case IDC_QT4_SHOW_COM: OnConfirmCheck(); return TRUE;
    case IDC_QT4_MIT: OnMITCheck(); return TRUE;
    case IDC_QT4_SPREAD: {
      m_spreadOrder = IsDlgButtonChecked(IDC_QT4_SPREAD) == BST_CHECKED ? 1 : 0;
      EnableControl(IDC_QT4_SPREAD_PT, m_spreadOrder);
      EnableControl(IDC_QT4_SPREAD_NUM, m_spreadOrder);
      return TRUE;
    }
    case IDC_QT4_SINGLE_CLICK:
    case IDC_QT4_DOUBLE_CLICK:
      // The two form one group: the one clicked is the mode.
      m_clickMode = LOWORD(wParam) == IDC_QT4_DOUBLE_CLICK ? 1 : 0;
      CheckDlgButton(IDC_QT4_SINGLE_CLICK, m_clickMode == 0 ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(IDC_QT4_DOUBLE_CLICK, m_clickMode == 1 ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    case IDC_QT4_DEFAULT: SetDefaultSetting(); return TRUE;
    default: return CPropertyPage::OnCommand(wParam, lParam);
  }
}

// Setting a box from code sends no click, so OnCommand doesn't run and each member has to be set
// by hand beside its control.
void CQTModePP4_1::SetDefaultSetting() {
  CheckDlgButton(IDC_QT4_SINGLE_CLICK, BST_UNCHECKED);
  CheckDlgButton(IDC_QT4_DOUBLE_CLICK, BST_CHECKED);
  m_clickMode = 1;
  CheckDlgButton(IDC_QT4_SHOW_COM, BST_UNCHECKED);
  m_showCom = 0;
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQTModePP_1::SetDefaultSetting()--User %s the ConfirmCheck Setting", "UnCheck");
  CheckDlgButton(IDC_QT4_SPREAD, BST_UNCHECKED);
  m_spreadOrder = 0;
  // Index 0 means 1 in the spread lists and market in the MIT lists, the same values a new
  // CQTModeData4 starts with. The lists are disabled because both of their boxes end up unchecked.
  for (int id : {IDC_QT4_SPREAD_PT, IDC_QT4_SPREAD_NUM, IDC_QT4_MIT_BUY, IDC_QT4_MIT_SELL}) {
    if (auto* list = GetDlgItemAs<CComboBox>(id)) list->SetCurSel(0);
    EnableControl(id, FALSE);
  }
  CheckDlgButton(IDC_QT4_RBTN_DEL, BST_UNCHECKED);
  m_rBtnDel = 0;
  for (int i = 0; i < kQT4VolEdits; ++i) {
    SetDlgItemText(IDC_QT4_VOL_FIRST + i, std::to_string(kQT4DefaultVols[i]));
    if (auto* edit = GetDlgItemAs<CEdit>(IDC_QT4_VOL_FIRST + i)) edit->SetLimitText(kQT4VolChars);
  }
  CheckDlgButton(IDC_QT4_MIT, BST_UNCHECKED);
  m_mit = 0;
  CheckDlgButton(IDC_QT4_ALL_MATCH_KEEP, BST_UNCHECKED);
  m_allMatchKeep = 0;
}

void CQTModePP4_1::OnPaint(CDC& dc) {
  // The base class paints first, so that its painting can't cover the lines. The hidden separator
  // controls still mark the places.
  CPropertyPage::OnPaint(dc);
  for (int id : {IDC_QT4_SEPARATOR_1, IDC_QT4_SEPARATOR_2, IDC_QT4_SEPARATOR_3, IDC_QT4_SEPARATOR_4,
                 IDC_QT4_SEPARATOR_5})
    DrawDlgSeparator(&dc, this, id, kQT4SeparatorMargin);
}
