#include "frame/SysparmTab1.h"

#include <filesystem>
#include <system_error>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "frame/FrameManagerServices.h"
#include "frame/MainFrameIds.h"
#include "frame/SysparamIds.h"
#include "pages/dialogs/PageOpenDlg.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"

namespace {

inline constexpr const char* kTextGeneralCaption = "一般(&G)";
inline constexpr const char* kTextInvalidId = "輸入無效代碼時";
inline constexpr const char* kTextInvalidId0 = "顯示訊息";
inline constexpr const char* kTextInvalidId1 = "開啟商品搜尋";
inline constexpr const char* kTextInvalidId2 = "不處理";
inline constexpr const char* kTextCustom0 = "自訂頁面一";
inline constexpr const char* kTextCustom1 = "自訂頁面二";
inline constexpr const char* kTextNone = "無";
inline constexpr const char* kTextFile = "檔案";
inline constexpr const char* kTextBrowse = "瀏覽...";
inline constexpr const char* kTextFont = "預設字型";
inline constexpr const char* kTextHotkeys = "迷你視窗 / 隱藏熱鍵";
inline constexpr const char* kTextSaveByAccount = "依帳號儲存使用者設定";
inline constexpr const char* kTextAutoTime = "自動校正系統時間";
constexpr int kGeneralWidth = 430;
constexpr int kGeneralHeight = 330;

// A custom page must be a file that is there: a wildcard or a folder is no page.
bool IsExistingFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

}  // namespace

CSysparmTab1::CSysparmTab1(CSysParam& param) : CSysparamPage(IDD_SYSPARAM_GENERAL, param) {}

void CSysparmTab1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(kTextGeneralCaption).Size(kGeneralWidth, kGeneralHeight);
  tpl.Static(0, kTextInvalidId, CRect(12, 12, 140, 32));
  tpl.Button(IDC_SP1_INVALID_ID_0, kTextInvalidId0, CRect(140, 12, 230, 32), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SP1_INVALID_ID_1, kTextInvalidId1, CRect(230, 12, 340, 32), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SP1_INVALID_ID_2, kTextInvalidId2, CRect(340, 12, 420, 32), BS_AUTORADIOBUTTON);
  const struct {
    const char* caption;
    int none, file, path, browse, top;
  } rows[] = {{kTextCustom0, IDC_SP1_CUSTOM0_NONE, IDC_SP1_CUSTOM0_FILE, IDC_SP1_CUSTOM0_PATH, IDC_SP1_CUSTOM0_BROWSE, 44},
              {kTextCustom1, IDC_SP1_CUSTOM1_NONE, IDC_SP1_CUSTOM1_FILE, IDC_SP1_CUSTOM1_PATH, IDC_SP1_CUSTOM1_BROWSE, 104}};
  for (const auto& row : rows) {
    tpl.Static(0, row.caption, CRect(12, row.top, 140, row.top + 20));
    tpl.Button(row.none, kTextNone, CRect(140, row.top, 200, row.top + 20), BS_AUTORADIOBUTTON);
    tpl.Button(row.file, kTextFile, CRect(200, row.top, 270, row.top + 20), BS_AUTORADIOBUTTON);
    tpl.Edit(row.path, CRect(24, row.top + 26, 330, row.top + 50));
    tpl.Button(row.browse, kTextBrowse, CRect(338, row.top + 26, 420, row.top + 50));
  }
  tpl.Static(0, kTextFont, CRect(12, 170, 100, 190));
  tpl.ComboBox(IDC_SP1_TEXT_FACE, CRect(100, 166, 230, 190), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_SP1_DIGIT_FACE, CRect(236, 166, 340, 190), CBS_DROPDOWNLIST);
  tpl.Static(0, kTextHotkeys, CRect(12, 206, 180, 226));
  tpl.ComboBox(IDC_SP1_HOTKEY0, CRect(180, 202, 260, 226), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_SP1_HOTKEY1, CRect(268, 202, 348, 226), CBS_DROPDOWNLIST);
  tpl.CheckBox(IDC_SP1_SAVE_BY_ACCOUNT, kTextSaveByAccount, CRect(12, 242, 420, 262));
  tpl.CheckBox(IDC_SP1_AUTO_TIME, kTextAutoTime, CRect(12, 270, 420, 290));
}

