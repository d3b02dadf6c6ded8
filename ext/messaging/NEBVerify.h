#pragma once
// The order-return service's account verification: before a fills view may show an account, the service asks
// the order-return server whether the user may see it. NEBVerify starts one verification and hands back its
// handle; the answer comes to the proxy's window (NEBProxy.h) as WM_NEB_NOTIFY with the answer code as wParam
// and the handle as lParam; with code 0 NEBGetInterfaceVerify gives the server's result. NEBRelease ends the
// caller's interest: a verification still under way then tells nobody.
//
// The server is the one NEBConnect named: its verification page over verified https (the demo's simulated
// broker where the address is the demo marker). Every operation is safe from any thread.

#include <cstdint>

#include "platform/core/WinTypes.h"

// The verification request: five zero-terminated texts (service, broker id, account, login name, verification
// text), each holding at most its field size minus one characters.
struct NEBParamVerify {
  char service[11];
  char bid[11];
  char account[11];
  char login[21];
  char text[11];
};
static_assert(sizeof(NEBParamVerify) == 65);

// Answer codes (wParam of the answer): 0 the server answered (its result through NEBGetInterfaceVerify); the
// others are the service's refusals.
constexpr WPARAM NEB_VERIFY_ANSWERED = 0;
constexpr WPARAM NEB_VERIFY_NOT_CONNECTED = 1;  // no order-return connection is open
constexpr WPARAM NEB_VERIFY_NO_ANSWER = 2;      // the server could not be reached or answered nothing readable
// Results of an answered verification.
constexpr int NEB_VERIFY_ACCEPTED = 6;

// Handles are counted from here, away from the connection serials and ready counts the same message carries.
constexpr std::uint32_t kNebVerifyFirstHandle = 0x10000;
// The longest a verification waits for its server.
constexpr long kNebVerifyTimeoutMs = 15000;
inline constexpr const char* kNebVerifyPage = "NEBVerify.aspx";

// The answer object of one handle (owned by the service until NEBRelease).
class NEBInterfaceVerify {
 public:
  explicit NEBInterfaceVerify(int result) : result_(result) {}
  int GetResult() const { return result_; }

 private:
  int result_;
};

// Starts a verification: TRUE and the handle, FALSE for a null record or handle or before NEBInit. Without a
// connection the answer NEB_VERIFY_NOT_CONNECTED still comes, so every started verification is answered.
BOOL NEBVerify(const NEBParamVerify* record, DWORD* handle);
// The answer of a handle whose code was 0; null before it came, for another code or a released handle.
NEBInterfaceVerify* NEBGetInterfaceVerify(DWORD handle);
// FALSE for a handle never given or already released.
BOOL NEBRelease(DWORD handle);
// The certificate file the order-return server is verified against (empty: the system's store).
void NEBSetServerCertificate(const char* caFile);
// Waits for every verification under way and forgets all handles (the service's end).
void NEBVerifyShutdown();

// Test switch: while held, answers wait before they are told (a release in between silences them).
void NEBTestHoldVerify(BOOL hold);
// Verifications started since the start of the service.
int NEBVerifyCount();
