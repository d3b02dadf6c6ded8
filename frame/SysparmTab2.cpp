#include "frame/SysparmTab2.h"

#include "config/SysParam.h"
#include "controls/AnnounceDlg.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "frame/SysparamIds.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "util/RecentSymbolMgr.h"

namespace {

inline constexpr const char* kTextStartCaption = "啟動與顯示(&A)";
inline constexpr const char* kTextKeyboard = "鍵盤";
inline constexpr const char* kTextKeyboard0 = "一般";
inline constexpr const char* kTextKeyboard1 = "功能鍵";
inline constexpr const char* kTextKeyboardHelp = "說明...";
inline constexpr const char* kTextLastPages = "啟動時開啟上次的頁面";
inline constexpr const char* kTextHomePages = "啟動時開啟首頁";
inline constexpr const char* kTextLastPage = "包含上次作用中的頁面";
inline constexpr const char* kTextLastTvMode = "記住上次的畫面模式";
inline constexpr const char* kTextTypeDefault = "預設頁面";
inline constexpr const char* kTextTypeLast = "上次顯示的頁面";
inline constexpr const char* kTextTypeCustom = "自訂頁面";
inline constexpr const char* kTextUseCurrent = "使用目前頁面";
inline constexpr const char* kTextSingleTab = "單一頁籤";
inline constexpr const char* kTextSingleBigTab = "單一大頁籤";
inline constexpr const char* kTextDockingInspect = "單一框架停駐檢視";
inline constexpr const char* kTextAutoSave = "自動儲存頁面";
inline constexpr const char* kTextRemRecent = "記住最近查詢的商品";
inline constexpr const char* kTextClearRecent = "清除";
inline constexpr const char* kTextGridLines = "格線";
inline constexpr const char* kTextUpdateBack = "資料更新背景";
inline constexpr const char* kTextAlertHist = "顯示警示歷史視窗";
// The string table spends the numbers of the last two background choices on other texts.
inline constexpr const char* kTextUpdateBackUpDown = "依漲跌閃爍";
inline constexpr const char* kTextUpdateBackAll = "全部閃爍";
constexpr int kStartWidth = 430;
constexpr int kStartHeight = 330;
// The background choices in list order and the parameter values they stand for.
constexpr int kUpdateBackValues[] = {0, 1, 3, 2};
constexpr int kGridLineChoices = 3;

std::string NameOf(const std::string& text) {
  const size_t at = text.find('@');
  return at == std::string::npos ? std::string() : text.substr(0, at);
}

}  // namespace

CSysparmTab2::CSysparmTab2(CSysParam& param, SysparamFrameQueries queries)
    : CSysparamPage(IDD_SYSPARAM_START, param), m_queries(std::move(queries)) {}

void CSysparmTab2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(kTextStartCaption).Size(kStartWidth, kStartHeight);
  tpl.Static(0, kTextKeyboard, CRect(12, 10, 60, 30));
  tpl.Button(IDC_SP2_KEYBOARD_0, kTextKeyboard0, CRect(60, 10, 140, 30), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SP2_KEYBOARD_1, kTextKeyboard1, CRect(140, 10, 230, 30), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SP2_KEYBOARD_HELP, kTextKeyboardHelp, CRect(240, 8, 320, 32));
  tpl.Button(IDC_SP2_LAST_PAGES, kTextLastPages, CRect(12, 38, 210, 58), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_SP2_LAST_PAGE, kTextLastPage, CRect(210, 38, 420, 58));
  tpl.Button(IDC_SP2_HOME_PAGES, kTextHomePages, CRect(12, 62, 210, 82), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_SP2_LAST_TV_MODE, kTextLastTvMode, CRect(210, 62, 420, 82));
  tpl.ComboBox(IDC_SP2_SLOT, CRect(24, 88, 120, 112), CBS_DROPDOWNLIST);
  tpl.Button(IDC_SP2_TYPE_DEFAULT, kTextTypeDefault, CRect(24, 118, 120, 138), BS_AUTORADIOBUTTON);
  tpl.Edit(IDC_SP2_DEFAULT_NAME, CRect(124, 116, 330, 140));
  tpl.Button(IDC_SP2_TYPE_LAST, kTextTypeLast, CRect(24, 144, 200, 164), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SP2_TYPE_CUSTOM, kTextTypeCustom, CRect(24, 170, 120, 190), BS_AUTORADIOBUTTON);
  tpl.Edit(IDC_SP2_CUSTOM_NAME, CRect(124, 168, 330, 192));
  tpl.Button(IDC_SP2_USE_CURRENT, kTextUseCurrent, CRect(336, 168, 420, 192));
  tpl.CheckBox(IDC_SP2_SINGLE_TAB, kTextSingleTab, CRect(12, 200, 140, 220));
  tpl.CheckBox(IDC_SP2_SINGLE_BIG_TAB, kTextSingleBigTab, CRect(140, 200, 280, 220));
  tpl.CheckBox(IDC_SP2_DOCKING_INSPECT, kTextDockingInspect, CRect(280, 200, 420, 220));
  tpl.CheckBox(IDC_SP2_AUTO_SAVE, kTextAutoSave, CRect(12, 226, 140, 246));
  tpl.CheckBox(IDC_SP2_REM_RECENT, kTextRemRecent, CRect(140, 226, 330, 246));
  tpl.Button(IDC_SP2_CLEAR_RECENT, kTextClearRecent, CRect(336, 224, 420, 248));
  tpl.Static(0, kTextGridLines, CRect(12, 258, 60, 278));
  tpl.ComboBox(IDC_SP2_GRID_LINES, CRect(60, 254, 180, 278), CBS_DROPDOWNLIST);
  tpl.Static(0, kTextUpdateBack, CRect(190, 258, 290, 278));
  tpl.ComboBox(IDC_SP2_UPDATE_BACK, CRect(290, 254, 420, 278), CBS_DROPDOWNLIST);
  tpl.CheckBox(IDC_SP2_ALERT_HIST, kTextAlertHist, CRect(12, 290, 420, 310));
}

