#pragma once
// The trade library's deal manager, as far as the quote windows use it: the owner of the trade centre. The
// library has one, reached through DealMgr(): none before StartDealMgr, none again after StopDealMgr.

#include <string>

#include "ext/trade/DealLotSize.h"
#include "ext/trade/IAccountMgr.h"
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

// The trade library's default settings of a trade service: a record of 32-bit values the trade windows and
// queries read by position. Every value is 0 until a service's trade configuration supplies them.
struct TradeDefaultSetting {
  static constexpr int kValueCount = 16;
  // The value the open-positions query hands on (byte offset 44).
  static constexpr int kPositionQueryValue = 11;
  int values[kValueCount] = {};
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
  // A service's HTML message of that number and name (an empty id: the active service): its page address, its
  // HTML text and the size it is shown at (0 when not given). The service's entry in the server list holds it
  // as named values: name (the HTML text), name + ".Url" and name + ".Size" ("width,height"). FALSE (all
  // empty) without such a service or message.
  BOOL GetHtmlTextMessage(const std::string& tsid, int messageId, const std::string& name, std::string* url,
                          std::string* text, int* width, int* height) const;
  // The default settings of a service (an empty id: the active one); FALSE (out zeroed) without such a service.
  BOOL GetTradeDefaultSetting(const std::string& tsid, TradeDefaultSetting* out) const;
  // The active service's id; empty before one was made active.
  const std::string& GetActServiceTSID() const { return m_actTSID; }
  // The account record of an account trade query (ITSRequest::SetAccInfo) for a service's account:
  // its id, its second text, the request's character code and the account type value. FALSE (out cleared)
  // without a service or an id, or when a text does not fit its field: a cut id would ask about another account.
  static BOOL BuildRequestAccInfo(ITSObject* service, HVP_ACCOUNT_INFO* out, const char* accountId,
                                  const char* secondText, char code, int accountType);

  // The program's login identity manager the library asks for default accounts and identities (not owned;
  // null: none).
  void SetAccMgrIF(IAccountMgr* accountMgr) { m_accountMgr = accountMgr; }
  IAccountMgr* GetAccMgrIF() const { return m_accountMgr; }
  // The library's lot sizes, for the trade-service plug-in (SetIHVLotSize).
  IHVLotSize* GetLotSizeIF() { return &m_lotSize; }

  // Set while a login dialog holds the trade queries back; a connect clears it.
  static int bDelayQuery;

  static constexpr const char* kSettingFile = "TradeSetting.xml";

 private:
  CTradeCenter m_tradeCenter;
  TradeSetting m_setting;
  BOOL m_hasSetting = FALSE;
  std::string m_actTSID;
  IAccountMgr* m_accountMgr = nullptr;
  CDealLotSize m_lotSize;
};

// The library's deal manager; null while none is started.
CDealMgr* DealMgr();
// Makes the deal manager (the one there is, when started already) and returns it.
CDealMgr* StartDealMgr();
// Ends the deal manager; its trade centre and records go with it.
void StopDealMgr();
