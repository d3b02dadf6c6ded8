/*
 * Builds the HTML of the broker's web trade, signing, review and login form pages and logs each
 * request as a Visit. Answer logs the visit and looks up the review set under the lock, then
 * renders from its own arguments without it. AnswerSealedSign does the same for the signing page
 * opened by a sealed post, and RecordSignature logs the outcome of a signature. The helpers above
 * them share no state: they turn the received fields into markup, escaping the values for the
 * place they land in, HTML text or script.
 */
#include "sim/broker/SimWebTradePages.h"

#include <cstdio>

#include "platform/core/XmlEscape.h"
#include "sim/broker/SimReportPage.h"

namespace {

// The first field of that name wins when it is repeated, and an absent one reads as empty, so
// callers cannot tell absent from empty.
std::string WebTradeFieldOf(const CSimWebTradePages::Fields& fields, const std::string& name) {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return std::string();
}

// A password the page received is shown by its length only.
bool IsWebTradePasswordField(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // Both spellings are needed, since "passwd" does not contain "pwd". Lower-casing first lets
  // "CustPwd" match as well as "_passwd".
  return lower.find("pwd") != std::string::npos || lower.find("passwd") != std::string::npos;
}

std::string WebTradeFieldsTable(const CSimWebTradePages::Fields& fields) {
  if (fields.empty()) return "<p id=\"none\">未收到任何資料。</p>";
  std::string rows;
  for (const auto& [name, value] : fields) {
    // One star stands for one byte, so "abc123" shows six, and a character that UTF-8 stores in
    // three bytes shows three.
    const std::string shown = IsWebTradePasswordField(name) ? std::string(value.size(), '*') : value;
    rows += "<tr><th>" + EscapeXmlText(name) + "</th><td>" + EscapeXmlText(shown) + "</td></tr>";
  }
  return "<table id=\"fields\"><tr><th>欄位</th><th>內容</th></tr>" + rows + "</table>";
}

// status is written only on refusal; otherwise it keeps the value the caller set, so the caller
// must initialise it.
std::string WebTradeBody(const CSimWebTradePages::Fields& fields, bool signedIn, int& status) {
  if (!signedIn) {
    status = CSimWebTradePages::kStatusRefused;
    return "<p id=\"refused\">帳號未登入或簽章不符，請由看盤程式開啟網頁下單。</p>";
  }
  std::string body = "<p id=\"account\">登入帳號：" + EscapeXmlText(WebTradeFieldOf(fields, "a")) + "</p>";
  const std::string symbol = WebTradeFieldOf(fields, "f");
  // Only exactly "S" preselects the sell side; an absent or different g preselects buy.
  const bool buy = WebTradeFieldOf(fields, "g") != "S";
  body += symbol.empty() ? "<p id=\"order\">請輸入委託。</p>" : "<p id=\"order\">已帶入委託，請確認後送出。</p>";
  // The broker's order form, filled with the order the terminal handed over.
  body += "<form id=\"entry\"><table><tr><th>商品</th><td><input name=\"symbol\" value=\"" + EscapeXmlText(symbol) +
          "\"/></td></tr><tr><th>買賣</th><td><select name=\"side\"><option" + std::string(buy ? " selected" : "") +
          ">買進</option><option" + std::string(buy ? "" : " selected") +
          ">賣出</option></select></td></tr><tr><th>價格</th><td><input name=\"price\" value=\"" +
          EscapeXmlText(WebTradeFieldOf(fields, "i")) + "\"/></td></tr><tr><th>數量（張）</th><td><input "
          "name=\"qty\" value=\"1\"/></td></tr></table><p><button type=\"button\">送出委託</button></p></form>";
  return body;
}

// The page paths have no leading slash, so it is added here; without it the browser would resolve
// the action against the current page's folder.
std::string WebTradeLoginForm(const char* form, const char* idField, const char* pwdField, const char* page) {
  return std::string("<form name=\"") + form + "\" id=\"" + form + "\" method=\"post\" action=\"/" + page +
         "\"><p>身分證字號 <input name=\"" + idField + "\"/></p><p>密碼 <input type=\"password\" name=\"" +
         pwdField + "\"/></p><p><input type=\"submit\" value=\"登入\"/></p></form>";
}

// The page's values as script texts: the host gets them through its bridge, UID and ACCTYPE first.
std::string WebTradeSignBody(const CSimWebTradePages::Fields& fields) {
  // Writes a text as a quoted script literal: a'b becomes 'a\x27b'. HTML escaping would not do
  // here, because script content is not entity-decoded. Escaping '<' keeps a value holding
  // "</script>" from ending the script, and escaping control characters keeps a line break from
  // cutting the literal short. The cast to unsigned matters: where char is signed, UTF-8 bytes
  // would be negative and count as below 0x20.
  const auto js = [](const std::string& text) {
    std::string out = "'";
    for (char c : text) {
      if (c == '\\' || c == '\'' || c == '<' || c == '>' || static_cast<unsigned char>(c) < 0x20) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\x%02x", static_cast<unsigned char>(c));
        out += buffer;
      } else {
        out += c;
      }
    }
    return out + "'";
  };
  // Each value is set only after the promise of the one before has resolved, so SignData arrives
  // last, when the user and account type are in place. Without window.external the script stops
  // and the page stays in its signing state. encodeURIComponent keeps a '+' in the signature from
  // being read as a space when the form body is decoded.
  return "<p id=\"state\">簽章中…</p><script>"
         "function answer(body){fetch('/broker/sign',{method:'POST',headers:{'Content-Type':"
         "'application/x-www-form-urlencoded'},body:body});}"
         "function returnCASign(s){document.getElementById('state').textContent='已完成簽章';"
         "answer('RESULT=sign&SIG='+encodeURIComponent(s));}"
         "function returnCAError(t){document.getElementById('state').textContent='簽章失敗：'+t;"
         "answer('RESULT=error&TEXT='+encodeURIComponent(t));}"
         "window.addEventListener('load',function(){var x=window.external;if(!x){return;}"
         "x.SetWorkspaceText('UID'," + js(WebTradeFieldOf(fields, "u")) + ").then(function(){"
         "return x.SetWorkspaceText('acctype'," + js(WebTradeFieldOf(fields, "t")) + ");}).then(function(){"
         "return x.SetWorkspaceText('SignData'," + js(WebTradeFieldOf(fields, "d")) + ");});});"
         "</script>";
}

}  // namespace

