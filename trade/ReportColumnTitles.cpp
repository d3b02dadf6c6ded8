/*
 * Finds a column heading in two steps: a short list of headings that belong to one table and key,
 * then a general list by key alone. The result is a string resource id, which the second function
 * turns into text, falling back on the key itself. Both lists are constant and searched from the
 * front.
 */
#include "trade/ReportColumnTitles.h"

#include "ext/base/RcFile.h"

namespace {

// The heading a key has in any table without an entry of its own for it.
struct KeyTitle {
  const char* key;
  UINT title;
};

// An exception for one table; both the table name and the key must match.
struct TableTitle {
  const char* table;
  const char* key;
  UINT title;
};

constexpr KeyTitle kKeyTitles[] = {
    {"TIME", 50400},
    {"NO", 50401},
    {"ID", 50402},
    {"TYPE", 50403},
    {"NOTE", 50404},
    {"ASKPRICE", 50405},
    {"ASKAMOUNT", 50406},
    {"ASKTIME", 50407},
    {"STATE", 50408},
    {"BIDPRICE", 50409},
    {"BIDAMOUNT", 50410},
    {"BIDTOTAL", 50411},
    {"BIDTIME", 50412},
    {"VOLREMAIN", 50413},
    {"PRICE", 50414},
    {"PRICEFLUCTUATION", 50415},
    {"VOLUME", 50416},
    {"SOURCE", 50417},
    {"EQUEL", 50418},
    {"ADDUPAMOUNT", 50419},
    {"ASSORTMENT", 50420},
    {"CONTRACT", 50421},
    {"BS", 50422},
    {"MATCHDATE", 50423},
    {"AUTHNO", 50424},
    {"MATCHNO", 50425},
    {"MATCHPRICE", 50426},
    {"OI", 50427},
    {"OIPL", 50428},
    {"RTPRICE", 50429},
    {"HOLDINGEARNESTMONEY", 50430},
    {"ORIGINALEARNESTMONEY", 50431},
    {"BALANCE", 50432},
    {"MATCHVOL", 50433},
    {"OFFSETPL", 50434},
    {"COLLATERAL", 50435},
    {"GUARANTEE", 50436},
    {"PRESERVERATIO", 50437},
    {"REFERPRESERVERATIO", 50438},
    {"AMOUNT", 50439},
    {"BIDDATE", 50440},
    {"PREPRESERVERATIO", 50441},
    {"STOCK", 50442},
    {"BSTYPE", 50443},
    {"MATCHAMOUNT", 50444},
    {"PRICERT", 50445},
    {"PRICECHANGERATIO", 50446},
    {"CASHPRE", 50447},
    {"CASHBUY", 50448},
    {"CASHSELL", 50449},
    {"CASHREMAINDER", 50450},
    {"CASHUSABILITY", 50451},
    {"AGENTPRE", 50452},
    {"AGENTBUY", 50453},
    {"AGENTSELL", 50454},
    {"AGENTREMAINDER", 50455},
    {"AGENTUSABILITY", 50456},
    {"CERTIFICATEPRE", 50457},
    {"CERTIFICATEBUY", 50458},
    {"CERTIFICATESELL", 50459},
    {"CERTIFICATEREMAINDER", 50460},
    {"CERTIFICATEUSABILITY", 50461},
};

// An entry here changes the heading in its own table only. EQUEL gives 50462 in CStoreQueryData,
// while CMatchFutOptQueryData still gets 50418 from the general list.
constexpr TableTitle kTableTitles[] = {
    {"CStoreQueryData", "EQUEL", 50462},
    {"CFinanceDetailPreData", "TYPE", 50463},
    {"CFinanceQueryPreData", "TYPE", 50464},
    {"CFinanceQueryPreData", "PRICE", 50465},
};

}  // namespace

UINT ReportColumnTitleId(const std::string& table, const std::string& key) {
  // This list has to be searched first: its keys are in the general list too, which would
  // otherwise answer for them.
  for (const TableTitle& own : kTableTitles)
    if (table == own.table && key == own.key) return own.title;
  for (const KeyTitle& title : kKeyTitles)
    if (key == title.key) return title.title;
  // Zero serves as the mark for no title, so no entry may use it as its id.
  return 0;
}

std::string ReportColumnTitle(const std::string& table, const std::string& key) {
  const UINT id = ReportColumnTitleId(table, key);
  // A key added to a table without a title still gets a readable heading, its own name.
  return id != 0 ? LoadString(id) : key;
}
