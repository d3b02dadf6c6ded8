#include "modes/ModePS_K.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "ext/base/KvMessage.h"
#include "ext/base/FrequencyUtility.h"
#include "modes/ModeConstants.h"
#include "modes/ModeKFreqPage.h"
#include "modes/ModePP_K_5.h"
#include "modes/ModeSheetCopy.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

inline constexpr const char* kTextKGeneralPage = "一般";
inline constexpr const char* kTextKMainPage = "主圖";
inline constexpr const char* kTextKLock = "鎖定商品";
inline constexpr const char* kTextKUnlock = "不鎖定";
inline constexpr const char* kTextKGrid = "顯示格線";
inline constexpr const char* kTextKSymbolId = "顯示商品代碼";
inline constexpr const char* kTextKHighLow = "顯示最高最低價";
inline constexpr const char* kTextKFixedInspect = "固定顯示查價視窗";
inline constexpr const char* kTextKDR = "顯示除權息";
inline constexpr const char* kTextKTitle = "顯示標題";
inline constexpr const char* kTextKShowPan = "顯示此頁";
inline constexpr const char* kTextKFreq = "週期";
inline constexpr const char* kTextKLineWidth = "線寬";
inline constexpr const char* kTextKMainTypes[] = {"美國線", "K 線", "收盤線", "OX 圖", "對比圖", "無主圖", "新三價線"};
inline constexpr const char* kTextKLinear = "一般座標";
inline constexpr const char* kTextKLog = "對數座標";
inline constexpr const char* kTextKTickSignal = "顯示訊號";
// ShowPan entries of the two pages.
inline constexpr int kGeneralShowPan = 0;
inline constexpr int kMainShowPan = 1;

// The check boxes of the general page and the switch each writes.
struct KFlagBox {
  int id;
  const char* text;
  BOOL (CKChartModeData::*get)() const;
  void (CKChartModeData::*set)(BOOL);
};
const KFlagBox kKFlagBoxes[] = {
    {IDC_K_SHOW_GRID, kTextKGrid, &CKChartModeData::GetShowGrid, &CKChartModeData::SetShowGrid},
    {IDC_K_SHOW_SYMBOL_ID, kTextKSymbolId, &CKChartModeData::GetShowSymbolID, &CKChartModeData::SetShowSymbolID},
    {IDC_K_SHOW_HIGH_LOW, kTextKHighLow, &CKChartModeData::GetShowHighLowPrice,
     &CKChartModeData::SetShowHighLowPrice},
    {IDC_K_FIXED_INSPECT, kTextKFixedInspect, &CKChartModeData::GetFixedShowInspectWnd,
     &CKChartModeData::SetFixedShowInspectWnd},
    {IDC_K_SHOW_TITLE, kTextKTitle, &CKChartModeData::GetShowTitle, &CKChartModeData::SetShowTitle},
};

CKChartModeData* KDataOf(const CPropertyPage* page) {
  auto* sheet = page != nullptr ? dynamic_cast<CModePS_K*>(page->GetSheet()) : nullptr;
  return sheet != nullptr ? sheet->GetKData() : nullptr;
}

}  // namespace

// ---- Page 1: general ------------------------------------------------------------------------------------------

CModePP_K_1::CModePP_K_1() : CModeApplyPage(IDD_MODE_K_1) {}

CKChartModeData* CModePP_K_1::Data() const { return KDataOf(this); }

void CModePP_K_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(kTextKGeneralPage).Size(420, 260);
  tpl.Button(IDC_K_LOCK_ON, kTextKLock, CRect(12, 12, 140, 32), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_K_LOCK_OFF, kTextKUnlock, CRect(150, 12, 280, 32), BS_AUTORADIOBUTTON);
  int top = 44;
  for (const KFlagBox& box : kKFlagBoxes) {
    tpl.CheckBox(box.id, box.text, CRect(12, top, 260, top + 20));
    top += 26;
  }
  tpl.CheckBox(IDC_K_SHOW_DR, kTextKDR, CRect(12, top, 260, top + 20));
  tpl.CheckBox(IDC_K_SHOW_PAN, kTextKShowPan, CRect(12, top + 26, 260, top + 46));
  tpl.Static(-1, kTextKFreq, CRect(280, 44, 330, 64));
  tpl.ComboBox(IDC_K_FREQ_LIST, CRect(330, 40, 410, 64), CBS_DROPDOWNLIST);
  tpl.Static(-1, kTextKLineWidth, CRect(280, 76, 330, 96));
  tpl.ComboBox(IDC_K_LINE_WIDTH, CRect(330, 72, 410, 96), CBS_DROPDOWNLIST);
}

BOOL CModePP_K_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  LoadData();
  return TRUE;
}

