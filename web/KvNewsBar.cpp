#include "web/KvNewsBar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "config/ColorIndex.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "config/ColorSet.h"
#include "data/NewsCage.h"
#include "data/DataConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "news/NewsPrintJob.h"
#include "news/NewsStoryPage.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNews.h"
#include "ext/ui/UiConstants.h"
#include "frame/MainFrameIds.h"
#include "pages/panes/ImageFileDialog.h"
#include "frame/FrameBarIds.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextReplace.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/core/XmlEscape.h"
#include "web/WebConstants.h"

namespace {

constexpr UINT kNewsBarHtmlId = 9580;
constexpr UINT kStrNewsBarCaption = 44301;
constexpr const char* kStoryNotReady = "內文尚未送達，稍後再試。";
constexpr const char* kLinksTitle = "相關：";
// The buttons' texts (one string per button from the first), the text every button is as wide as plus a margin,
// the save dialog's filter name, and the message of a save that failed.
constexpr UINT kStrFirstButton = 47349;
constexpr UINT kStrWidestButton = 47351;
constexpr int kButtonTextMargin = 32;
// The buttons' pictures: a strip of 16 x 16 images, one a button in their order, keyed on light grey.
constexpr UINT kNewsBarButtonsBitmap = 9600;
constexpr int kNewsBarButtonImageSize = 16;
constexpr COLORREF kNewsBarButtonMask = RGB(192, 192, 192);
constexpr UINT kStrSaveFilterName = 47348;
constexpr UINT kStrSaveFailed = 47356;
constexpr UINT kStrMailFailed = 47357;
constexpr const char* kSaveExtension = ".htm";
// The save dialog's flags beside overwrite prompt and hidden read-only box: the chosen extension may differ.
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
// The page's font size before the user's news font is known.
constexpr int kTemplateFontSize = 15;
// The link colour of the dark scheme, for a frame without a colour set (its page is black with white text).
constexpr COLORREF kDarkSchemeLink = RGB(100, 180, 255);
// A story holding this block brings its own layout and takes no style block.
constexpr const char* kOwnLayoutMark = "<DIV id=z-sjn>";


std::string Css(COLORREF color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}


std::string When(const std::string& date, const std::string& time) {
  std::string when = date.size() == 8 ? date.substr(0, 4) + "/" + date.substr(4, 2) + "/" + date.substr(6, 2) : date;
  if (time.size() >= 6) when += " " + time.substr(0, 2) + ":" + time.substr(2, 2) + ":" + time.substr(4, 2);
  return when;
}

std::string ProviderName(const std::string& code) {
  CNewsCriteria criteria;
  if (g_pStockMgr != nullptr && g_pStockMgr->GetNewsCriteria(criteria))
    for (const auto& provider : criteria.GetProviderCodesAndNames())
      if (provider.first == code) return provider.second;
  return code;
}

// A symbol link names no page: left as it is, following it would replace the story with the engine's page of
// a blocked address. Pointing it at a place in the page keeps the story where it is.
std::string InPageLinks(const std::string& links) {
  static const std::string kSymbolLink = "href=ZREvent";
  std::string out = links;
  for (size_t at = out.find(kSymbolLink); at != std::string::npos; at = out.find(kSymbolLink, at + 1))
    out.insert(at + 5, "#");
  return out;
}

}  // namespace

CKvNewsBar::CKvNewsBar() = default;
CKvNewsBar::~CKvNewsBar() {
  if (m_saveDialog != nullptr) m_saveDialog->EndModal(IDCANCEL);
}

