#include "tick/TickHtmlSinkBaseWnd.h"

#include <string>

#include "config/ColorSet.h"
#include "config/ConfigXmlMgr.h"
#include "config/FontMgr2.h"
#include "controls/TextHelpers.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"
#include "platform/ui/WebBrowser.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// The font size of the pages' style sheet without the pane's settings.
constexpr int kSinkDefaultFontSize = 14;
// The refusal page's text: the symbol has no such page.
constexpr UINT kStrSinkNoPage = 42068;
// The symbol whose pages are asked for without a symbol type and sub type.
constexpr UINT kStrNoTypeSymbol = 60085;
constexpr int kNoSymbolType = -1;
// What the pages call to keep a value of their own in the pane's settings, and the one value they keep.
constexpr const char* kSetHostValue = "SetHostValue";
constexpr const char* kGetHostValue = "GetHostValue";
constexpr const char* kTickSubModeValue = "TickSubMode";
// The event that tells a page to fetch the program's style sheet again.
constexpr const char* kSetCssEvent = "OnSetCSS";
// With a rotation list, the page is told whether the pane offers the kind its settings name.
constexpr const char* kSupportQuery = "&support=";

struct SubModePage {
  int kind;
  int page;
};
constexpr SubModePage kSubModePages[] = {{10, 3},  {11, 4},  {14, 41}, {15, 5},  {16, 7},  {17, 8},  {20, 10},
                                         {22, 11}, {23, 12}, {24, 13}, {25, 14}, {29, 39}, {32, 19}, {33, 20},
                                         {34, 18}, {35, 21}, {36, 40}, {41, 45}, {44, 46}, {48, 55}};

// The template's integer conversions filled in order (encoded as the address's other inserts are).
std::string FillIntegers(std::string pattern, std::initializer_list<int> values) {
  size_t at = 0;
  while ((at = pattern.find("%d", at)) != std::string::npos) pattern.replace(at, 2, "%s");
  auto text = [&](size_t i) { return i < values.size() ? std::to_string(*(values.begin() + i)) : std::string(); };
  return FillWebAddress(pattern, {text(0), text(1), text(2)});
}

}  // namespace

int CTickHtmlSinkBaseWnd::GetTickSubMode(int kind) {
  for (const SubModePage& entry : kSubModePages)
    if (entry.kind == kind) return entry.page;
  return 0;
}

CKVHtmlCtrl* CTickHtmlSinkBaseWnd::GetSharedHtmlView() {
  // Asked each time: the pane makes its sink again should it ever be gone.
  if (CTickPaneWnd* pane = FindOwnerPane()) m_sink = pane->GetHtmlSink();
  return m_sink;
}

BOOL CTickHtmlSinkBaseWnd::HoldsSink() const {
  return m_sink != nullptr && m_sink->GetSafeHwnd() != nullptr && GetSafeHwnd() != nullptr &&
                 m_sink->GetParent() == this
             ? TRUE
             : FALSE;
}

BOOL CTickHtmlSinkBaseWnd::BuildPageUrl(std::string& url) {
  url.clear();
  CTickPaneWnd* pane = FindOwnerPane();
  const CStockKey* key = GetStockKey();
  // Only a symbol whose exchange the user may see gets the server's page.
  if (pane == nullptr || key == nullptr || key->GetSymbolID().empty() ||
      !CExchAuthUtil::IsExchAuthorised(key->GetAttr().GetExchID()))
    return FALSE;
  std::string pattern;
  if (!ConfigXmlMgr().GetUrlItem(kPageUrlItem, pattern) || pattern.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHtmlSinkBaseWnd: the menu configuration has no URL item %d",
              kPageUrlItem);
    return FALSE;
  }
  // The page names the symbol by its read id where it has one.
  const std::string symbol = key->GetAttr().GetReadID().empty() ? key->GetSymbolID() : key->GetAttr().GetReadID();
  const bool typeless = symbol == LoadString(kStrNoTypeSymbol);
  std::string address =
      FillIntegers(pattern, {GetTickSubMode(GetKind()), typeless ? kNoSymbolType : key->GetAttr().GetSymbolType(),
                             typeless ? kNoSymbolType : key->GetAttr().GetSubType()});
  const CTickModeData* data = GetModeData();
  if (data != nullptr && !data->GetSelectRotatePaneID().empty())
    address += kSupportQuery + std::to_string(pane->FindKindTab(data->GetSubchart()) != -1 ? 1 : 0);
  if (CPageViewWnd::IRoutingFrame* frame = CPageViewWnd::GetRoutingFrame(this))
    address = frame->ExpandUrlMacros(address, symbol);
  // The macros come from the configuration; what they make must still be a web address.
  if (address.empty() || !IsWebAddress(address)) return FALSE;
  url = address;
  return TRUE;
}