void CModePP_K_1::LoadData() {
  CKChartModeData* data = Data();
  if (data == nullptr) return;
  CheckRadioIn({IDC_K_LOCK_ON, IDC_K_LOCK_OFF}, data->GetLockSymbol() ? IDC_K_LOCK_ON : IDC_K_LOCK_OFF);
  for (const KFlagBox& box : kKFlagBoxes) SetCheck(box.id, (data->*box.get)());
  SetCheck(IDC_K_SHOW_DR, data->GetShowDR() != 0);
  SetCheck(IDC_K_SHOW_PAN, data->GetShowPan(kGeneralShowPan) != 0);
  if (auto* list = GetDlgItemAs<CComboBox>(IDC_K_FREQ_LIST)) {
    list->ResetContent();
    const int freq = CModeKFreqPage::ListedFreqOf(data->GetFreqType());
    for (int listed : CModeKFreqPage::ListedFrequencies()) {
      const int at = list->AddString(CFrequencyUtility::GetDlgString(listed));
      list->SetItemData(at, static_cast<DWORD_PTR>(listed));
      if (listed == freq) list->SetCurSel(at);
    }
  }
  if (auto* widths = GetDlgItemAs<CComboBox>(IDC_K_LINE_WIDTH)) {
    widths->ResetContent();
    for (int width = kKChartLineWidthMin; width <= kKChartLineWidthMax; ++width) widths->AddString(std::to_string(width));
    widths->SetCurSel(std::clamp(data->GetLineWidth(), kKChartLineWidthMin, kKChartLineWidthMax) - kKChartLineWidthMin);
  }
}

BOOL CModePP_K_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  CKChartModeData* data = Data();
  const int id = LOWORD(wParam);
  if (data != nullptr && HIWORD(wParam) == CBN_SELCHANGE && (id == IDC_K_FREQ_LIST || id == IDC_K_LINE_WIDTH)) {
    auto* list = GetDlgItemAs<CComboBox>(id);
    const int at = list != nullptr ? list->GetCurSel() : -1;
    if (at < 0) return TRUE;
    if (id == IDC_K_FREQ_LIST)
      data->SetFreq(static_cast<int>(list->GetItemData(at)));
    else
      data->SetLineWidth(at + kKChartLineWidthMin);
    return TRUE;
  }
  if (data == nullptr || HIWORD(wParam) != BN_CLICKED) return CModeApplyPage::OnCommand(wParam, lParam);
  // Every click writes the copy at once; a cancelled sheet drops the copy with it.
  if (id == IDC_K_LOCK_ON || id == IDC_K_LOCK_OFF) {
    data->SetLockSymbol(id == IDC_K_LOCK_ON);
    return TRUE;
  }
  for (const KFlagBox& box : kKFlagBoxes) {
    if (box.id != id) continue;
    (data->*box.set)(IsChecked(id));
    return TRUE;
  }
  if (id == IDC_K_SHOW_DR) {
    data->SetShowDR(IsChecked(id) ? 1 : 0);
    return TRUE;
  }
  if (id == IDC_K_SHOW_PAN) {
    data->SetShowPan(kGeneralShowPan, IsChecked(id) ? 1 : 0);
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

// ---- Page 2: main chart ---------------------------------------------------------------------------------------

CModePP_K_2::CModePP_K_2() : CModeApplyPage(IDD_MODE_K_2) {}

CKChartModeData* CModePP_K_2::Data() const { return KDataOf(this); }

void CModePP_K_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(kTextKMainPage).Size(420, 260);
  for (size_t i = 0; i < std::size(IDC_K_MAIN_TYPES); ++i) {
    const int top = 12 + static_cast<int>(i) * 24;
    tpl.Button(IDC_K_MAIN_TYPES[i], kTextKMainTypes[i], CRect(12, top, 180, top + 20), BS_AUTORADIOBUTTON);
  }
  tpl.Button(IDC_K_COORD_LINEAR, kTextKLinear, CRect(200, 12, 330, 32), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_K_COORD_LOG, kTextKLog, CRect(200, 36, 330, 56), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_K_TICK_SIGNAL, kTextKTickSignal, CRect(200, 72, 330, 92));
  tpl.CheckBox(IDC_K_SHOW_PAN, kTextKShowPan, CRect(200, 98, 330, 118));
}

BOOL CModePP_K_2::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  LoadData();
  return TRUE;
}

void CModePP_K_2::LoadData() {
  CKChartModeData* data = Data();
  if (data == nullptr) return;
  const int type = data->GetMainChartType(data->GetFreqType());
  const bool known = type >= 0 && type < static_cast<int>(std::size(IDC_K_MAIN_TYPES));
  const int typeId = IDC_K_MAIN_TYPES[known ? type : 0];
  for (int id : IDC_K_MAIN_TYPES) SetCheck(id, id == typeId);
  CheckRadioIn({IDC_K_COORD_LINEAR, IDC_K_COORD_LOG},
               data->GetCoord() == kKChartCoordLog ? IDC_K_COORD_LOG : IDC_K_COORD_LINEAR);
  SetCheck(IDC_K_TICK_SIGNAL, data->GetShowTickSignal() == 1);
  SetCheck(IDC_K_SHOW_PAN, data->GetShowPan(kMainShowPan) != 0);
}

