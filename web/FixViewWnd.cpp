/*
 * Shows a service-supplied HTML template and fills its numbered cells from a symbol's fixed-page
 * records. Binding reads from the symbol's extended attributes which page and template to use; a
 * reload then fetches the template, waiting in a message pump if it has not come, and completion
 * of the document writes every cell. Later notifications rewrite just the changed cells where they
 * can, otherwise the whole page. The pump can run other handlers and even destroy the view, so
 * m_waiting, m_reloadAfterWait and the shared m_alive flag guard the code around it.
 */
#include "web/FixViewWnd.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/PaneNotifyMessages.h"
#include "controls/TextHelpers.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/symbols/ParamParser.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/CodePage.h"
#include "platform/core/TextTrim.h"
#include "platform/core/XmlEscape.h"
#include "platform/ui/Wait.h"
#include "web/JsonText.h"

namespace {

// The last resort when the string resource is empty, since LoadHtml refuses an empty page and
// OnCreate would then fail.
constexpr const char* kDefaultPage =
    "<html><body class=\"t01\"><center><font style='font-size:32px'>讀取設定檔</center></body></html>";
constexpr WPARAM kNotifySymbolTable = 1;
constexpr WPARAM kNotifySymbolChange = 2;
constexpr WPARAM kNotifyInfoData = 11;
// A symbol change names its ids in HQ_ID_FIELD-byte runs from byte 4.
constexpr int kChangeIdsOffset = 4;
// The id of the style element the view writes its CSS into, so a restyle replaces it in place.
constexpr const char* kStyleId = "fixview-css";
// The longest the modal wait may run past its own timer before the pump gives up.
constexpr DWORD kWaitPumpSlackMs = 500;

std::string HtmlColor(COLORREF color) {
  // COLORREF keeps red in its lowest byte while CSS writes red first, so 0x00FF8040 becomes
  // #4080ff. Eight bytes hold the hash, six digits and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(color & 0xFF),
                static_cast<unsigned>((color >> 8) & 0xFF), static_cast<unsigned>((color >> 16) & 0xFF));
  return text;
}

const char* FlagClass(int flag) {
  // Any other flag gives an empty class, which takes an earlier colour off the cell.
  return flag == CFixViewWnd::kFlagGreen ? "tg" : flag == CFixViewWnd::kFlagRed ? "tr" : "";
}

// The decimal number after an item's first double quote; -1 without one.
int QuotedNumber(const std::string& item) {
  const size_t quote = item.find('"');
  if (quote == std::string::npos) return -1;
  return std::atoi(item.c_str() + quote + 1);
}

// Empty parts are dropped, so "a,,b" gives two parts and a trailing separator adds none. Callers
// that pair parts with records by position must count only the non-empty ones.
std::vector<std::string> SplitText(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(separator, start);
    const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty()) parts.push_back(part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace


CFixViewWnd::CFixViewWnd() {
  std::memset(&m_entry, 0xFF, sizeof m_entry);
  m_loadingPage = LoadString(kStrDefaultText);
  m_fontSize.SetSize(CFontMgr2::GetUserDefaultSize());
}

CFixViewWnd::~CFixViewWnd() {
  *m_alive = false;
  // The document size is one static value shared by all views of this class; clearing it makes the
  // next ResizeToContent record a size afresh.
  FixDocSize() = CSize(0, 0);
}

CSize& CFixViewWnd::FixDocSize() {
  static CSize size(0, 0);
  return size;
}

std::string CFixViewWnd::DefaultText() {
  const std::string text = LoadString(kStrDefaultText);
  return text.empty() ? std::string(kDefaultPage) : text;
}

std::string CFixViewWnd::PageTextHtml(const std::string& bytes, int columns) {
  std::string body = "<body><pre>";
  // Zero columns means no cutting: all the bytes form one piece and keep their own line breaks.
  // With 80 columns, 172 bytes become lines of 80, 80 and 12 bytes.
  const size_t step = columns > 0 ? static_cast<size_t>(columns) : bytes.size();
  for (size_t at = 0; at < bytes.size() && step > 0; at += step) {
    body += EscapeXmlText(ToUtf8(bytes.substr(at, step), CodePage::Big5));
    body += '\n';
  }
  return body + "</pre></body>";
}

// ---- the window ----------------------------------------------------------------------------------------------

int CFixViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // A symbol set before creation wins over the document's parameter. It has to be settled here
  // because BindData refuses an empty one.
  if (m_pageSymbol.empty())
    if (CkvDoc* doc = GetDocument()) m_pageSymbol = TrimWhitespace(doc->GetParam());
  if (CTextViewWnd::OnCreate(createStruct) == -1) return -1;
  if (m_key != nullptr) return 0;
  // The HTML control must exist once the base's OnCreate has returned: LoadHtml fails without it,
  // and the window's creation fails with it.
  if (!LoadHtml(m_loadingPage.empty() ? std::string(kDefaultPage) : m_loadingPage)) return -1;
  return 0;
}

