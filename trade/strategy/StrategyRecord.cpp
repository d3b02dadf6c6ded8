/*
 * Converts a strategy record with its legs to XML text and back. Load drops the old legs, reads
 * the strategy's own attributes and hands each child element to AddUnit; AppendXml writes the same
 * attributes out again. The record owns its legs, and callers only borrow them through GetUnit.
 */
#include "trade/strategy/StrategyRecord.h"

#include <cstdlib>
#include <new>

#include <pugixml.hpp>

#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"

namespace {

// A file declared in no code page we know is read as it stands: a byte that starts no whole UTF-8 character
// becomes '?', so what the store holds is what it writes back.
std::string ValidText(const char* text) {
  const std::string_view in(text);
  std::string out;
  for (size_t i = 0; i < in.size();) {
    const size_t length = Utf8SequenceLength(static_cast<unsigned char>(in[i]));
    // The length is tested before the slice is taken, so a character cut off by the end of the
    // text is not read past it. A failed test moves on by one byte only: 'A', 0xFF, 'B' gives
    // "A?B", and the whole character after a bad byte is still found.
    if (length > 0 && i + length <= in.size() && IsWholeUtf8(in.substr(i, length))) {
      out.append(in.substr(i, length));
      i += length;
    } else {
      out += '?';
      ++i;
    }
  }
  return out;
}

}  // namespace

int CStrategyRecord::AddUnit(const std::string& product, int vol, double price) {
  std::unique_ptr<CStrategyUnit> unit(new (std::nothrow) CStrategyUnit(product, vol, price));
  if (!unit) return 0;
  m_arrUnits.push_back(std::move(unit));
  return 1;
}

// The pointer stays the record's. It survives later AddUnit calls, because growing the vector
// moves the owning pointers and not the units, but it dangles after the next Load. An index out of
// range gives null.
CStrategyUnit* CStrategyRecord::GetUnit(int index) const {
  return index >= 0 && index < GetUnitCount() ? m_arrUnits[static_cast<size_t>(index)].get() : nullptr;
}

int CStrategyRecord::Load(const pugi::xml_node& node) {
  // Legs go first, so a Load that fails at any point leaves none behind from an earlier one.
  m_arrUnits.clear();
  if (node.type() != pugi::node_element) return 0;
  const pugi::xml_attribute key = node.attribute("Key"), date = node.attribute("CreateDate"),
                            profit = node.attribute("Profit"), loss = node.attribute("Loss");
  if (!key || !date || !profit || !loss) return 0;
  m_strKey = ValidText(key.value());
  // The C library's conversions: text that is no number reads as 0.
  m_nCreateDate = std::atoi(date.value());
  m_dProfit = std::atof(profit.value());
  m_dLoss = std::atof(loss.value());
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    // Text and comments between the units are passed over without failing the load.
    if (child.type() != pugi::node_element) continue;
    const pugi::xml_attribute product = child.attribute("ProdID"), vol = child.attribute("Vol"),
                              price = child.attribute("Price");
    // The tests run left to right, so values are converted only once all three attributes exist.
    // One bad unit drops all the legs, while the key, date, profit and loss already hold the new
    // element's values.
    if (!product || !vol || !price || !AddUnit(ValidText(product.value()), std::atoi(vol.value()), std::atof(price.value()))) {
      m_arrUnits.clear();
      return 0;
    }
  }
  return 1;
}

int CStrategyRecord::AppendXml(std::string& text) const {
  // Amounts keep three decimals: 12.3456 is written as 12.346, and that is what Load reads back.
  text += StrFormat("<V3Strategy Key='%s' CreateDate='%d' Profit='%.3f' Loss='%.3f' >\r\n",
                    EscapeXmlText(m_strKey).c_str(), m_nCreateDate, m_dProfit, m_dLoss);
  for (const auto& unit : m_arrUnits)
    text += StrFormat("<Unit ProdID='%s' Vol='%d'  Price='%.3f' />\r\n", EscapeXmlText(unit->m_strProdID).c_str(),
                      unit->m_nVol, unit->m_dPrice);
  text += "</V3Strategy>\r\n";
  return 1;
}
