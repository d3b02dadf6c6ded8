#include "web/FixViewWnd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/ColorSet.h"
#include "controls/TextHelpers.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQFixPages.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/CodePage.h"
#include "platform/core/XmlEscape.h"

namespace {

constexpr const char* kDefaultPage =
    "<html><body class=\"t01\"><center><font style='font-size:32px'>讀取設定檔</center></body></html>";
constexpr WPARAM kNotifySymbolTable = 1;
constexpr WPARAM kNotifySymbolChange = 2;
constexpr WPARAM kNotifyInfoData = 11;

std::string HtmlColor(COLORREF color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(color & 0xFF),
                static_cast<unsigned>((color >> 8) & 0xFF), static_cast<unsigned>((color >> 16) & 0xFF));
  return text;
}

// Whether a symbol-change payload (up to HQ_CHANGE_MAX_SYMBOLS ids of HQ_ID_FIELD bytes from byte 4) names the id.
bool NamesSymbol(const char* payload, const std::string& id) {
  constexpr int kFirstId = 4;
  for (int i = 0; i < HQ_CHANGE_MAX_SYMBOLS; ++i) {
    const char* field = payload + kFirstId + i * HQ_ID_FIELD;
    if (std::string(field, strnlen(field, HQ_ID_FIELD)) == id) return true;
  }
  return false;
}

int AttrNumber(const std::string& text, const char* tag) {
  const std::string value = CStockKey::ParseExtAttr(text, tag);
  return value == "--" ? 0 : std::atoi(value.c_str());
}

}  // namespace

CFixViewWnd::CFixViewWnd() = default;

CFixViewWnd::~CFixViewWnd() = default;

std::string CFixViewWnd::DefaultText() {
  const std::string text = LoadString(kStrDefaultText);
  return text.empty() ? std::string(kDefaultPage) : text;
}

std::string CFixViewWnd::PageTextHtml(const std::string& bytes, int columns) {
  std::string body = "<body><pre>";
  const size_t step = columns > 0 ? static_cast<size_t>(columns) : bytes.size();
  for (size_t at = 0; at < bytes.size() && step > 0; at += step) {
    body += EscapeXmlText(ToUtf8(bytes.substr(at, step), CodePage::Big5));
    body += '\n';
  }
  return body + "</pre></body>";
}

void CFixViewWnd::InitialUpdate() {
  if (CkvDoc* doc = GetDocument()) {
    std::string name;
    if (m_key != nullptr && g_pStockMgr != nullptr &&
        g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, m_key->GetSymbolID(), std::string(), name) && !name.empty())
      doc->SetTitle(name);
    else
      doc->SetTitle(doc->GetTitle().substr(0, doc->GetTitle().find(" - ")) + " - " + m_pageSymbol);
  }
  LoadPage();
}

BOOL CFixViewWnd::CreateContent() {
  m_html = std::make_unique<CKVHtmlCtrl>();
  if (!m_html->Create(this, kHtmlId, CRect(0, 0, 0, 0))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFixViewWnd: the HTML control cannot be created");
    m_html.reset();
    return FALSE;
  }
  return TRUE;
}

void CFixViewWnd::DestroyContent() {
  if (m_html != nullptr && m_html->GetSafeHwnd() != nullptr) m_html->DestroyWindow();
  m_html.reset();
}

std::string CFixViewWnd::StyledPage(const std::string& body) const {
  CColorSet* colors = GetWndColorSet(this);
  std::string head;
  if (colors != nullptr)
    head = "<style>body{background:" + HtmlColor(colors->GetColor(kColorBack)) +
           ";color:" + HtmlColor(colors->GetColor(kColorText)) + "}pre{font-family:monospace}</style>";
  std::string page;
  MakeHtmlPage(head, body, page);
  return page;
}

BOOL CFixViewWnd::SetHtml(const std::string& html) {
  if (m_html == nullptr) return FALSE;
  m_body = html;
  // A whole page stands as given; a body gets the colour set's colours.
  return m_html->SetHtmlText(html.rfind("<html>", 0) == 0 ? html : StyledPage(html));
}

BOOL CFixViewWnd::RefreshContent() {
  if (m_html == nullptr || m_body.empty()) return TRUE;
  SetHtml(m_body);
  return TRUE;
}

