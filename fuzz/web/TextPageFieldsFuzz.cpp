// A text page's field update from arbitrary bytes: the first 1840 bytes (or fewer) are the page, the rest the
// notification's text of position-length pairs. Each pair is cut to the page, split into row pieces and written
// into a 23 by 80 grid of rows as the text grid writes them; nothing may be read or written outside the page
// or a row, and every row keeps its 80 bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ext/symbols/ParamParser.h"
#include "ext/symbols/StockKey.h"
#include "pages/modules/TextWnd.h"

namespace {
constexpr int kRows = 23;
constexpr int kColumns = 80;
constexpr size_t kPageLength = kRows * kColumns;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t pageBytes = std::min(input.size(), kPageLength);
  const std::string page = input.substr(0, pageBytes);
  const std::string fields = input.substr(pageBytes);
  std::vector<std::string> rows(kRows, std::string(kColumns, ' '));
  int position = 0, length = 0;
  CParamParser parser(fields);
  while (parser.Next(position, length)) {
    const int read = CStockKey::CutFieldToPage(position, length, static_cast<int>(page.size()));
    if (read <= 0) continue;
    if (position < 0 || static_cast<size_t>(position) + static_cast<size_t>(read) > page.size()) std::abort();
    const std::string_view bytes = std::string_view(page).substr(static_cast<size_t>(position), static_cast<size_t>(read));
    for (const CTextWnd::RunPiece& piece : CTextWnd::SplitPageRun(position, read, kRows, kColumns)) {
      if (piece.row < 0 || piece.row >= kRows || piece.column < 0 || piece.column >= kColumns ||
          piece.offset < 0 || piece.count <= 0 || piece.offset + piece.count > read ||
          piece.column + piece.count > kColumns)
        std::abort();
      std::string& row = rows[static_cast<size_t>(piece.row)];
      CTextWnd::WriteRowBytes(row, piece.column, bytes.substr(static_cast<size_t>(piece.offset), static_cast<size_t>(piece.count)));
      if (row.size() != static_cast<size_t>(kColumns)) std::abort();
    }
  }
  return 0;
}
