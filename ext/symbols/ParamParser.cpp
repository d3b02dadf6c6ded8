/*
 * Walks a text of semicolon-separated pieces and yields those made of two whole numbers around a
 * comma. Pairs drains one parser through Next, which keeps its place in m_at.
 */
#include "ext/symbols/ParamParser.h"

#include <charconv>

namespace {

// A whole decimal number of the piece (an optional sign and digits, nothing else).
bool WholeNumber(std::string_view piece, int& value) {
  while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
  while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
  if (piece.empty()) return false;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // An overflowing number comes back as an error, and the end check refuses trailing characters as
  // in "12x".
  return error == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

CParamParser::CParamParser(std::string_view text) : m_text(text) {}

bool CParamParser::Next(int& first, int& second) {
  while (m_at < m_text.size()) {
    size_t end = m_text.find(';', m_at);
    if (end == std::string::npos) end = m_text.size();
    const std::string_view piece(m_text.data() + m_at, end - m_at);
    m_at = end + 1;
    const size_t comma = piece.find(',');
    if (comma == std::string_view::npos) continue;
    // Splits at the first comma, so "1,2,3" fails on "2,3". A skipped piece may already have
    // written first; the outputs count only on true.
    if (WholeNumber(piece.substr(0, comma), first) && WholeNumber(piece.substr(comma + 1), second)) return true;
  }
  return false;
}

std::vector<std::pair<int, int>> CParamParser::Pairs(std::string_view text) {
  std::vector<std::pair<int, int>> pairs;
  CParamParser parser(text);
  int a = 0, b = 0;
  while (parser.Next(a, b)) pairs.emplace_back(a, b);
  return pairs;
}
