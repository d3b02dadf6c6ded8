#include "modes/ModePP_K_Mediator.h"

#include <string>

#include "controls/StockValueFormat.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "modes/KMediatorKeys.h"
#include "modes/ModePP_K_5.h"
#include "platform/ui/DlgControls.h"
#include "ta/IndicatorCatalog.h"
#include "ta/TAIndexArgument.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KIndicatorParamRows.h"

namespace {

using namespace kchart;

// The symbol-type indicators: the information table each names its code in (0: a symbol).
struct KSymbolIndicator {
  int id;
  int infoTable;
};
constexpr KSymbolIndicator kSymbolIndicators[] = {{37, 0}, {38, 8}, {39, 10}, {40, 11}, {46, 24}};
constexpr int kCompareIndicator = 37;
constexpr int kFinanceIndicator = 38;
// The volume, whose four average lines each have a switch.
constexpr int kVolumeLinesIndicator = 2001;

// The option pair belongs to type key 1, entry key 30; the mode pair to type key 3, entry key 25.
constexpr int kOptionTypeKey = 1;
constexpr int kOptionEntryKey = 30;
constexpr int kModeTypeKey = 3;
constexpr int kModeEntryKey = 25;

const KSymbolIndicator* SymbolIndicator(int id) {
  for (const KSymbolIndicator& symbol : kSymbolIndicators)
    if (symbol.id == id) return &symbol;
  return nullptr;
}

}  // namespace

int CModePP_K_Mediator::MakeKey(int typeKey, int entryKey) { return MakeKMediatorKey(typeKey, entryKey); }

BOOL CModePP_K_Mediator::Register() {
  m_editors.clear();
  for (const KMediatorKey& row : KMediatorKeys()) {
    Editor editor = &CModePP_K_Mediator::NoParameters;
    switch (row.kind) {
      case KEditorKind::Parameters:
        editor = &CModePP_K_Mediator::Standard;
        break;
      case KEditorKind::SignalLines:
        editor = &CModePP_K_Mediator::SignalLines;
        break;
      case KEditorKind::VolumeLines:
        editor = &CModePP_K_Mediator::VolumeLines;
        break;
      case KEditorKind::Text:
        editor = &CModePP_K_Mediator::SymbolRow;
        break;
      case KEditorKind::NoParameters:
        break;
    }
    m_editors[row.key] = editor;
  }
  return !m_editors.empty();
}

BOOL CModePP_K_Mediator::ShowEditor(int freq, int sub, int typeKey, int entryKey) {
  const auto found = m_editors.find(MakeKey(typeKey, entryKey));
  if (found == m_editors.end()) return FALSE;
  m_sub = sub;
  m_firstRow = sub * kKChartSubRows;
  for (int r = 0; r < kKChartSubRows; ++r) m_page->ShowLineBox(m_firstRow + r, std::string(), false, false);
  (this->*found->second)(freq, sub);
  const int option = m_page->Record(freq).option1030[static_cast<size_t>(sub)];
  const int mode = m_page->Record(freq).compareMode[static_cast<size_t>(sub)];
  m_page->ShowPair(IDC_K_SUB_OPTION + 2 * sub, typeKey == kOptionTypeKey && entryKey == kOptionEntryKey, option);
  m_page->ShowPair(IDC_K_SUB_MODE + 2 * sub, typeKey == kModeTypeKey && entryKey == kModeEntryKey, mode);
  return TRUE;
}

void CModePP_K_Mediator::ClearRows() {
  for (int r = 0; r < kKChartSubRows; ++r) m_page->ClearRow(m_firstRow + r);
}

void CModePP_K_Mediator::NoParameters(int, int sub) {
  ClearRows();
  m_page->ShowSymbolRow(sub, false, false);
}

