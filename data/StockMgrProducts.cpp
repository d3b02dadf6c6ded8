// The stock manager's look-ups over the option product table (information kind 17).
#include <algorithm>
#include <cstdlib>

#include "data/StockMgr.h"
#include "ext/symbols/StockKey.h"

namespace {

// Positions of the texts within a product row. The last one is optional, so its presence must be
// checked before it is read.
constexpr size_t kMarketText = 0;
constexpr size_t kGroupText = 1;
constexpr size_t kCategoryText = 2;
constexpr size_t kNameText = 3;
constexpr size_t kSymbolText = 4;
constexpr size_t kHiddenText = 5;

// The rows that take part: more than four texts.
std::vector<CInfoEntry> ProductRows() {
  std::vector<CInfoEntry> rows = CStockKey().GetInfoArray(kInfoOptionProducts);
  // Dropping rows of four texts or fewer lets the look-ups below read positions 0 to 4 unchecked.
  // The erase works on a local copy of the rows.
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const CInfoEntry& row) { return row.size() <= kSymbolText; }),
             rows.end());
  return rows;
}

bool Has(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

// The first row with exactly this symbol wins. Its texts are appended to whatever out already
// holds, and without a match out is left alone.
BOOL CStockMgr::FindProductRow(const std::string& symbol, std::vector<std::string>& out) const {
  for (const CInfoEntry& row : ProductRows()) {
    if (row[kSymbolText] != symbol) continue;
    out.insert(out.end(), row.begin(), row.end());
    return TRUE;
  }
  return FALSE;
}

void CStockMgr::ListProductGroups(std::vector<std::string>& markets, std::vector<std::string>& groups) const {
  for (const CInfoEntry& row : ProductRows()) {
    // A market counts once, with the group of its first row, which keeps the two lists parallel.
    // Rows (A, G1), (A, G2), (B, G1) give markets A, B and groups G1, G1 when both lists start
    // empty.
    if (Has(markets, row[kMarketText])) continue;
    markets.push_back(row[kMarketText]);
    groups.push_back(row[kGroupText]);
  }
}

void CStockMgr::ListProductCategories(const std::string& group, std::vector<std::string>& categories) const {
  for (const CInfoEntry& row : ProductRows())
    if (row[kGroupText] == group && !Has(categories, row[kCategoryText])) categories.push_back(row[kCategoryText]);
}

void CStockMgr::ListProducts(const std::string& group, const std::string& category, std::vector<std::string>& names,
                             std::vector<std::string>& symbols) const {
  for (const CInfoEntry& row : ProductRows()) {
    if (row[kGroupText] != group || row[kCategoryText] != category) continue;
    // Only a text that reads as 1 hides the product; a row of five texts, an empty text or "0"
    // leaves it listed.
    if (row.size() > kHiddenText && std::atoi(row[kHiddenText].c_str()) == 1) continue;
    names.push_back(row[kNameText]);
    symbols.push_back(row[kSymbolText]);
  }
}