void CFixViewWnd::InitialUpdate() {
  if (CkvDoc* doc = GetDocument()) {
    std::string name;
    // Without a name the title is cut at its first " - " before the symbol is appended, so
    // repeated calls do not lengthen it: "Page - 2330.TW" with symbol 2317.TW becomes "Page -
    // 2317.TW".
    if (g_pStockMgr != nullptr && !m_pageSymbol.empty() &&
        g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, m_pageSymbol, std::string(), name) && !name.empty())
      doc->SetTitle(name);
    else
      doc->SetTitle(doc->GetTitle().substr(0, doc->GetTitle().find(" - ")) + " - " + m_pageSymbol);
  }
  Reload();
}

BOOL CFixViewWnd::CreateHtmlCtrl() {
  m_html = std::make_unique<CKVHtmlCtrl>();
  CRect client;
  GetClientRect(&client);
  if (!m_html->Create(this, kHtmlId, client)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFixViewWnd: the HTML control cannot be created");
    // The pointer is dropped on failure, so the null tests in the other methods are enough to tell
    // that there is no control.
    m_html.reset();
    return FALSE;
  }
  // The page is the service's: no menu of the engine's, no focus and no keys of its own.
  m_html->SetContextMenu(FALSE);
  m_html->Set3DBorder(1);
  m_html->SetNoFocus(TRUE);
  m_html->SetNoKeyDown(TRUE);
  m_html->SetHtmlExternal(&m_events);
  return TRUE;
}

void CFixPageEvents::OnDocumentComplete(const std::string& /*url*/) { m_view->OnDocComplete(); }

void CFixViewWnd::OnDocComplete() {
  // Must be cleared before WriteAllCells, because UpdateCells writes nothing while the page counts
  // as loading.
  m_loading = FALSE;
  // A completed document also ends a running template wait, and WaitInfoData then makes its second
  // read at once.
  if (m_waiting) {
    KillTimer(kWaitTimer);
    m_waiting = FALSE;
  }
  // Pages set through SetHtml have no cells to fill and are left out by m_templateShown.
  if (m_templateShown && m_key != nullptr) WriteAllCells();
  ResizeToContent();
}

void CFixViewWnd::ReleaseHtmlCtrl() {
  // The window is destroyed while its object still exists; the object is freed after that.
  if (m_html != nullptr && m_html->GetSafeHwnd() != nullptr) m_html->DestroyWindow();
  m_html.reset();
}

void CFixViewWnd::OnSize(UINT type, int cx, int cy) {
  CTextViewWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  // A hidden control is not resized here; ShowPage gives it the current client area before showing
  // it.
  if (m_html != nullptr && m_html->GetSafeHwnd() != nullptr && m_html->IsWindowVisible())
    m_html->MoveWindow(0, 0, cx, cy);
}

void CFixViewWnd::OnTimer(UINT_PTR id) {
  if (id != kWaitTimer) {
    CTextViewWnd::OnTimer(id);
    return;
  }
  KillTimer(kWaitTimer);
  // Of the ways a wait ends, only the timer sets this flag. WaitInfoData gives up when it is set
  // and otherwise reads the data again.
  m_waitTimedOut = TRUE;
  m_waiting = FALSE;
}