// Adds a visit of its own and leaves earlier visits to the signing page unchanged.
void CSimWebTradePages::RecordSignature(const Fields& fields, bool signatureOk, const std::string& signedText) {
  std::lock_guard<std::mutex> guard(m_lock);
  Visit visit{kSignPage, "POST", fields, false, false, std::string()};
  visit.signatureOk = signatureOk;
  visit.signedText = signedText;
  m_visits.Add(std::move(visit));
}

std::string CSimWebTradePages::SealedSignText(const std::string& uid, std::time_t now) {
  std::tm parts{};
  gmtime_r(&now, &parts);
  // The stamp is 14 digits and a terminator, which fits in 16. For uid "U1" at 09:30:00 UTC on 2
  // January 2024 the text is "CONFIRM|U1|20240102093000".
  char stamp[16];
  std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &parts);
  return "CONFIRM|" + uid + "|" + stamp;
}

int CSimWebTradePages::AnswerSealedSign(const std::string& uid, std::time_t now, std::string& html) {
  Fields fields;
  if (!uid.empty()) fields = {{"u", uid}, {"t", "1"}, {"d", SealedSignText(uid, now)}};
  {
    std::lock_guard<std::mutex> guard(m_lock);
    // Logged before the uid is tested below, so a refused opening is kept too, with no fields and
    // signedIn false.
    m_visits.Add(Visit{kSignPage, "SEALED", fields, !uid.empty(), false, std::string()});
  }
  if (uid.empty()) {
    html = CSimReportPage::Page("模擬券商：憑證簽章",
                                "<p id=\"refused\">未收到已登入使用者的加密登入資料，請由看盤程式開啟本頁。</p>");
    return kStatusRefused;
  }
  // The text shown and the d handed to the script come from the same uid and now, so the user
  // reads exactly what is to be signed. Reading the clock again here could make them differ by a
  // second.
  html = CSimReportPage::Page("模擬券商：憑證簽章",
                              "<p>請以您的憑證簽署以下確認內容：</p><p id=\"data\">" +
                                  EscapeXmlText(SealedSignText(uid, now)) + "</p>" + WebTradeSignBody(fields));
  return kStatusOk;
}