BOOL CSysparmTab2::OnInitDialog() {
  CSysparamPage::OnInitDialog();
  auto check = [this](int id, bool on) { CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); };
  check(IDC_SP2_AUTO_SAVE, m_param.GetAutoSavePage() != FALSE);
  check(IDC_SP2_KEYBOARD_0, m_param.GetKeyBoardType() == 0);
  check(IDC_SP2_KEYBOARD_1, m_param.GetKeyBoardType() == 1);
  check(IDC_SP2_REM_RECENT, m_param.GetRemRecentSymbol() != FALSE);
  check(IDC_SP2_LAST_PAGES, m_param.GetUseLastPage() != FALSE);
  check(IDC_SP2_HOME_PAGES, m_param.GetUseLastPage() == FALSE);
  check(IDC_SP2_LAST_PAGE, m_param.GetLastPage() != FALSE);
  UpdateStartPageControls();
  check(IDC_SP2_LAST_TV_MODE, m_param.GetLastTVMode() != FALSE);
  auto* slots = GetDlgItemAs<CComboBox>(IDC_SP2_SLOT);
  for (int slot = 0; slot < kSysparamHomeSlots; ++slot)
    slots->AddString(StrFormat("%s%d", LoadString(IDS_SP_HOME_PAGE).c_str(), slot + 1));
  EnableItem(IDC_SP2_DEFAULT_NAME, FALSE);
  EnableItem(IDC_SP2_CUSTOM_NAME, FALSE);
  for (int slot = 0; slot < kSysparamHomeSlots; ++slot) {
    m_types[static_cast<size_t>(slot)] = static_cast<int>(m_param.GetHomePageType(slot));
    std::string text = m_param.GetHomePageUrl(slot);
    if (text.empty()) {
      std::string name;
      std::string address;
      if (m_queries.defaultHomePage) {
        address = m_queries.defaultHomePage(slot, name);
      } else {
        name = LoadString(IDS_SP_HOME_PAGE);
      }
      text = name + "@" + address;
    }
    m_texts[static_cast<size_t>(slot)] = text;
  }
  slots->SetCurSel(0);
  ShowHomePageSlot(0);
  check(IDC_SP2_SINGLE_TAB, m_param.GetSingleTab() != FALSE);
  check(IDC_SP2_SINGLE_BIG_TAB, m_param.GetSingleBigTab() != FALSE);
  check(IDC_SP2_DOCKING_INSPECT, m_param.GetSingleFrameDockingInspect() != FALSE);
  auto* grid = GetDlgItemAs<CComboBox>(IDC_SP2_GRID_LINES);
  for (int i = 0; i < kGridLineChoices; ++i) grid->AddString(LoadString(IDS_SP_GRID_LINES_FIRST + static_cast<UINT>(i)));
  grid->SetCurSel(m_param.GetGridLineType());
  auto* back = GetDlgItemAs<CComboBox>(IDC_SP2_UPDATE_BACK);
  for (const std::string& text : {LoadString(IDS_SP_UPDATE_BACK_NONE), LoadString(IDS_SP_UPDATE_BACK_FLASH),
                                  std::string(kTextUpdateBackUpDown), std::string(kTextUpdateBackAll)})
    back->AddString(text);
  back->SetCurSel(-1);
  for (int i = 0; i < static_cast<int>(std::size(kUpdateBackValues)); ++i)
    if (kUpdateBackValues[i] == m_param.GetShowDataUpdateBkClr()) back->SetCurSel(i);
  check(IDC_SP2_ALERT_HIST, m_param.GetAlertHistDlgShow() != FALSE);
  return TRUE;
}

