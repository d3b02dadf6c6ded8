// String-table files: any content parses or is refused naming the line, never a crash; a table that parses
// answers the same whether parsed once or twice.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ext/base/RcStringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  CRcStringTable table;
  std::string error;
  if (!table.Parse(content, error)) {
    if (error.compare(0, 5, "line ") != 0) std::abort();
    return 0;
  }
  CRcStringTable again;
  if (!again.Parse(content, error) || again.GetCount() != table.GetCount()) std::abort();
  for (UINT id : {0u, 1u, 65001u, 999999999u})
    if (again.Get(id) != table.Get(id)) std::abort();
  return 0;
}