BOOL CFixViewWnd::Subscribe() {
  if (m_pageSymbol.empty() || g_pStockMgr == nullptr) return FALSE;
  CStockKey* made = nullptr;
  if (!g_pStockMgr->CreateStockKey(m_pageSymbol, &made, 1) || made == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CFixViewWnd::Subscribe: no key for %s", m_pageSymbol.c_str());
    return FALSE;
  }
  std::unique_ptr<CStockKey> key(made);
  std::string attr;
  key->GetExtendAttr(kHqExtAttrFixPage, attr);
  const int pageId = AttrNumber(attr, "V1");
  if (attr.empty() || pageId <= 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFixViewWnd::Subscribe: %s names no page", m_pageSymbol.c_str());
    return FALSE;
  }
  m_key = std::move(key);
  m_pageId = pageId;
  m_infoId = AttrNumber(attr, "V2");
  m_columns = AttrNumber(attr, "V3");
  m_rows = AttrNumber(attr, "V4");
  if (m_infoId > 0) CStockKey::AddInfoData(m_infoId);
  if (!m_key->AddFixPage(m_pageId))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFixViewWnd::Subscribe: page %d of %s is not served", m_pageId,
              m_pageSymbol.c_str());
  m_key->GetFixPageAttr(m_pageId, m_attr);
  return TRUE;
}

void CFixViewWnd::Unsubscribe() {
  if (m_key != nullptr && m_pageId > 0) m_key->RemoveFixPage(m_pageId);
  m_key.reset();
  m_pageId = m_infoId = m_columns = m_rows = 0;
  m_attr = CStockKey::FixPageAttr();
}

void CFixViewWnd::UpdatePageData() {
  if (m_key != nullptr) m_key->UpdateQuote();
}

std::string CFixViewWnd::ReadWholePage() const {
  std::string bytes;
  if (m_key != nullptr && m_attr.length > 0) m_key->ReadFixPageField(m_pageId, 0, m_attr.length, bytes);
  return bytes;
}

BOOL CFixViewWnd::LoadPage() {
  ShowPage();
  if (m_key == nullptr) Subscribe();
  const std::string bytes = ReadWholePage();
  if (!bytes.empty()) FillPage(bytes, static_cast<int>(bytes.size()), 0);
  return TRUE;
}

BOOL CFixViewWnd::ShowPage() {
  if (m_html == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  m_html->MoveWindow(client);
  m_html->ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CFixViewWnd::FillPage(const std::string& bytes, int length, int /*flag*/) {
  if (length <= 0) return FALSE;
  return SetHtml(PageTextHtml(bytes.substr(0, static_cast<size_t>(length)), m_columns));
}

BOOL CFixViewWnd::OnDataNotify(int type, const void* payload) {
  if (payload == nullptr || m_key == nullptr) return FALSE;
  if (m_key->OnHQSDataNotify(type, payload) == 0 || !m_key->IsFixPageUpdated(m_pageId)) return FALSE;
  const std::string bytes = ReadWholePage();
  return !bytes.empty() && FillPage(bytes, static_cast<int>(bytes.size()), 0);
}

void CFixViewWnd::OnHQDataNotify(WPARAM type, LPARAM payload) {
  const void* data = reinterpret_cast<const void*>(payload);
  if (type == static_cast<WPARAM>(kHqsFixPage)) {
    OnDataNotify(static_cast<int>(type), data);
    return;
  }
  if (m_key == nullptr || data == nullptr) return;
  if ((type == kNotifySymbolTable && m_key->OnHQSDataNotify(static_cast<int>(type), data) != 0) ||
      (type == kNotifySymbolChange && NamesSymbol(static_cast<const char*>(data), m_key->GetSymbolID()))) {
    // The symbol's table changed: the page may have moved.
    Unsubscribe();
    Subscribe();
    LoadPage();
  } else if (type == kNotifyInfoData && m_infoId > 0 && *static_cast<const int*>(data) == m_infoId) {
    LoadPage();
  }
}

void CFixViewWnd::OnSize(UINT type, int cx, int cy) {
  CTextViewWnd::OnSize(type, cx, cy);
  if (m_html != nullptr && m_html->GetSafeHwnd() != nullptr && m_html->IsWindowVisible()) m_html->MoveWindow(0, 0, cx, cy);
}