BOOL CModePP_K_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  CKChartModeData* data = Data();
  const int id = LOWORD(wParam);
  if (data == nullptr || HIWORD(wParam) != BN_CLICKED) return CModeApplyPage::OnCommand(wParam, lParam);
  for (size_t i = 0; i < std::size(IDC_K_MAIN_TYPES); ++i) {
    if (IDC_K_MAIN_TYPES[i] != id) continue;
    for (int other : IDC_K_MAIN_TYPES) SetCheck(other, other == id);
    data->SetMainChartTypeAll(static_cast<int>(i));
    return TRUE;
  }
  if (id == IDC_K_COORD_LINEAR || id == IDC_K_COORD_LOG) {
    data->SetCoordAll(id == IDC_K_COORD_LOG ? kKChartCoordLog : kKChartCoordLinear);
    return TRUE;
  }
  if (id == IDC_K_TICK_SIGNAL) {
    data->SetShowTickSignal(IsChecked(id) ? 1 : 0);
    return TRUE;
  }
  if (id == IDC_K_SHOW_PAN) {
    data->SetShowPan(kMainShowPan, IsChecked(id) ? 1 : 0);
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

BOOL CModePP_K_2::SaveData() {
  CKChartModeData* data = Data();
  if (data == nullptr) return TRUE;
  // A sub-chart page the user opened writes its shown boxes after this page is saved and checks the same rule
  // on what it wrote: judged here on the copy, a sub chart just ticked there would still count as hidden.
  if (CPropertySheet* sheet = GetSheet()) {
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
      const auto* subPage = dynamic_cast<const CModePP_K_5*>(sheet->GetPage(i));
      if (subPage != nullptr && subPage->IsInitialized()) return TRUE;
    }
  }
  const int freq = data->GetFreqType();
  // The stored type: the mode data reads "none" without a shown sub chart as its default type.
  if (data->GetMainParam(freq)->GetChartType() != kKChartMainTypeNone) return TRUE;
  for (int i = 0; i < kKChartCheckedSubCharts; ++i) {
    const CKChartSubParam* sub = data->GetSubParam(freq, i);
    if (sub != nullptr && sub->IsShown()) return TRUE;
  }
  // Without a main chart and without a sub chart the pane would show nothing.
  kvShowMessage(IDS_K_NOTHING_SHOWN, MB_OK);
  return FALSE;
}

// ---- The sheet ------------------------------------------------------------------------------------------------

CModePS_K::CModePS_K(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kKChartSheetIdentity, parent, kKChartSheetMode,
                         TakeModeDataCopy<CKChartModeData>(std::move(copy))) {}

CModePS_K::CModePS_K(CWnd* parent, std::unique_ptr<CModeData> copy, int pageSet)
    : CModePS_K(parent, std::move(copy)) {
  int first = 1;
  int last = kKChartPageCount;
  if (pageSet == kKChartPageSetIndicators) first = 3;
  if (pageSet == kKChartPageSetAverages) first = 3, last = 4;
  for (int page = first; page <= last; ++page) AddKPage(page);
  // The keyboard's pages edit one area of the chart: its defaults are not offered there.
  if (pageSet == kKChartPageSetAverages) ShowDefaultButtons(FALSE);
}

CKChartModeData* CModePS_K::GetKData() const { return dynamic_cast<CKChartModeData*>(GetModeDataCopy()); }

void CModePS_K::AddKPage(int page) {
  if (page == 1) AddPage(&m_page1);
  if (page == 2) AddPage(&m_page2);
  if (page == 3) AddPage(&m_page3);
  if (page == 4) AddPage(&m_page4);
  if (page == 5) AddPage(&m_page5);
  if (page >= 1 && page <= kKChartPageCount) m_bPagePresent[page - 1] = true;
}

BOOL CModePS_K::IsPagePresent(int page) const {
  return page >= 1 && page <= kKChartPageCount && m_bPagePresent[page - 1];
}

int CModePS_K::AddPagesByShowPan(int kind) {
  CKChartModeData* data = GetKData();
  std::array<bool, kKChartPageCount> wanted{};
  for (int i = 0; i < kKChartPageCount; ++i) wanted[i] = data != nullptr && data->GetShowPan(i) != 0;
  if (kind == 0) {
    for (int page : {1, 3, 4, 5}) wanted[page - 1] = false;
  } else if (kind == 1) {
    wanted[0] = wanted[1] = false;
  }
  bool added = false;
  for (int page = 1; page <= kKChartPageCount; ++page) {
    if (!wanted[page - 1]) continue;
    AddKPage(page);
    added = added || IsPagePresent(page);
  }
  if (added || kind == 0) return 0;
  return kind - 1;
}

std::unique_ptr<CModeSettingsSheet> CModePS_K::Make(CWnd* parent, std::unique_ptr<CModeData> copy, int pageSet) {
  return std::make_unique<CModePS_K>(parent, std::move(copy), pageSet);
}

std::unique_ptr<CModeSettingsSheet> CModePS_K::MakeQuick(CWnd* frame, std::unique_ptr<CModeData> copy, int section) {
  auto sheet = std::make_unique<CModePS_K>(frame, std::move(copy));
  sheet->AddPagesByShowPan(section);
  // The copy's ShowPan entries left no page of the section: nothing to open.
  if (sheet->GetPageCount() == 0) return nullptr;
  sheet->ShowDefaultButtons(FALSE);
  return sheet;
}
