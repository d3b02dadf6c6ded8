#pragma once
// The related symbols the market reports for a symbol as its extended attribute: a derivative names its
// underlying ("V1=id") and, for a warrant, the units issued ("SV=units"). Other symbols have none.

#include <string>

#include "sim/market/SimConstants.h"
#include "sim/market/SimTypes.h"

inline std::string SimRelatedAttr(const SimSymbol& s) {
  if (s.underlying.empty()) return std::string();
  std::string text = "V1=" + s.underlying;
  if (s.kind == SimKind::Warrant)
    text += ";SV=" + std::to_string(kSimWarrantIssuedUnits + kSimWarrantIssuedStep * (s.index % 7));
  return text;
}
