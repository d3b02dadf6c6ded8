#pragma once
// The data service's fixed cell pages: one page per Taiwan stock, a table of records (a short Big5 text and a
// 16-bit colour flag each) about the stock's quote, kept up to date as it trades, and one HTML template that
// lays the records out (its elements sp001, sp002 ... are the cells). A stock names its page in the extended
// attribute of code kSimCellPageEntryCode: items Type, V1 (the page id) and V2 (the information data that carries
// the template), each a number in double quotes. A reader is told which records changed as pairs of the first
// record and the number of records.

#include <string>
#include <utility>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimMarket;
class CSimUniverse;

// The extended-attribute code of a stock's cell page (codes 201 to 300 describe fixed pages).
constexpr int kSimCellPageEntryCode = 205;
// The information data that carries the pages' template as XML: the text of the document element's first child.
constexpr int kSimInfoCellPageTemplate = 64;
// Page ids of cell pages: this plus the stock's place in the universe (page ids stay below 65536).
constexpr int kSimCellPageFirstId = 30000;
// The kind a cell page's attributes report: 0, a page in HTML.
constexpr int kSimCellPageKind = 0;
// A record: kSimCellTextBytes of text (NUL-ended when shorter), then the 16-bit flag (1 up, 2 down, 0 neither).
constexpr int kSimCellTextBytes = 22;
constexpr int kSimCellRecordLength = kSimCellTextBytes + 2;
constexpr int kSimCellFlagUp = 1;
constexpr int kSimCellFlagDown = 2;

// The cells of a page, in order: what each record holds.
enum class SimCell { Name, Time, Last, Change, Percent, Volume, Open, High, Low, Reference, Bid, Ask, Count };
constexpr int kSimCellCount = static_cast<int>(SimCell::Count);

bool SimHasCellPage(const SimSymbol& symbol);
// The page's id (0 for a symbol without one) and the symbol of a page id (null when none).
int SimCellPageId(const SimSymbol& symbol);
const SimSymbol* SimCellPageSymbol(const CSimUniverse& universe, int pageId);
// The extended attribute of code kSimCellPageEntryCode; empty without a page.
std::string SimCellPageAttr(const SimSymbol& symbol);
// The records as they stand now: kSimCellCount records of kSimCellRecordLength bytes.
std::string SimCellPageRecords(const CSimMarket& market, const SimSymbol& symbol);
// The records that differ between two states of one page, as (first record, number of records) runs of one
// record each, in page order.
std::vector<std::pair<int, int>> SimCellPageChanges(const std::string& before, const std::string& after);
// The information data of the template: "<FixPage><Template>...</Template></FixPage>", the HTML escaped.
std::string SimCellPageTemplateXml();
