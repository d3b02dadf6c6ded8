#pragma once
// A subscription of the trade-message channel, one per message id and key, reference-counted by the program:
// it holds the channel's records for that id and key as rows of text (row n is record n+1), which of them the
// last update changed, and the last instant or dynamic text. The message-service manager owns them; the windows
// it relays WM_TRADE_MSG_NOTIFY to read them during the message.

#include <string>
#include <vector>

#include "ext/trade/TradeMsgProxy.h"
#include "platform/core/WinTypes.h"

class CKVLog;

class CMsgSymbol {
 public:
  // log: where the symbol's trace lines go (null: nowhere).
  CMsgSymbol(int tradeServerIndex, int accountKind, std::string msgId, std::string msgKey, std::string sourceText,
             int accountFlag, CKVLog* log = nullptr);
  ~CMsgSymbol();
  CMsgSymbol(const CMsgSymbol&) = delete;
  CMsgSymbol& operator=(const CMsgSymbol&) = delete;

  // Subscribes the id and key with the channel and takes the handle on its rows; FALSE for an empty id or key
  // or when the channel refuses them.
  BOOL Register();
  // Gives the handle back and ends the subscription.
  BOOL Unregister();
  // Takes records index .. index + count - 1 (1-based) from the channel: 1 when a row was stored, else 0 (no
  // handle, fewer records than asked, or nothing new). Newly filled rows are not listed as changed.
  int UpdateData(int index, int count);
  BOOL SetInstData(const char* text);
  BOOL SetDynamicInstData(const std::string& text);
  void ClearData();
  void MarkAllChanged();
  BOOL IsChanged(int row) const;
  // Reloads the header from the channel.
  BOOL ReadHeader();

  int GetTradeServerIndex() const { return tradeServerIndex_; }
  int GetAccountKind() const { return accountKind_; }
  const std::string& GetMsgID() const { return msgId_; }
  const std::string& GetMsgKey() const { return msgKey_; }
  const std::string& GetAccountName() const { return accountName_; }
  void SetAccountName(const std::string& name) { accountName_ = name; }
  const std::string& GetSourceText() const { return sourceText_; }
  int GetAccountFlag() const { return accountFlag_; }
  void* GetHandle() const { return handle_; }
  const MsgHeader& GetHeader() const { return header_; }
  int GetConnState() const { return connState_; }
  void SetConnState(int state) { connState_ = state; }
  int GetRefCount() const { return refCount_; }
  int AddRef() { return ++refCount_; }
  // Lowers the count while it is above 0; the count after.
  int Release() { return refCount_ > 0 ? --refCount_ : refCount_; }
  const std::vector<std::string>& GetRows() const { return rows_; }
  const std::vector<unsigned>& GetChangedRows() const { return changed_; }
  int GetFirstIndex() const { return firstIndex_; }
  int GetCount() const { return count_; }
  const std::string& GetInstData() const { return instData_; }

 private:
  int tradeServerIndex_;
  int accountKind_;
  std::string msgId_;
  std::string msgKey_;
  std::string accountName_;
  std::string sourceText_;
  int accountFlag_;
  void* handle_ = nullptr;
  MsgHeader header_{};
  int connState_ = 0;
  int refCount_ = 0;
  std::vector<std::string> rows_;
  std::vector<unsigned> changed_;
  int firstIndex_ = 0;
  int count_ = 0;
  std::string instData_;
  CKVLog* log_;
};
