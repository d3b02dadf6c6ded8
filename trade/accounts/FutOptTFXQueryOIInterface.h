#pragma once
// CFutOptTFXQueryOIInterface: the open-interest view's query: which kind of positions it lists, the account it
// asks about, the broker's last answer (kept, so that a change of kind reads it again without asking), the
// positions of that answer the kind lists, and how they become rows. The base lists nothing; the view's
// CFutOptTFXQueryOIReport adds the rows to its report.

#include <memory>
#include <vector>

#include "ext/trade/ITSResult.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"

class CKvtReportCtrl;
class CModeViewFutOptTFXQueryOI;
struct AccInfo;

class CFutOptTFXQueryOIInterface {
 public:
  explicit CFutOptTFXQueryOIInterface(CModeViewFutOptTFXQueryOI* owner);
  virtual ~CFutOptTFXQueryOIInterface();
  CFutOptTFXQueryOIInterface(const CFutOptTFXQueryOIInterface&) = delete;
  CFutOptTFXQueryOIInterface& operator=(const CFutOptTFXQueryOIInterface&) = delete;

  // All columns, or only the first four.
  virtual BOOL ShowColumns(BOOL all) { (void)all; return FALSE; }
  // Keeps a position that passed the kind.
  virtual bool AddPosition(std::vector<COrder>& list, const COrder& order) { (void)list; (void)order; return true; }
  // Makes a merged position a row; false for one that gets none.
  virtual bool AddRecord(std::shared_ptr<COrder> order) { (void)order; return true; }

  // Asks the broker for the selected account's positions of the kind; false when the query did not start.
  bool SendQuery();
  // Reads the view's answer (when its request gave one) and builds the rows; false without an answer or when
  // it does not read as positions.
  bool ReadResult();
  // The rows of the kept answer under the kind; false without an answer or an account.
  bool BuildRecords();
  // Whether the kind lists a position of the trade type.
  static bool AcceptsTradeType(int kind, int tradeType);
  // The query record of the kind: the trading date of the futures service (today when the login service knows
  // none), the trade type, the automatic flag and, for a quiet query, the service's position-query value.
  HVP_TFX_QUERYOI_INFO BuildQueryRecord() const;

  int GetQueryKind() const { return m_kind; }
  void SetQueryKind(int kind) { m_kind = kind; }
  void SetNotifyView(CModeViewFutOptTFXQueryOI* view) { m_notifyView = view; }
  CModeViewFutOptTFXQueryOI* GetNotifyView() const { return m_notifyView; }
  void SetSelectedAccount(const AccInfo* account) { m_account = account; }
  const AccInfo* GetSelectedAccount() const { return m_account; }
  void SetReportControl(CKvtReportCtrl* report) { m_report = report; }
  CKvtReportCtrl* GetReportControl() const { return m_report; }
  void SetAutomatic(bool automatic) { m_automatic = automatic; }
  bool IsAutomatic() const { return m_automatic; }
  // The positions of the last answer the kind listed, unmerged, in the answer's order.
  const std::vector<COrder>& GetPositions() const { return m_positions; }

 protected:
  std::vector<COrder> m_positions;
  CModeViewFutOptTFXQueryOI* m_owner;

 private:
  void ReleaseParsed();

  int m_kind;
  CModeViewFutOptTFXQueryOI* m_notifyView = nullptr;
  const AccInfo* m_account = nullptr;
  CKvtReportCtrl* m_report = nullptr;
  ITSResultTFXQueryOI* m_parsed = nullptr;
  bool m_automatic = true;
};
