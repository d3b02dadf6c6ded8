#include "tick/TickChartTermRateWnd.h"

#include <cmath>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/Time.h"
#include "tick/TickChartChequeAccRateBaseModuleWnd.h"
#include "tick/TickChartTypes.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickModuleRules.h"

CTickChartTermRateWnd::CTickChartTermRateWnd() = default;
CTickChartTermRateWnd::~CTickChartTermRateWnd() = default;

CWnd* CTickChartTermRateWnd::GetModuleWindow() const {
  CWnd* pane = GetOwnerPane();
  return pane != nullptr ? pane->GetParent() : nullptr;
}

std::string CTickChartTermRateWnd::GetDateText() const {
  CStockKey* key = GetStockKey();
  const int date = key != nullptr ? GetKeyField(key, kFieldQuoteTime) : kChartMissing;
  if (date == kChartMissing || date <= 0) return kTermRateNoDate;
  return CTime(static_cast<std::time_t>(date)).Format(kTermRateDateFormat);
}

void CTickChartTermRateWnd::OnDataNotify(int type, const void* payload, int concerned) {
  CTickChartModuleWnd::OnDataNotify(type, payload, concerned);
  ReportDateText(GetDateText());
}

std::string CTickChartTermRateWnd::PriceLabelText(const CStockKey* key, int price) const {
  if (key == nullptr) return "--";
  return CTickModuleRules::RateAxisText(price, key->GetAttr().GetDecimalPt());
}

void CTickChartTermRateWnd::FormatPrice(const CStockKey* key, double price, std::string& text) const {
  if (key == nullptr || price == kChartMissing) {
    text = "--";
    return;
  }
  text = CTickModuleRules::RateText(static_cast<int>(std::lround(price)), key->GetAttr().GetDecimalPt());
}

int CTickChartTermRateWnd::GetKeyFieldText(const CStockKey* key, int field, std::string& text, int flag) const {
  const int value = CTickChartModuleWnd::GetKeyFieldText(key, field, text, flag);
  if (key != nullptr &&
      (field == kFieldOpen || field == kFieldHigh || field == kFieldLow || field == kFieldReference))
    text = CTickModuleRules::RateText(value, key->GetAttr().GetDecimalPt());
  return value;
}

int CTickChartTermRateWnd::GetTickFieldText(const CStockKey* key, int frequency, int index, int field,
                                            std::string& text, int flag) const {
  const int value = CTickChartModuleWnd::GetTickFieldText(key, frequency, index, field, text, flag);
  if (key != nullptr && field == kFieldLast) text = CTickModuleRules::RateText(value, key->GetAttr().GetDecimalPt());
  return value;
}

int CTickChartTermRateWnd::FillPriceInspectorRows(int bar, const CStockKey* key, std::vector<InspectorRow>& rows,
                                                  BOOL withValueRow, double value, BOOL valueIsPrice,
                                                  BOOL volumeArea) {
  const size_t first = rows.size();
  const int count =
      CTickChartModuleWnd::FillPriceInspectorRows(bar, key, rows, withValueRow, value, valueIsPrice, volumeArea);
  if (key == nullptr) return count;
  const int decimals = key->GetAttr().GetDecimalPt();
  const std::string price = LoadString(kTermRateRowPrice), change = LoadString(kTermRateRowChange),
                    cursor = LoadString(kTermRateRowCursor);
  for (size_t i = first; i < rows.size(); ++i) {
    InspectorRow& row = rows[i];
    if (bar >= 0 && row.label == price)
      row.value = CTickModuleRules::RateText(GetTickField(key, GetTickFreq(), bar, kFieldLast), decimals);
    else if (bar >= 0 && row.label == change)
      row.value = CTickModuleRules::RateChangeText(GetTickField(key, GetTickFreq(), bar, kFieldChange), decimals);
    else if (withValueRow && valueIsPrice && row.label == cursor)
      row.value = CTickModuleRules::RateText(static_cast<int>(std::lround(value)), decimals);
  }
  return count;
}

// ---- The two term-rate charts ----------------------------------------------------------------------------------

CTickChartChequeSymbolRateModuleWnd::CTickChartChequeSymbolRateModuleWnd() = default;
CTickChartChequeSymbolRateModuleWnd::~CTickChartChequeSymbolRateModuleWnd() = default;

void CTickChartChequeSymbolRateModuleWnd::ReportDateText(const std::string& text) {
  // The bar repaints only for a new date.
  if (text == m_lastDate) return;
  CWnd* module = GetModuleWindow();
  if (module == nullptr || module->GetSafeHwnd() == nullptr) return;
  m_lastDate = text;
  module->SendMessage(WM_TICKCHART_DATE_TEXT, 0, reinterpret_cast<LPARAM>(m_lastDate.c_str()));
}

CTickChartChequeAccRateModuleWnd::CTickChartChequeAccRateModuleWnd() = default;
CTickChartChequeAccRateModuleWnd::~CTickChartChequeAccRateModuleWnd() = default;

void CTickChartChequeAccRateModuleWnd::ReportDateText(const std::string& text) {
  if (auto* module = dynamic_cast<CTickChartChequeAccRateBaseModuleWnd*>(GetModuleWindow())) module->ShowDate(text);
}
