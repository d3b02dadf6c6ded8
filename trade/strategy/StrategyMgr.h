#pragma once
// The strategy history store: the option strategies the user keeps, in memory, loaded from and saved to
// StrategyHistory.xml in the user's data folder. The frame manager owns the one store, loads it when a user
// logs in and saves it at shut-down.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "trade/strategy/StrategyRecord.h"

constexpr const char* kStrategyHistoryFile = "StrategyHistory.xml";

// A new strategy key: a new GUID as "XXXXXXXX-XXXX-xxxx-XXXX-XXXXXXXXXXXX".
std::string NewStrategyKey();

class CStrategyMgr {
 public:
  CStrategyMgr() = default;
  CStrategyMgr(const CStrategyMgr&) = delete;
  CStrategyMgr& operator=(const CStrategyMgr&) = delete;
  virtual ~CStrategyMgr() = default;

  // Replaces the content with the folder's file; 1 when it was read. The store is first saved to the file it
  // was loaded from (a second login keeps the changes made since). A file that is there but cannot be read is
  // moved aside under another name before anything can overwrite it.
  int Load(const std::string& folder);
  // Writes the whole store (an empty path: the loaded one), atomically; 1 when written.
  int Save(const std::string& path);
  void Clear() { m_arrStrategies.clear(); }

  // Keys the strategy and takes it over; its key, or empty without a strategy.
  std::string AddStrategy(CStrategyRecord* strategy);
  CStrategyRecord* FindByKey(const std::string& key) const;
  CStrategyRecord* GetAt(int index) const;
  int GetCount() const { return static_cast<int>(m_arrStrategies.size()); }
  int RemoveByKey(const std::string& key);
  int RemoveAt(int index);

  // The code page the file is written in: Big5 for a Traditional Chinese user interface, else GB2312.
  void SetTraditionalChinese(bool traditional) { m_bTraditional = traditional; }
  const std::string& GetPath() const { return m_strPath; }
  // The whole file as it is written.
  std::string Compose() const;

 private:
  std::vector<std::unique_ptr<CStrategyRecord>> m_arrStrategies;
  std::string m_strPath;
  bool m_bTraditional = true;
  // A file that could not be read and could not be moved aside: never overwritten.
  bool m_bKeepFile = false;
};

// The one store of the run, which the frame manager owns; the strategy views reach it through the source the
// program installs at start-up. Null without a source or before the store exists.
void SetStrategyStoreSource(std::function<CStrategyMgr*()> source);
CStrategyMgr* StrategyStore();
