#pragma once
// The login and data-access service the program logs in through: start and stop, login against the local
// account file, the login information, entitlements and server lists, and notifications posted as
// WM_KVS_NOTIFY to the window given to KVSSetNotify.
//
// The service is one per process. Its files live in the service folder (default: the "System" folder beside
// the running program; KVSSetServiceFolder changes it): KvsService.xml holds the accounts (passwords only as
// salted PBKDF2-HMAC-SHA256 hashes), their entitlements and extra values, the data-server groups, the update
// entries and the service messages.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/login/UpItemVector.h"
#include "platform/core/WinTypes.h"

// ---- Start and stop, in this order --------------------------------------------------------------------------
BOOL KVSInit(HINSTANCE instance, const char* text1, const char* text2);
// Returns 0 when it handled the command line (KVS_CMD_SET_USER), and then clears *keepRunning (the program
// ends) and sets *out to 1 on success, 0 on failure; a non-zero result when the command line is not its own.
int KVSProcessCmdLine(const char* commandLine, int* keepRunning, int* out);
BOOL KVSInitData2(const char* identity, const char* localIp, BOOL tradeEdition, const char* identityWithLanguage);
// addressAndPath is "%s//%s" of server address and service path.
BOOL KVSAddIP(const char* addressAndPath, const char* name, const char* text, BOOL backup);
BOOL KVSRegisterClassFactory();
BOOL KVSSetNotify(HWND window);
BOOL KVSPInit(HWND window, int mode, const char* text);
// This program's id with the service (1, 2 ... in the order asked).
int KVSGetNewID(const char* edition);
BOOL KVSRegister(const char* edition, int id);
// At stop: KVSLogout(null), KVSPFini, KVSFiniData, KVSFini. KVSFini frees every notification not pulled.
BOOL KVSPFini();
BOOL KVSFiniData();
BOOL KVSFini();

// Where the service keeps KvsService.xml (empty: the "System" folder beside the running program).
void KVSSetServiceFolder(const std::string& folder);

// ---- Notifications ------------------------------------------------------------------------------------------
// Copies the payload of a posted notification into a KVS_NOTIFY_SIZE-byte buffer and frees the handle: a
// handle is pulled once; FALSE for an unknown or already pulled handle.
BOOL KVSGetNotify(LPARAM handle, BYTE* buffer, int* type);
// Posts a notification of the service's own that carries a payload (cut or zero-filled to KVS_NOTIFY_SIZE) to
// the KVSSetNotify window; FALSE without a window or when the post fails.
BOOL KVSPostNotify(int type, const void* payload, std::size_t size);

// ---- Login --------------------------------------------------------------------------------------------------
// Starts a login and returns at once; the state code arrives as a type-0 notification posted to window (the
// KVSSetNotify window when window is null or the post fails). FALSE when the request cannot start (service not
// started, empty user, a login already running).
// A non-empty extra names a trade service: the user is then a trade identity, let in only when that service's
// trade login succeeded for it (KVSSetTSStatus 1 and an account of that UID), whatever the account file holds.
BOOL KVSLogin(HWND window, const char* user, const char* password, const char* server, const char* path,
              const char* extra, const char* macList);
// Seeds the login information from stored data (the XML text of the last login): the getters answer from it
// until a login replaces it.
BOOL KVSDefaultLogin(const char* xml);
// Ends the login; a logged-in user's logout is announced to the window (else the notify window) as login result
// KVS_STATE_LOGGED_OUT.
BOOL KVSLogout(HWND window);
BOOL KVSIsLogin();
// Starts an application of the installation for the login's application appId: the program and its arguments
// as an argument vector, never through a shell; the child is reaped when it ends. FALSE when it cannot start.
BOOL KVSWinExec(const std::string& appId, const std::string& program, const std::vector<std::string>& args);
// A message server in the login service's file may name a marker as its host instead of an address (the demo's
// simulated broker, whose port the system chooses at run time): the resolver registered for the marker gives the
// host and port when the order-return record is built (KVSGetNEBInfo). An entry whose resolver answers FALSE
// (nothing runs there) is left out of the record. A null resolver removes the marker's.
using KvsAddressResolver = std::function<bool(std::string* host, int* port)>;
void KVSSetAddressResolver(const std::string& marker, KvsAddressResolver resolver);
// The connection state is the program's to set; the service only keeps it.
BOOL KVSGetConnState(int* state);
BOOL KVSSetConnState(int state);
std::string KVSLastError();
// Cancels a running login; no notification follows it.
void KVSAbort();
// Sets a new password for the logged-in user (stored re-hashed with a fresh salt); 1 on success, 0 otherwise.
int KVSChangePwd(const char* password, int flag);

