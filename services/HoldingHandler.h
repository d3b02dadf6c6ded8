#pragma once
// The holdings of one account of a logged-in trade server: asked for on the server's worker (every half hour,
// or when a report marks the account's market) and handed to the login service as the list of held symbols.
// One handler per securities, futures and options or Hong Kong account; the server's service owns them.
//
// The account record holds the trade password: it is never logged or written, and is wiped with the handler.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"

class CTradeSvcKvc2;
class ITSObject;
class ITSRequest;
class ITSResult;
class ITSResultHolding;

class CHoldingHandler {
 public:
  // Whether the worker's stop was set (looked at while a request is waited for).
  using StopCheck = std::function<bool()>;

  virtual ~CHoldingHandler();
  CHoldingHandler(const CHoldingHandler&) = delete;
  CHoldingHandler& operator=(const CHoldingHandler&) = delete;

  // The handler of an account kind (HVP_MARKET_*); null for any other kind.
  static std::unique_ptr<CHoldingHandler> Create(int accountKind);

  void SetOwner(CTradeSvcKvc2* owner) { owner_ = owner; }
  // Copies the account record (HVP_ACCOUNT_INFO_SIZE bytes).
  void SetAccountRecord(const void* record);
  int GetMarketKind() const { return marketKind_; }
  std::string GetTradeId() const;

  // One query of the account's holdings, handed to the login service; FALSE on any failure. A stop while the
  // query is waited for cancels it and clears *continueFlag.
  virtual BOOL Update(const StopCheck& stopped, std::atomic<int>* continueFlag) = 0;
  // Runs Update when the handler is marked (and clears the mark); TRUE at once when it is not.
  BOOL RefreshIfMarked(const StopCheck& stopped, std::atomic<int>* continueFlag);
  // Set by the main thread, read by the worker.
  void Mark() { mark_.store(1); }
  bool IsMarked() const { return mark_.load() != 0; }

 protected:
  // The log lines of each step that fails; null where the market logs none.
  struct LogTexts {
    const char* requestFail;
    const char* accountFail;
    const char* cancelFail;
    const char* resultFail;
    const char* resultCode;  // "%d": the code
    const char* typedFail;
    const char* holdingFail;
  };
  CHoldingHandler(int marketKind, int dateKind, bool marksRecord, const LogTexts& texts);

  // The common query: the subclass names its request, its typed result and how the symbols are joined.
  BOOL RunUpdate(const StopCheck& stopped, std::atomic<int>* continueFlag);
  virtual BOOL MakeRequest(ITSObject* service, int date, ITSRequest** out) = 0;
  virtual BOOL TypedResult(ITSResult* result, ITSResultHolding** out) = 0;
  virtual std::string JoinSymbols(ITSResultHolding* rows) const;
  // Hands the login service what else the answer tells of the holdings before their symbols; the markets
  // whose answers carry no more keep nothing.
  virtual void KeepPositions(const std::string& /*tsid*/, ITSResult* /*result*/) const {}

 private:
  int QueryDate() const;

  HVP_ACCOUNT_INFO record_{};
  CTradeSvcKvc2* owner_ = nullptr;
  const int marketKind_;
  const int dateKind_;
  const bool marksRecord_;
  const LogTexts texts_;
  std::atomic<int> mark_{0};
};

// The securities holdings.
class CHoldingHanlderStock final : public CHoldingHandler {
 public:
  CHoldingHanlderStock();
  BOOL Update(const StopCheck& stopped, std::atomic<int>* continueFlag) override;

 protected:
  BOOL MakeRequest(ITSObject* service, int date, ITSRequest** out) override;
  BOOL TypedResult(ITSResult* result, ITSResultHolding** out) override;
  // Each holding's shares held outright, on margin and sold short, with its cost.
  void KeepPositions(const std::string& tsid, ITSResult* result) const override;
};

// The futures and options open positions: each distinct contract once, both legs of a spread.
class CHoldingHanlderTFX final : public CHoldingHandler {
 public:
  CHoldingHanlderTFX();
  BOOL Update(const StopCheck& stopped, std::atomic<int>* continueFlag) override;

 protected:
  BOOL MakeRequest(ITSObject* service, int date, ITSRequest** out) override;
  BOOL TypedResult(ITSResult* result, ITSResultHolding** out) override;
  std::string JoinSymbols(ITSResultHolding* rows) const override;
};

// The Hong Kong holdings.
class CHoldingHanlderHK final : public CHoldingHandler {
 public:
  CHoldingHanlderHK();
  BOOL Update(const StopCheck& stopped, std::atomic<int>* continueFlag) override;

 protected:
  BOOL MakeRequest(ITSObject* service, int date, ITSRequest** out) override;
  BOOL TypedResult(ITSResult* result, ITSResultHolding** out) override;
};
