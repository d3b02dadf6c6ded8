#include "ta/kchart/KChartDlg2_Mediator.h"

#include <string>

#include "controls/StockValueFormat.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ta/IndicatorCatalog.h"
#include "ta/TAIndexArgumentTable.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KIndicatorParamRows.h"
#include "ta/kchart/KIndicatorRowsDlg.h"

using namespace kchart;

namespace {
int InfoTableOf(int id) {
  for (const auto& [indicator, table] : kTextIndicators)
    if (indicator == id) return table;
  return -1;
}
int Param(const CTAIndexArgument& args, int index) {
  return index < static_cast<int>(args.m_params.size()) ? args.m_params[static_cast<size_t>(index)] : kClearedRowValue;
}
bool Flag(const CTAIndexArgument& args, int index) {
  return index < static_cast<int>(args.m_lineFlags.size()) && args.m_lineFlags[static_cast<size_t>(index)] > 0;
}
}  // namespace

int CKChartDlg2_Mediator::MakeKey(int type, int kind) { return std::stoi(std::to_string(type) + std::to_string(kind)); }

BOOL CKChartDlg2_Mediator::RegisterHandlers(CKIndicatorRowsDlg* dialog) {
  m_dialog = dialog;
  m_handlers.clear();
  for (size_t position = 0; position < std::size(kFamilyOrder); ++position) {
    const int family = kFamilyOrder[position];
    const int size = GetIndicatorFamilySize(GetIndicatorFamilyIndex(family));
    if (size <= 0) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartDlg2_Mediator::RegisterHandlers() family %d is empty", family);
      return FALSE;
    }
    for (int entry = 0; entry < size; ++entry) {
      const int id = GetIndicatorCatalogEntry(family, entry).indicatorId;
      Handler handler = &CKChartDlg2_Mediator::OnNoParamOf;
      if (InfoTableOf(id) >= 0) {
        handler = &CKChartDlg2_Mediator::OnText;
      } else if (id == kIndicatorKD || id == kIndicatorKDJ) {
        handler = &CKChartDlg2_Mediator::OnSignalLines;
      } else if (id == kIndicatorVolume) {
        handler = &CKChartDlg2_Mediator::OnVolumeLines;
      } else if (CKIndicatorParamRows::Find(id, nullptr) != nullptr) {
        handler = &CKChartDlg2_Mediator::OnNumeric;
      }
      m_handlers[MakeKey(static_cast<int>(position) + 1, entry + 1)] = {id, handler};
    }
  }
  return TRUE;
}

BOOL CKChartDlg2_Mediator::ShowIndicator(int group, int type, int kind) {
  const int key = MakeKey(type, kind);
  const auto found = m_handlers.find(key);
  if (m_dialog == nullptr || found == m_handlers.end()) return FALSE;
  m_group = group;
  m_firstRow = kIndicatorRows * group;
  m_dialog->HideChecks();
  (this->*found->second.second)(found->second.first);
  m_dialog->ShowKdjChoice(key == kKeyKdjChoice);
  m_dialog->ShowPriceChoice(key == kKeyPriceChoice);
  return TRUE;
}

bool CKChartDlg2_Mediator::LookupArgument(int id, CTAIndexArgument& out) {
  return GetIndicatorParams(m_dialog->GetArgumentTable(), id, out);
}

void CKChartDlg2_Mediator::OnNoParamOf(int) { OnNoParam(); }

void CKChartDlg2_Mediator::OnNoParam() {
  m_dialog->ResetRows();
  m_dialog->ShowTextGroup(false);
  m_dialog->LabelRow(0, false, LoadString(IDS_KPARAM_NONE));
  if (CWnd* label = m_dialog->GetDlgItem(IDC_KROW_LABEL)) label->ShowWindow(SW_SHOW);
}

void CKChartDlg2_Mediator::FillRows(int id, const CTAIndexArgument& args) {
  int count = 0;
  const KSubParamRow* rows = CKIndicatorParamRows::Find(id, &count);
  for (int r = 0; r < kIndicatorRows; ++r) {
    const bool used = rows != nullptr && r < count && rows[r].label != 0;
    m_dialog->LabelRow(m_firstRow + r, used, used ? LoadString(rows[r].label) : std::string());
    m_dialog->SetDecimals(m_firstRow + r, used ? rows[r].decimals : 0);
    if (!used) {
      m_dialog->ClearValue(m_firstRow + r);
      continue;
    }
    m_dialog->SetRange(m_firstRow + r, rows[r].lo, rows[r].hi);
    m_dialog->SetValue(m_firstRow + r, Param(args, r));
  }
  m_dialog->ShowTextGroup(false);
}

void CKChartDlg2_Mediator::OnNumeric(int id) {
  if (id == kIndicatorKDSlow) m_dialog->ResetRows();
  CTAIndexArgument args;
  LookupArgument(id, args);
  FillRows(id, args);
}

void CKChartDlg2_Mediator::OnSignalLines(int id) {
  m_dialog->ResetRows();
  CTAIndexArgument args;
  LookupArgument(id, args);
  FillRows(id, args);
  // The fourth row is the J line's switch; the four boxes take the four line flags, only the fourth shown.
  for (int r = 0; r < kIndicatorRows; ++r) m_dialog->SetCheck(m_firstRow + r, Flag(args, r));
  m_dialog->CaptionCheck(m_firstRow + kIndicatorRows - 1, true, LoadString(kLabelJLine));
  if (id == kIndicatorKDJ) m_dialog->SetKdjChoice(Param(args, 3));
}

void CKChartDlg2_Mediator::OnVolumeLines(int id) {
  m_dialog->ResetRows();
  CTAIndexArgument args;
  LookupArgument(id, args);
  int count = 0;
  const KSubParamRow* rows = CKIndicatorParamRows::Find(id, &count);
  for (int r = 0; r < kIndicatorRows && rows != nullptr && r < count; ++r) {
    const int row = m_firstRow + r;
    m_dialog->CaptionCheck(row, true, LoadString(kVolumeLineLabels[r]));
    m_dialog->SetCheck(row, Flag(args, r));
    m_dialog->ShowSpin(row, true);
    m_dialog->SetDecimals(row, 0);
    m_dialog->SetRange(row, rows[r].lo, rows[r].hi);
    m_dialog->SetValue(row, Param(args, r));
  }
  m_dialog->ShowTextGroup(false);
}

void CKChartDlg2_Mediator::OnText(int id) {
  m_dialog->ResetRows();
  m_dialog->ShowTextGroup(true);
  m_dialog->SetTextReadOnly(id != kIndicatorCompare);
  CTAIndexArgument args;
  LookupArgument(id, args);
  const int table = InfoTableOf(id);
  std::string code = args.m_text;
  if (code.empty() && table > 0) code = GetFirstInfoName(table);
  m_dialog->m_paramText = code;
  std::string shown = code;
  if (id == kIndicatorCompare) {
    if (!FormatSymbolInfo(code, shown)) shown = code;
    m_dialog->SetPriceChoice(Param(args, 0));
  } else if (id == kIndicatorFinance) {
    shown = GetInfoName(code);
  } else {
    shown = GetInfoNameOfType(code, table);
  }
  m_dialog->SetDlgItemText(IDC_KTEXT_EDIT, shown);
}
