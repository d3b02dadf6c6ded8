#include "modes/ModePS_Quote.h"

#include "modes/ModeConstants.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

inline constexpr const char* kTextQuotePage = "報價表";
inline constexpr const char* kTextQuoteRows = "上下表格數";
inline constexpr const char* kTextQuoteColumns = "並排表格數";
inline constexpr const char* kTextQuoteCycle = "自動換頁秒數";
inline constexpr const char* kTextQuoteTitle = "顯示標題列";
inline constexpr const char* kTextQuoteHeader = "顯示欄位標題";
inline constexpr const char* kTextQuoteUpDown = "顯示漲跌符號";
inline constexpr const char* kTextQuoteSubTitle = "顯示分類標題";

}  // namespace

CModePP_Quote_1::CModePP_Quote_1() : CModeApplyPage(IDD_MODE_QUOTE_1) {}

void CModePP_Quote_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(kTextQuotePage).Size(420, 220);
  tpl.Static(0, kTextQuoteRows, CRect(12, 16, 140, 36));
  tpl.Edit(IDC_QUOTE_GRID_ROWS, CRect(150, 14, 210, 36), 0);
  tpl.Static(0, kTextQuoteColumns, CRect(12, 46, 140, 66));
  tpl.Edit(IDC_QUOTE_GRID_COLUMNS, CRect(150, 44, 210, 66), 0);
  tpl.Static(0, kTextQuoteCycle, CRect(12, 76, 140, 96));
  tpl.Edit(IDC_QUOTE_CYCLE_TIME, CRect(150, 74, 210, 96), 0);
  tpl.CheckBox(IDC_QUOTE_SHOW_TITLE, kTextQuoteTitle, CRect(240, 14, 408, 36));
  tpl.CheckBox(IDC_QUOTE_SHOW_HEADER, kTextQuoteHeader, CRect(240, 44, 408, 66));
  tpl.CheckBox(IDC_QUOTE_SHOW_UPDOWN, kTextQuoteUpDown, CRect(240, 74, 408, 96));
  tpl.CheckBox(IDC_QUOTE_SHOW_SUBTITLE, kTextQuoteSubTitle, CRect(240, 104, 408, 126));
}

CQuoteModeData* CModePP_Quote_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_Quote*>(GetSheet());
  return sheet != nullptr ? sheet->GetQuoteData() : nullptr;
}

BOOL CModePP_Quote_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  LoadData();
  return TRUE;
}

void CModePP_Quote_1::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_QUOTE_GRID_ROWS, m_nRows);
  DDV_MinMaxInt(dx, m_nRows, kQuoteGridsMin, kQuoteGridsMax);
  DDX_Text(dx, IDC_QUOTE_GRID_COLUMNS, m_nColumns);
  DDV_MinMaxInt(dx, m_nColumns, kQuoteGridsMin, kQuoteGridsMax);
  DDX_Text(dx, IDC_QUOTE_CYCLE_TIME, m_nCycleTime);
  DDV_MinMaxInt(dx, m_nCycleTime, kQuoteCycleSecondsMin, kQuoteCycleSecondsMax);
}

void CModePP_Quote_1::LoadData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return;
  m_nRows = data->GetRow();
  m_nColumns = data->GetColumn();
  m_nCycleTime = data->GetCycleTime();
  UpdateData(FALSE);
  CheckDlgButton(IDC_QUOTE_SHOW_TITLE, data->GetShowTitle() != 0 ? 1 : 0);
  CheckDlgButton(IDC_QUOTE_SHOW_HEADER, data->GetShowHeader() != 0 ? 1 : 0);
  CheckDlgButton(IDC_QUOTE_SHOW_UPDOWN, data->GetShowUpDownSymbol() != 0 ? 1 : 0);
  CheckDlgButton(IDC_QUOTE_SHOW_SUBTITLE, data->GetShowSubTitle() != 0 ? 1 : 0);
}

BOOL CModePP_Quote_1::SaveData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return TRUE;
  if (!UpdateData(TRUE)) return FALSE;
  data->SetRow(m_nRows);
  data->SetColumn(m_nColumns);
  data->SetCycleTime(m_nCycleTime);
  data->SetShowTitle(IsDlgButtonChecked(IDC_QUOTE_SHOW_TITLE) ? 1 : 0);
  data->SetShowHeader(IsDlgButtonChecked(IDC_QUOTE_SHOW_HEADER) ? 1 : 0);
  data->SetShowUpDownSymbol(IsDlgButtonChecked(IDC_QUOTE_SHOW_UPDOWN) ? 1 : 0);
  data->SetShowSubTitle(IsDlgButtonChecked(IDC_QUOTE_SHOW_SUBTITLE) ? 1 : 0);
  return TRUE;
}

CModePS_Quote::CModePS_Quote(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kQuoteSheetIdentity, parent, kQuoteSheetMode,
                         TakeModeDataCopy<CQuoteModeData>(std::move(copy))) {
  AddPage(&m_page1);
}

CQuoteModeData* CModePS_Quote::GetQuoteData() const { return dynamic_cast<CQuoteModeData*>(GetModeDataCopy()); }
