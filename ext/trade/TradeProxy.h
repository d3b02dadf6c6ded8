#pragma once
// The trade-service proxy: start and stop, the trade-server list (read from System/TradeServers.xml of the
// program folder), one reference-counted ITSObject per server, notifications posted as WM_TRADE_NOTIFY
// to the window given to HVPInit and pulled with HVGetNotify, the request and result objects of the trade login,
// logout, password change and sign check, and the loading of certificate plug-ins.
//
// The proxy is one per process.

#include <string>

#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"

class ICAPlugin;
class IHVLotSize;
class ITSObj;
struct TSBitmap;

// ---- Start and stop ------------------------------------------------------------------------------------------
BOOL HVInit(HINSTANCE instance, const char* text1, const char* text2, void* reserved);
BOOL HVSetVersionNum(const char* version);
// Returns 0 when nothing more is to be initialised: the command line held HVP_CMD_WORD, which the proxy
// carried out (*flag 1 when it succeeded, else 0) and cleared *keepRunning. Otherwise non-zero.
int HVProcessCmdLine(const char* commandLine, int* keepRunning, int* flag);
BOOL HVInitData(const char* registryPath, const char* identity, const char* localIp, const char* edition,
                const char* mainServer, const char* backupServer);
BOOL HVRegisterClassFactory();
BOOL HVFini();
BOOL HVSetAuth(const char* userKey);
// Forgets what the proxy keeps of a trade server (its cache files).
BOOL HVClearAllCache(const char* tsid);
BOOL HVSetExecOrderType(int type);

// The program folder the proxy reads its server list from and loads plug-ins from (empty: the folder of the
// running program).
void HVSetProgramFolder(const std::string& folder);
std::string HVGetProgramFolder();

// ---- Servers and notifications ------------------------------------------------------------------------------
// Reads the server list; from then on the proxy posts its notifications to window.
BOOL HVPInit(HWND window, const char* text, int mode);
BOOL HVPFini();
int HVPGetTSCount();
BOOL HVPGetTSInfo(int index, HVP_TSINFO* out);
// A new reference to the object of the server with that TSID (FALSE when there is none).
BOOL HVPGetTSObject(const char* tsid, ITSObject** out, const HVP_NOTIFYPARAM* notify);
// Copies the payload of a posted notification into a HVP_NOTIFY_SIZE-byte buffer and frees the handle: a
// handle is pulled once; FALSE for an unknown or already pulled handle.
BOOL HVGetNotify(LPARAM handle, BYTE* buffer, int* type);

