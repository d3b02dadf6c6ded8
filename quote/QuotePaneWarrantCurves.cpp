// The quote pane's warrant analysis at work (show type 2): the condition panel's inputs filled from the settings
// and the base symbol, the chart's captions, and each shown warrant's curve of theoretical prices in the colour
// of its place among the shown rows.

#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneRelated.h"
#include "quote/QuotePaneWnd.h"
#include "quote/WarrantAnalysisInputs.h"
#include "quote/WarrantAnalysisViews.h"

namespace {

bool IsWarrantLayout(CQuoteModeData* data) {
  return data != nullptr && data->GetShowType() == CQuoteModeData::kShowTypeWarrant;
}

// A key's price text: its last trade, else its reference price; empty when it has neither.
std::string PriceText(const CStockKey& key) {
  std::string text;
  key.GetFieldString(kFieldLast, text, 0);
  if (text.empty() || text == kQuoteNoValueText) key.GetFieldString(kFieldReference, text, 0);
  return text == kQuoteNoValueText ? std::string() : text;
}

// A text field's value, or the missing value for a missing, empty or "--" text.
double TextValue(const CStockKey& key, int field) {
  std::string text;
  key.GetFieldString(field, text, 0);
  return text.empty() || text == kQuoteNoValueText ? kQuoteMissingDouble : std::atof(text.c_str());
}

// A number field's value, or the missing value below 1.
double CountValue(const CStockKey& key, int field) {
  const int value = key.GetField(field);
  return value == kMissingInt || value < 1 ? kQuoteMissingDouble : value;
}

}  // namespace

CStockKey* CQuotePaneWnd::FindBaseKey() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || data->GetBaseSymbol().empty()) return nullptr;
  CStockKey* key = m_mainPool->FindPoolStockKey(data->GetBaseSymbol());
  return key != nullptr ? key : m_related->relatedPool.FindPoolStockKey(data->GetBaseSymbol());
}

BOOL CQuotePaneWnd::RefreshWarrantInputs(BOOL fromPanel) {
  CQuoteModeData* data = GetQuoteModeData();
  if (!IsWarrantLayout(data) || m_conditionView == nullptr || m_conditionView->GetViewWnd() == nullptr ||
      m_conditionView->GetViewWnd()->GetSafeHwnd() == nullptr || m_conditionView->IsBusy())
    return FALSE;
  CStockKey* base = FindBaseKey();
  if (base == nullptr) return FALSE;
  if (fromPanel && m_conditionView->GetBaseSymbolText().empty()) m_conditionView->SetBaseSymbol(data->GetBaseSymbol());
  const std::vector<std::string> panel = m_conditionView->GetInputTexts();
  if (panel.size() != kWarrantInputCount) return FALSE;
  const std::vector<std::string> shown =
      m_analysis->Refresh(panel, *data, PriceText(*base), QuoteHistoricalVolatility(base->GetSymbolID()));
  if (m_chartView != nullptr) m_chartView->SetChartType(data->GetWrtChartType());
  // The warrant chosen last time is chosen again once (not at every quote of the base).
  const std::string active = data->GetWrtActiveID();
  if (!active.empty() && m_chartView != nullptr && !EqualsNoCase(m_chartView->GetMarkedSymbol(), active))
    OnSymbolChosen(active, std::string());
  m_conditionView->SetInputTexts(shown);
  return TRUE;
}

void CQuotePaneWnd::SetChartCaption() {
  CQuoteModeData* data = GetQuoteModeData();
  if (!IsWarrantLayout(data) || m_chartView == nullptr) return;
  UINT unit = IDS_QUOTE_CURVE_UNIT;
  if (CStockKey* base = FindBaseKey()) {
    const int type = base->GetAttr().GetSymbolType();
    for (int index : kQuoteIndexBaseTypes)
      if (type == index) unit = IDS_QUOTE_CURVE_UNIT_POINTS;
  }
  m_chartView->SetCaptions(LoadString(unit), LoadString(IDS_QUOTE_CURVE_CAPTION));
}

BOOL CQuotePaneWnd::IsBaseQuoteReady(CStockKey* base) const {
  if (base == nullptr) return FALSE;
  const std::string text = PriceText(*base);
  if (text.empty()) return FALSE;
  // A price the base's tick-size table can place, in the base's own decimals.
  const CStockAttr& attr = base->GetAttr();
  const int price = base->GetField(base->GetField(kFieldLast) != kMissingInt ? kFieldLast : kFieldReference);
  return price != kMissingInt && attr.FindSpread(price) > 0 && attr.GetDecimalPt() >= 0 ? TRUE : FALSE;
}

