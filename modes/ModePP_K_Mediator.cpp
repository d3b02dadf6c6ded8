#include "modes/ModePP_K_Mediator.h"

#include <string>

#include "controls/StockValueFormat.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "modes/ModePP_K_5.h"
#include "platform/ui/DlgControls.h"
#include "ta/IndicatorCatalog.h"
#include "ta/TAIndexArgument.h"
#include "ta/kchart/KChartModeData.h"

namespace {

// Row labels.
constexpr UINT kLabelPeriod = 44070;
constexpr UINT kLabelFirst = 44071;
constexpr UINT kLabelSecond = 44072;
constexpr UINT kLabelThird = 44073;
constexpr UINT kLabelFast = 44074;
constexpr UINT kLabelSlow = 44075;
constexpr UINT kLabelSignal = 44076;
constexpr UINT kLabelSmooth = 44079;
constexpr UINT kLabelKSmooth = 54488;
constexpr UINT kLabelDSmooth = 54489;
constexpr UINT kLabelJLine = 54490;
constexpr UINT kLabelUpper = 54481;
constexpr UINT kLabelLower = 54482;
constexpr UINT kLabelBandSmooth = 54483;
constexpr UINT kVolumeLineLabels[] = {44077, 44078, 54479, 54480};

struct KSubEditorSpec {
  int id;
  int count;
  KSubParamRow rows[4];
};

// The indicators with parameters: each row's label, range, default and decimals.
const KSubEditorSpec kSubEditorSpecs[] = {
    {1001, 2, {{kLabelFirst, 1, 360, 6, 0}, {kLabelSecond, 1, 360, 12, 0}}},
    {1002, 3, {{kLabelPeriod, 2, 720, 9, 0}, {kLabelKSmooth, 2, 720, 3, 0}, {kLabelDSmooth, 2, 720, 3, 0}}},
    {1003, 2, {{kLabelPeriod, 2, 720, 9, 0}, {kLabelKSmooth, 2, 720, 3, 0}}},
    {1004, 3, {{kLabelFast, 1, 360, 12, 0}, {kLabelSlow, 1, 360, 26, 0}, {kLabelSignal, 1, 360, 9, 0}}},
    {1005, 1, {{kLabelPeriod, 2, 90, 26, 0}}},
    {1006, 1, {{kLabelPeriod, 2, 90, 26, 0}}},
    {1007, 3, {{kLabelFirst, 2, 180, 5, 0}, {kLabelSecond, 2, 180, 10, 0}, {kLabelThird, 2, 180, 20, 0}}},
    {1008, 2, {{kLabelFirst, 2, 45, 3, 0}, {kLabelSecond, 1, 90, 6, 0}}},
    {1009, 2, {{kLabelFirst, 2, 45, 5, 0}, {kLabelSecond, 1, 90, 10, 0}}},
    {1010, 1, {{kLabelPeriod, 1, 90, 10, 0}}},
    {1011, 1, {{kLabelPeriod, 1, 90, 10, 0}}},
    {1012, 3, {{kLabelFirst, 1, 90, 14, 0}, {kLabelSecond, 1, 90, 28, 0}, {kLabelThird, 1, 90, 42, 0}}},
    {1013, 1, {{kLabelPeriod, 2, 90, 14, 0}}},
    {1014, 1, {{kLabelPeriod, 2, 90, 14, 0}}},
    {1015, 2, {{kLabelFirst, 2, 90, 12, 0}, {kLabelSecond, 2, 90, 24, 0}}},
    {1016, 3, {{kLabelFirst, 2, 90, 14, 0}, {kLabelSecond, 2, 90, 28, 0}, {kLabelThird, 2, 90, 42, 0}}},
    {1020, 1, {{kLabelPeriod, 1, 10, 3, 0}}},
    {1021, 1, {{kLabelPeriod, 1, 360, 14, 0}}},
    {1022, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
    {1023, 2, {{kLabelFirst, 1, 360, 9, 0}, {kLabelSecond, 1, 360, 25, 0}}},
    {1024, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
    {1025, 2, {{kLabelPeriod, 1, 360, 12, 0}, {kLabelSmooth, 1, 360, 12, 0}}},
    {1026, 2, {{kLabelPeriod, 1, 360, 9, 0}, {kLabelSecond, 1, 360, 15, 0}}},
    {1027, 1, {{kLabelPeriod, 1, 360, 42, 0}}},
    {1029, 2, {{kLabelFirst, 1, 360, 10, 0}, {kLabelSecond, 1, 360, 10, 0}}},
    {1030, 3, {{kLabelPeriod, 2, 720, 9, 0}, {kLabelKSmooth, 2, 720, 3, 0}, {kLabelDSmooth, 2, 720, 3, 0}}},
    {1031, 1, {{kLabelPeriod, 1, 1000, 3, 0}}},
    {1032, 1, {{kLabelPeriod, 1, 720, 9, 0}}},
    {1033, 4, {{kLabelPeriod, 1, 720, 20, 0}, {kLabelUpper, 1, 1000, 200, 2}, {kLabelLower, 1, 1000, 200, 2},
               {kLabelBandSmooth, 1, 720, 3, 0}}},
    {2001, 4, {{0, 0, 360, 5, 0}, {0, 0, 360, 10, 0}, {0, 0, 360, 20, 0}, {0, 0, 360, 60, 0}}},
    {2005, 1, {{kLabelPeriod, 2, 90, 26, 0}}},
    {2010, 1, {{kLabelPeriod, 1, 360, 14, 0}}},
    {2011, 1, {{kLabelPeriod, 1, 360, 6, 0}}},
    {2016, 1, {{kLabelPeriod, 1, 360, 12, 0}}},
    {2017, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
    {24, 1, {{kLabelPeriod, 1, 90, 10, 0}}},
    {25, 1, {{kLabelPeriod, 1, 90, 10, 0}}},
    {105, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
    {107, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
};

// The symbol-type indicators: the information table each names its code in (0: a symbol).
struct KSymbolIndicator {
  int id;
  int infoTable;
};
constexpr KSymbolIndicator kSymbolIndicators[] = {{37, 0}, {38, 8}, {39, 10}, {40, 11}, {46, 24}};
constexpr int kCompareIndicator = 37;
constexpr int kFinanceIndicator = 38;

// The oscillators whose signal line (row 3) is a switch, and the volume with its four average lines.
constexpr int kSignalLineIndicators[] = {1002, 1030};
constexpr int kVolumeLinesIndicator = 2001;
// The type position whose last entries have no editor, and how many entries of it have one.
constexpr int kTypeWithUneditedTail = 4;
constexpr int kEditedEntriesOfTail = 34;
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

bool IsSignalLineIndicator(int id) {
  for (int signal : kSignalLineIndicators)
    if (signal == id) return true;
  return false;
}

}  // namespace

int CModePP_K_Mediator::MakeKey(int typeKey, int entryKey) {
  return std::stoi(std::to_string(typeKey) + std::to_string(entryKey));
}

const KSubParamRow* CModePP_K_Mediator::ParamRows(int id, int* count) {
  for (const KSubEditorSpec& spec : kSubEditorSpecs) {
    if (spec.id != id) continue;
    if (count != nullptr) *count = spec.count;
    return spec.rows;
  }
  if (count != nullptr) *count = 0;
  return nullptr;
}

bool CModePP_K_Mediator::SecondFollowsFirst(int id) { return id == 1004 || id == 1009; }

BOOL CModePP_K_Mediator::Register() {
  m_editors.clear();
  for (int type = 0; type < kKChartSubTypes; ++type) {
    const int family = CModePP_K_5::FamilyOf(type);
    int size = GetIndicatorFamilySize(GetIndicatorFamilyIndex(family));
    if (size <= 0) return FALSE;
    if (type == kTypeWithUneditedTail && size > kEditedEntriesOfTail) size = kEditedEntriesOfTail;
    for (int entry = 0; entry < size; ++entry) {
      const int id = GetIndicatorCatalogEntry(family, entry).indicatorId;
      Editor editor = &CModePP_K_Mediator::NoParameters;
      if (SymbolIndicator(id) != nullptr && type == 2) {
        editor = &CModePP_K_Mediator::SymbolRow;
      } else if (IsSignalLineIndicator(id)) {
        editor = &CModePP_K_Mediator::SignalLines;
      } else if (id == kVolumeLinesIndicator) {
        editor = &CModePP_K_Mediator::VolumeLines;
      } else if (ParamRows(id, nullptr) != nullptr) {
        editor = &CModePP_K_Mediator::Standard;
      }
      m_editors[MakeKey(type + 1, entry + 1)] = editor;
    }
  }
  return TRUE;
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
  const KSubParamRow* rows = ParamRows(id, &count);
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