BOOL CKvNewsBar::Create(CWnd* frame) {
  if (!CreateBar(frame, "CKvNewsBar", LoadString(kStrNewsBarCaption), kNewsBarId, kNewsBarHtmlId)) return FALSE;
  if (!m_buttonImages.Create(GetResBitmapPath(kNewsBarButtonsBitmap), kNewsBarButtonImageSize, kNewsBarButtonMask))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvNewsBar: the buttons' pictures cannot be read");
  for (int i = 0; i < kButtonCount; ++i) {
    auto button = std::make_unique<CKVIconButton>();
    if (!button->Create(LoadString(kStrFirstButton + static_cast<UINT>(i)), WS_CHILD | WS_VISIBLE | BS_LEFT,
                        CRect(0, 0, 0, 0), this, kCmdSave + static_cast<UINT>(i))) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvNewsBar: button %d cannot be made", i);
      return FALSE;
    }
    // Each button's picture from the bar's strip beside its text, the edge shown at rest.
    if (m_buttonImages.GetImageCount() > i) button->SetIcon(&m_buttonImages, i);
    button->SetXButtonStyle(kXButtonSemiFlat);
    m_buttons.push_back(std::move(button));
  }
  // Late stories come to the bar through the stock manager's relay.
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  // A followed link of the story comes to the bar instead of replacing the story; the story reaches no server.
  m_html->SetNoticeParent(TRUE);
  m_html->SetOutsideLoads(FALSE);
  // Without a mail program on this desktop the mail button still writes its file and removes it at once.
  m_mail.Load();
  m_font.SetSize(kTemplateFontSize);
  if (g_pSysParam != nullptr && g_pSysParam->GetNewsFont() > 0) m_font.SetSize(g_pSysParam->GetNewsFont());
  CRect client;
  GetClientRect(&client);
  LayoutControls(client.Width(), client.Height());
  return TRUE;
}

CKVIconButton* CKvNewsBar::GetButton(int i) const {
  return i >= 0 && i < static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<size_t>(i)].get() : nullptr;
}

void CKvNewsBar::LayoutControls(int cx, int cy) {
  if (m_html == nullptr || m_html->GetSafeHwnd() == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // Every button as wide as the widest text, but never so wide that the row leaves the bar: all seven show.
  const int widest = dc.GetTextExtent(LoadString(kStrWidestButton)).cx + kButtonTextMargin;
  const int width = std::max(1, std::min(widest, cx / kButtonCount));
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    m_buttons[i]->MoveWindow(static_cast<int>(i) * width, 0, width, kButtonHeight);
    m_buttons[i]->EnableWindow(TRUE);
  }
  m_html->MoveWindow(0, kButtonHeight, cx, std::max(0, cy - kButtonHeight));
}

BOOL CKvNewsBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  switch (id) {
    case kCmdSave:
      OnSaveAs();
      return TRUE;
    case kCmdPrint:
      OnPrint();
      return TRUE;
    case kCmdMail:
      OnSendMail();
      return TRUE;
    case kCmdFontLarger:
    case kCmdFontSmaller:
    case kCmdFontReset:
      OnFontCommand(id);
      return TRUE;
    case kCmdClose:
      OnCloseBar();
      return TRUE;
    default:
      return CFloatingHtmlBar::OnCommand(wParam, lParam);
  }
}

std::string CKvNewsBar::SaveName(const std::string& path) {
  std::string name = path;
  EnsureFileExtension(name, kSaveExtension);
  return name;
}

void CKvNewsBar::OnSaveAs() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  CFileDialog dialog(FALSE, "htm", std::string(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXTENSIONDIFFERENT,
                     LoadString(kStrSaveFilterName) + " (*.htm)|*.htm||", m_frame);
  m_saveDialog = &dialog;
  const INT_PTR answer = dialog.DoModal();
  m_saveDialog = nullptr;
  // The bar may have gone while the dialog ran.
  if (GetSafeHwnd() == nullptr || answer != IDOK || dialog.GetPathName().empty()) return;
  const std::string path = SaveName(dialog.GetPathName());
  // Written beside the old file and put in its place at once: a failed save keeps what was there.
  if (WriteFileAtomic(path, m_story.text)) return;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvNewsBar::OnSaveAs the story cannot be written to %s", path.c_str());
  AfxMessageBox(StrFormat(LoadString(kStrSaveFailed).c_str(), path.c_str()), MB_OK | MB_ICONWARNING);
}

void CKvNewsBar::OnPrint() {
  if (m_page.empty()) return;
  // The news pane's print road: the page printed by the engine with the main window's caption over it.
  m_print = std::make_unique<CNewsPrintJob>();
  const std::string caption = GetWindowText();
  if (!m_print->Start(this, m_page, caption, [caption](BOOL written) {
        if (!written) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvNewsBar::OnPrint \"%s\" was not printed", caption.c_str());
      }))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvNewsBar::OnPrint the print of \"%s\" cannot start", caption.c_str());
}