void CModePP_K_Mediator::Standard(int freq, int sub) {
  const int id = m_page->SelectedIndicator(sub);
  int count = 0;
  const KSubParamRow* rows = CKIndicatorParamRows::Find(id, &count);
  CTAIndexArgument args;
  if (CKChartModeData* data = m_page->Data()) data->GetSubChartArgs(freq, sub, id, args);
  const KSubEditRecord& record = m_page->Record(freq);
  const size_t s = static_cast<size_t>(sub);
  // Values typed before count only while the record still holds the indicator the lists show.
  const bool sameIndicator = record.type[s] >= 0 && record.entry[s] >= 0 &&
                             GetIndicatorCatalogEntry(CModePP_K_5::FamilyOf(record.type[s]), record.entry[s])
                                     .indicatorId == id;
  for (int r = 0; r < kKChartSubRows; ++r) {
    const int row = m_firstRow + r;
    if (r >= count) {
      m_page->ClearRow(row);
      continue;
    }
    const KSubParamRow& spec = rows[r];
    m_page->ShowRow(row, spec.label != 0 ? LoadString(spec.label) : std::string(), true);
    m_page->RangeRow(row, spec.lo, spec.hi, spec.decimals);
    const int typed = record.param[s][static_cast<size_t>(r)];
    const int stored = r < static_cast<int>(args.m_params.size()) ? args.m_params[static_cast<size_t>(r)] : spec.def;
    m_page->Spin(row)->SetPos(sameIndicator && typed >= spec.lo && typed <= spec.hi ? typed : stored);
    // The row is held to the indicator's own range, not the page's fixed one.
    m_page->Spin(row)->SetUseInnerMinMax(TRUE);
  }
  m_page->ShowSymbolRow(sub, false, false);
}

void CModePP_K_Mediator::SignalLines(int freq, int sub) {
  Standard(freq, sub);
  CTAIndexArgument args;
  if (CKChartModeData* data = m_page->Data()) data->GetSubChartArgs(freq, sub, m_page->SelectedIndicator(sub), args);
  m_page->ClearRow(m_firstRow + 3);
  for (int r = 0; r < kKChartSubRows; ++r) {
    const bool flag = r < static_cast<int>(args.m_lineFlags.size()) && args.m_lineFlags[static_cast<size_t>(r)] > 0;
    m_page->ShowLineBox(m_firstRow + r, r == 3 ? LoadString(kLabelJLine) : std::string(), r == 3, flag);
  }
}

void CModePP_K_Mediator::VolumeLines(int freq, int sub) {
  Standard(freq, sub);
  CTAIndexArgument args;
  if (CKChartModeData* data = m_page->Data()) data->GetSubChartArgs(freq, sub, kVolumeLinesIndicator, args);
  for (int r = 0; r < kKChartSubRows; ++r) {
    const bool flag = r < static_cast<int>(args.m_lineFlags.size()) && args.m_lineFlags[static_cast<size_t>(r)] > 0;
    m_page->ShowLineBox(m_firstRow + r, LoadString(kVolumeLineLabels[r]), true, flag);
  }
}

void CModePP_K_Mediator::SymbolRow(int freq, int sub) {
  ClearRows();
  const int id = m_page->SelectedIndicator(sub);
  const KSymbolIndicator* symbol = SymbolIndicator(id);
  m_page->ShowSymbolRow(sub, true, id == kCompareIndicator);
  const size_t s = static_cast<size_t>(sub);
  std::string code = m_page->Record(freq).text[s];
  if (code.empty() && id == kCompareIndicator) {
    CTAIndexArgument args;
    if (CKChartModeData* data = m_page->Data()) data->GetSubChartArgs(freq, sub, id, args);
    code = args.m_text;
  } else if (code.empty() && id == kFinanceIndicator) {
    code = GetFirstFinanceInfoName();
  } else if (code.empty() && symbol != nullptr) {
    code = GetFirstInfoName(symbol->infoTable);
  }
  std::string shown = code;
  if (id == kCompareIndicator) {
    if (!code.empty() && !FormatSymbolInfo(code, shown)) shown = code;
  } else if (id == kFinanceIndicator) {
    shown = GetInfoName(code);
  } else if (symbol != nullptr) {
    shown = GetInfoNameOfType(code, symbol->infoTable);
    if (shown.empty()) {
      code = GetFirstInfoName(symbol->infoTable);
      shown = GetInfoNameOfType(code, symbol->infoTable);
    }
  }
  m_page->m_text[s] = code;
  m_page->SetDlgItemText(IDC_K_SUB_SYMBOL + sub, shown);
}
