#include "web/LoginFormFiller.h"

#include <openssl/crypto.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ui/IEBrowserWnd.h"
#include "frame/MenuCustomHandler.h"
#include "platform/core/StrFormat.h"
#include "platform/core/WebAddress.h"
#include "web/JsonText.h"

namespace {

int& RunningCount() {
  static int count = 0;
  return count;
}

void Wipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace

std::string CLoginFormFiller::FillScript(const LoginFormFields& fields, const std::string& loginName,
                                         const std::string& password) {
  return StrFormat(
      "(function(){var idName=%s,pwName=%s,id=%s,pw=%s,result='none',submit=false;"
      "for(var i=0;i<document.forms.length;i++){var f=document.forms[i],a=false,b=false;"
      "for(var j=0;j<f.elements.length;j++){var e=f.elements[j];if(e.tagName!=='INPUT')continue;"
      "if(e.name===idName){e.value=id;a=true;}else if(e.name===pwName){e.value=pw;b=true;}}"
      "if(a&&b){submit=true;}else if((a||b)&&result==='none'){result='filled';}}"
      "if(submit){result='submitted';document.%s.submit();}return result;})()",
      JsonString(fields.idField).c_str(), JsonString(fields.passwordField).c_str(), JsonString(loginName).c_str(),
      JsonString(password).c_str(), fields.form);
}

CLoginFormFiller::CLoginFormFiller(const LoginFormFields& fields, std::string link, std::string loginName,
                                   std::string password)
    : m_fields(fields), m_address(std::move(link)), m_loginName(std::move(loginName)), m_password(std::move(password)) {
  ++RunningCount();
}

CLoginFormFiller::~CLoginFormFiller() {
  *m_alive = false;
  Wipe(m_password);
  --RunningCount();
}

int CLoginFormFiller::Running() { return RunningCount(); }

BOOL CLoginFormFiller::Start(const LoginFormFields& fields, const std::string& link, const std::string& loginName,
                             const std::string& password) {
  if (link.empty()) return FALSE;
  const MenuHandlerServices& services = GetMenuHandlerServices();
  if (!services.isTrustedHttps || !services.isTrustedHttps(link)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE,
              "CLoginFormFiller: the login values go to https pages of the trusted hosts only, not to %s",
              link.c_str());
    return FALSE;
  }
  auto* filler = new CLoginFormFiller(fields, link, loginName, password);
  filler->m_ie.SetNotify(filler);
  if (!filler->m_ie.Open(link)) {
    delete filler;
    return FALSE;
  }
  return TRUE;
}

void CLoginFormFiller::OnDocumentComplete(CIEBrowserWnd* browser, const std::string& url) {
  if (browser == nullptr || WebAddressOrigin(url).empty() || WebAddressOrigin(url) != WebAddressOrigin(m_address)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginFormFiller: %s is not the page of %s: nothing filled",
              WebAddressOrigin(url).c_str(), WebAddressOrigin(m_address).c_str());
    Finish();
    return;
  }
  std::string script = FillScript(m_fields, m_loginName, m_password);
  const std::shared_ptr<bool> alive = m_alive;
  const BOOL ran = browser->RunScript(script, [this, alive](const std::string& result) {
    if (!*alive) return;
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CLoginFormFiller: the login form of %s: %s", WebAddressOrigin(m_address).c_str(),
              result.c_str());
    Finish();
  });
  Wipe(script);
  if (!ran) Finish();
}

void CLoginFormFiller::OnQuit() { Finish(); }

void CLoginFormFiller::Finish() {
  m_ie.Detach(FALSE);
  delete this;
}
