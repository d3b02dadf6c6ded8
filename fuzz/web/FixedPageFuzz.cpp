// A fixed page's input from arbitrary bytes: up to the first NUL the information data's XML (the template is
// the text of its document element's first child), then one byte giving the record length (2 to 41), then up to
// a newline the notification's text of (first record, count) pairs, the rest the page's records. The template
// must load as far as it reads; a partial update's script writes at most one cell a pair, in order, and never
// reads outside the page; a whole-page write gives one cell a record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ext/symbols/ParamParser.h"
#include "ext/symbols/StockKey.h"
#include "web/FixViewWnd.h"

namespace {

constexpr int kMaxRecordLength = 41;

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t nul = input.find('\0');
  std::string page;
  CFixViewWnd::ParseInfoXml(input.substr(0, nul), page);
  if (nul == std::string::npos || nul + 1 >= input.size()) return 0;
  const int recordLength = 2 + static_cast<unsigned char>(input[nul + 1]) % (kMaxRecordLength - 1);
  const std::string rest = input.substr(nul + 2);
  const size_t line = rest.find('\n');
  const std::string pairs = rest.substr(0, line);
  const std::string records = line == std::string::npos ? std::string() : rest.substr(line + 1);
  const int cells = static_cast<int>(records.size()) / recordLength;

  const auto read = [&](int start, int count) {
    const int cut = CStockKey::CutFieldToPage(start, count, cells);
    if (cut <= 0) return std::string();
    if (start < 0 || static_cast<size_t>(start + cut) * recordLength > records.size()) std::abort();
    return records.substr(static_cast<size_t>(start) * recordLength, static_cast<size_t>(cut) * recordLength);
  };
  const std::string script = CFixViewWnd::PartialUpdateScript(pairs, recordLength, read);
  if (!script.empty() && Count(script, "[\"sp") > CParamParser::Pairs(pairs).size()) std::abort();

  const std::vector<FixCellWrite> writes = CFixViewWnd::CellWrites(records, recordLength, cells, std::string());
  if (writes.size() != static_cast<size_t>(cells)) std::abort();
  CFixViewWnd::CellWriteScript(writes);
  return 0;
}