LRESULT CFixViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const UINT id = LOWORD(wParam);
      if (id != ID_FONT_LARGER && id != ID_FONT_SMALLER && id != ID_FONT_DEFAULT) break;
      const BOOL changed = id == ID_FONT_LARGER ? m_fontSize.Enlarge()
                           : id == ID_FONT_SMALLER ? m_fontSize.Shrink()
                                                   : m_fontSize.ResetSize();
      // ApplyStyle is skipped when the size did not change, for example at the end of the range.
      if (changed) ApplyStyle();
      return 0;
    }
    case WM_KVS_NOTIFY:
      // The login's first notice: a symbol bound late (no key yet) is bound now.
      if (wParam == 0 && lParam != 0 && m_key == nullptr) {
        std::int32_t state = 0;
        std::memcpy(&state, reinterpret_cast<const void*>(lParam), sizeof state);
        if (state == 0 && BindData()) Reload();
      }
      return 0;
    case WM_PANE_RELOAD:
      // The stored size is forgotten first and fresh quotes are requested before the template is
      // fetched again.
      FixDocSize() = CSize(0, 0);
      RequestData();
      Reload();
      return 0;
    default:
      break;
  }
  return CTextViewWnd::WindowProc(message, wParam, lParam);
}

BOOL CFixViewWnd::UpdateCommand(CCmdUI& cmdUI) {
  if (cmdUI.m_nID == ID_FONT_LARGER || cmdUI.m_nID == ID_FONT_SMALLER) {
    BOOL enabled = FALSE;
    m_fontSize.IsSizeCmdEnabled(cmdUI.m_nID, &enabled);
    cmdUI.Enable(enabled);
    return TRUE;
  }
  if (cmdUI.m_nID == ID_FONT_DEFAULT) {
    cmdUI.Enable(TRUE);
    return TRUE;
  }
  return CTextViewWnd::UpdateCommand(cmdUI);
}

// ---- binding -----------------------------------------------------------------------------------------------------

BOOL CFixViewWnd::BindData() {
  // The old page is released first, while m_pageId still holds its number; ParseFixPageEntry below
  // overwrites it and the old subscription could no longer be removed.
  UnbindData();
  if (m_pageSymbol.empty() || g_pStockMgr == nullptr) return FALSE;
  CStockKey* made = nullptr;
  if (!g_pStockMgr->CreateStockKey(m_pageSymbol, &made, 1) || made == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CFixViewWnd::BindData: no key for %s", m_pageSymbol.c_str());
    return FALSE;
  }
  // The key has to be in m_key before the entry is parsed, since ParseFixPageEntry asks it for the
  // page's attributes. Both failures below reset it again, so a non-null m_key means that m_attr
  // and the page number are filled in.
  m_key.reset(made);
  const std::vector<CStockKey::ExtendAttrRecord> records = m_key->ReadExtendAttr();
  if (records.empty() || !ParseFixPageEntry(records)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFixViewWnd::BindData: %s names no fixed page %d", m_pageSymbol.c_str(),
              m_pageIndex);
    m_key.reset();
    return FALSE;
  }
  if (m_infoId > 0 && !CStockKey::AddInfoData(m_infoId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFixViewWnd::BindData: the template %d cannot be asked for", m_infoId);
    m_key.reset();
    return FALSE;
  }
  // A refused page is only logged: the key stays bound and the template can still be shown.
  if (!m_key->AddFixPage(m_pageId))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFixViewWnd::BindData: page %d of %s is not served", m_pageId,
              m_pageSymbol.c_str());
  return TRUE;
}

void CFixViewWnd::UnbindData() {
  if (m_key != nullptr && m_pageId > 0) m_key->RemoveFixPage(m_pageId);
  m_key.reset();
}

void CFixViewWnd::RequestData() {
  if (m_key != nullptr) m_key->UpdateQuote();
}

