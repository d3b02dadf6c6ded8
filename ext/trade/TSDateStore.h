#pragma once
// What the program tells the proxy of each trade service's trading dates (HVSetTDate and kin): the trading
// date of each kind and sub-type, the sub-type of each symbol id, and the session of each sub-type. Written
// by the per-server workers and the main thread alike, so every access takes the store's lock.

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "ext/trade/TradeRecords.h"

class CTSDateStore {
 public:
  // Forgets the service's id and session maps (its trading dates stay until replaced).
  void ClearSubTTMap(const std::string& tsid);
  void SetTDate(const std::string& tsid, int kind, const HVP_TDATE& date);
  bool GetTDate(const std::string& tsid, int kind, int subType, HVP_TDATE* out) const;
  void SetID2SubTT(const std::string& tsid, const std::string& id, int kind, int subType);
  bool GetID2SubTT(const std::string& tsid, const std::string& id, int kind, int* subType) const;
  void SetSubTT2Session(const std::string& tsid, int subType, int session);
  bool GetSubTT2Session(const std::string& tsid, int subType, int* session) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::map<std::tuple<std::string, int, int>, HVP_TDATE> dates_;          // (tsid, kind, sub-type)
  std::map<std::tuple<std::string, std::string, int>, int> idSubTypes_;  // (tsid, id, kind) -> sub-type
  std::map<std::pair<std::string, int>, int> sessions_;                  // (tsid, sub-type) -> session
};