BOOL CKvNewsBar::PreTranslateMessage(MSG* msg) {
  UINT code = 0;
  if (msg != nullptr && msg->message == WM_KEYDOWN && m_html != nullptr && m_html->GetSafeHwnd() != nullptr &&
      CKVHtmlCtrl::KeyScrollCode(static_cast<UINT>(msg->wParam), &code))
    m_html->SendMessage(WM_VSCROLL, code, 0);
  return FALSE;
}

LRESULT CKvNewsBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HTMLCTRL_SYMBOL_LINK:
      OnSymbolLink(wParam != 0 ? reinterpret_cast<const char*>(wParam) : "");
      return TRUE;
    case WM_HTMLCTRL_SYMBOL_MENU:
      OnSymbolMenu(wParam != 0 ? reinterpret_cast<const char*>(wParam) : "",
                   CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return TRUE;
    case WM_HTMLCTRL_URL_LINK:
      // An ordinary web link of a story opens in the desktop's browser, through the main frame.
      if (m_frame != nullptr && m_frame->GetSafeHwnd() != nullptr) m_frame->SendMessage(WM_OPEN_EXTERNAL_LINK, wParam, 0);
      return 0;
    case WM_HQ_DATA_NOTIFY:
      OnDataNotify(wParam, lParam);
      return 0;
    case WM_HTMLCTRL_SETFOCUS:
      if (m_html) m_html->SetFocus();
      return 0;
    default:
      return CFloatingHtmlBar::WindowProc(message, wParam, lParam);
  }
}

void CKvNewsBar::OnDataNotify(WPARAM type, LPARAM payload) {
  if (static_cast<int>(type) == HQ_NOTIFY_STOCK_NEWS_DETAIL && payload != 0 && m_shownStock.provider[0] != '\0') {
    const auto& key = *reinterpret_cast<const HQStockNewsKey*>(payload);
    if (RecordFieldText(key.symbol, sizeof key.symbol) == RecordFieldText(m_shownStock.symbol, sizeof m_shownStock.symbol) &&
        RecordFieldText(key.date, sizeof key.date) == RecordFieldText(m_shownStock.date, sizeof m_shownStock.date) &&
        key.serial == m_shownStock.newsId)
      ShowStockNewsItem(&m_shownStock);
    return;
  }
  if (static_cast<int>(type) != HQ_NOTIFY_NEWS_DETAIL || payload == 0 || m_shown.provider[0] == '\0') return;
  const auto& key = *reinterpret_cast<const HQNewsKey*>(payload);
  if (std::strncmp(key.provider, m_shown.provider, sizeof key.provider) != 0 ||
      std::strncmp(key.date, m_shown.date, sizeof key.date) != 0 || key.first != m_shown.newsId)
    return;
  ShowNewsItem(&m_shown, m_shownLinks);
}

void CKvNewsBar::OnSymbolLink(const std::string& code) {
  auto* host = dynamic_cast<IPaneMainFrame*>(m_frame);
  if (code.empty() || host == nullptr) return;
  host->OpenLink(code, TRUE, -1);
}

void CKvNewsBar::OnSymbolMenu(const std::string& code, CPoint screen) {
  auto* host = dynamic_cast<IPaneMainFrame*>(m_frame);
  std::string symbol;
  // A code without its exchange ("2330") comes back completed ("2330.TW"); one the table does not know opens none.
  if (code.empty() || host == nullptr || g_pStockMgr == nullptr ||
      !g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, code, std::string(), symbol) || symbol.empty())
    return;
  int type = 0;
  int subType = 0;
  g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, symbol, std::string(), &type);
  g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldSubType, symbol, std::string(), &subType);
  std::unique_ptr<CMenu> menu = host->CreateSymbolMenu(type, subType, symbol);
  if (!menu) return;
  // The menu's commands reach the main frame and act on the link's symbol.
  host->SetLinkTarget(symbol);
  menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, m_frame);
}

