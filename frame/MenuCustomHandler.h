#pragma once
// The menu handlers: objects made by run-time class name that run a trade menu item of the broker's layout (a
// web page, a command). A layout names its handler class; the program runs the same creation for the trade
// menus and for the trade views' containers.

#include <string>

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

// What the caller hands a handler besides the text: its own value (a footer or view-setting id) and a second,
// so far always 0.
struct MenuHandlerRecord {
  int value = 0;
  int extra = 0;
};

// The plain handler: opens the text as a web address in a new browser window of the program (http and https
// only), titled with the program's title.
class CMenuCustomHandler : public CObject {
  DECLARE_DYNCREATE(CMenuCustomHandler, CObject)
  // Runs the item: text (an address or a command text), the trade-service id it runs for, the caller's record.
  // TRUE when it ran.
  virtual BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record);

 protected:
  // Hands the address to the desktop browser; the class name goes into the failure lines.
  static BOOL OpenWebAddress(const char* handlerName, const std::string& text, const MenuHandlerRecord& record);
  // Opens the address in a new browser window of the program, with request headers and post data (both only to
  // https addresses); FALSE (logged) when it does not open.
  static BOOL OpenInProgramBrowser(const char* handlerName, const std::string& text, const std::string& headers,
                                   const std::string& postData, const MenuHandlerRecord& record);
};

// Opens the text as a web address in the desktop browser (http and https only). The broker's pages would get
// the account's enciphered time-and-password block as post data; a desktop browser cannot be handed post data,
// and the block never goes into an address, so the page opens without it (logged).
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