// ---- Requests and results -----------------------------------------------------------------------------------
BOOL HVPRequest_Login(ITSObject* service, ITSRequest** out, const HVP_LOGIN_INFO* record);
BOOL HVPRequest_Logout(ITSObject* service, ITSRequest** out, const HVP_LOGOUT_INFO* record);
BOOL HVPRequest_ChangePwd(ITSObject* service, ITSRequest** out, const HVP_CHANGEPWD_INFO* record);
BOOL HVPRequest_CASignCheck(ITSObject* service, ITSRequest** out, const HVP_CASIGNCHECK* record);
BOOL HVPResult_Login(ITSResult* result, ITSResultLogin** out);
BOOL HVPResult_ChangePwd(ITSResult* result, ITSResultChangePwd** out);
BOOL HVPResult_CASignCheck(ITSResult* result, ITSResultCASignCheck** out);
// The trading dates of one date kind (sent to the server's desk like the login).
BOOL HVPRequest_TDate(ITSObject* service, ITSRequest** out, const HVP_TDATE_REQUEST* record);
BOOL HVPResult_TDate(ITSResult* result, ITSResultTDate** out);
// The account trade queries (securities; futures and options), asked through the service's
// trade-service plug-in. The account is set on the request (ITSRequest::SetAccInfo) before it starts; the
// result carries the code and texts of the answer.
BOOL HVPRequest_QueryTrade(ITSObject* service, ITSRequest** out);
BOOL HVPRequest_TFX_QueryTrade(ITSObject* service, ITSRequest** out);
// A new order (securities; futures and options), sent through the service's trade-service plug-in to the
// server's order page. The account's trade password is taken from the service's account list (else the user
// record). The result answers whether the broker booked it and with which number (HVPResult_Order).
BOOL HVPRequest_Order(ITSObject* service, ITSRequest** out, const HVP_ORDER_INFO* record);
BOOL HVPRequest_TFX_Order(ITSObject* service, ITSRequest** out, const HVP_ORDER_INFO* record);
// A new Hong Kong order, on the same road to the Hong Kong order page; its answer names the order by its id.
BOOL HVPRequest_HKOrder(ITSObject* service, ITSRequest** out, const HVP_ORDER_INFO* record);
BOOL HVPResult_Order(ITSResult* result, ITSResultOrder** out);
// A change or cancel of a booked order (securities; futures and options; Hong Kong) through the plug-in's
// change request, on the same road as a new order. The result reads as a new order's (HVPResult_Order): the
// answer says whether the broker took the change, with the order's number.
BOOL HVPRequest_ModifyOrder(ITSObject* service, ITSRequest** out, const HVP_MODIFY_INFO* record);
BOOL HVPRequest_TFX_ModifyOrder(ITSObject* service, ITSRequest** out, const HVP_MODIFY_INFO* record);
BOOL HVPRequest_HKModifyOrder(ITSObject* service, ITSRequest** out, const HVP_MODIFY_INFO* record);
// The holdings of a securities or Hong Kong account and the open positions of a futures and options account,
// asked through the service's trade-service plug-in like the trade queries (the account set on the request
// before it starts). The typed results list the held symbols.
BOOL HVPRequest_QueryMyHolding(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO2* record);
BOOL HVPRequest_QueryHKMyHolding(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO2* record);
BOOL HVPRequest_TFXQueryMyOI(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERYOI_INFO* record);
BOOL HVPResult_QueryMyHolding(ITSResult* result, ITSResultHolding** out);
BOOL HVPResult_QueryHKMyHolding(ITSResult* result, ITSResultHolding** out);
BOOL HVPResult_TFXQueryMyOI(ITSResult* result, ITSResultHolding** out);
// The open positions of a futures and options account with their figures, for the open-interest view: the
// short layout (HVPRequest_TFXQueryOI) and the full one (HVPRequest_TFXQueryOI2), the account set on the
// request before it starts. The typed results list the positions in the broker's order (only those of the
// filter's contract when it is not empty); the synchronous read asks on the calling thread and waits at most
// HVP_GET_WAIT_MS (FALSE when the answer did not come, or came refused).
BOOL HVPRequest_TFXQueryOI(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERYOI_INFO* record);
BOOL HVPRequest_TFXQueryOI2(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERYOI_INFO* record);
BOOL HVPResult_TFXQueryOI(ITSResult* result, ITSResultTFXQueryOI** out, const char* filter);
BOOL HVPResult_TFXQueryOI2(ITSResult* result, ITSResultTFXQueryOI** out, const char* filter);
BOOL HVPGet_TFXQueryOI(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_TFX_QUERYOI_INFO* record,
                       ITSResultTFXQueryOI** out, const char* filter);

// The report queries: the day's orders or fills of one account, asked through the service's trade-service
// plug-in (the account set on the request before it starts). The typed views copy the result's records (only
// those of the filter's symbol when it is not empty) and take refreshed records; the holdings views list the
// holdings with their quantities.
BOOL HVPRequest_QueryAll(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO* record);
BOOL HVPRequest_QueryMatch(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO* record);
BOOL HVPRequest_HKQueryMergeOrder(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO* record);
BOOL HVPRequest_HKQueryMatch(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO* record);
BOOL HVPRequest_TFXQueryAll(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERY_INFO* record);
BOOL HVPRequest_TFXQueryMatch(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERY_INFO* record);
BOOL HVPRequest_QueryHolding(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO2* record);
BOOL HVPRequest_HKQueryHolding(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO2* record);
BOOL HVPResult_QueryAll(ITSResult* result, const char* filter, ITSResultQueryAll** out);
BOOL HVPResult_QueryMatch(ITSResult* result, const char* filter, ITSResultQueryMatch** out);
BOOL HVPResult_HKQueryMergeOrder(ITSResult* result, ITSResultHKQueryMergeOrder** out);
BOOL HVPResult_HKQueryMatch(ITSResult* result, ITSResultHKQueryMatch** out);
BOOL HVPResult_TFXQueryAll(ITSResult* result, const char* filter, ITSResultTFXQueryAll** out);
BOOL HVPResult_TFXQueryMatch(ITSResult* result, const char* filter, ITSResultTFXQueryMatch** out);
BOOL HVPResult_QueryHolding(ITSResult* result, ITSResultQueryHolding** out);
BOOL HVPResult_HKQueryHolding(ITSResult* result, ITSResultQueryHolding** out);

// The account report views' mixed data query: a new empty parameter set (one reference), and the query of the
// broker's page the key names ("eTransMoney", "eUnGains", "ePPower", "eLedger", "efEquity"; letters and digits
// only) with the set's values in their order. The account is set on the request before it starts; the result's
// text (ITSResult::GetResultText) is the page's Data wrapped in Info.
BOOL HVPCreateTSParam(ITSParam** out);
BOOL HVPRequest_MIXQueryData(ITSObject* service, ITSRequest** out, const char* key, ITSParam* params);

