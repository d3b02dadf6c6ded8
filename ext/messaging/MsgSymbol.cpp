#include "ext/messaging/MsgSymbol.h"

#include <algorithm>
#include <memory>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

CMsgSymbol::CMsgSymbol(int tradeServerIndex, int accountKind, std::string msgId, std::string msgKey,
                       std::string sourceText, int accountFlag, CKVLog* log)
    : tradeServerIndex_(tradeServerIndex),
      accountKind_(accountKind),
      msgId_(std::move(msgId)),
      msgKey_(std::move(msgKey)),
      sourceText_(std::move(sourceText)),
      accountFlag_(accountFlag),
      log_(log) {}

CMsgSymbol::~CMsgSymbol() {
  // A symbol freed while it still holds the channel's handle gives it back.
  if (handle_ != nullptr) HVReleaseMsgSymbol(handle_);
}

BOOL CMsgSymbol::Register() {
  if (msgId_.empty() || msgKey_.empty()) return FALSE;
  if (!HVAddMsg(msgId_.c_str(), msgKey_.c_str(), accountFlag_)) return FALSE;
  handle_ = HVGetMsgSymbol(msgId_.c_str(), msgKey_.c_str());
  return TRUE;
}

BOOL CMsgSymbol::Unregister() {
  if (handle_ != nullptr) {
    HVReleaseMsgSymbol(handle_);
    handle_ = nullptr;
  }
  if (!msgId_.empty() && !msgKey_.empty()) HVRemoveMsg(msgId_.c_str(), msgKey_.c_str());
  return TRUE;
}

BOOL CMsgSymbol::ReadHeader() { return handle_ != nullptr && HVGetMsgSymbolHeader(handle_, &header_) ? TRUE : FALSE; }

int CMsgSymbol::UpdateData(int index, int count) {
  if (handle_ == nullptr || index < 1 || count < 1) return 0;
  const int total = HVGetMsgSymbolCount(handle_);
  if (total < index + count - 1) return 0;
  HVGetMsgSymbolHeader(handle_, &header_);
  char* data = nullptr;
  int length = 0;
  const int got = HVGetMsgSymbolData(handle_, &data, &length, index, count);
  // The channel allocates the buffer for the caller.
  std::unique_ptr<char[]> owned(data);
  if (length <= 0 || data == nullptr || got <= 0) return 0;
  const std::size_t start = static_cast<std::size_t>(index - 1);
  const std::size_t end = start + static_cast<std::size_t>(got);
  if (rows_.size() < end) rows_.resize(end);
  changed_.clear();
  int result = 0;
  for (std::size_t r = start; r < end; ++r) {
    std::string text(data + (r - start) * static_cast<std::size_t>(length), static_cast<std::size_t>(length));
    if (!rows_[r].empty() && rows_[r] == text) continue;
    if (!rows_[r].empty()) changed_.push_back(static_cast<unsigned>(r));
    rows_[r] = std::move(text);
    result = 1;
  }
  firstIndex_ = static_cast<int>(start);
  count_ = got;
  if (log_ != nullptr) (*log_)(KVLOG_TRACE).Write("CMsgSymbol::UpdateData(Index, Count)%d %d", firstIndex_, count_);
  return result;
}

BOOL CMsgSymbol::SetInstData(const char* text) {
  instData_ = text != nullptr ? text : "";
  if (log_ != nullptr) (*log_)(KVLOG_TRACE).Write("CMsgSymbol::SetInstData(sData) %s", instData_.c_str());
  return TRUE;
}

BOOL CMsgSymbol::SetDynamicInstData(const std::string& text) {
  instData_ = text;
  if (log_ != nullptr) (*log_)(KVLOG_TRACE).Write("CMsgSymbol::SetDynamicInstData(strData) %s", instData_.c_str());
  return TRUE;
}

void CMsgSymbol::ClearData() {
  rows_.clear();
  changed_.clear();
  firstIndex_ = 0;
  count_ = 0;
}

void CMsgSymbol::MarkAllChanged() {
  changed_.clear();
  for (std::size_t r = 0; r < rows_.size(); ++r) changed_.push_back(static_cast<unsigned>(r));
  firstIndex_ = 0;
  count_ = static_cast<int>(rows_.size());
}

BOOL CMsgSymbol::IsChanged(int row) const {
  return row >= 0 && std::find(changed_.begin(), changed_.end(), static_cast<unsigned>(row)) != changed_.end()
             ? TRUE
             : FALSE;
}
