#include "modes/ModePS_TS.h"

#include <algorithm>
#include <string>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/SeamModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_TIME_SALES_TEXT_FIRST.
enum TimeSalesTextId : UINT {
  kTextTSPage = 0,
  kTextTSView,
  kTextTSColumns,
  kTextTSTitle,
  kTextTSSymbolID,
  kTextTSSymbolName,
};

std::string TimeSalesText(TimeSalesTextId text) { return LoadString(IDS_MODE_TIME_SALES_TEXT_FIRST + text); }

// The view choices in the order of the combo box: the monitor grid, the match grids, the match marquee; their
// names are the pane's view texts and the menu's.
constexpr UINT kViewTexts[] = {64101, 64100, 64112};
constexpr int kViewMonitor = 0;
constexpr int kViewGrids = 1;
constexpr int kViewMarquee = 2;
constexpr int kMaxColumns = 5;

}  // namespace

CModePP_TS_1::CModePP_TS_1() : CModeApplyPage(IDD_MODE_TS_1) {}

void CModePP_TS_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(TimeSalesText(kTextTSPage)).Size(360, 190);
  tpl.Static(0, TimeSalesText(kTextTSView), CRect(12, 18, 110, 38));
  tpl.ComboBox(IDC_TS_VIEW, CRect(112, 14, 300, 38));
  tpl.Static(0, TimeSalesText(kTextTSColumns), CRect(12, 52, 110, 72));
  tpl.ComboBox(IDC_TS_COLUMNS, CRect(112, 48, 300, 72));
  tpl.CheckBox(IDC_TS_SHOW_TITLE, TimeSalesText(kTextTSTitle), CRect(12, 88, 300, 108));
  tpl.CheckBox(IDC_TS_SHOW_SYMBOL_ID, TimeSalesText(kTextTSSymbolID), CRect(12, 116, 300, 136));
  tpl.CheckBox(IDC_TS_SHOW_SYMBOL_NAME, TimeSalesText(kTextTSSymbolName), CRect(12, 144, 300, 164));
}

ZIVModeData* CModePP_TS_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_TS*>(GetSheet());
  return sheet != nullptr ? sheet->GetTSData() : nullptr;
}

BOOL CModePP_TS_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  LoadData();
  return TRUE;
}

void CModePP_TS_1::LoadData() {
  ZIVModeData* data = Data();
  if (data == nullptr) return;
  if (auto* views = GetDlgItemAs<CComboBox>(IDC_TS_VIEW)) {
    views->ResetContent();
    for (UINT text : kViewTexts) views->AddString(LoadString(text));
    views->SetCurSel(data->GetUIType() == 1 ? kViewMonitor : data->GetType() == 1 ? kViewGrids : kViewMarquee);
  }
  if (auto* columns = GetDlgItemAs<CComboBox>(IDC_TS_COLUMNS)) {
    columns->ResetContent();
    for (int n = 1; n <= kMaxColumns; ++n) columns->AddString(std::to_string(n));
    columns->SetCurSel(std::clamp(data->GetColumn(), 1, kMaxColumns) - 1);
  }
  CheckDlgButton(IDC_TS_SHOW_TITLE, data->GetShowTitle() ? 1 : 0);
  CheckDlgButton(IDC_TS_SHOW_SYMBOL_ID, data->GetShowSymbolIDField() ? 1 : 0);
  CheckDlgButton(IDC_TS_SHOW_SYMBOL_NAME, data->GetShowSymbolNameField() ? 1 : 0);
}

BOOL CModePP_TS_1::SaveData() {
  ZIVModeData* data = Data();
  if (data == nullptr) return TRUE;
  if (auto* views = GetDlgItemAs<CComboBox>(IDC_TS_VIEW)) {
    const int view = views->GetCurSel();
    if (view == kViewMonitor) data->SetUIType(1);
    if (view == kViewGrids || view == kViewMarquee) {
      data->SetUIType(0);
      data->SetType(view == kViewGrids ? 1 : 2);
    }
  }
  if (auto* columns = GetDlgItemAs<CComboBox>(IDC_TS_COLUMNS))
    if (columns->GetCurSel() >= 0) data->SetColumn(columns->GetCurSel() + 1);
  data->SetShowTitle(IsDlgButtonChecked(IDC_TS_SHOW_TITLE) ? TRUE : FALSE);
  data->SetShowSymbolIDField(IsDlgButtonChecked(IDC_TS_SHOW_SYMBOL_ID) ? TRUE : FALSE);
  data->SetShowSymbolNameField(IsDlgButtonChecked(IDC_TS_SHOW_SYMBOL_NAME) ? TRUE : FALSE);
  return TRUE;
}

CModePS_TS::CModePS_TS(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kTSSheetIdentity, parent, kTSSheetMode, TakeModeDataCopy<ZIVModeData>(std::move(copy))) {
  AddPage(&m_page1);
}

ZIVModeData* CModePS_TS::GetTSData() const { return dynamic_cast<ZIVModeData*>(GetModeDataCopy()); }
