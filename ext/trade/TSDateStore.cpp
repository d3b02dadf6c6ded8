#include "ext/trade/TSDateStore.h"

void CTSDateStore::ClearSubTTMap(const std::string& tsid) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = idSubTypes_.begin(); it != idSubTypes_.end();) {
    it = std::get<0>(it->first) == tsid ? idSubTypes_.erase(it) : std::next(it);
  }
  for (auto it = sessions_.begin(); it != sessions_.end();) {
    it = it->first.first == tsid ? sessions_.erase(it) : std::next(it);
  }
}

void CTSDateStore::SetTDate(const std::string& tsid, int kind, const HVP_TDATE& date) {
  std::lock_guard<std::mutex> lock(mutex_);
  dates_[{tsid, kind, date.subType}] = date;
}

bool CTSDateStore::GetTDate(const std::string& tsid, int kind, int subType, HVP_TDATE* out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = dates_.find({tsid, kind, subType});
  if (it == dates_.end() || out == nullptr) return false;
  *out = it->second;
  return true;
}

void CTSDateStore::SetID2SubTT(const std::string& tsid, const std::string& id, int kind, int subType) {
  std::lock_guard<std::mutex> lock(mutex_);
  idSubTypes_[{tsid, id, kind}] = subType;
}

bool CTSDateStore::GetID2SubTT(const std::string& tsid, const std::string& id, int kind, int* subType) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = idSubTypes_.find({tsid, id, kind});
  if (it == idSubTypes_.end() || subType == nullptr) return false;
  *subType = it->second;
  return true;
}

void CTSDateStore::SetSubTT2Session(const std::string& tsid, int subType, int session) {
  std::lock_guard<std::mutex> lock(mutex_);
  sessions_[{tsid, subType}] = session;
}

bool CTSDateStore::GetSubTT2Session(const std::string& tsid, int subType, int* session) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = sessions_.find({tsid, subType});
  if (it == sessions_.end() || session == nullptr) return false;
  *session = it->second;
  return true;
}

void CTSDateStore::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  dates_.clear();
  idSubTypes_.clear();
  sessions_.clear();
}