// Reads attribute-like text such as Type="3" V1="12" V2="7", giving type 3, v1 12 and v2 7. Items
// are separated by blanks and may come in any order; a name that does not occur leaves its field
// at the default, and a repeated one takes the last number.
CFixViewWnd::EntryNumbers CFixViewWnd::ParseEntryText(const std::string& text) {
  EntryNumbers numbers;
  int* slots[] = {&numbers.type, &numbers.v1, &numbers.v2, &numbers.v3, &numbers.v4};
  static constexpr const char* kNames[] = {"Type", "V1", "V2", "V3", "V4"};
  for (const std::string& item : SplitText(text, ' ')) {
    for (size_t n = 0; n < std::size(kNames); ++n) {
      if (item.find(kNames[n]) == std::string::npos) continue;
      // The first name the item holds takes its number; an item without a quote sets nothing.
      if (item.find('"') != std::string::npos) *slots[n] = QuotedNumber(item);
      break;
    }
  }
  return numbers;
}

// The index counts only records whose code lies in the entry range: if the second and fourth of
// four records qualify, index 1 gives the fourth. The result points into the caller's vector and
// is valid only as long as that is, which is why ParseFixPageEntry copies it.
const CStockKey::ExtendAttrRecord* CFixViewWnd::FindFixPageEntry(
    const std::vector<CStockKey::ExtendAttrRecord>& records, int pageIndex) {
  if (records.empty() || pageIndex < 0 || pageIndex >= static_cast<int>(records.size())) return nullptr;
  int seen = 0;
  for (const CStockKey::ExtendAttrRecord& record : records) {
    if (record.code < kEntryCodeFirst || record.code > kEntryCodeLast) continue;
    if (seen++ == pageIndex) return &record;
  }
  return nullptr;
}

BOOL CFixViewWnd::ParseFixPageEntry(const std::vector<CStockKey::ExtendAttrRecord>& records) {
  const CStockKey::ExtendAttrRecord* chosen = FindFixPageEntry(records, m_pageIndex);
  if (chosen == nullptr) return FALSE;
  m_entry = *chosen;
  // The text field may fill its array without a terminator, so its length is bounded by the
  // array's size.
  const EntryNumbers numbers = ParseEntryText(std::string(m_entry.text, strnlen(m_entry.text, sizeof m_entry.text)));
  m_type = numbers.type;
  m_pageId = numbers.v1;
  m_infoId = numbers.v2;
  m_v3 = numbers.v3;
  m_v4 = numbers.v4;
  // Page -1 counts as no page, and BindData then drops the key.
  if (m_pageId == -1) return FALSE;
  return m_key != nullptr && m_key->GetFixPageAttr(m_pageId, m_attr);
}

// ---- the template --------------------------------------------------------------------------------------------------

BOOL CFixViewWnd::WaitInfoData(std::string& out, BOOL wait) {
  if (m_infoId < 0) return FALSE;
  // A copy of the shared flag outlives the view. The pump below may dispatch a message that
  // destroys it, and the destructor sets the flag to false, so this local is the one thing still
  // valid to test afterwards.
  const std::shared_ptr<bool> alive = m_alive;
  // With wait the data is read twice at most, before and after one pumped wait; without it there
  // is a single read and no messages are dispatched.
  for (int call = 0; call < (wait ? 2 : 1); ++call) {
    char* buffer = nullptr;
    int length = 0;
    if (!HQGetInfoData(m_infoId, &buffer, &length)) return FALSE;
    // Takes ownership of the returned buffer, so it is freed on each way out of this pass, also
    // when it holds no text.
    const std::unique_ptr<char[]> owned(buffer);
    if (length > 0 && buffer != nullptr && buffer[0] != '\0') {
      out.assign(buffer, static_cast<size_t>(length));
      return TRUE;
    }
    if (!wait || call > 0) break;
    // Not come yet: wait up to a second, ended early by the information data's notification.
    m_waitTimedOut = FALSE;
    // Set before pumping because it is both the pump's end condition and the sign to Reload and
    // EndWaitOrReload that a wait is running.
    m_waiting = TRUE;
    ++m_waitsRun;
    m_deepestWait = std::max(m_deepestWait, ++m_waitDepth);
    SetTimer(kWaitTimer, kWaitMs);
    // The pump has its own limit, kWaitPumpSlackMs beyond the timer, so it still ends if the timer
    // message never arrives. In that case m_waitTimedOut is unset and the second read is tried.
    PumpMessagesUntil([&alive, this] { return !*alive || !m_waiting; }, kWaitMs + kWaitPumpSlackMs);
    // Nothing of the object may be touched from here if it is gone, not even the depth counter or
    // the timer.
    if (!*alive) return FALSE;
    --m_waitDepth;
    KillTimer(kWaitTimer);
    m_waiting = FALSE;
    if (m_waitTimedOut) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFixViewWnd: the template %d did not come within a second", m_infoId);
      return FALSE;
    }
  }
  return FALSE;
}

