#pragma once
// The message service: the message servers the login service lists, each kept under its name with its host
// and port, and connected on request. A connection runs on a thread of its own, reaches the server's port and
// reports the outcome through the trade-message channel as the connection state of its name (connected, or
// unreachable); a disconnect waits for that thread and forgets the connection.

#include <string>

#include "platform/core/WinTypes.h"

// Keeps (or replaces) a server's address under its name; FALSE for an empty name or host, a name or host
// longer than its field, or a port outside 1..65535. backupHost is kept for the log only.
BOOL HQMsgAddConnectInfo(const char* name, const char* host, const char* backupHost, int port);
BOOL HQMsgRemoveConnectInfo(const char* name);
// Connects the named server (mode HQMSG_MODE_SERVER); FALSE when no address is kept under the name. A
// connection under way or made is left as it is.
BOOL HQMsgConnect(const char* name, int mode);
BOOL HQMsgDisconnect(const char* name);
// The buffer of a server's records of one account: emptied (the records come again with the next answer that
// lists them), and asked for again from the server. FALSE when the account is not subscribed on that server /
// the server is not connected.
BOOL HQMsgClearBuffer(const char* server, const char* account);
BOOL HQMsgUpdateData(const char* server, const char* account);
// Ends every connection and forgets every address.
void HQMsgFini();

// Connections kept now, and whether the named one reached its server (for tests and the status display).
int HQMsgConnectionCount();
BOOL HQMsgIsConnected(const char* name);
