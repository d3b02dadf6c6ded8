#pragma once
// The rows the Hong Kong broker windows draw: for each side, the broker numbers level by level (four digits),
// an empty row for a level without brokers and a separator after each level ("-1s" on the bid side, "+2s" on
// the ask side), with the broker's name beside each row from the quote library's broker-name table.

#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "platform/core/WinTypes.h"
#include "tick/BrokerQueueData.h"

class CBrokerTableRows {
 public:
  // Decodes the key's broker series again and rebuilds the rows; FALSE without a key or decodable data.
  BOOL Rebuild(CStockKey* key);
  // Drops the name table and empties the rows and names.
  void ClearRows();
  // Rows of a side: its levels' brokers (one row for a level without any) and a separator between levels.
  int CountRows(int side) const;
  const std::vector<std::string>& GetRows(int side) const { return side == 0 ? m_bidRows : m_askRows; }
  const std::vector<std::string>& GetNames(int side) const { return side == 0 ? m_bidNames : m_askNames; }
  const CTickHKBrokerData& GetData() const { return m_data; }

  // A broker number as four digits ("0032" for 32; longer numbers as they are).
  static std::string FormatBrokerNumber(int number);
  static std::string FormatBrokerNumber(const std::string& number);
  // The first entry whose range holds the number (texts compared), or null.
  static const CInfoEntry* FindBrokerName(const CInfoArray& table, const std::string& number);

 private:
  void BuildSide(int side);

  CTickHKBrokerData m_data;
  CInfoArray m_names;
  bool m_hasNames = false;
  std::vector<std::string> m_bidRows;
  std::vector<std::string> m_askRows;
  std::vector<std::string> m_bidNames;
  std::vector<std::string> m_askNames;
};