BOOL CFixViewWnd::ParseInfoXml(const std::string& xml, std::string& out) {
  out.clear();
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return FALSE;
  // The page is the first child of the root: for an element its text, for plain text or CDATA its
  // own value. An empty document yields null nodes, which pugixml reads as empty strings, so the
  // result is FALSE rather than a crash.
  const pugi::xml_node first = doc.document_element().first_child();
  out = first.type() == pugi::node_element ? first.text().get() : first.value();
  return out.empty() ? FALSE : TRUE;
}

BOOL CFixViewWnd::GetInfoText(std::string& out, BOOL wait) {
  std::string xml;
  if (!WaitInfoData(xml, wait)) return FALSE;
  if (!ParseInfoXml(xml, out)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFixViewWnd: the template %d does not parse or is empty", m_infoId);
    return FALSE;
  }
  return TRUE;
}

BOOL CFixViewWnd::LoadTemplate() {
  std::string page;
  // Taken before GetInfoText, whose wait can destroy the view; the flag is tested before any
  // member is used again. Callers have to make the same test, as Reload does.
  const std::shared_ptr<bool> alive = m_alive;
  const BOOL got = GetInfoText(page, TRUE);
  if (!*alive || !got) return FALSE;
  ++m_templateLoads;
  return LoadHtml(page);
}

std::string CFixViewWnd::BuildCss(const CColorSet* colours, int size) {
  std::string css;
  // Without a colour set the style text stays empty, and the page shows with no rules from the
  // view.
  if (colours != nullptr) colours->GetStyleText(css);
  CFontMgr2::ReplaceFontSizeMacros(css, size);
  return css;
}

std::string CFixViewWnd::BuildCss() const { return BuildCss(GetWndColorSet(this), m_fontSize.GetSize()); }

std::string CFixViewWnd::StyledPage(const std::string& body) const {
  std::string page;
  // The style element carries kStyleId so that ApplyStyle can find and replace it later without
  // loading the page anew.
  MakeHtmlPage(m_headPrefix + "<style id=\"" + kStyleId + "\">" + BuildCss() + "</style>", body, page);
  return page;
}

BOOL CFixViewWnd::SetTemplateHtml(const std::string& page) {
  // The service's template runs none of its scripts here; the cells are written by the view's own calls.
  return m_html->SetStaticHtml(page);
}

BOOL CFixViewWnd::LoadHtml(const std::string& page) {
  if (m_html == nullptr || page.empty()) return FALSE;
  m_body = page;
  m_templateShown = TRUE;
  m_headPrefix.clear();
  // Set before the page is handed to the control, so that a completion arriving during that call
  // clears it and is not overwritten. Until then UpdateCells and OnDataNotify write nothing.
  m_loading = TRUE;
  return SetTemplateHtml(StyledPage(page));
}

BOOL CFixViewWnd::SetHtml(const std::string& html) {
  if (m_html == nullptr) return FALSE;
  // The unwrapped text is kept because the colours are built into the head below; ApplyStyle
  // passes it through here again to restyle it.
  m_body = html;
  m_templateShown = FALSE;
  CColorSet* colors = GetWndColorSet(this);
  // A page that starts with its own html tag is shown as it is, and so is any page when there is
  // no colour set; other text is wrapped with the window's colours.
  if (html.rfind("<html>", 0) == 0 || colors == nullptr) return m_html->SetHtmlText(html);
  const std::string head = "<style>body{background:" + HtmlColor(colors->GetColor(kColorBack)) +
                           ";color:" + HtmlColor(colors->GetColor(kColorText)) + "}pre{font-family:monospace}</style>";
  std::string page;
  MakeHtmlPage(head, html, page);
  return m_html->SetHtmlText(page);
}

