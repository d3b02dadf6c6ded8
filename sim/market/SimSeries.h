#pragma once
// The server's analysis series of the simulated market: for every server data type, records of one to four
// values, one per trading day, keyed by the type and a symbol or a parameter text; about one trading day in
// twenty has no record. Which symbols a type serves follows its group: stocks the market statistics, indices
// the breadth figures, futures and options the option figures; the text-keyed types serve any symbol and are
// keyed by their parameter text (an entry of an information table).

#include <cstdint>
#include <string>
#include <vector>

#include "sim/market/SimHistory.h"
#include "sim/market/SimTypes.h"

// Opening: the opening bid and ask values (type 13), kept for stocks, indices, futures and options, an index's under
// each of its two markets (the parameter text "0" the whole market, "1" the market less two of its parts); a Taiwan
// index's values are order volumes of the whole market, 100000 times the others' scale.
enum class SimSeriesGroup { None, Stock, Index, Derivative, Text, Opening };

struct SimSeriesRecord {
  int date = 0;
  double value[4] = {};
  bool operator==(const SimSeriesRecord&) const = default;
};

class CSimSeries {
 public:
  static constexpr int kMissingOneIn = 20;  // about one trading day in this many has no record

  // The group of a server data type (None for a type the server does not keep) and its values per record.
  static SimSeriesGroup GroupOf(int type);
  static int ValueCount(int type);
  // The information table whose entries key a text-keyed type (0 for the other types), and a table's entries:
  // prefix, unit, code, name. Tables 8, 10, 11 and 24: financial indices, international commodities,
  // international futures and raw materials.
  static int InfoTableOf(int type);
  static std::vector<std::vector<std::string>> InfoTable(int kind);
  // Whether the server keeps the type for the symbol.
  static bool Serves(int type, const SimSymbol& symbol);
  // The records of a type over the given trading dates (oldest first): the text-keyed types by the text (a code
  // of their information table; none for another text), the others by the symbol. Weekly and longer periods get each period's last record. Nothing for a type the
  // server does not keep for the symbol.
  static std::vector<SimSeriesRecord> Records(std::uint64_t seed, int type, const SimSymbol& symbol,
                                              const std::string& text, const std::vector<int>& dates,
                                              SimPeriod period);
};
