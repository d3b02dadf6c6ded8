#pragma once
// The configuration object of one trade server, over its entry of the trade-server list.

#include <atomic>

#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeServerList.h"

class CTSConfig final : public ITSConfig {
 public:
  explicit CTSConfig(TradeServerConfig config) : config_(std::move(config)) {}

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override;
  BOOL GetValue(const char* name, std::string* out) override;
  BOOL GetServerInfo(HVP_SERVERINFO* out) override;
  BOOL GetText(HVP_CONFIGTEXT* inout) override;
  int GetBranchCount() override { return static_cast<int>(config_.branches.size()); }
  BOOL GetBranch(int index, HVP_BRANCHINFO* out) override;

 private:
  ~CTSConfig() override = default;
  std::atomic<ULONG> refs_{1};
  const TradeServerConfig config_;
};