BOOL CFixViewWnd::ApplyStyle() {
  if (m_html == nullptr) return FALSE;
  if (!m_templateShown) {
    // This kind of page has no replaceable style element, so it is loaded again with the new
    // colours.
    if (!m_body.empty()) SetHtml(m_body);
    return TRUE;
  }
  // The style element is replaced in place: the cells written so far keep their texts.
  const std::string script = std::string("(function(css){var s=document.getElementById('") + kStyleId +
                             "');if(!s){s=document.createElement('style');s.id='" + kStyleId +
                             "';document.head.appendChild(s);}s.textContent=css;})(" + JsonString(BuildCss()) + ");";
  m_html->RunScript(script, nullptr);
  if (CColorSet* colors = GetWndColorSet(this)) m_html->SetScrollBarColor(colors->GetActiveStyle());
  return TRUE;
}

// ---- the cells -----------------------------------------------------------------------------------------------------

std::vector<FixCellWrite> CFixViewWnd::CellWrites(const std::string& records, int recordLength, int count,
                                                  const std::string& ids) {
  std::vector<FixCellWrite> writes;
  // Each record is its text followed by a two-byte flag, so a length below 2 cannot hold one. With
  // length 12 the text takes 10 bytes, the flag starts at byte 10, and the third record begins at
  // byte 24.
  if (recordLength < 2 || count <= 0) return writes;
  const std::vector<std::string> idList = SplitText(ids, ',');
  const size_t textBytes = static_cast<size_t>(recordLength - 2);
  // Declared outside the loop on purpose of carrying over: a cell whose record is cut off or
  // absent has no text and takes the flag of the record before it.
  int flag = 0;
  for (int i = 0; i < count; ++i) {
    FixCellWrite write;
    char id[16];
    // Without ids the cells are numbered from sp001 in record order; with ids "7,12" the first two
    // records go to sp007 and sp012, and the loop ends when the ids run out. The size test before
    // padding keeps the unsigned subtraction from wrapping for ids longer than three digits.
    if (ids.empty()) {
      std::snprintf(id, sizeof id, "sp%03d", i + 1);
      write.id = id;
    } else {
      if (static_cast<size_t>(i) >= idList.size()) break;
      write.id = "sp" + std::string(idList[static_cast<size_t>(i)].size() < 3 ? 3 - idList[static_cast<size_t>(i)].size() : 0, '0') +
                 idList[static_cast<size_t>(i)];
    }
    const size_t at = static_cast<size_t>(i) * static_cast<size_t>(recordLength);
    if (at + static_cast<size_t>(recordLength) <= records.size()) {
      const char* record = records.data() + at;
      // The text may fill its part without a terminator, hence the bounded length. It is converted
      // to UTF-8 here, before it goes into a script.
      write.text = ToUtf8(std::string(record, strnlen(record, textBytes)), CodePage::Big5);
      // An empty text is passed on as null, so the cell keeps what it shows and only its class
      // changes.
      write.hasText = !write.text.empty();
      std::uint16_t value = 0;
      // Copied bytewise because the flag may lie at an odd address, depending on the record
      // length.
      std::memcpy(&value, record + textBytes, sizeof value);
      flag = value;
    }
    write.flag = flag;
    writes.push_back(std::move(write));
  }
  return writes;
}

std::string CFixViewWnd::CellWriteScript(const std::vector<FixCellWrite>& writes) {
  // No writes give no script. Both callers take the empty result as nothing to run.
  if (writes.empty()) return std::string();
  std::string list;
  list.reserve(writes.size() * 40);
  for (const FixCellWrite& w : writes) {
    if (!list.empty()) list += ',';
    list += '[';
    AppendJsonString(list, w.id);
    list += ',';
    if (w.hasText)
      AppendJsonString(list, w.text);
    else
      list += "null";
    list += ",\"";
    // The class is assigned whole, so any other class the template gave the cell is lost on the
    // first write.
    list += FlagClass(w.flag);
    list += "\"]";
  }
  // In order: each cell found by its id takes its text as text (never markup) and its colour class.
  return "(function(w){for(var i=0;i<w.length;i++){var e=document.getElementById(w[i][0]);if(!e)continue;"
         "if(w[i][1]!==null)e.innerText=w[i][1];e.className=w[i][2];}})([" +
         list + "]);";
}

