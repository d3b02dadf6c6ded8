#pragma once
// The trade-service proxy's trade-message channel: connections per message id (HVMsgConnect), each read by a
// thread of its own from the channel's page on its trade server; subscriptions per message id and key
// (HVAddMsg) whose records the proxy keeps as rows; notifications posted as WM_TRADE_MSG_NOTIFY to the window
// given to HVMInit and pulled with HVMGetNotify; the dynamic data of every new fill handed to the ITradeMsgEvent
// given to HVMInit (on a connection's thread) and pulled with the dynamic-data calls.

#include <string>

#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/WinTypes.h"

// What the proxy hands over on a connection's thread. TRUE when the receiver took the item (it pulls the data
// later); FALSE sends it to the HVMInit window as a WM_TRADE_MSG_NOTIFY instead.
class ITradeMsgEvent {
 public:
  virtual BOOL TradeMsgNotify(int type, int handle) = 0;

 protected:
  ~ITradeMsgEvent() = default;
};

// A subscription's header, kept by the program as bytes.
struct MsgHeader {
  BYTE bytes[HVM_HEADER_SIZE];
};

// From then on the channel posts to window and hands dynamic data to events (either may be null). HVMFini ends
// every connection and waits for a hand-over under way, so the receiver may go after it.
BOOL HVMInit(HWND window, ITradeMsgEvent* events);
BOOL HVMFini();
// Copies a posted notification's record into a HVM_NOTIFY_SIZE-byte buffer and forgets the handle; FALSE for an
// unknown or already pulled handle.
BOOL HVMGetNotify(LPARAM handle, BYTE* buffer, int* type);
// The length in bytes of a dynamic-data text (FALSE, length 0, for an unknown handle), and the text copied into
// a buffer of that length (*ok 1; the handle is then forgotten). A buffer is never written beyond that length.
BOOL HVMGetDynamicDataLength(int handle, int* length);
BOOL HVMGetDynamicData(int handle, BYTE* buffer, int* ok);

// Subscriptions, reference-counted per message id and key: FALSE for an empty id or key or one longer than its
// field. A connection of the message id then asks for the key's records as well.
BOOL HVAddMsg(const char* msgId, const char* msgKey, int accountFlag);
BOOL HVRemoveMsg(const char* msgId, const char* msgKey);
// Forgets the records kept for the id and key (the subscription stays), so the next answer that lists them
// announces them anew; FALSE when they are not subscribed.
BOOL HVClearMsgRows(const char* msgId, const char* msgKey);
// The id's connection asks its server again for every record of its keys; FALSE when the id has no connection.
BOOL HVRefreshMsg(const char* msgId);
// A handle on a subscription's rows (null when it is not subscribed), valid until released even after the
// subscription went.
void* HVGetMsgSymbol(const char* msgId, const char* msgKey);
void HVReleaseMsgSymbol(void* handle);
// The subscription's rows so far (rows received in one run from the first).
int HVGetMsgSymbolCount(void* handle);
BOOL HVGetMsgSymbolHeader(void* handle, MsgHeader* header);
// Records index .. index + count - 1 (1-based): *data a new buffer of the returned number of records of
// *length bytes each, which the caller frees with delete[]; 0 (no buffer) when none of them is there.
int HVGetMsgSymbolData(void* handle, char** data, int* length, int index, int count);

// Opens the connection of a message id (key) for an account of the trade service tsid: the channel is read
// from the service's trade server, whose session of the account (tradeLoginId) it needs. An open key is left
// as it is. The server, port and mode are the account's message server, kept for the log.
BOOL HVMsgConnect(int accountKind, const char* key, const char* server, int port, int mode, const char* uid,
                  const char* tradeKey, const char* tradeLoginId, const char* tsid, int connKind);
BOOL HVMsgDisconnect(const char* key, int connKind);
// Reports a connection state of keys (comma-separated) to the HVMInit window as a type-0 notification; the
// message service reports its servers' connections through this.
BOOL HVMPostConnState(const std::string& keys, int state);

// What the program's manager made of a notification (before it is sent on): the trade library keeps the
// connection state of each trade service's channel. *flag left non-zero lets the manager send it on.
BOOL HVOnMsgNotify(const char* tsid, int accountKind, int type, const BYTE* record, const char* sourceText,
                   int* flag);
// The last connection state a trade service's channel reported (0: none yet).
int HVGetMsgConnState(const char* tsid);

// Connections open now (for tests and the status display).
int HVTestMsgConnectionCount();
// Takes a page's answer for a message id as a connection's thread takes it (read, stored and announced; a
// snapshot announces no dynamic data), so tests of the program's side need no trade server. FALSE when the
// answer cannot be read.
BOOL HVTestTakeMsgAnswer(const std::string& msgId, const std::string& answer, bool snapshot);