BOOL CSysparmTab1::OnInitDialog() {
  CSysparamPage::OnInitDialog();
  m_sizeCombo.Create(CRect(346, 166, 420, 190), this, IDC_SP1_FONT_SIZE);
  auto* textFaces = GetDlgItemAs<CComboBox>(IDC_SP1_TEXT_FACE);
  auto* digitFaces = GetDlgItemAs<CComboBox>(IDC_SP1_DIGIT_FACE);
  textFaces->ResetContent();
  digitFaces->ResetContent();
  for (const auto& [key, face] : CFontMgr2::GetFaceMap()) {
    textFaces->AddString(face);
    digitFaces->AddString(face);
  }
  const int invalidType = m_param.GetInvalidIDType();
  CheckRadio(IDC_SP1_INVALID_ID_0, IDC_SP1_INVALID_ID_2,
             invalidType == 0 ? IDC_SP1_INVALID_ID_0 : invalidType == 1 ? IDC_SP1_INVALID_ID_1 : IDC_SP1_INVALID_ID_2);
  const struct {
    int none, file, path;
    std::string page;
  } rows[] = {{IDC_SP1_CUSTOM0_NONE, IDC_SP1_CUSTOM0_FILE, IDC_SP1_CUSTOM0_PATH, m_param.GetCustomPage0()},
              {IDC_SP1_CUSTOM1_NONE, IDC_SP1_CUSTOM1_FILE, IDC_SP1_CUSTOM1_PATH, m_param.GetCustomPage1()}};
  for (const auto& row : rows) {
    GetDlgItemAs<CEdit>(row.path)->SetLimitText(kSysparamCustomPathLimit);
    const int checked = row.page.empty() ? row.none : row.file;
    CheckRadio(row.none, row.file, checked);
    if (!row.page.empty()) SetDlgItemText(row.path, row.page);
    SendMessage(WM_COMMAND, static_cast<WPARAM>(checked), 0);
  }
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(m_param.GetDefaultFont());
  std::string textFace, digitFace;
  m_param.GetDefaultFontFacesOf(textFace, digitFace);
  SelectFace(IDC_SP1_TEXT_FACE, textFace.empty() ? LoadString(IDS_SP_DEFAULT_TEXT_FACE) : textFace);
  SelectFace(IDC_SP1_DIGIT_FACE, digitFace.empty() ? LoadString(IDS_SP_DEFAULT_DIGIT_FACE) : digitFace);
  UINT keys[2] = {0, 0};
  const FrameManagerServices& manager = GetFrameManagerServices();
  if (manager.frameMgrHotKeys) manager.frameMgrHotKeys(keys);
  const int boxes[2] = {IDC_SP1_HOTKEY0, IDC_SP1_HOTKEY1};
  for (int i = 0; i < 2; ++i) {
    auto* box = GetDlgItemAs<CComboBox>(boxes[i]);
    box->ResetContent();
    for (int key = 1; key <= kSysparamFunctionKeyCount; ++key) box->AddString(StrFormat("F%d", key));
    box->SetCurSel(0);
    // A stored key outside F1 to F12 shows no selection; the page then keeps it as stored.
    const int index = static_cast<int>(keys[i]) - static_cast<int>(kSysparamVkF1);
    box->SetCurSel(index >= 0 && index < kSysparamFunctionKeyCount ? index : -1);
  }
  CheckDlgButton(IDC_SP1_SAVE_BY_ACCOUNT, m_param.GetSaveSettingByAcc() ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_SP1_AUTO_TIME, m_param.GetAutoRegulateTime() ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CSysparmTab1::SelectFace(int comboId, const std::string& face) {
  auto* combo = GetDlgItemAs<CComboBox>(comboId);
  for (int i = 0; i < combo->GetCount(); ++i) {
    if (combo->GetLBText(i).rfind(face, 0) == 0) {
      combo->SetCurSel(i);
      return;
    }
  }
}

void CSysparmTab1::UpdateCustomPageControls(int command) {
  const BOOL row0 = command == IDC_SP1_CUSTOM0_NONE ? FALSE : TRUE;
  const BOOL row1 = command == IDC_SP1_CUSTOM1_NONE ? FALSE : TRUE;
  if (command == IDC_SP1_CUSTOM0_NONE || command == IDC_SP1_CUSTOM0_FILE || command >= IDC_SP1_ENABLE_BOTH_FIRST) {
    EnableItem(IDC_SP1_CUSTOM0_PATH, row0);
    EnableItem(IDC_SP1_CUSTOM0_BROWSE, row0);
  }
  if (command == IDC_SP1_CUSTOM1_NONE || command == IDC_SP1_CUSTOM1_FILE || command >= IDC_SP1_ENABLE_BOTH_FIRST) {
    EnableItem(IDC_SP1_CUSTOM1_PATH, row1);
    EnableItem(IDC_SP1_CUSTOM1_BROWSE, row1);
  }
}

void CSysparmTab1::Browse(int pathId) {
  CPageOpenDlg dialog(this, 1);
  if (kvDoModal(&dialog) == IDOK) SetDlgItemText(pathId, dialog.GetPath());
}

BOOL CSysparmTab1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = static_cast<int>(LOWORD(wParam));
  if (id >= IDC_SP1_CUSTOM0_NONE && id <= IDC_SP1_ENABLE_BOTH_LAST) {
    const int groupFirst = id <= IDC_SP1_CUSTOM0_FILE ? IDC_SP1_CUSTOM0_NONE : IDC_SP1_CUSTOM1_NONE;
    if (id <= IDC_SP1_CUSTOM1_FILE && HIWORD(wParam) == BN_CLICKED && lParam != 0)
      CheckRadio(groupFirst, groupFirst + 1, id);
    UpdateCustomPageControls(id);
    return TRUE;
  }
  if (id >= IDC_SP1_INVALID_ID_0 && id <= IDC_SP1_INVALID_ID_2 && HIWORD(wParam) == BN_CLICKED) {
    CheckRadio(IDC_SP1_INVALID_ID_0, IDC_SP1_INVALID_ID_2, id);
    return TRUE;
  }
  if (id == IDC_SP1_CUSTOM0_BROWSE || id == IDC_SP1_CUSTOM1_BROWSE) {
    Browse(id == IDC_SP1_CUSTOM0_BROWSE ? IDC_SP1_CUSTOM0_PATH : IDC_SP1_CUSTOM1_PATH);
    return TRUE;
  }
  return CSysparamPage::OnCommand(wParam, lParam);
}

BOOL CSysparmTab1::ReadCustomPage(int noneId, int pathId, UINT message, std::string& page) {
  if (IsChecked(noneId)) {
    page.clear();
    return TRUE;
  }
  const std::string path = GetDlgItemText(pathId);
  if (IsExistingFile(path)) {
    page = path;
    return TRUE;
  }
  Warn(message);
  auto* edit = GetDlgItemAs<CEdit>(pathId);
  GotoDlgCtrl(edit);
  edit->SetSel(0, -1);
  return FALSE;
}

BOOL CSysparmTab1::OnApply() {
  const int sel0 = GetDlgItemAs<CComboBox>(IDC_SP1_HOTKEY0)->GetCurSel();
  const int sel1 = GetDlgItemAs<CComboBox>(IDC_SP1_HOTKEY1)->GetCurSel();
  UINT stored[2] = {0, 0};
  const FrameManagerServices& manager = GetFrameManagerServices();
  if (manager.frameMgrHotKeys) manager.frameMgrHotKeys(stored);
  // A box without a selection (a stored key outside F1 to F12) keeps the key as stored.
  const UINT key0 = sel0 >= 0 ? kSysparamVkF1 + static_cast<UINT>(sel0) : stored[0];
  const UINT key1 = sel1 >= 0 ? kSysparamVkF1 + static_cast<UINT>(sel1) : stored[1];
  if (key0 == key1) {
    Warn(IDS_SP_SAME_HOTKEYS);
    return FALSE;
  }
  if (manager.setFrameMgrHotKey) {
    manager.setFrameMgrHotKey(0, key0);
    manager.setFrameMgrHotKey(1, key1);
  }
  std::string page;
  if (!ReadCustomPage(IDC_SP1_CUSTOM0_NONE, IDC_SP1_CUSTOM0_PATH, IDS_SP_NO_CUSTOM_PAGE0, page)) return FALSE;
  m_param.SetCustomPage0(page);
  if (!ReadCustomPage(IDC_SP1_CUSTOM1_NONE, IDC_SP1_CUSTOM1_PATH, IDS_SP_NO_CUSTOM_PAGE1, page)) return FALSE;
  m_param.SetCustomPage1(page);
  m_param.SetInvalidIDType(IsChecked(IDC_SP1_INVALID_ID_0) ? 0 : IsChecked(IDC_SP1_INVALID_ID_1) ? 1 : 2);
  m_param.SetDefaultFont(m_sizeCombo.GetSelSize());
  auto* textFaces = GetDlgItemAs<CComboBox>(IDC_SP1_TEXT_FACE);
  auto* digitFaces = GetDlgItemAs<CComboBox>(IDC_SP1_DIGIT_FACE);
  const int textSel = textFaces->GetCurSel();
  const int digitSel = digitFaces->GetCurSel();
  if (textSel >= 0 || digitSel >= 0) {
    const std::string textFace = textSel >= 0 ? textFaces->GetLBText(textSel) : std::string();
    const std::string digitFace = digitSel >= 0 ? digitFaces->GetLBText(digitSel) : std::string();
    if (!textFace.empty()) CFontMgr2::SetTextFace(textFace);
    if (!digitFace.empty()) CFontMgr2::SetDigitFace(digitFace);
    m_param.SetDefaultFontFaces(textFace, digitFace);
    Broadcast(kKvsKindStatusRefresh);
  }
  const BOOL autoTime = IsChecked(IDC_SP1_AUTO_TIME);
  if ((autoTime != FALSE) != (m_param.GetAutoRegulateTime() != FALSE)) m_param.SetAutoRegulateTime(autoTime);
  const BOOL byAccount = IsChecked(IDC_SP1_SAVE_BY_ACCOUNT);
  if ((byAccount != FALSE) != (m_param.GetSaveSettingByAcc() != FALSE) &&
      Warn(IDS_SP_SAVE_BY_ACCOUNT, MB_YESNO) == IDYES)
    m_param.SetSaveSettingByAcc(byAccount);
  return TRUE;
}