void CTickHtmlSinkBaseWnd::ShowRefusal() {
  // Styled as the server's pages are, in the pane's colours and font sizes.
  const std::string css = BuildCss();
  std::string page;
  MakeHtmlPage(css.empty() ? std::string() : "<style>" + css + "</style>",
               std::string("<body><P class=\"t10\">") + LoadString(kStrSinkNoPage) + "</P></body>", page);
  m_sink->SetStaticHtml(page);
  m_loaded = page;
  m_refused = TRUE;
}

void CTickHtmlSinkBaseWnd::Restyle() {
  if (!HoldsSink()) return;
  // The refusal page is the program's own: it is made again; a server page fetches the style sheet itself.
  if (m_refused) {
    ShowRefusal();
  } else if (!m_sink->FireEvent(kSetCssEvent, {})) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHtmlSinkBaseWnd: the page could not be told to restyle");
  }
}

void CTickHtmlSinkBaseWnd::LoadPage() {
  if (!HoldsSink()) return;
  std::string url;
  if (!BuildPageUrl(url)) {
    ShowRefusal();
    return;
  }
  // The page of the former symbol stays out of sight until the new one is there: the window shows its own
  // background meanwhile, never one symbol's figures under another's name.
  m_sink->ShowWindow(SW_HIDE);
  if (!m_sink->Navigate2(url)) {
    m_sink->ShowWindow(SW_SHOW);
    ShowRefusal();
    return;
  }
  m_loaded = url;
  m_refused = FALSE;
}

std::string CTickHtmlSinkBaseWnd::BuildCss() const {
  const CColorSet* colours = GetColorSet();
  if (colours == nullptr) return std::string();
  std::string css;
  colours->GetStyleText(css);
  const CTickModeData* data = GetModeData();
  const int size = data != nullptr ? data->GetFontSize() : kSinkDefaultFontSize;
  CFontMgr2::ReplaceFontSizeMacros(css, size);
  return css;
}

std::string CTickHtmlSinkBaseWnd::OnScriptCall(int /*slot*/, const std::string& method,
                                               const std::vector<std::string>& args) {
  if (method == "EnableCss" && args.size() >= 2 && args[0] == "0" && args[1] == "1") {
    m_cssEnabled = TRUE;
    return "null";
  }
  if (method == "GetAppValue" && !args.empty() && args[0] == "CSSTYPE")
    return CWebBrowser::ScriptText(m_cssEnabled ? BuildCss() : std::string());
  // The page's own setting lives in the pane's settings, saved with the page document.
  if (method == kSetHostValue && args.size() >= 2 && args[0] == kTickSubModeValue) {
    if (CTickModeData* data = GetModeData()) {
      data->SetHtmlSetting(args[1]);
      if (CTickPaneWnd* pane = FindOwnerPane()) pane->SetDocModified(1);
    }
    return "null";
  }
  if (method == kGetHostValue && !args.empty() && args[0] == kTickSubModeValue) {
    const CTickModeData* data = GetModeData();
    return data != nullptr ? CWebBrowser::ScriptText(data->GetHtmlSetting()) : "null";
  }
  return "null";
}

void CTickHtmlSinkBaseWnd::OnDocumentComplete(const std::string& /*url*/) {
  // Loaded or failed, the control shows what it has now.
  if (HoldsSink() && !m_sink->IsWindowVisible()) m_sink->ShowWindow(SW_SHOW);
}

void CTickHtmlSinkBaseWnd::ReturnSink() {
  if (!HoldsSink()) return;
  // Back to the pane, hidden, with the focus rule it had, and no longer this window's host.
  m_sink->SetHtmlExternal(nullptr);
  m_sink->SetOfferCharacters(FALSE);
  m_sink->SetNoFocus(m_savedNoFocus);
  m_sink->ShowWindow(SW_HIDE);
  m_sink->SetParent(FindOwnerPane());
}

void CTickHtmlSinkBaseWnd::OnDestroy() {
  ReturnSink();
  CTickKindPlaceholderWnd::OnDestroy();
}

