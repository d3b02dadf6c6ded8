#pragma once
// The exchange's fixed text pages: a screen of 23 rows by 80 bytes (Big5) per Hong Kong security, its quote,
// best five and latest trades written into fixed fields, and the page directory (groups by sector, each listing
// its securities' page symbols). A page's fields change as the security trades; a reader is told which fields
// (position and length in the page) changed and reads their bytes.

#include <string>
#include <utility>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimMarket;
class CSimUniverse;

constexpr int kSimTextPageRows = 23;
constexpr int kSimTextPageColumns = 80;
constexpr int kSimTextPageLength = kSimTextPageRows * kSimTextPageColumns;
// The kind a page's attributes report: 1 a text page (0 would be a page in HTML).
constexpr int kSimTextPageKind = 1;
// The extended attribute that names a security's page: "V1=<page id>;V2=<info id>;V3=<columns>;V4=<rows>".
constexpr int kSimExtAttrTextPage = 25;
// The information table a page refers to (its page directory's names).
constexpr int kSimTextPageInfoId = 30;

// One field of a page: its byte position and length.
struct SimTextField {
  int position = 0;
  int length = 0;
  bool operator==(const SimTextField&) const = default;
};

// One group of the directory: its name, whether it has sub-groups, and the page symbols it lists.
struct SimTextGroup {
  std::string name;  // UTF-8
  std::vector<SimTextGroup> subGroups;
  std::vector<std::string> symbols;
};

// Whether the symbol has a text page (the Hong Kong securities).
bool SimHasTextPage(const SimSymbol& symbol);
// The page's id (1 and up; 0 for a symbol without a page) and the symbol of a page id (null when none).
int SimTextPageId(const SimSymbol& symbol);
const SimSymbol* SimTextPageSymbol(const CSimUniverse& universe, int pageId);
// The extended attribute kSimExtAttrTextPage of the symbol; empty without a page.
std::string SimTextPageAttr(const SimSymbol& symbol);
// The page directory of an exchange (Hong Kong only; others have none): its top-level groups, in order.
std::vector<SimTextGroup> SimTextPageDirectory(const CSimUniverse& universe, int exchange);
// The page as it stands now: exactly kSimTextPageLength bytes of Big5, blank-filled.
std::string SimTextPageText(const CSimMarket& market, const SimSymbol& symbol);
// The fields whose bytes differ between two pages of the same symbol, in page order.
std::vector<SimTextField> SimTextPageChanges(const std::string& before, const std::string& after);
// The fields a page has (its values; the labels never change).
const std::vector<SimTextField>& SimTextPageFields();
