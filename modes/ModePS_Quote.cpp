#include "modes/ModePS_Quote.h"

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_QUOTE_TEXT_FIRST.
enum QuoteTextId : UINT {
  kTextQuotePage = 0,
  kTextQuoteRows,
  kTextQuoteColumns,
  kTextQuoteCycle,
  kTextQuoteTitle,
  kTextQuoteHeader,
  kTextQuoteUpDown,
  kTextQuoteSubTitle,
};

std::string QuoteText(QuoteTextId text) { return LoadString(IDS_MODE_QUOTE_TEXT_FIRST + text); }

}  // namespace

CModePP_Quote_1::CModePP_Quote_1() : CModeApplyPage(IDD_MODE_QUOTE_1) {}

void CModePP_Quote_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(QuoteText(kTextQuotePage)).Size(420, 220);
  tpl.Static(0, QuoteText(kTextQuoteRows), CRect(12, 16, 140, 36));
  tpl.Edit(IDC_QUOTE_GRID_ROWS, CRect(150, 14, 210, 36), 0);
  tpl.Static(0, QuoteText(kTextQuoteColumns), CRect(12, 46, 140, 66));
  tpl.Edit(IDC_QUOTE_GRID_COLUMNS, CRect(150, 44, 210, 66), 0);
  tpl.Static(0, QuoteText(kTextQuoteCycle), CRect(12, 76, 140, 96));
  tpl.Edit(IDC_QUOTE_CYCLE_TIME, CRect(150, 74, 210, 96), 0);
  tpl.CheckBox(IDC_QUOTE_SHOW_TITLE, QuoteText(kTextQuoteTitle), CRect(240, 14, 408, 36));
  tpl.CheckBox(IDC_QUOTE_SHOW_HEADER, QuoteText(kTextQuoteHeader), CRect(240, 44, 408, 66));
  tpl.CheckBox(IDC_QUOTE_SHOW_UPDOWN, QuoteText(kTextQuoteUpDown), CRect(240, 74, 408, 96));
  tpl.CheckBox(IDC_QUOTE_SHOW_SUBTITLE, QuoteText(kTextQuoteSubTitle), CRect(240, 104, 408, 126));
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