void CSysparmTab2::UpdateStartPageControls() {
  const BOOL lastPages = IsChecked(IDC_SP2_LAST_PAGES);
  if (!lastPages) CheckDlgButton(IDC_SP2_LAST_PAGE, BST_UNCHECKED);
  EnableItem(IDC_SP2_LAST_PAGE, lastPages);
  for (int id : {IDC_SP2_TYPE_DEFAULT, IDC_SP2_TYPE_CUSTOM, IDC_SP2_USE_CURRENT}) EnableItem(id, lastPages ? FALSE : TRUE);
}

int CSysparmTab2::SelectedSlot() const {
  const int slot = GetDlgItemAs<CComboBox>(IDC_SP2_SLOT)->GetCurSel();
  return slot >= 0 && slot < kSysparamHomeSlots ? slot : -1;
}

void CSysparmTab2::ShowHomePageSlot(int slot) {
  if (slot < 0 || slot >= kSysparamHomeSlots) return;
  const int type = m_types[static_cast<size_t>(slot)];
  if (type >= 0 && type <= kHomePageTypeCustom)
    CheckRadio(IDC_SP2_TYPE_DEFAULT, IDC_SP2_TYPE_CUSTOM, IDC_SP2_TYPE_DEFAULT + type);
  std::string defaultName;
  if (m_queries.defaultHomePage) {
    m_queries.defaultHomePage(slot, defaultName);
  } else {
    const std::string text = LoadString(IDS_SP_NO_DEFAULT_PAGE);
    defaultName = text.substr(0, text.find('\n'));
  }
  SetDlgItemText(IDC_SP2_DEFAULT_NAME, defaultName);
  SetDlgItemText(IDC_SP2_CUSTOM_NAME, NameOf(m_texts[static_cast<size_t>(slot)]));
}

void CSysparmTab2::OnUseCurrentPage() {
  if (!m_queries.activePageForHome) return;
  std::string name, address, message;
  if (!m_queries.activePageForHome(name, address, message)) {
    kvShowMessageStr(GetSafeHwnd(), message, MB_OK);
    return;
  }
  const int slot = SelectedSlot();
  if (address.empty() || name.empty() || slot < 0) return;
  m_texts[static_cast<size_t>(slot)] = name + "@" + address;
  SetDlgItemText(IDC_SP2_CUSTOM_NAME, name);
  CheckDlgButton(IDC_SP2_TYPE_CUSTOM, BST_CHECKED);
  CheckDlgButton(IDC_SP2_TYPE_DEFAULT, BST_UNCHECKED);
  SendMessage(WM_COMMAND, IDC_SP2_TYPE_CUSTOM, 0);
}

void CSysparmTab2::ShowKeyboardHelp() {
  std::string url, html;
  int width = 0, height = 0;
  if (const CDealMgr* deals = DealMgr())
    deals->GetHtmlTextMessage(deals->GetActServiceTSID(), kSysparamKeyboardHelpMessage, kSysparamKeyboardHelpKey,
                              &url, &html, &height, &width);
  CAnnounceDlg dialog(this, width, height);
  dialog.SetTitle(LoadString(IDS_SP_KEYBOARD_HELP_TITLE));
  dialog.SetButtonMode(CAnnounceDlg::kModeOKOnly);
  if (!url.empty()) {
    dialog.SetHtmlUrl(url);
  } else if (!html.empty()) {
    dialog.SetHtmlText(html);
  }
  kvDoModal(&dialog);
}

void CSysparmTab2::ClearRecentSymbols() {
  RecentSymbolMgr().Clear();
  kvShowMessageStr(GetParent() != nullptr ? GetParent()->GetSafeHwnd() : nullptr, LoadString(IDS_SP_RECENT_CLEARED),
                   MB_OK);
}

