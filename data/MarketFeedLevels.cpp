// The feed's answers to the keys' requests for database items, information tables and fixed pages: the data service's rows
// written where the keys read them.

#include <string>
#include <vector>

#include "data/MarketFeed.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/marketdata/HQFixPages.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"

// The callbacks capture nothing, so the returned service holds no state and can be copied or kept
// freely. The first two return nothing: their rows land in the store or the library's lists, and
// the caller reads them there.
QuoteDataService MarketDataService() {
  QuoteDataService service;
  service.dbData = [](const std::string& id, int kind, const std::string& filter) {
    HQTextRows rows;
    std::vector<long> dates;
    // Rows and dates are filed under the same id, kind and filter as the request, so a reader has
    // to ask with the identical filter.
    if (HQGetDBItems(id, kind, filter, &rows, &dates)) CQuoteStore::SetDBItems(id, kind, filter, rows, dates);
  };
  service.infoData = [](int kind) {
    HQTextRows rows;
    if (HQGetInfoData(kind, &rows)) CStockKey::SetInfoArray(kind, CInfoArray(rows.begin(), rows.end()));
  };
  service.fixPage = [](int pageId, bool add) { return (add ? HQAddFixPage(pageId) : HQRemoveFixPage(pageId)) != FALSE; };
  service.fixPageAttr = [](int pageId, int* kind, int* length) { return HQGetFixPageAttr(pageId, kind, length) != FALSE; };
  service.readFixPage = [](int pageId, int position, int length, char* out) {
    return HQReadFixPage(pageId, position, length, out);
  };
  service.fixPageRecordLength = [](int pageId) {
    // A page whose attributes can't be had counts as record length 1.
    int recordLength = 1;
    return HQGetFixPageAttr(pageId, nullptr, nullptr, &recordLength) ? recordLength : 1;
  };
  return service;
}