bool CSimWebTradePages::IsPage(const std::string& page) {
  return page == kSignPage || page == kWebTradePage || page == kReviewCheck || page == kReviewPage || page == kDayReportPage ||
         page == kFormPage;
}

void CSimWebTradePages::SetReviewDue(const std::string& loginName, bool due) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (due)
    m_reviewDue.insert(loginName);
  else
    m_reviewDue.erase(loginName);
}

int CSimWebTradePages::Answer(const std::string& page, const std::string& method, const Fields& fields,
                              bool signedIn, std::string& html) {
  int status = kStatusOk;
  std::string body;
  bool answerPlain = false;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    // The check's answer is a bare line, not an HTML page, so it returns before any rendering, but
    // only after its visit is logged.
    if (page == kReviewCheck) {
      html = m_reviewDue.count(WebTradeFieldOf(fields, "CUST_ID")) != 0 ? "Y\r\n" : "N\r\n";
      answerPlain = true;
    }
    // signedIn is kept for the web trade page alone; visits to the other pages show false whatever
    // was passed.
    m_visits.Add(Visit{page, method, fields, page == kWebTradePage && signedIn, false, std::string()});
  }
  if (answerPlain) return status;
  if (page == kSignPage) {
    html = CSimReportPage::Page("模擬券商：憑證簽章", WebTradeSignBody(fields));
    return status;
  }
  if (page == kWebTradePage) {
    html = CSimReportPage::Page("模擬券商：網頁下單", WebTradeBody(fields, signedIn, status));
  } else if (page == kReviewPage) {
    html = CSimReportPage::Page("模擬券商：客戶資料審閱", "<p>請確認以下帳戶資料。</p>" + WebTradeFieldsTable(fields));
  } else {
    // Page names not handled above end here, and all but the day report get the form page.
    const bool dayReport = page == kDayReportPage;
    const std::string title = dayReport ? "模擬券商：日報表登入" : "模擬券商：理財專區登入";
    // A post shows what was received, with passwords starred; any other method gets the blank
    // form.
    if (method == "POST")
      body = "<p id=\"received\">已收到登入資料。</p>" + WebTradeFieldsTable(fields);
    else
      // The day-report page carries the broker's notice in a frame of its own.
      body = dayReport ? WebTradeLoginForm("form1", "CustId", "CustPwd", kDayReportPage) +
                             "<iframe id=\"notice\" src=\"/broker/menu/3\" width=\"400\" height=\"80\"></iframe>"
                       : WebTradeFieldOf(fields, "one") == "1"
                             // A form of one field only: the broker asks for the id alone.
                             ? std::string("<form name=\"insert\" method=\"post\" action=\"/") + kFormPage +
                                   "\"><p>身分證字號 <input name=\"_idno\"/></p></form>"
                             : WebTradeLoginForm("insert", "_idno", "_passwd", kFormPage);
    html = CSimReportPage::Page(title, body);
  }
  return status;
}

std::vector<CSimWebTradePages::Visit> CSimWebTradePages::Visits() const {
  // The copy is made under the lock, so the caller can walk it while other threads add visits.
  std::lock_guard<std::mutex> guard(m_lock);
  return m_visits.Copy();
}