void CTickHtmlSinkBaseWnd::OnActivateChild(int flag) {
  if (flag == 0) {
    ReturnSink();
    return;
  }
  CKVHtmlCtrl* sink = GetSharedHtmlView();
  if (sink == nullptr || sink->GetSafeHwnd() == nullptr || GetSafeHwnd() == nullptr) return;
  sink->SetParent(this);
  sink->SetHtmlExternal(this);
  sink->SetOfferCharacters(TRUE);
  m_savedNoFocus = sink->GetTakeFocus() ? FALSE : TRUE;
  CRect client;
  GetClientRect(&client);
  sink->MoveWindow(0, 0, client.Width(), client.Height());
  sink->ShowWindow(SW_SHOW);
  LoadPage();
}

BOOL CTickHtmlSinkBaseWnd::PreTranslateMessage(MSG* msg) {
  // A character typed in the page that is the pane's tool key (its tab stepping) is the pane's, not the page's.
  if (msg != nullptr && msg->message == WM_CHAR) {
    CTickPaneWnd* pane = FindOwnerPane();
    return pane != nullptr ? pane->IsToolKeyMessage(msg) : FALSE;
  }
  return CTickKindPlaceholderWnd::PreTranslateMessage(msg);
}

void CTickHtmlSinkBaseWnd::OnSymbolChanged() { LoadPage(); }

void CTickHtmlSinkBaseWnd::OnSettingsChanged() {
  if (!HoldsSink()) return;
  // The pane's font size changed (its font commands among others): the page takes the new sizes.
  CRect client;
  GetClientRect(&client);
  m_sink->MoveWindow(0, 0, client.Width(), client.Height());
  Restyle();
  m_sink->PostMessage(WM_HTMLCTRL_RELAYOUT, 0, 0);
}

void CTickHtmlSinkBaseWnd::OnPaneRefresh() {
  if (!HoldsSink()) return;
  const CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  Restyle();
  m_sink->SetScrollBarColor(colours->GetActiveStyle());
  m_sink->Invalidate();
}

void CTickHtmlSinkBaseWnd::RedrawNow() {
  if (HoldsSink()) m_sink->Refresh();
}

void CTickHtmlSinkBaseWnd::DrawBackground(CDC* dc, int scale) {
  if (dc != nullptr && HoldsSink()) {
    // The page's picture at its own size, copied to the target whose mapping scales it as it scales the rest of
    // the pane; drawn straight at the scale only when no picture of the window's size can be had.
    CRect client;
    GetClientRect(&client);
    CDC picture;
    CBitmap bitmap;
    if (client.Width() > 0 && client.Height() > 0 && picture.CreateCompatibleDC(dc) &&
        bitmap.CreateCompatibleBitmap(dc, client.Width(), client.Height())) {
      CBitmap* old = picture.SelectObject(&bitmap);
      CTickKindPlaceholderWnd::DrawBackground(&picture, 1);
      const BOOL drawn = m_sink->Printing(&picture, 1, 0, 0);
      if (drawn) dc->BitBlt(0, 0, client.Width(), client.Height(), &picture, 0, 0, SRCCOPY);
      picture.SelectObject(old);
      if (drawn) return;
    } else if (m_sink->Printing(dc, scale, 0, 0)) {
      return;
    }
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHtmlSinkBaseWnd: the page gave no picture to print");
  }
  CTickKindPlaceholderWnd::DrawBackground(dc, scale);
}

void CTickHtmlSinkBaseWnd::OnSize(UINT type, int cx, int cy) {
  CTickKindPlaceholderWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || !HoldsSink()) return;
  m_sink->MoveWindow(0, 0, cx, cy);
}

void CTickHtmlSinkBaseWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  UINT code = 0;
  if (HoldsSink() && CKVHtmlCtrl::KeyScrollCode(ch, &code)) {
    m_sink->ScrollPage(code);
    return;
  }
  CTickKindPlaceholderWnd::OnKeyDown(ch, repeat, flags);
}

LRESULT CTickHtmlSinkBaseWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL && HoldsSink()) {
    m_sink->SendMessage(WM_VSCROLL, LOWORD(wParam), 0);
    return 0;
  }
  if (message == WM_HTMLCTRL_SETFOCUS) {
    // The page took the focus: its pane becomes the page's active one.
    if (CTickPaneWnd* pane = FindOwnerPane()) pane->ActivateFrame();
    return TRUE;
  }
  return CTickKindPlaceholderWnd::WindowProc(message, wParam, lParam);
}
