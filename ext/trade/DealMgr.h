#pragma once
// The trade library's deal manager, as far as the quote windows use it: the owner of the trade centre. The
// library has one, reached through DealMgr(): none before StartDealMgr, none again after StopDealMgr.

#include <string>

#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeRecords.h"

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

  // The trade services are those of the trade server list, in its order.
  // The id of the service at index; empty when there is none there.
  static std::string Index2TSID(int index);
  // Makes the service at index the active one; FALSE (the active one unchanged) when there is none there.
  BOOL SetActService(int index);
  // The active service's id; empty before one was made active.
  const std::string& GetActServiceTSID() const { return m_actTSID; }
  // The account record of an account trade query (ITSRequest::SetAccInfo) for a service's account:
  // its id, its second text, the request's character code and the account type value. FALSE (out cleared)
  // without a service or an id, or when a text does not fit its field: a cut id would ask about another account.
  static BOOL BuildRequestAccInfo(ITSObject* service, HVP_ACCOUNT_INFO* out, const char* accountId,
                                  const char* secondText, char code, int accountType);

  // ---- trade layouts ----
  // The broker's home group of a service: one "GroupDoc" element as the root, whose "DefaultHome" says whether it
  // opens first. Empty when the service's plug-in has none.
  static std::string GetHomeLayout(const std::string& tsid);

  // Set while a login dialog holds the trade queries back; a connect clears it.
  static int bDelayQuery;

  static constexpr const char* kSettingFile = "TradeSetting.xml";

 private:
  CTradeCenter m_tradeCenter;
  TradeSetting m_setting;
  BOOL m_hasSetting = FALSE;
  std::string m_actTSID;
};

// The library's deal manager; null while none is started.
CDealMgr* DealMgr();
// Makes the deal manager (the one there is, when started already) and returns it.
CDealMgr* StartDealMgr();
// Ends the deal manager; its trade centre and records go with it.
void StopDealMgr();