int CQuotePaneWnd::ShownWarrantIndex(const std::string& symbol) {
  int start = 0;
  int end = 0;
  GetShownRowRange(start, end);
  for (int r = start; r < end; ++r)
    if (EqualsNoCase(m_rows[static_cast<size_t>(r)].name, symbol)) return r - start;
  return -1;
}

WarrantCurve CQuotePaneWnd::MakeCurve(const CStockKey& warrant, const CStockKey& base, int shownIndex) {
  WarrantCurve curve;
  curve.symbol = warrant.GetSymbolID();
  curve.colour = kQuoteCurveDefaultColour;
  CColorSet* colours = GetWndColorSet(this);
  if (shownIndex >= 0 && colours != nullptr)
    curve.colour = colours->GetColor(kQuoteClrCurveFirst + shownIndex % kQuoteCurveColours);
  curve.points = m_analysis->CurvePoints(warrant, base);
  return curve;
}

BOOL CQuotePaneWnd::CurveForSymbol(const std::string& symbol) {
  CQuoteModeData* data = GetQuoteModeData();
  if (!IsWarrantLayout(data) || m_chartView == nullptr || m_pQuoteData == nullptr || symbol.empty()) return FALSE;
  CStockKey* base = FindBaseKey();
  if (!IsBaseQuoteReady(base)) return FALSE;
  CStockKey* warrant = m_mainPool->FindPoolStockKey(symbol);
  if (warrant == nullptr) return FALSE;
  m_chartView->SetCurve(MakeCurve(*warrant, *base, ShownWarrantIndex(symbol)));
  return TRUE;
}

BOOL CQuotePaneWnd::CurvesForVisibleRows() {
  CQuoteModeData* data = GetQuoteModeData();
  if (!IsWarrantLayout(data) || m_chartView == nullptr || m_pQuoteData == nullptr) return FALSE;
  m_chartView->ClearCurves();
  CStockKey* base = FindBaseKey();
  if (!IsBaseQuoteReady(base)) {
    m_chartView->Repaint();
    return FALSE;
  }
  m_chartView->SetTitleText(m_related->relatedIDs);
  int start = 0;
  int end = 0;
  GetShownRowRange(start, end);
  for (int r = start; r < end; ++r) {
    const QuoteRow& row = m_rows[static_cast<size_t>(r)];
    if (!row.IsSymbol()) continue;
    CStockKey* warrant = m_mainPool->FindPoolStockKey(row.name);
    if (warrant == nullptr || EqualsNoCase(row.name, data->GetBaseSymbol())) continue;
    m_chartView->SetCurve(MakeCurve(*warrant, *base, r - start));
    UpdateCalcInput(row.name);
  }
  m_chartView->Repaint();
  return TRUE;
}

BOOL CQuotePaneWnd::UpdateCalcInput(const std::string& symbol) {
  CQuoteModeData* data = GetQuoteModeData();
  CStockKey* key = m_mainPool->FindPoolStockKey(symbol);
  if (!IsWarrantLayout(data) || key == nullptr) return FALSE;
  WarrantCalcInput input;
  const double quoteTime = CountValue(*key, kCalcInputQuoteTime);
  const double field183 = CountValue(*key, kCalcInputField183);
  input.values[kCalcInputStrike] = TextValue(*key, kCalcInputStrike);
  input.values[kCalcInputQuoteTime] = quoteTime;
  input.values[kCalcInputField183] = field183;
  input.values[kCalcInputYears] = m_analysis->YearsToExpiry(CWarrantCalcEngine::GetRemDay(key));
  input.values[kFieldBookAskPrice] = TextValue(*key, kFieldBookAskPrice);
  input.values[kCalcInputBasePrice] = m_analysis->GetBasePrice();
  input.values[kCalcInputVolatility] = m_analysis->GetVolatility();
  const bool isBase = EqualsNoCase(symbol, data->GetBaseSymbol());
  input.flag = isBase || (quoteTime != kQuoteMissingDouble && field183 != kQuoteMissingDouble) ? 1 : 0;
  return m_analysis->StoreCalcInput(symbol, input);
}

void CQuotePaneWnd::UpdateWarrantCurves(const std::string& related) {
  CQuoteModeData* data = GetQuoteModeData();
  if (!IsWarrantLayout(data) || m_chartView == nullptr) return;
  // Each shown warrant on the quoted symbol has its curve computed again; the chart is painted again when what
  // any of them stands on changed.
  bool changed = false;
  ForEachSymbolRow(TRUE, [&](const QuoteRow& row) {
    CStockKey* key = GetEntryStockKey(row.entry);
    if (key == nullptr || !EqualsNoCase(GetRelatedID(key), related)) return;
    if (CurveForSymbol(row.name) && UpdateCalcInput(row.name)) changed = true;
  });
  if (changed) m_chartView->Repaint();
}
