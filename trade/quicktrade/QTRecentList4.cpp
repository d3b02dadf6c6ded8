/*
 * The list keeps its order in m_entries and answers Contains from m_set, so each change updates
 * both. Add refuses a listed symbol, then makes room at the back before inserting at the front.
 * KeepBySuffix is separate and touches neither.
 */
#include "trade/quicktrade/QTRecentList4.h"

#include <cctype>

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // The casts matter because toupper is undefined for negative char values other than EOF.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

bool CQTRecentList4::Add(const CSymbolType4& entry) {
  if (Contains(entry.symbol)) return false;
  // A loaded list may be longer than the limit: a picked product brings it back to the limit.
  while (!m_entries.empty() && m_entries.size() >= m_limit) {
    // The symbol is erased first, while the last entry still exists to name it. With a limit of 5,
    // a loaded list of 8 drops four entries, and the new one makes 5.
    m_set.erase(m_entries.back().symbol);
    m_entries.pop_back();
  }
  m_entries.insert(m_entries.begin(), entry);
  m_set.insert(entry.symbol);
  return true;
}

void CQTRecentList4::Replace(const std::vector<CSymbolType4>& entries) {
  m_entries = entries;
  m_set.clear();
  for (const CSymbolType4& entry : m_entries) m_set.insert(entry.symbol);
}

void CQTRecentList4::Clear() {
  m_entries.clear();
  m_set.clear();
}

std::vector<std::string> CQTRecentList4::Symbols() const {
  std::vector<std::string> symbols;
  for (const CSymbolType4& entry : m_entries) symbols.push_back(entry.symbol);
  return symbols;
}

std::vector<std::string> CQTRecentList4::KeepBySuffix(const std::string& list, const std::string& suffix) {
  std::vector<std::string> kept;
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t comma = list.find(',', at);
    const std::string field = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    // With suffix "tw", the list "A.TW,B.US,,C.TW" gives only "A.TW", because the empty third
    // field ends the walk.
    if (field.empty()) break;
    const std::size_t dot = field.rfind('.');
    if (dot != std::string::npos && dot > 0 && SameIgnoringCase(field.substr(dot + 1), suffix)) kept.push_back(field);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return kept;
}