std::string CFixViewWnd::PartialUpdateScript(const std::string& pairs, int recordLength,
                                             const std::function<std::string(int start, int count)>& read) {
  std::vector<FixCellWrite> writes;
  int start = 0, count = 0;
  CParamParser parser(pairs);
  while (parser.Next(start, count)) {
    // The pairs count cells from 0 while the ids count from 1: a pair with start 4 and count 1
    // writes cell sp005.
    const std::string record = read(start, count);
    // A pair that is not one record whole: the caller writes the whole page instead.
    if (static_cast<int>(record.size()) != recordLength) return std::string();
    std::vector<FixCellWrite> one = CellWrites(record, recordLength, 1, std::to_string(start + 1));
    writes.insert(writes.end(), one.begin(), one.end());
  }
  return CellWriteScript(writes);
}

BOOL CFixViewWnd::UpdateCells(const std::string& records, int count, const std::string& ids) {
  if (m_html == nullptr) return FALSE;
  // The page still loads: its completion writes every cell.
  if (m_loading) return TRUE;
  const std::string script = CellWriteScript(CellWrites(records, m_attr.recordLength, count, ids));
  // FALSE means there was nothing to write or the script did not run; TRUE is also returned above
  // for a page still loading.
  return !script.empty() && m_html->RunScript(script, nullptr);
}

std::string CFixViewWnd::ReadWholePage() const {
  std::string bytes;
  if (m_key != nullptr && m_attr.cells > 0) m_key->ReadFixPageField(m_pageId, 0, m_attr.cells, bytes);
  return bytes;
}

BOOL CFixViewWnd::WriteAllCells() {
  const std::string records = ReadWholePage();
  // No records means no write at all. Going on would send a write for each cell with no text and
  // flag 0, clearing the colours.
  if (records.empty()) return FALSE;
  return UpdateCells(records, m_attr.cells, std::string());
}

BOOL CFixViewWnd::OnDataNotify(int type, const void* payload) {
  if (payload == nullptr || m_key == nullptr) return FALSE;
  // The key has to accept the notification first, and only then is it asked whether this view's
  // page was updated, so the order of the two tests matters.
  if (m_key->OnHQSDataNotify(type, payload) == 0 || !m_key->IsFixPageUpdated(m_pageId)) return FALSE;
  const char* text = static_cast<const char*>(payload) + kHqsFixPageFieldsOffset;
  // The payload must be a buffer of HQ_NOTIFY_SIZE bytes: the field pairs are read up to its end
  // if no terminator comes earlier.
  const std::string pairs(text, strnlen(text, HQ_NOTIFY_SIZE - kHqsFixPageFieldsOffset));
  // Nothing is lost by returning here, since completion reads the whole page from the key.
  if (m_loading) return TRUE;
  if (!pairs.empty() && m_html != nullptr) {
    const std::string script = PartialUpdateScript(pairs, m_attr.recordLength, [this](int start, int count) {
      std::string record;
      m_key->ReadFixPageField(m_pageId, start, count, record);
      return record;
    });
    if (!script.empty()) return m_html->RunScript(script, nullptr);
  }
  return WriteAllCells();
}

void CFixViewWnd::ResizeToContent() {
  if (m_html == nullptr || m_html->GetSafeHwnd() == nullptr) return;
  CRect client;
  m_html->GetClientRect(&client);
  CSize size;
  if (!m_html->GetHtmlDocSize(&size)) return;
  // An unchanged size needs no update unless the control's client area is empty.
  if (!client.IsRectEmpty() && size == FixDocSize()) return;
  FixDocSize() = size;
}

// ---- notifications and reloads -------------------------------------------------------------------------------------

void CFixViewWnd::EndWaitOrReload() {
  // A running wait is only ended, not followed by a reload: the Reload or other caller below it on
  // the stack then reads the data and carries on.
  if (m_waiting) {
    KillTimer(kWaitTimer);
    m_waiting = FALSE;
    return;
  }
  Reload();
}