// ---- Information; each fills a caller buffer of `size` bytes, FALSE when unavailable or too small ------------
BOOL KVSGetLoginInfo(int item, char* buffer, int size);
// The keyed form: an item kept per key (item 28, KVS_INFO_EXCH_NUMBER, per exchange number in decimal). An empty
// or null key reads the plain item.
BOOL KVSGetLoginInfo(int item, char* buffer, int size, const char* key);
BOOL KVSGetUserExtraValue(const char* app, const char* key, char* buffer, int size);
// Fills a KVS_HQSINFO_SIZE-byte data-server block (KVS_HQSINFO layout) from the current server group.
BOOL KVSGetHQSInfo(void* block);
BOOL KVSGetHtmlHost(char* buffer, int size);
// Allocate arrays of KVS_SERVERINFO / KVS_AUTHINFO records; the caller frees them with delete[].
BOOL KVSGetKVSInfo(BYTE** records, int* count);
BOOL KVSGetLoginInfoAuth(int kind, BYTE** records, int* count);
// The entitlements of a kind as KVSGetLoginInfoAuth hands them out, copied and freed; none when it fails.
std::vector<KVS_AUTHINFO> KVSLoginAuthRecords(int kind);
BOOL KVSGetUpdateInfo(CUpItemVector* list);
BOOL KVSGetUserInfo(int number, char* buffer, int size, const char* key);
// The logged-in user's order-return server. The record is cleared first; FALSE (record left clear) when not
// logged in or the user has none. The caller frees the record's arrays with its Free().
BOOL KVSGetNEBInfo(KVS_NEBINFO* record);

// ---- Other calls --------------------------------------------------------------------------------------------
BOOL KVSSetUserInfo(int number, const char* value, const char* key);
// Records the event; code 3 (start the login flow) also posts a type-3 notification with command 3 to the
// notification window once there is one.
BOOL KVSCall(const char* edition, int id, int code, const char* text);
BOOL KVSAppInitState(int state);
BOOL KVSGetAppInitState(int* state);
// Applications registered with KVSRegister in this process.
int KVSApCount(const char* app);
BOOL KVSServerGroupDefault();
// Makes the named data-server group current; an empty name takes the group after the current one.
BOOL KVSServerGroupNext(const char* group);
// Ask for the service messages / versions; the answer is a type-6 / type-5 notification.
int KVSMessageCheck();
BOOL KVSMessageConfirm(unsigned int sequence);
int KVSVersionCheck();
// Registers a trade server of the trade-service proxy with the service.
BOOL KVSAddTS(const KVS_TSINFO* info);

// ---- Callbacks, registered after KVSPInit -------------------------------------------------------------------
// Version information: the "%s,%s,%s" text (version, second text, key) of the application with that key.
using KVSVersionInfoCallback = BOOL (*)(const char* key, std::string* out, void* context);
// Configuration information: "%s,%s" of a file path and its time.
using KVSConfigInfoCallback = BOOL (*)(const char* key, std::string* out, void* context);
// The program's current service-message sequence, "%u".
using KVSSysMsgInfoCallback = BOOL (*)(std::string* out, void* context);
BOOL KVSSetVersionInfoCallback(KVSVersionInfoCallback callback, void* context);
BOOL KVSSetConfigInfoCallback(KVSConfigInfoCallback callback, void* context);
BOOL KVSSetSysMsgInfoCallback(KVSSysMsgInfoCallback callback, void* context);
