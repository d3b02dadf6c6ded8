#pragma once
// The user's symbol lists kept at the broker for his trade login: a download merges the stored lists into the
// local user lists, an upload (a "C" request goes ahead; its answer queues every local list on the upload
// worker) replaces them, and the order-insurance upload sends the trade safety settings. Every request is a
// general-API request of the trade centre for the first account of the active trade service's main identity;
// its answer comes to this hidden window as WM_ORDER_STATE_NOTIFY.

#include <map>
#include <memory>
#include <string>

#include "alerts/CloudSvcHost.h"
#include "alerts/SymbolTransfer.h"
#include "data/CloudListSvc.h"
#include "platform/ui/Wnd.h"

class CKVSymbolListMgr;
class CTradeSafeSetting;
class ITSParam;
struct CGenAPIResult;

class CCloudeSvc : public CWnd, public ICloudListSvc {
 public:
  // The values of the order-insurance upload.
  static constexpr int kInsuranceValues = 13;

  CCloudeSvc() = default;
  ~CCloudeSvc() override;

  BOOL CreateSvcWnd(CWnd* parent, UINT id) override;
  BOOL HasSvcWnd() const override { return GetSafeHwnd() != nullptr; }
  bool Init(CKVSymbolListMgr* listMgr) override;
  bool DoCommand(int kind) override;

  bool BeginUpload();
  bool RequestDownload();
  bool UploadOrderInsurance();
  // Handles an answer and deletes it; false for none.
  bool ParseResult(CGenAPIResult* result);
  // The downloaded document merged into the local user lists; false (nothing changed) for a text that does not
  // parse.
  bool MergeCloudLists(const std::string& text);
  // The answer of the "C" request: every local list queued for upload.
  bool QueueUpload();

  // The pending requests (sent, answer not yet handled).
  int PendingCount() const { return static_cast<int>(pending_.size()); }
  CSymbolTransfer& Transfer() { return transfer_; }

  // A cloud futures or options text ("TXF.202105", "TXO.202105.P.17000") as the symbol the market data names
  // by its month-letter code; "<text>.TF" when it names none.
  static std::string CloudFutureToSymbol(const std::string& cloud);
  // The month-letter trade code of a cloud text ("TXFE1", "TXO17000Q1"); empty for a text of another shape.
  static std::string CloudFutureCode(const std::string& cloud);
  static std::string CloudMarketToLocal(const std::string& market);
  // The thirteen values of the order-insurance upload; the last is the sub-command.
  static bool FillOrderInsuranceParams(ITSParam* params, const CTradeSafeSetting& safe, const std::string& sub);
  static std::string FormatProductList(const std::vector<std::string>& ids);
  static std::string FormatProduct(const std::string& id);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnOrderStateNotify(WPARAM wParam, LPARAM lParam);
  bool AccountOf(CloudAccount& out) const;
  // Sends one request from the window's thread; the id enters the pending map.
  bool Send(const std::string& name, const std::string& sub, ITSParam* params, const CloudAccount& account);
  bool SendSimple(const std::string& sub, int count, const char* lastValue);
  std::unique_ptr<CSymbolTask> CollectLists(const CloudAccount& account) const;
  void Show(UINT stringId) const;

  CKVSymbolListMgr* listMgr_ = nullptr;
  std::map<int, std::string> pending_;
  CSymbolTransfer transfer_;
};