void CKvNewsBar::OnSendMail() {
  if (MailNewsStory(m_mail, m_mailFile, m_story.headline, m_story.text)) return;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvNewsBar::OnSendMail \"%s\" was not handed to the mail program",
            m_story.headline.c_str());
  AfxMessageBox(LoadString(kStrMailFailed), MB_OK | MB_ICONWARNING);
}

void CKvNewsBar::OnDestroy() {
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_mail.Unload();
  m_mailFile.Remove();
  CFloatingHtmlBar::OnDestroy();
}

void CKvNewsBar::OnFontCommand(UINT id) {
  if (id == kCmdFontLarger)
    m_font.Enlarge();
  else if (id == kCmdFontSmaller)
    m_font.Shrink();
  else
    m_font.ResetSize();
  if (g_pSysParam != nullptr) g_pSysParam->SetNewsFont(m_font.GetSize());
  Render();
}

void CKvNewsBar::OnCloseBar() {
  if (m_saveDialog != nullptr) m_saveDialog->EndModal(IDCANCEL);
  if (CMiniDockFrameWnd* floating = GetDockingFrame()) floating->SendMessage(WM_CLOSE, 0, 0);
}

std::string CKvNewsBar::BuildCss(COLORREF background, COLORREF text, COLORREF link, const std::string& family,
                                 int fontPixels) {
  // The colours as CSS writes them, red first (the colour set's values keep red in the low byte).
  const std::string rule = StrFormat("BACKGROUND: %s;\n", Css(background).c_str()) +
                           StrFormat("COLOR: %s;\n", Css(text).c_str()) +
                           StrFormat("FONT-FAMILY: %s;\n", family.c_str()) +
                           StrFormat("FONT-SIZE: %ipx;\n", fontPixels) +
                           "     FONT-WEIGHT: normal;\n     LINE-HEIGHT: 140%;\n     }\n     ";
  std::string block = "<STYLE type=\"text/css\">\n <!--BODY{\n " + rule + "<!--TABLE{\n" + rule;
  // The engine's own link blue is unreadable on a dark scheme: every state of a link takes the scheme's colour.
  for (const char* state : {"A:link", "A:visited", "A:hover", "A:active"})
    block += std::string(state) + "{COLOR: " + Css(link) + ";}\n";
  return block + "--></STYLE>\n";
}

std::string CKvNewsBar::ComposePage(const std::string& styleBlock, const std::string& header, const std::string& story,
                                    const std::string& htmlServer) {
  const std::string trimmed = TrimRightSpaces(header);
  // A story that brings its own layout block is shown as its provider styled it.
  const bool ownLayout = story.find(kOwnLayoutMark) != std::string::npos;
  std::string page = "<html><head>" + (ownLayout ? std::string() : styleBlock) + "</head>" + trimmed +
                     (trimmed.empty() ? "" : "<br><br>") + story + "</html>";
  ReplaceAll(page, kHtmlServerMacro, htmlServer);
  return page;
}

std::string CKvNewsBar::BuildPage(const Story& story, COLORREF background, COLORREF text, COLORREF link,
                                  int fontPixels, const std::string& htmlServer) {
  // The header: the headline, when and from whom, and the symbols it concerns; the bar's own texts escaped.
  std::string header = "<b>" + EscapeXmlText(TrimRightSpaces(story.headline)) + "</b><br>" +
                       EscapeXmlText(story.when) + "　" + EscapeXmlText(story.provider);
  if (!story.symbolLinks.empty())
    header += "<br>" + InPageLinks(story.symbolLinks);
  else if (!story.links.empty())
    header += "<br>" + EscapeXmlText(kLinksTitle + story.links);
  // A story not come yet says so rather than leaving the page blank.
  const bool empty = story.text.find_first_not_of(" \t\r\n") == std::string::npos;
  const std::string body = empty ? "<P>" + EscapeXmlText(kStoryNotReady) + "</P>" : story.text;
  return ComposePage(BuildCss(background, text, link, LoadString(IDS_DEFAULT_TEXT_FACE),
                              fontPixels > 0 ? fontPixels : kTemplateFontSize),
                     header, body, htmlServer);
}

