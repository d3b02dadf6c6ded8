#pragma once
// The menu handlers: objects made by run-time class name that run a trade menu item of the broker's layout (a
// web page, a command). A layout names its handler class; the program runs the same creation for the trade
// menus and for the trade views' containers.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

// What the caller hands a handler besides the text: its own value (a footer or view-setting id) and a second,
// so far always 0.
struct MenuHandlerRecord {
  int value = 0;
  int extra = 0;
};

// The values the broker's pages share with the program, from the installation's settings ([Web]).
struct MenuHandlerSettings {
  // The eight-digit number the daily token of a signed web link ends with (WebTokenNumber).
  std::string tokenNumber;
  // The three-letter codes of the encoded user id: those of A to Z, then of 0 to 9, joined (UserIdCodes).
  std::string userIdCodes;
  // The certificate pages' check values: the related-certificate rule's divisor and modulus (CARuleDivisor,
  // CARuleModulus), and the time parts the purchase rule's four digits multiply, in digit order, as letters of
  // "MDNS" (month, day, minute, second; CAPurchaseParts).
  long long caDivisor = 0;
  long long caModulus = 0;
  std::string caPurchaseParts;
};

// What the handlers need of the program above this level; start-up fills it (app/MenuHandlerWiring.cpp) and
// empties it when the frames go. An empty member answers nothing: the handler that needs it opens nothing.
struct MenuHandlerServices {
  // The sealed signed-in block for an https address of a trusted host ([Web] TrustedHosts), its request headers
  // in headers; nothing (a line logged) for any other address or without a trade login.
  std::function<std::optional<std::string>(const std::string& url, std::string& headers)> sealedBlock;
  // Whether the address is https on one of the trusted hosts: the only pages the user's login values go to.
  std::function<bool(const std::string& url)> isTrustedHttps;
  // The trade login's notice dialog over the first main frame (modal).
  std::function<void()> showLoginNotice;
  // The windows a command link posts to: the frame manager and its first main frame (null when none).
  std::function<HWND()> frameManagerWnd;
  std::function<HWND()> firstMainFrameWnd;
  // The user id the trade-server bridge keeps for the trade service's server; empty when it knows none.
  std::function<std::string(const std::string& tsid)> serverUserId;
  MenuHandlerSettings settings;
};
void SetMenuHandlerServices(MenuHandlerServices services);
const MenuHandlerServices& GetMenuHandlerServices();

// The plain handler: opens the text as a web address in a new browser window of the program (http and https
// only), titled with the program's title.
class CMenuCustomHandler : public CObject {
  DECLARE_DYNCREATE(CMenuCustomHandler, CObject)
  // Runs the item: text (an address or a command text), the trade-service id it runs for, the caller's record.
  // TRUE when it ran.
  virtual BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record);

 protected:
  // Opens the address in a new browser window of the program, with request headers and post data (both only to
  // https addresses); FALSE (logged) when it does not open.
  static BOOL OpenInProgramBrowser(const char* handlerName, const std::string& text, const std::string& headers,
                                   const std::string& postData, const MenuHandlerRecord& record);
};

// Posts the logged-in user's sealed time-and-credential block, with the trade service's request headers, to the
// link in a new browser window of the program. The block identifies the user: it goes only to https addresses
// of the trusted hosts, and any other link opens nothing (logged).
class CMenuPurchaseHandler : public CMenuCustomHandler {
  DECLARE_DYNCREATE(CMenuPurchaseHandler, CMenuCustomHandler)
  BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) override;
};

// Makes the handler of a run-time class name (an empty or unregistered name makes a CMenuPurchaseHandler), runs
// it with the text, service and record, and deletes it. A class that is no CMenuCustomHandler runs nothing:
// FALSE, as when the handler did not run.
BOOL RunMenuHandlerByClass(const std::string& className, const std::string& text, const std::string& tsid,
                           const MenuHandlerRecord& record);

// Opens an address through the handler class a broker's configuration names, for the active trade service,
// with the caller's value (a view-setting id); FALSE, nothing run, when the address or the class name is empty.
BOOL OpenUrlByClass(const std::string& url, const std::string& className, int value);
