#pragma once
// The form fillers of the broker's menus: a browser window of the program opens the broker's login page, and
// once its top-level page completed the filler puts the user's login name and password into the page's login
// form and submits it. The fillers own themselves: each goes after its first completed page or when the browser
// closes. The values go only to the page of the configured link (same scheme, host and port), and only when
// that link is an https address of a trusted host.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "web/IEWrapper.h"

// Which form and fields a filler fills.
struct LoginFormFields {
  const char* form;
  const char* idField;
  const char* passwordField;
};

class CLoginFormFiller : public IIENotify {
 public:
  // Opens the link and fills its form when it has loaded. TRUE when the filler runs; FALSE (logged, nothing
  // opened) for an empty link, a link that is not https on a trusted host or a browser that does not open.
  static BOOL Start(const LoginFormFields& fields, const std::string& link, const std::string& loginName,
                    const std::string& password);
  // The fillers running now.
  static int Running();

  // The script that fills the fields of every form and submits the named one when it got both: its result is
  // "submitted", "filled" (one field only) or "none".
  static std::string FillScript(const LoginFormFields& fields, const std::string& loginName,
                                const std::string& password);

  void OnDocumentComplete(CIEBrowserWnd* browser, const std::string& url) override;
  void OnQuit() override;

 protected:
  CLoginFormFiller(const LoginFormFields& fields, std::string link, std::string loginName, std::string password);
  ~CLoginFormFiller() override;

 private:
  void Finish();

  LoginFormFields m_fields;
  std::string m_address;
  std::string m_loginName;
  std::string m_password;
  CIEWrapper m_ie;
  // Whether the filler still stands, for the answer of a script that comes after it went.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The day-report site's login form: "form1" with CustId and CustPwd.
class CDayReporFiller : public CLoginFormFiller {
 public:
  static constexpr LoginFormFields kFields{"form1", "CustId", "CustPwd"};
  static BOOL Start(const std::string& link, const std::string& loginName, const std::string& password) {
    return CLoginFormFiller::Start(kFields, link, loginName, password);
  }
};

// The wealth site's login form: "insert" with _idno and _passwd.
class CGQXFormFiller : public CLoginFormFiller {
 public:
  static constexpr LoginFormFields kFields{"insert", "_idno", "_passwd"};
  static BOOL Start(const std::string& link, const std::string& loginName, const std::string& password) {
    return CLoginFormFiller::Start(kFields, link, loginName, password);
  }
};
