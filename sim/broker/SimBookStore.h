#pragma once
// The simulated broker's books kept in an SQLite file, so that a restart on the same trading day finds the day's
// orders, fills, holdings, positions, cash and next order numbers again: each change is written in one
// transaction (only what changed), and the file is the owner's alone. A file of an earlier day opens a new day:
// the old day's orders and fills are not carried (nor the market's last prices, which the market gives again),
// its holdings and open positions become the new day's opening ones and each account's cash at the old day's
// close its opening cash. A damaged file is moved aside (its name
// with ".damaged") and a new one begun; a file that cannot be opened at all leaves the books unkept. Either is
// reported in the problem text.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/broker/SimFutureBook.h"
#include "sim/broker/SimStockBook.h"

struct sqlite3;

// An order of the Hong Kong book, which the broker keeps itself.
struct SimHKOrder {
  std::string oid, orderNo, account, stock, side, priceType;
  double price = 0;
  int qty = 0, matched = 0;
  int state = 0;  // 0 open, 30 filled, 50 cancelled
  std::string tdate, createTime;
};

class CSimBookStore {
 public:
  // The books the store keeps, as the broker holds them.
  struct Books {
    CSimStockBook* stock = nullptr;
    CSimFutureBook* future = nullptr;
    std::vector<SimHKOrder>* hk = nullptr;
    long long* hkNext = nullptr;
  };

  // The file's name in the data folder the demo broker keeps its books in.
  static constexpr const char* kFileName = "SimBrokerBooks.db";
  // The suffix a damaged file is moved aside with.
  static constexpr const char* kDamagedSuffix = ".damaged";

  CSimBookStore() = default;
  ~CSimBookStore();
  CSimBookStore(const CSimBookStore&) = delete;
  CSimBookStore& operator=(const CSimBookStore&) = delete;

  // Opens (or makes) the file and reads the books of trading day tdate (yyyymmdd) into books, which start
  // empty. False when the books cannot be kept; problem says what went wrong (also when a damaged file was moved
  // aside and a new one begun, which returns true).
  bool Open(const std::string& path, const std::string& tdate, const Books& books, std::string* problem);
  bool IsOpen() const { return m_db != nullptr; }
  // Writes what changed in the books since the last write, in one transaction; false with the reason.
  bool Save(const Books& books, std::string* problem);
  void Close();

 private:
  bool Prepare(std::string* problem);
  bool Load(const std::string& tdate, const Books& books, std::string* problem);
  bool ReadRecords(std::map<std::string, std::vector<std::pair<std::string, std::string>>>& kinds,
                   std::map<std::string, std::string>& day, std::string* problem);
  // The books' records by kind and id (the text each is written as).
  using Records = std::map<std::string, std::map<std::string, std::string>>;
  static Records RecordsOf(const Books& books, std::map<std::string, std::string>& day);
  static uint64_t Fingerprint(const Books& books);
  bool Write(const Records& records, const std::map<std::string, std::string>& day, std::string* problem);

  sqlite3* m_db = nullptr;
  std::string m_path;
  std::string m_tdate;
  Records m_saved;                            // what the file holds, as last written or read
  std::map<std::string, std::string> m_day;   // the day's values as the file holds them
  uint64_t m_fingerprint = 0;
  bool m_written = false;  // m_fingerprint is that of the file's books
};
