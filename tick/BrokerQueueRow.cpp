#include "tick/BrokerQueueRow.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "tick/TickConstants.h"

namespace {

constexpr int kBrokerRowMissing = static_cast<int>(0x80000000u);
// The information-table kind whose names are shortened to four wide characters.
constexpr int kBrokerShortNameKind = 5;
constexpr int kBrokerShortNameWide = 4;

// Everything up to and including the fourth wide (non-ASCII) character; narrow characters are kept uncounted.
std::string ShortenToWide(const std::string& text, int wide) {
  int seen = 0;
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    if (byte >= 0xF0) length = 4;
    else if (byte >= 0xE0) length = 3;
    else if (byte >= 0xC0) length = 2;
    i = std::min(text.size(), i + length);
    if (byte >= 0x80 && ++seen == wide) return text.substr(0, i);
  }
  return text;
}

}  // namespace

void CTickBrokerData::Clear() {
  m_value = 0;
  m_price = kBrokerRowMissing;
  m_code.clear();
  m_name.clear();
  m_shortName.clear();
  m_extra2.clear();
  m_extra3.clear();
  m_kind = 1;
}

void CTickBrokerData::Assign(const std::string& code, double value, int price) {
  m_code = code;
  m_value = value;
  m_price = price;
}

void CTickBrokerData::LookupName(const CStockKey* key, BOOL withExtras) {
  if (key == nullptr || m_code.empty()) return;
  const CInfoEntry* found = nullptr;
  const CInfoArray table = key->GetInfoArray(m_kind);
  for (const CInfoEntry& entry : table) {
    if (!entry.empty() && entry[0] == m_code) {
      found = &entry;
      break;
    }
  }
  if (m_kind == kBrokerShortNameKind) {
    if (found == nullptr) {
      m_name = m_shortName = m_code;
    } else if (found->size() > 1) {
      m_name = (*found)[1];
      m_shortName = ShortenToWide((*found)[1], kBrokerShortNameWide);
    }
    return;
  }
  if (found == nullptr || found->size() <= 3) return;
  m_name = (*found)[1];
  if (withExtras) {
    m_extra2 = (*found)[2];
    m_extra3 = (*found)[3];
  }
}

void CTickBrokerData::FormatTexts(std::vector<std::string>& texts, BOOL longForm, const CStockAttr* attr) const {
  texts.clear();
  const std::string value = attr != nullptr && attr->GetSymbolType() == 12
                                ? FormatEmgStockPrice(attr, kTickFieldVolume, m_value)
                                : StrFormat("%.0f", m_value);
  if (m_kind == kBrokerShortNameKind) {
    texts.push_back(longForm ? m_name : m_shortName);
    texts.push_back(value);
    if (attr != nullptr) texts.push_back(GetPriceText(attr));
    return;
  }
  texts.push_back(m_name);
  if (longForm) {
    texts.push_back(m_extra2);
    texts.push_back(m_extra3);
  }
  texts.push_back(value);
}

void CTickBrokerData::GetColorIndexes(const CStockKey* key, int& text, int& back) const {
  back = CLR_BACKGROUND;
  text = kQuoteColorFlat;
  if (key == nullptr || m_price == 0) return;
  if (m_price == key->GetField(kFieldLimitUp)) {
    back = kQuoteColorLimitUpBack;
    text = kQuoteColorLimitUpText;
    return;
  }
  if (m_price == key->GetField(kFieldLimitDown)) {
    back = kQuoteColorLimitDownBack;
    text = kQuoteColorLimitDownText;
    return;
  }
  const int reference = key->GetField(kFieldReference);
  if (m_price == kBrokerRowMissing || reference == kBrokerRowMissing || reference <= 0) return;
  text = m_price > reference ? kQuoteColorUp : m_price < reference ? kQuoteColorDown : kQuoteColorFlat;
}

void CTickBrokerData::GetColors(const CColorSet* colours, const CStockKey* key, COLORREF& text, COLORREF& back) const {
  if (colours == nullptr) return;
  int textIndex = 0;
  int backIndex = 0;
  GetColorIndexes(key, textIndex, backIndex);
  text = colours->GetColor(textIndex);
  back = colours->GetColor(backIndex);
}

std::string CTickBrokerData::GetPriceText(const CStockAttr* attr) const {
  if (attr == nullptr || m_price == kBrokerRowMissing) return std::string();
  return attr->GetPriceString(m_price);
}
