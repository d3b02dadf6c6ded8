#pragma once
// CStockHoldingReportInterface: one kind of report of the stock holding view (the full, odd-share,
// trade-type-9 and Hong Kong reports): its heading, which holdings get a row and which columns show; besides,
// what every kind shares: the query of the selected account's holdings, the reading of the answer into orders,
// the live quotes of the shown symbols and what a click on a row's link proposes.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/ITSResult.h"
#include "ext/trade/Order.h"
#include "platform/core/WinTypes.h"

class CKvtReportCtrl;
class CStockKey;
class CModeViewStockHolding;
struct AccInfo;
struct TreeReportHeaderField;
struct VeskaFieldReport;

class CStockHoldingReportInterface {
 public:
  explicit CStockHoldingReportInterface(int type) : m_type(type) {}
  virtual ~CStockHoldingReportInterface();
  CStockHoldingReportInterface(const CStockHoldingReportInterface&) = delete;
  CStockHoldingReportInterface& operator=(const CStockHoldingReportInterface&) = delete;

  // The kind's heading over the report control; false without a control.
  virtual bool SetupHeader() = 0;
  // The full or the compact column set.
  virtual void SetFullColumns(bool full) { (void)full; }
  // A holding that reached the kind: a row when it passes the kind's test.
  virtual void AddHoldingRow(const std::shared_ptr<COrder>& order) = 0;
  // What a click on the column's link proposes of the copy (key: the symbol's quote key, or null).
  virtual void PrepareAction(int column, COrder& order, CStockKey* key);
  // The account group the report's views answer and wake.
  virtual LPARAM BroadcastGroup() const;

  // Asks the broker for the account's holdings (quiet: a refresh's query); false when it did not start.
  bool Requery(bool quiet);
  // The answer of the view's query as rows; false without an answer, an account or a typed answer.
  bool ReadResult();
  // The rows of the kept answer, and the live quotes of their symbols.
  bool Populate();
  // The trade bar with the order a click on a linked cell of the row proposes.
  void OnItemAction(int column, const COrder& order);
  // The symbols whose quotes the report keeps live.
  const std::vector<std::string>& GetQuoteSymbols() const { return m_quoteSymbols; }

  int GetType() const { return m_type; }
  void SetType(int type) { m_type = type; }
  void Attach(CModeViewStockHolding* view, CKvtReportCtrl* report) {
    m_view = view;
    m_report = report;
  }
  CKvtReportCtrl* GetReportControl() const { return m_report; }
  void SetAccount(const AccInfo* account) { m_account = account; }
  const AccInfo* GetAccount() const { return m_account; }
  bool IsHK() const;
  // The trade service the report asks: its view's.
  std::string Tsid() const;

 protected:
  // Installs a heading of the table's count columns; with a tree (of treeCount nodes) a two-level one, whose
  // columns are built only once the tree fits them.
  bool InstallHeader(const VeskaFieldReport* table, int count, const TreeReportHeaderField* tree = nullptr,
                     int treeCount = 0);
  // Shows only the columns at the given positions (all: every one).
  void ShowPositions(const std::vector<int>& positions, bool all);
  CKvtReportCtrl* m_report = nullptr;

 private:
  void DropQuotes();
  int m_type;
  CModeViewStockHolding* m_view = nullptr;
  const AccInfo* m_account = nullptr;
  ITSResultQueryHolding* m_result = nullptr;
  std::vector<std::string> m_quoteSymbols;
  bool m_quiet = true;
};
