/*
 * Orders product cells by reading the digit runs in their texts as numbers and the rest as bytes.
 * Compare uses this ordering only when the other cell is also a product cell, and leaves other
 * pairings to the base text cell.
 */
#include "ext/ui/ReportRecordItemProdID.h"

#include <cctype>

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Runs of digits compare by their value, everything else byte by byte.
int NaturalCompare(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // Leading zeros are skipped first, so "007" and "7" count as equal.
      size_t ei = i, ej = j;
      while (ei < a.size() && a[ei] == '0') ++ei;
      while (ej < b.size() && b[ej] == '0') ++ej;
      size_t ni = ei, nj = ej;
      while (ni < a.size() && IsDigit(a[ni])) ++ni;
      while (nj < b.size() && IsDigit(b[nj])) ++nj;
      // Without leading zeros the longer run is the larger number: "2330" against "911" is 4
      // digits to 3, giving 1. Nothing is converted to an integer, so a long run cannot overflow.
      if (ni - ei != nj - ej) return ni - ei < nj - ej ? -1 : 1;
      if (const int c = a.compare(ei, ni - ei, b, ej, nj - ej); c != 0) return c < 0 ? -1 : 1;
      i = ni;
      j = nj;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
    ++i;
    ++j;
  }
  // One text has run out with no difference found, so the one with characters left sorts after.
  if (i < a.size()) return 1;
  return j < b.size() ? -1 : 0;
}

}  // namespace

int CReportRecordItemProdID::Compare(const CReportRecordItem& other) const {
  if (const auto* product = dynamic_cast<const CReportRecordItemProdID*>(&other))
    return NaturalCompare(GetValue(), product->GetValue());
  return CReportRecordItemText::Compare(other);
}