// The steps of one order of the account's day (securities; futures and options): booked, changed, cut,
// filled, as the broker lists them with the day's orders. The record names the order (its broker id, else
// its number); the account is set on the request before it starts. A day without that order answers code 0
// and no steps.
BOOL HVPRequest_QueryOrderDetail(ITSObject* service, ITSRequest** out, const HVP_ORDER_KEY* record);
BOOL HVPRequest_TFXQueryOrderDetail(ITSObject* service, ITSRequest** out, const HVP_ORDER_KEY* record);
BOOL HVPResult_QueryOrderDetail(ITSResult* result, ITSResultQueryOrderDetail** out);
BOOL HVPResult_TFXQueryOrderDetail(ITSResult* result, ITSResultTFXQueryOrderDetail** out);

// The synchronous refresh of one order on the calling thread: the order that the key names (by the broker's
// id of the order, or by its order number in the second forms) and its fills, asked afresh for the account.
// Waits at most HVP_GET_WAIT_MS (HVTestSetGetWait shortens it); FALSE when the answers did not come in time,
// a query failed or the answers hold no such order. The result (one reference) answers only that order.
BOOL HVPGet_QueryOrderMatch(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                            ITSResultStockOrderMatch** out);
BOOL HVPGet_QueryOrderMatch2(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                             ITSResultStockOrderMatch** out);
BOOL HVPGet_TFXQueryOrderMatch(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                               ITSResultTFXOrderMatch** out);
BOOL HVPGet_TFXQueryOrderMatch2(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                                ITSResultTFXOrderMatch** out);

// ---- Trading dates the program hands back --------------------------------------------------------------
// Forgets a service's symbol-id and session maps.
BOOL HVTDateClearSubTTMap(const char* tsid);
// Keeps the trading date of a kind (and the record's sub-type) for a service.
BOOL HVSetTDate(const char* tsid, int kind, const HVP_TDATE* date);
BOOL HVGetTDate(const char* tsid, int kind, int subType, HVP_TDATE* out);
// The sub-type a symbol id belongs to for a date kind.
BOOL HVSetID2SubTT(const char* tsid, const char* id, int kind, int subType);
BOOL HVGetID2SubTT(const char* tsid, const char* id, int kind, int* subType);
// The session number of a sub-type.
BOOL HVSetSubTT2Session(const char* tsid, int subType, int session);
BOOL HVGetSubTT2Session(const char* tsid, int subType, int* session);

// ---- Services ----------------------------------------------------------------------------------------------
// The business mask of a service (HV_SERVICE_*): the mask recorded with HVSetTSServiceType, else the
// "ServiceType" value of its entry in the server list (decimal or 0x hexadecimal), else 0. FALSE (mask 0) for
// a service the list does not name.
BOOL HVGetTSServiceType(const char* tsid, int* mask);
BOOL HVSetTSServiceType(const char* tsid, int mask);
// A value of a service's entry in the server list; FALSE (empty) when the entry or the value is not there.
BOOL HVGetTSValue(const char* tsid, const char* name, std::string* value);
// The logo of a service: the picture of the trade-service plug-in its entry names ("Plugin" value), a new
// picture the caller deletes; null when the entry names none or the plug-in cannot be loaded.
TSBitmap* HVLoadBitmap(const char* tsid);
// The proxy's last failure: its kind (HV_ERROR_*), code text and description; FALSE when nothing failed yet.
BOOL HVGetLastError(int* type, std::string* code, std::string* description);

// ---- Trade-service plug-in ---------------------------------------------------------------------------------
// The trade library's lot sizes, handed on to the trade-service plug-in before each of its requests (null:
// the plug-in keeps its own default). Not owned: it must outlive the proxy's use of it.
void SetIHVLotSize(IHVLotSize* lotSize);
IHVLotSize* HVGetIHVLotSize();
// Loads the trade-service plug-in module (a bare name such as "tsVELT", or a path) from the program folder only
// and asks its GetTSObject for the trade-service object; FALSE when the module is refused or fails.
BOOL HVPGetTSPlugin(const char* module, ITSObj** out);

// ---- Certificate plug-ins -----------------------------------------------------------------------------------
// Loads the certificate plug-in lib<name>.so from the program folder only (a name with a path, or a module
// that resolves outside that folder, is refused) and asks its GetCAPlugin for the plug-in.
BOOL HVPGetCAObject(const char* pluginName, ICAPlugin** out);
