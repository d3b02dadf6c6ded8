/*
 * Builds the HTML for a fixed set of page paths and keeps a record of the visits. A page's title
 * in one table decides both whether a path is known and what heading it gets, so IsPage and Answer
 * cannot disagree. Answer picks the content by path, wraps it with CSimReportPage::Page and then
 * stores a Visit under the lock that Visits also takes. Of a posted body only the size is shown or
 * kept.
 */
#include "sim/broker/SimBrokerPages.h"

#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/XmlEscape.h"
#include "sim/broker/SimReportPage.h"

namespace {

// The header naming the sealed block a terminal posts to the report site.
constexpr const char* kSealedHeaderName = "x-yv-sealed";

struct PageTitle {
  const char* page;
  const char* title;
};
// A new page needs a row here; without one IsPage denies it and Answer returns 400.
constexpr PageTitle kTitles[] = {
    {CSimBrokerPages::kMenuPage1, "券商專區：帳務服務"},
    {CSimBrokerPages::kMenuPage2, "券商專區：理財資訊"},
    {CSimBrokerPages::kMenuPage3, "券商專區：客戶服務"},
    {CSimBrokerPages::kHomePage, "模擬券商首頁"},
    {CSimBrokerPages::kReportSite, "模擬券商報表網站"},
    {CSimBrokerPages::kHKVerifyPage, "模擬券商：港股帳戶驗證"},
};

const char* TitleOf(const std::string& page) {
  for (const PageTitle& entry : kTitles)
    if (page == entry.page) return entry.title;
  return nullptr;
}

// HTTP header names ignore case, so the name is lowered before the comparison and the constant
// must stay lower case. A header with an empty value does not count.
bool HasSealedHeader(const CSimBrokerPages::Fields& headers) {
  for (const auto& [name, value] : headers)
    if (LowerAscii(name) == kSealedHeaderName && !value.empty()) return true;
  return false;
}

// The values the address carried, as the page's table.
std::string FieldsTable(const CSimBrokerPages::Fields& query) {
  // Names and values come from the request, so both are escaped below; markup in an address shows
  // as text instead of becoming part of the page.
  if (query.empty()) return "<p id=\"none\">網址未帶任何資料。</p>";
  std::string rows;
  for (const auto& [name, value] : query)
    rows += "<tr><th>" + EscapeXmlText(name) + "</th><td>" + EscapeXmlText(value) + "</td></tr>";
  return "<table id=\"fields\"><tr><th>欄位</th><th>內容</th></tr>" + rows + "</table>";
}

}  // namespace

bool CSimBrokerPages::IsPage(const std::string& page) { return TitleOf(page) != nullptr; }

int CSimBrokerPages::Answer(const std::string& page, const Fields& query, const Fields& headers,
                            const std::string& body, std::string& html) {
  const char* title = TitleOf(page);
  // An unknown path leaves html untouched and records no visit.
  if (title == nullptr) return kStatusBadRequest;
  // Sealed reflects the header alone; an empty body is tested separately, so a visit can be sealed
  // with a postSize of 0.
  Visit visit{page, query, body.size(), HasSealedHeader(headers)};
  int status = kStatusOk;
  std::string content;
  if (page == kReportSite) {
    if (!visit.sealed || body.empty()) {
      status = kStatusBadRequest;
      content = "<p id=\"refused\">未收到加密的登入資料，無法登入報表網站。</p>";
    } else {
      content = StrFormat("<p id=\"signed-in\">已收到加密的登入資料（%zu 位元組），報表網站已登入。</p>", body.size());
    }
  } else if (page == kHKVerifyPage) {
    // Unlike the report site, this page keeps status 200 when it shows its refusal.
    content = visit.sealed && !body.empty()
                  ? StrFormat("<p id=\"signed-in\">已收到加密的身分資料（%zu 位元組），請依畫面完成港股帳戶驗證。</p>",
                              body.size())
                  : std::string("<p id=\"refused\">未收到加密的身分資料，請由看盤程式開啟本頁。</p>");
  } else {
    content = "<p>本頁為程式內模擬券商的網頁，只在本機提供。</p>" + FieldsTable(query);
  }
  html = CSimReportPage::Page(title, content);
  // The page is finished before the lock is taken, so the lock covers just the record. Refused
  // posts to a known page are recorded too.
  std::lock_guard<std::mutex> guard(m_lock);
  m_visits.Add(std::move(visit));
  return status;
}

std::vector<CSimBrokerPages::Visit> CSimBrokerPages::Visits() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_visits.Copy();
}
