#include "web/RedirectUrlWnd.h"

#include "ext/base/KVLog.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "platform/ui/Rect.h"
#include "platform/ui/WebBrowser.h"
#include "web/HtmlViewServices.h"
#include "web/WebConstants.h"

CRedirectUrlWnd::CRedirectUrlWnd() : m_alive(std::make_shared<bool>(true)) {}

CRedirectUrlWnd::~CRedirectUrlWnd() { *m_alive = false; }

BOOL CRedirectUrlWnd::CreateRedirectWnd(CWnd* /*owner*/) {
  // A window of its own that is never shown: the browser needs a real window to live in, which the frame
  // manager's message window is not.
  if (!Create(kRedirectWndClass, std::string(), WS_OVERLAPPEDWINDOW, CRect(0, 0, 0, 0), nullptr, 0)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRedirectUrlWnd: the window cannot be made");
    return FALSE;
  }
  if (m_pHtmlCtrl) return TRUE;
  auto ctrl = std::make_unique<CKVHtmlCtrl>();
  if (!ctrl->Create(this, kRedirectHtmlCtrlId, CRect(0, 0, 0, 0))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRedirectUrlWnd: the HTML control cannot be made");
    DestroyWindow();
    return FALSE;
  }
  m_pHtmlCtrl = std::move(ctrl);
  m_pHtmlCtrl->Navigate2("about:blank");
  m_pHtmlCtrl->SetHtmlExternal(this);
  return TRUE;
}

void CRedirectUrlWnd::OnDestroy() {
  if (m_pHtmlCtrl) m_pHtmlCtrl->SetHtmlExternal(nullptr);
  CWnd::OnDestroy();
}

void CRedirectUrlWnd::NavigateRedirectPage(const std::string& url) {
  if (!m_pHtmlCtrl || url.empty() || url == m_strUrl) return;
  // The questions of the map loaded before are answered with their addresses.
  std::vector<Question> waiting;
  waiting.swap(m_waiting);
  for (Question& question : waiting) question.answer(question.url);
  m_loaded = false;
  m_strUrl = url;
  m_pHtmlCtrl->Navigate(url, 0, std::string(), std::string(), std::string(), 0);
}

void CRedirectUrlWnd::OnBeforeNavigate(const std::string& /*url*/, int, const std::string&, const std::string&,
                                       const std::string&, BOOL* cancel) {
  if (cancel != nullptr) *cancel = FALSE;
}

void CRedirectUrlWnd::OnDocumentComplete(const std::string& url) {
  // The map answers once its own page (not the blank page before it) has loaded; the questions asked while
  // it loaded are asked now.
  m_loaded = !m_strUrl.empty() && url != "about:blank";
  if (!m_loaded) return;
  std::vector<Question> waiting;
  waiting.swap(m_waiting);
  for (Question& question : waiting) Ask(question);
}

void CRedirectUrlWnd::AskPageMap(const std::string& function, const std::vector<std::string>& values,
                                 const std::string& url, std::function<void(const std::string&)> answer) {
  if (!answer) return;
  Question question{function, values, url, std::move(answer)};
  if (!m_pHtmlCtrl || m_strUrl.empty()) {
    question.answer(url);
  } else if (!m_loaded) {
    m_waiting.push_back(std::move(question));
  } else {
    Ask(question);
  }
}

void CRedirectUrlWnd::Ask(const Question& question) {
  const std::vector<std::string>& values = question.values;
  const std::string& function = question.function;
  const std::string& url = question.url;
  const std::function<void(const std::string&)>& answer = question.answer;
  std::string arguments;
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0) arguments += ",";
    arguments += CWebBrowser::ScriptText(i < values.size() ? values[i] : std::string());
  }
  // The function is looked up by name, never run as code; an answer that is not text counts as none.
  const std::string script = "(function(f) { if (typeof f !== 'function') return null; var r = f(" + arguments +
                             "); return r === null || r === undefined ? null : String(r); })(window[" +
                             CWebBrowser::ScriptText(function) + "]);";
  std::weak_ptr<bool> alive = m_alive;
  const BOOL asked = m_pHtmlCtrl->RunScript(script, [alive, url, answer](const std::string& text) {
    const std::shared_ptr<bool> live = alive.lock();
    if (!live || !*live) return;
    answer(text.empty() ? url : text);
  });
  if (!asked) answer(url);
}

void CRedirectUrlWnd::GetAppValue(const std::string& key, const std::string& /*symbol*/, const std::string&,
                                  std::string& out) {
  const HtmlViewServices& services = GetHtmlViewServices();
  if (key == "APPVERSION") {
    out = services.appVersion ? services.appVersion() : std::string();
  } else if (key == "FEATURES") {
    out = services.features ? services.features() : std::string();
  } else {
    out = services.userValue ? services.userValue(key) : std::string();
  }
}