BOOL CKvNewsBar::ShowNewsItem(const HQNewsHeadline* record, const std::string& symbolLinks) {
  if (record == nullptr || GetSafeHwnd() == nullptr) return FALSE;
  if (record != &m_shown) {
    m_shown = *record;
    m_shownLinks = symbolLinks;
  }
  m_shownStock = HQStockNewsHeadline{};
  Story story;
  story.symbolLinks = symbolLinks;
  story.headline = RecordFieldText(record->headline, sizeof record->headline);
  const std::string code = RecordFieldText(record->provider, sizeof record->provider);
  const std::string date = RecordFieldText(record->date, sizeof record->date);
  story.when = When(date, RecordFieldText(record->time, sizeof record->time));
  story.provider = ProviderName(code);
  CNewsCage* cage = g_pStockMgr != nullptr ? g_pStockMgr->GetNewsCage() : nullptr;
  if (cage != nullptr) {
    char* text = nullptr;
    int length = 0;
    if (cage->GetNewsDetail(*record, &text, &length) && text != nullptr) story.text.assign(text, static_cast<size_t>(length));
    delete[] text;
    auto item = cage->FindNewsItem(code, date, record->newsId);
    if (item != cage->GetItems().end()) {
      // The symbols' links name each symbol's address, which the page hands the bar to open instead of loading.
      const std::string links = CNewsStoryPage::BuildSymbolLinks(item->second->Symbols);
      if (!links.empty()) story.symbolLinks = links;
      story.links = item->second->Symbols;
      if (!item->second->Categories.empty())
        story.links += (story.links.empty() ? "" : ",") + item->second->Categories;
    }
  }
  return ShowStory(story);
}

BOOL CKvNewsBar::ShowStockNewsItem(const HQStockNewsHeadline* record) {
  if (record == nullptr || GetSafeHwnd() == nullptr) return FALSE;
  if (record != &m_shownStock) m_shownStock = *record;
  // A symbol's headline is no market headline: a market story's notification leaves it alone.
  m_shown = HQNewsHeadline{};
  Story story;
  story.headline = RecordFieldText(record->headline, sizeof record->headline);
  const std::string code = RecordFieldText(record->provider, sizeof record->provider);
  const std::string date = RecordFieldText(record->date, sizeof record->date);
  story.when = When(date, RecordFieldText(record->time, sizeof record->time));
  story.provider = ProviderName(code);
  // The symbol's own query of that day gives the story; one not ready yet comes with notification 22.
  const std::string symbol = RecordFieldText(record->symbol, sizeof record->symbol);
  if (HQStockNews query = HQGetStockNewsSymbol(symbol, date, 1)) {
    char* text = nullptr;
    int length = 0;
    if (HQGetStockNewsDetail(query, code, date, record->newsId, &text, &length, std::string()) && text != nullptr)
      story.text.assign(text, static_cast<size_t>(length));
    delete[] text;
    HQReleaseStockNewsSymbol(query);
  }
  return ShowStory(story);
}

BOOL CKvNewsBar::ShowStory(const Story& story) {
  m_story = story;
  Render();
  // The floating frame's caption names the story shown.
  const std::string title = TrimRightSpaces(story.headline);
  SetCaption(title.empty() ? LoadString(kStrNewsBarCaption) : title);
  ShowBar();
  return TRUE;
}

void CKvNewsBar::Render() {
  CColorSet* colors = m_frame != nullptr ? GetWndColorSet(m_frame) : nullptr;
  m_page = BuildPage(m_story, colors != nullptr ? colors->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0),
                     colors != nullptr ? colors->GetColor(CLR_TEXT) : RGB(255, 255, 255),
                     colors != nullptr ? colors->GetColor(CLR_LINK) : kDarkSchemeLink, m_font.GetSize(),
                     g_pStockMgr != nullptr ? g_pStockMgr->GetHtmlServer() : std::string());
  // The provider's markup shows as written, read-only: none of its scripts runs and it loads nothing.
  if (m_html) m_html->SetStaticHtml(m_page);
}
