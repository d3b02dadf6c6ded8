// The cheque-rate list's filter text from a page and the parameter text kept by the navigation history, both
// from arbitrary bytes: applied, then the filter must stay within its ranges and its own parameter text must
// come back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tick/TSModuleFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CTSModuleFilter filter;
  filter.ApplyFilterText(text);
  filter.RestoreParamText(text);
  if (filter.GetClassFilter() < 0 || filter.GetClassFilter() > CTSModuleFilter::kMaxClass) std::abort();
  if ((filter.GetKindMask() & ~CTSModuleFilter::kAllKinds) != 0) std::abort();
  CTSModuleFilter restored;
  if (!restored.RestoreParamText(filter.GetParamText())) std::abort();
  if (restored.GetParamText() != filter.GetParamText()) std::abort();
  return 0;
}