BOOL CSysparmTab2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = static_cast<int>(LOWORD(wParam));
  switch (id) {
    case IDC_SP2_KEYBOARD_0:
    case IDC_SP2_KEYBOARD_1:
      CheckRadio(IDC_SP2_KEYBOARD_0, IDC_SP2_KEYBOARD_1, id);
      return TRUE;
    case IDC_SP2_LAST_PAGES:
    case IDC_SP2_HOME_PAGES:
      CheckRadio(IDC_SP2_LAST_PAGES, IDC_SP2_HOME_PAGES, id);
      UpdateStartPageControls();
      return TRUE;
    case IDC_SP2_LAST_PAGE:
      UpdateStartPageControls();
      return TRUE;
    case IDC_SP2_TYPE_DEFAULT:
    case IDC_SP2_TYPE_LAST:
    case IDC_SP2_TYPE_CUSTOM: {
      if (lParam != 0) CheckRadio(IDC_SP2_TYPE_DEFAULT, IDC_SP2_TYPE_CUSTOM, id);
      const int slot = SelectedSlot();
      if (slot >= 0) m_types[static_cast<size_t>(slot)] = id - IDC_SP2_TYPE_DEFAULT;
      return TRUE;
    }
    case IDC_SP2_SLOT:
      if (HIWORD(wParam) == CBN_SELCHANGE) ShowHomePageSlot(SelectedSlot());
      return TRUE;
    case IDC_SP2_USE_CURRENT:
      OnUseCurrentPage();
      return TRUE;
    case IDC_SP2_KEYBOARD_HELP:
      ShowKeyboardHelp();
      return TRUE;
    case IDC_SP2_CLEAR_RECENT:
      ClearRecentSymbols();
      return TRUE;
    default:
      return CSysparamPage::OnCommand(wParam, lParam);
  }
}

BOOL CSysparmTab2::OnApply() {
  m_param.SetKeyBoardType(IsChecked(IDC_SP2_KEYBOARD_0) ? 0 : 1);
  m_param.SetRemRecentSymbol(IsChecked(IDC_SP2_REM_RECENT));
  m_param.SetUseLastPage(IsChecked(IDC_SP2_LAST_PAGES));
  m_param.SetLastPage(IsChecked(IDC_SP2_LAST_PAGE) ? 1 : 0);
  m_param.SetLastTVMode(IsChecked(IDC_SP2_LAST_TV_MODE) ? 1 : 0);
  for (int slot = 0; slot < kSysparamHomeSlots; ++slot) {
    int& type = m_types[static_cast<size_t>(slot)];
    const std::string& text = m_texts[static_cast<size_t>(slot)];
    if (type == kHomePageTypeCustom && text.empty()) type = 0;
    m_param.SetHomePageType(slot, static_cast<UINT>(type));
    m_param.SetHomePageUrl(slot, text);
  }
  m_param.SetAutoSavePage(IsChecked(IDC_SP2_AUTO_SAVE));
  m_param.SetSingleTab(IsChecked(IDC_SP2_SINGLE_TAB));
  m_param.SetSingleBigTab(IsChecked(IDC_SP2_SINGLE_BIG_TAB));
  const BOOL docking = IsChecked(IDC_SP2_DOCKING_INSPECT);
  if ((docking != FALSE) != (m_param.GetSingleFrameDockingInspect() != FALSE)) {
    m_param.SetSingleFrameDockingInspect(docking);
    Broadcast(kSettingsDockingInspectChanged);
  }
  const int grid = GetDlgItemAs<CComboBox>(IDC_SP2_GRID_LINES)->GetCurSel();
  if (grid >= 0 && grid != m_param.GetGridLineType()) {
    m_param.SetGridLineType(grid);
    Broadcast(kSettingsGridLinesChanged);
  }
  const int back = GetDlgItemAs<CComboBox>(IDC_SP2_UPDATE_BACK)->GetCurSel();
  if (back >= 0 && back < static_cast<int>(std::size(kUpdateBackValues)) &&
      kUpdateBackValues[back] != m_param.GetShowDataUpdateBkClr()) {
    m_param.SetShowDataUpdateBkClr(kUpdateBackValues[back]);
    Broadcast(kSettingsUpdateBackChanged);
  }
  m_param.SetAlertHistDlgShow(IsChecked(IDC_SP2_ALERT_HIST));
  return TRUE;
}
