#pragma once
// Base of the program's per-trade-service objects: the trade-service id (TSID) they belong to.

#include <string>

class CTradeService {
 public:
  CTradeService() = default;
  explicit CTradeService(std::string tsid) : tsid_(std::move(tsid)) {}
  virtual ~CTradeService() = default;

  // Stores a non-empty id and returns the current one.
  const std::string& TSID(const std::string& value = {}) {
    if (!value.empty()) tsid_ = value;
    return tsid_;
  }
  const std::string& GetTSID() const { return tsid_; }

 private:
  std::string tsid_;
};