void CFixViewWnd::OnHQDataNotify(WPARAM type, LPARAM payload) {
  const char* data = reinterpret_cast<const char*>(payload);
  switch (type) {
    case kNotifySymbolChange: {
      // Only a view still without a key reacts, and only if its symbol is among the ids; it then
      // goes on as for a new symbol table.
      if (data == nullptr || m_key != nullptr) return;
      std::int32_t count = 0;
      // Copied out because the payload is a raw byte buffer with no promise of alignment.
      std::memcpy(&count, data, sizeof count);
      if (count < 1 || count > HQ_CHANGE_MAX_SYMBOLS) return;
      const char* ids = data + kChangeIdsOffset;
      const size_t length = strnlen(ids, HQ_NOTIFY_SIZE - kChangeIdsOffset);
      bool named = false;
      for (size_t at = 0; at + m_pageSymbol.size() <= length && !named; at += HQ_ID_FIELD)
        named = !m_pageSymbol.empty() && strncasecmp(ids + at, m_pageSymbol.c_str(), m_pageSymbol.size()) == 0;
      if (!named) return;
      [[fallthrough]];
    }
    case kNotifySymbolTable:
      // Binding comes first, since it sets m_infoId, the number of the template that the reload or
      // the resumed wait reads.
      BindData();
      EndWaitOrReload();
      return;
    case kNotifyInfoData: {
      if (data == nullptr) return;
      std::uint16_t kind = 0;
      std::memcpy(&kind, data, sizeof kind);
      // The first two bytes name the information that has come; other numbers leave the wait
      // running.
      if (static_cast<int>(kind) == m_infoId) EndWaitOrReload();
      return;
    }
    default:
      if (type == static_cast<WPARAM>(kHqsFixPage)) {
        OnDataNotify(static_cast<int>(type), data);
        ResizeToContent();
      }
      return;
  }
}

BOOL CFixViewWnd::Reload() {
  // A reload asked for while the template wait runs is not nested in it: it runs once, after the wait.
  if (m_waiting) {
    // A flag and not a queue: three reloads held during one wait lead to a single run afterwards.
    // Nesting would start a second pump inside the first.
    m_reloadAfterWait = TRUE;
    ++m_reloadsHeld;
    return TRUE;
  }
  const std::shared_ptr<bool> alive = m_alive;
  // If the template cannot be had, the page shown before stays, since LoadHtml was not reached
  // with a new one.
  const BOOL loaded = LoadTemplate();
  if (!*alive) return FALSE;
  if (loaded) {
    if (m_key == nullptr) BindData();
    // Usually the new page is still loading and this writes nothing, leaving the cells to
    // OnDocComplete; it matters when completion came during the load.
    if (m_key != nullptr) WriteAllCells();
  }
  ResizeToContent();
  if (m_reloadAfterWait) {
    // Cleared before the call, or the nested Reload would find it set and run again.
    m_reloadAfterWait = FALSE;
    return Reload();
  }
  return TRUE;
}

// ---- the byte pages ------------------------------------------------------------------------------------------------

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
  // A length beyond the bytes is harmless because substr stops at their end. The page is not cut
  // into columns.
  return SetHtml(PageTextHtml(bytes.substr(0, static_cast<size_t>(length)), 0));
}

BOOL CFixViewWnd::Print() {
  // Printing goes through the enclosing view; with any other parent the result is FALSE and
  // nothing is printed.
  auto* view = dynamic_cast<CkvView*>(GetParent());
  return view != nullptr ? view->PrintThroughView(FALSE) : FALSE;
}

BOOL CFixViewWnd::PrintPreview() {
  auto* view = dynamic_cast<CkvView*>(GetParent());
  return view != nullptr ? view->PrintThroughView(TRUE) : FALSE;
}

void CFixViewWnd::PrintView(CDC* dc, int /*printRange*/, int /*orientation*/, CPrintInfo* /*info*/) {
  if (dc == nullptr) return;
  if (m_html != nullptr && m_html->Printing(dc, 1, 0, 0)) return;
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CFixViewWnd::PrintView: no picture of the page %d", m_pageId);
  CRect client;
  GetClientRect(&client);
  // When the control cannot draw itself, the client area is filled with the plain background so
  // that the output is still defined.
  dc->FillSolidRect(client, kHtmlViewBack);
}
