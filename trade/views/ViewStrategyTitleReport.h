#pragma once
// CViewStrategyTitleReport: a titled trade view whose body is one report of order rows (CStockTradeRec records
// each holding a COrder), placed below the title area and above the footer. It empties the report (releasing
// the rows' orders and, when the derived view pooled their symbols, the pooled quote keys), updates a price
// column from live quotes, and answers the report's row, tool-tip and command messages through hooks.

#include <memory>
#include <optional>
#include <string>

#include "ext/ui/KvtReportCtrl.h"
#include "platform/core/WinTypes.h"
#include "trade/views/ViewStrategyTitleBase.h"

class CStockKey;
class COrder;
struct HVP_TFX_QUERYOI_INFO;

class CViewStrategyTitleReport : public CViewStrategyTitleBase {
 public:
  // The form's placeholder whose place the report takes.
  static constexpr UINT kReportPlaceholderId = 665;
  // The report window's style: child, visible, tab stop, border, and the report's own bits.
  static constexpr DWORD kReportStyle = 0x50810115;
  // The gradient behind the title area: trade colour 6 at the top, 4 at the bottom.
  static constexpr int kGradientTopColor = 6;
  static constexpr int kGradientBottomColor = 4;

  explicit CViewStrategyTitleReport(UINT templateId = kDefaultTemplateId);
  ~CViewStrategyTitleReport() override;

  // ---- slots added after the title base's, in order ----
  virtual BOOL OnRowCommand(int, int) { return FALSE; }
  virtual std::optional<std::string> GetTipText(const COrder*, int, int, int) { return std::nullopt; }
  virtual int OnReportCommand(int) { return -1; }
  virtual BOOL OnQuoteVirtualRow(CStockKey*, int) { return TRUE; }
  // Empties the report: each row's order goes (its pooled keys released when the pool-key flag is set), then
  // every row, and the sort is reset.
  virtual void ClearReport(CKvtReportCtrl* report);
  virtual BOOL OnQuoteComboOrder(CStockKey*, const std::string&) { return FALSE; }
  // Runs for every row with an order after its price update; TRUE when the report must be redrawn.
  virtual BOOL OnQuoteOrder(COrder*, const std::string&, CStockKey*) { return TRUE; }

  void ResetView() override;
  BOOL GetRecordData(int row, ViewRecordData* data) override;
  BOOL GetRecordData(int row, int column, std::string* text) override;

  // A quote of the symbol arrived: the rows of that symbol take its current price into the column; TRUE (and
  // *changed) when a row changed, and the report is then redrawn once.
  BOOL UpdateReportQuotes(const std::string& symbolId, int column, CKvtReportCtrl* report, BOOL* changed = nullptr);

  CKvtReportCtrl* GetReport() const { return m_report.get(); }

 protected:
  // Starts the open-interest query for the selected account at the view's trade service (the active one of its
  // container), with the record made for that service: the request bound to the account, started and kept
  // among the pending ones. FALSE, logged under the owner's name, when there is no such service or the request
  // does not start.
  using OpenInterestRecordFor = HVP_TFX_QUERYOI_INFO (*)(const std::string& tsid);
  BOOL StartOpenInterestQuery(OpenInterestRecordFor recordFor, const char* owner);
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnInitialUpdate() override;
  void OnPaintView(CDC& dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Set by a derived view whose rows' symbols it added to the trade library's quote-key pool.
  int m_poolKeyFlag = 0;

 private:
  LRESULT OnReportTip(WPARAM wParam, LPARAM lParam);

  std::unique_ptr<CKvtReportCtrl> m_report;
};
