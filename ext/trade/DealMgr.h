#pragma once
// The trade library's deal manager, as far as the quote windows use it: the owner of the trade centre. The
// library has one, reached through DealMgr(): none before StartDealMgr, none again after StopDealMgr.

#include <string>

#include "ext/trade/TradeCenter.h"

// The user's trade settings the trade library keeps (file TradeSetting.xml of the user's data folder); the
// defaults stand when the user has none.
struct TradeSetting {
  int loginNotice = 1;   // show the account notices after a trade login
  int tradeBarType = 0;  // 0: the per-server workers refresh holdings and trading dates
  int simType = 0;       // the simulated trade type that is on (0 none)
};

class CDealMgr {
 public:
  CDealMgr() = default;
  CDealMgr(const CDealMgr&) = delete;
  CDealMgr& operator=(const CDealMgr&) = delete;

  CTradeCenter* GetTradeCenter() { return &m_tradeCenter; }

  // Reads the user's trade settings from the data folder; the defaults when the file is missing or unreadable.
  // TRUE when the user's file was read.
  BOOL LoadSetting(const std::string& dataFolder);
  // Whether the settings came from the user's file.
  BOOL HasTradeSetting() const { return m_hasSetting; }
  const TradeSetting& GetTradeSetting() const { return m_setting; }
  BOOL IsTradeSimType(int type) const { return m_setting.simType == type && type != 0 ? TRUE : FALSE; }
  int GetTradeBarType() const { return m_setting.tradeBarType; }

  // Set while a login dialog holds the trade queries back; a connect clears it.
  static int bDelayQuery;

  static constexpr const char* kSettingFile = "TradeSetting.xml";

 private:
  CTradeCenter m_tradeCenter;
  TradeSetting m_setting;
  BOOL m_hasSetting = FALSE;
};

// The library's deal manager; null while none is started.
CDealMgr* DealMgr();
// Makes the deal manager (the one there is, when started already) and returns it.
CDealMgr* StartDealMgr();
// Ends the deal manager; its trade centre and records go with it.
void StopDealMgr();
