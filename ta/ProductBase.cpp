/*
 * Supplies the name and colour strings and the output writing that the product-series indicators
 * share. WriteLists sends each position of three working lists through WriteOutput, and relies on
 * a count already cut down by Positions to what the bars and records can hold.
 */
#include "ta/ProductBase.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/IndicatorCatalog.h"

bool CTAProductBase::EnumLines(std::string*& cursor) {
  if (!cursor) return false;
  cursor[0] = LoadString(GetIndicatorInfo(GetIndexID()).nameId);
  cursor[1].clear();
  cursor[2] = StrFormat("%u", static_cast<unsigned>(GetColor(ta::CLR_TEXT)));
  // An entry spans four strings; the fourth is stepped over unwritten.
  cursor += 4;
  return true;
}

std::string CTAProductBase::GetName(int, int) const { return LoadString(GetIndicatorInfo(GetIndexID()).nameId); }

void CTAProductBase::WriteOutput(const TABarList& bars, int i, double a, double b, double c) {
  if (i < 0 || i >= static_cast<int>(m_outputs.size())) return;
  CTAOutput& out = m_outputs[static_cast<size_t>(i)];
  // With more records than bars, a record without a bar gets date 0 instead of a read past the
  // end.
  out.SetDate(i < static_cast<int>(bars.size()) ? bars[static_cast<size_t>(i)].GetDate() : 0);
  out.SetTime(0);
  out.SetValue(a, 0);
  out.SetValue(b, 1);
  out.SetValue(c, 2);
}

int CTAProductBase::Positions(const TABarList& bars, int positions) const {
  return std::min({positions, static_cast<int>(bars.size()), static_cast<int>(m_outputs.size())});
}

// The lists are indexed unchecked, so each must hold at least positions values.
void CTAProductBase::WriteLists(const TABarList& bars, int positions, const std::vector<double>& a,
                                const std::vector<double>& b, const std::vector<double>& c) {
  for (int i = 0; i < positions; ++i) {
    WriteOutput(bars, i, a[static_cast<size_t>(i)], b[static_cast<size_t>(i)], c[static_cast<size_t>(i)]);
  }
}
