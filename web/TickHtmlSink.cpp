#include "web/TickHtmlSink.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/ConfigXmlMgr.h"
#include "config/FontSize.h"
#include "controls/TextHelpers.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "controls/PaneNotifyMessages.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "util/PageURL.h"
#include "web/FontSizeCommand.h"
#include "web/HtmlMenuData.h"
#include "web/HtmlViewServices.h"
#include "web/OwnHtmlCtrl.h"
#include "web/WebConstants.h"

namespace {

// The page number of a new sink, before a window tells it its kind's.
constexpr int kSinkFirstSubMode = 16;
// The mode text the view's page context starts with.
constexpr const char* kSinkFirstMode = "0001";
constexpr UINT kSinkCtrlId = 1;
// The URL item of the menu configuration that gives the pages' address (three integers: page, type, sub type).
constexpr int kSinkPageUrlItem = 7;
// The refusal page's text, and the symbol asked for without a type and sub type.
constexpr UINT kStrSinkNoPage = 42068;
constexpr UINT kStrNoTypeSymbol = 60085;
constexpr int kNoSymbolType = -1;
constexpr const char* kTickSubModeValue = "TickSubMode";
// With a rotation list the page is told whether the pane offers the kind its settings name.
constexpr const char* kSupportQuery = "&support=";
// The printed picture's margins on a printer page (device units): what the height or width leaves free, and
// the top margin of a centred picture.
constexpr int kPrintFreeHeight = 400;
constexpr int kPrintFreeWidth = 300;
constexpr int kPrintTopMargin = 200;

constexpr const char* kBlankBody =
    "<body><table class=tcalBody width=100% height=100%><tr width=100% height=100%><td width=100% "
    "height=100%></td></tr></table></body>";

// The template's integer conversions filled in order, each encoded as the address's other inserts are.
std::string FillIntegers(std::string pattern, std::initializer_list<int> values) {
  size_t at = 0;
  while ((at = pattern.find("%d", at)) != std::string::npos) pattern.replace(at, 2, "%s");
  auto text = [&](size_t i) { return i < values.size() ? std::to_string(*(values.begin() + i)) : std::string(); };
  return FillWebAddress(pattern, {text(0), text(1), text(2)});
}

}  // namespace

CTickHtmlSink::CTickHtmlSink() : m_nTickSubMode(kSinkFirstSubMode) { m_strMode = kSinkFirstMode; }

CTickHtmlSink::~CTickHtmlSink() = default;

CTickPaneWnd* CTickHtmlSink::GetOwnerPane() const {
  for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent())
    if (auto* pane = dynamic_cast<CTickPaneWnd*>(parent)) return pane;
  return nullptr;
}

CTickModeData* CTickHtmlSink::GetPaneSettings() const {
  CTickPaneWnd* pane = GetOwnerPane();
  return pane != nullptr ? pane->GetTickModeData() : nullptr;
}

std::string CTickHtmlSink::GetPaneSymbol() const {
  CTickPaneWnd* pane = GetOwnerPane();
  const CStockKey* key = pane != nullptr ? pane->GetStockKey() : nullptr;
  return key != nullptr ? key->GetSymbolID() : std::string();
}

// ---- creation and destruction ------------------------------------------------------------------------------

int CTickHtmlSink::OnCreate(LPCREATESTRUCT createStruct) {
  // The module window's creation only: the sink owns its control, and its data comes through the tick window
  // that holds it rather than from the stock manager.
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  m_fontSize.ResetSize();
  m_ownCtrl = MakeOwnHtmlCtrl(this, kSinkCtrlId, this, "CTickHtmlSink");
  if (!m_ownCtrl) return -1;
  m_pHtmlCtrl = m_ownCtrl.get();
  if (const CColorSet* colours = GetWndColorSet(this)) m_pHtmlCtrl->SetScrollBarColor(colours->GetActiveStyle());
  m_pHtmlCtrl->SetNoticeParent(TRUE);
  m_pHtmlCtrl->SetNoFocus(TRUE);
  // Characters typed in the page are offered to the windows around it first (the pane's tool key).
  m_pHtmlCtrl->SetOfferCharacters(TRUE);
  m_pMenuData = std::make_unique<CHtmlMenuData>([this](const std::string& text) { return Expand(text); });
  return 0;
}

void CTickHtmlSink::OnDestroy() {
  if (m_ownCtrl) {
    m_ownCtrl->ShowWindow(SW_HIDE);
    EndOwnHtmlCtrl(m_ownCtrl);
  }
  m_pHtmlCtrl = nullptr;
  ReleaseHtmlData();
  CHtmlViewWnd::OnDestroy();
}

// ---- loading -----------------------------------------------------------------------------------------------

std::string CTickHtmlSink::BuildPageUrl() {
  CTickPaneWnd* pane = GetOwnerPane();
  CTickModeData* data = GetPaneSettings();
  std::string pattern;
  if (!ConfigXmlMgr().GetUrlItem(kSinkPageUrlItem, pattern) || pattern.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHtmlSink: the menu configuration has no URL item %d", kSinkPageUrlItem);
    return std::string();
  }
  const CStockKey* key = pane != nullptr ? pane->GetStockKey() : nullptr;
  if (key == nullptr) return std::string();
  const CStockAttr& attr = key->GetAttr();
  m_strSymbolID = attr.GetReadID().empty() ? key->GetSymbolID() : attr.GetReadID();
  const bool typeless = m_strSymbolID == LoadString(kStrNoTypeSymbol);
  std::string address = FillIntegers(pattern, {m_nTickSubMode, typeless ? kNoSymbolType : attr.GetSymbolType(),
                                               typeless ? kNoSymbolType : attr.GetSubType()});
  if (data != nullptr && !data->GetSelectRotatePaneID().empty())
    address += kSupportQuery + std::to_string(pane->FindKindTab(data->GetSubchart()) != -1 ? 1 : 0);
  address = Expand(address, m_strSymbolID);
  // The macros come from the configuration; what they make must still be a web address.
  return !address.empty() && IsWebAddress(address) ? address : std::string();
}

void CTickHtmlSink::InitialUpdate() {
  CChildViewWnd::InitialUpdate();
  if (m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr) return;
  m_bLoaded = TRUE;
  m_strSymbolID = GetPaneSymbol();
  CTickPaneWnd* pane = GetOwnerPane();
  if (CTickModeData* data = GetPaneSettings()) {
    m_fontSize.SetSize(data->GetFontSize());
    m_fontSize.SetTextFace(data->GetTextFontFace());
    m_fontSize.SetDigitFace(data->GetDigitFontFace());
  }
  if (pane != nullptr) {
    const std::string address = BuildPageUrl();
    // A missing URL item or symbol leaves the control on the page it shows.
    if (address.empty()) return;
    m_strUrl = address;
  } else {
    m_strSymbolID.clear();
  }
  const HtmlViewServices& services = GetHtmlViewServices();
  const std::string headers = services.webCookieHeaders ? services.webCookieHeaders(m_strUrl) : std::string();
  BuildCss();
  if (pane == nullptr || !IsSymbolAuthorized()) {
    ShowNotAuthorizedPage();
    return;
  }
  ShowBlankPage();
  // The page of the former symbol stays out of sight until the new one is there.
  m_pHtmlCtrl->ShowWindow(SW_HIDE);
  m_bRefusal = FALSE;
  m_loadedPage = m_strUrl;
  m_pHtmlCtrl->SetHeader(headers);
  ++m_loadCount;
  if (!m_pHtmlCtrl->Navigate(m_strUrl, 0, std::string(), headers, std::string(), 0)) {
    m_pHtmlCtrl->ShowWindow(SW_SHOW);
    ShowNotAuthorizedPage();
  }
}

BOOL CTickHtmlSink::IsSymbolAuthorized() const {
  if (m_strSymbolID.empty()) return FALSE;
  CTickPaneWnd* pane = GetOwnerPane();
  const CStockKey* key = pane != nullptr ? pane->GetStockKey() : nullptr;
  return key != nullptr && CExchAuthUtil::IsExchAuthorised(key->GetAttr().GetExchID()) ? TRUE : FALSE;
}

void CTickHtmlSink::ShowBlankPage() {
  std::string page;
  MakeHtmlPage(m_strCss.empty() ? std::string() : "<style>" + m_strCss + "</style>", kBlankBody, page);
  m_pHtmlCtrl->SetStaticHtml(page);
}

void CTickHtmlSink::ShowNotAuthorizedPage() {
  if (m_pHtmlCtrl == nullptr) return;
  std::string page;
  MakeHtmlPage(m_strCss.empty() ? std::string() : "<style>" + m_strCss + "</style>",
               std::string("<body><P class=\"t10\">") + LoadString(kStrSinkNoPage) + "</P></body>", page);
  m_pHtmlCtrl->SetStaticHtml(page);
  m_pHtmlCtrl->ShowWindow(SW_SHOW);
  m_loadedPage = page;
  m_bRefusal = TRUE;
}

void CTickHtmlSink::ShowSymbolPage(const std::string& /*symbol*/) {
  CTickPaneWnd* pane = GetOwnerPane();
  if (pane != nullptr && pane->IsVisiblePane()) InitialUpdate();
}

BOOL CTickHtmlSink::OpenInPageDocument(const std::string& url, BOOL /*swapScheme*/, BOOL /*recordHistory*/) {
  if (m_strPageUrl.empty()) return FALSE;
  m_strPageUrl.clear();
  m_strTitle.clear();
  m_strArea.clear();
  m_strSymbolID.clear();
  m_strMode.clear();
  CkvDoc* doc = GetDocument();
  if (doc == nullptr) return FALSE;
  CPageURL parsed;
  parsed.Parse(url);
  doc->SetTitle(LoadString(kStrWebPageTitle));
  doc->SetPageURL(parsed);
  doc->GetNavMgr().UpdateCurrent(*doc);
  doc->SetModifiedLevel(0, 1, 0);
  m_strUrl = url;
  return TRUE;
}

// ---- the page's events and values --------------------------------------------------------------------------

void CTickHtmlSink::OnTitleChange(const std::string& url, const std::string& title) {
  // Once the sink loads the pane's pages, their titles are no document's.
  if (!m_bLoaded && GetDocument() != nullptr) CHtmlViewWnd::OnTitleChange(url, title);
}

void CTickHtmlSink::SetPageContext(const std::string& area, const std::string& symbolId, const std::string& mode) {
  m_strArea = area;
  m_strSymbolID = symbolId;
  m_strMode = mode;
}

void CTickHtmlSink::GetViewSize(std::string& out) {
  if (!m_bLoaded) CHtmlViewWnd::GetViewSize(out);
}

void CTickHtmlSink::OnDocumentComplete(const std::string& /*url*/) {
  if (m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr) return;
  // Loaded or failed, the control shows what it has now.
  if (!m_pHtmlCtrl->IsWindowVisible()) m_pHtmlCtrl->ShowWindow(SW_SHOW);
  if (m_bLoaded) return;
  CkvDoc* doc = GetDocument();
  if (doc != nullptr && doc->GetMDIFrame() != nullptr) doc->GetMDIFrame()->PlayStatusAnimation(FALSE);
  m_pHtmlCtrl->SetFocusToDocument();
}

void CTickHtmlSink::GetAppValue(const std::string& key, const std::string& symbol, const std::string& unused,
                                std::string& out) {
  if (key == "CSSTYPE") {
    out = GetCss();
    return;
  }
  CHtmlViewWnd::GetAppValue(key, symbol, unused, out);
}

void CTickHtmlSink::SetHostValue(const std::string& name, const std::string& value) {
  if (name != kTickSubModeValue) return;
  CTickModeData* data = GetPaneSettings();
  if (data == nullptr) return;
  // The page's own setting lives in the pane's settings, saved with the page document.
  data->SetHtmlSetting(value);
  if (CTickPaneWnd* pane = GetOwnerPane()) pane->SetDocModified(1);
}

void CTickHtmlSink::GetHostValue(const std::string& name, std::string& out) {
  if (name != kTickSubModeValue) return;
  if (const CTickModeData* data = GetPaneSettings()) out = data->GetHtmlSetting();
}

// ---- fonts and colours ---------------------------------------------------------------------------------------

void CTickHtmlSink::ApplyPaneFont() {
  CTickModeData* data = GetPaneSettings();
  if (m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr || data == nullptr) return;
  m_fontSize.SetSize(data->GetFontSize());
  m_fontSize.SetTextFace(data->GetTextFontFace());
  m_fontSize.SetDigitFace(data->GetDigitFontFace());
  CRect client;
  GetClientRect(&client);
  ResizeHtmlCtrl(client.Width(), client.Height());
  BuildCss();
  // The refusal page is the program's own: it is made again; a server page fetches the style sheet itself.
  if (m_bRefusal) {
    ShowNotAuthorizedPage();
  } else if (!m_pHtmlCtrl->FireEvent(kScriptSetCss, {})) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHtmlSink: the page could not be told to restyle");
  }
  m_pHtmlCtrl->PostMessage(WM_HTMLCTRL_RELAYOUT, 0, 0);
}

LRESULT CTickHtmlSink::OnColorsChanged() {
  const CColorSet* colours = GetWndColorSet(this);
  if (colours == nullptr || m_pHtmlCtrl == nullptr) return 0;
  UpdateColorSetName();
  BuildCss();
  if (m_bRefusal)
    ShowNotAuthorizedPage();
  else
    m_pHtmlCtrl->FireEvent(kScriptSetCss, {});
  m_pHtmlCtrl->SetScrollBarColor(colours->GetActiveStyle());
  m_pHtmlCtrl->Invalidate(FALSE);
  return 0;
}

LRESULT CTickHtmlSink::OnReload() {
  ClearHtmlData();
  ++m_loadCount;
  if (m_pHtmlCtrl != nullptr && !m_bRefusal) m_pHtmlCtrl->Refresh();
  return 0;
}

void CTickHtmlSink::OnFontSizeCommand(UINT id) {
  if (!StepFontSize(m_fontSize, id)) return;
  CRect client;
  GetClientRect(&client);
  ResizeHtmlCtrl(client.Width(), client.Height());
  BuildCss();
  if (IsSymbolAuthorized() && !m_bRefusal) {
    if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->FireEvent(kScriptSetCss, {});
  } else {
    ShowNotAuthorizedPage();
  }
}

void CTickHtmlSink::SetControlNoFocus(BOOL noFocus) {
  if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->SetNoFocus(noFocus);
}

BOOL CTickHtmlSink::GetControlNoFocus() const {
  return m_pHtmlCtrl != nullptr && !m_pHtmlCtrl->GetTakeFocus() ? TRUE : FALSE;
}

// ---- window ----------------------------------------------------------------------------------------------

void CTickHtmlSink::ResizeHtmlCtrl(int cx, int cy) {
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetSafeHwnd() != nullptr) m_pHtmlCtrl->MoveWindow(0, 0, cx, cy);
}

void CTickHtmlSink::OnSetFocus(CWnd* /*oldWnd*/) {
  if (m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr) return;
  // The pane's pages leave the keyboard to the pane.
  if (m_bLoaded) {
    if (CTickPaneWnd* pane = GetOwnerPane()) pane->SetFocus();
    return;
  }
  m_pHtmlCtrl->SetFocusToDocument();
}

BOOL CTickHtmlSink::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = static_cast<UINT>(wParam & 0xFFFF);
  if (id == ID_FONT_LARGER || id == ID_FONT_SMALLER || id == ID_FONT_DEFAULT) {
    OnFontSizeCommand(id);
    return TRUE;
  }
  return CHtmlViewWnd::OnCommand(wParam, lParam);
}

void CTickHtmlSink::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  const CColorSet* colours = GetWndColorSet(this);
  dc.FillSolidRect(client, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : kHtmlViewBack);
}

BOOL CTickHtmlSink::PreTranslateMessage(MSG* msg) {
  // A character typed in the page that is the pane's tool key (its tab stepping) is the pane's, not the page's.
  if (msg != nullptr && msg->message == WM_CHAR) {
    CTickPaneWnd* pane = GetOwnerPane();
    return pane != nullptr ? pane->IsToolKeyMessage(msg) : FALSE;
  }
  return CHtmlViewWnd::PreTranslateMessage(msg);
}

BOOL CTickHtmlSink::GetSymbol(std::string& out) {
  out = m_strSymbolID;
  return out.empty() ? FALSE : TRUE;
}

LRESULT CTickHtmlSink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_SYMBOL:
      ReleaseHtmlData();
      ShowSymbolPage(wParam != 0 ? reinterpret_cast<const char*>(wParam) : "");
      return 1;
    case WM_PANE_COLORS_CHANGED:
      return OnColorsChanged();
    case WM_PANE_RELOAD:
      return OnReload();
    case WM_HTMLCTRL_SETFOCUS:
      if (CTickPaneWnd* pane = GetOwnerPane()) pane->ActivateFrame();
      return TRUE;
    case WM_KEYDOWN:
      if (CTickPaneWnd* pane = GetOwnerPane()) pane->SendMessage(WM_KEYDOWN, wParam, 0);
      return 0;
    case WM_MOUSEWHEEL:
      if (CTickPaneWnd* pane = GetOwnerPane()) pane->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
      return TRUE;
    case WM_VSCROLL:
      if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->SendMessage(WM_VSCROLL, LOWORD(wParam), 0);
      return 0;
    case WM_KVS_NOTIFY:
      // The tick pages follow the pane, not the login's menu changes.
      return 0;
    default:
      return CHtmlViewWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- printing --------------------------------------------------------------------------------------------

int CTickHtmlSink::ScaleForPrint(int pageWidth, int pageHeight, int cx, int cy) {
  if (cx <= 0 || cy <= 0) return 1;
  // The side that fits fewer times decides, with its margin left free.
  const int scale = pageHeight * cx < pageWidth * cy ? (pageHeight - kPrintFreeHeight) / cy
                                                     : (pageWidth - kPrintFreeWidth) / cx;
  return std::max(scale, 1);
}

void CTickHtmlSink::PrintView(CDC* dc, int printRange, int /*orientation*/, CPrintInfo* /*info*/) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int pageWidth = dc->GetDeviceCaps(HORZRES);
  const int pageHeight = dc->GetDeviceCaps(VERTRES);
  const int scale = ScaleForPrint(pageWidth, pageHeight, client.Width(), client.Height());
  CPoint margin(0, 0);
  if (printRange == 1 || printRange == 2)
    margin = CPoint((pageWidth - client.Width() * scale) / 2, kPrintTopMargin);
  const int oldMode = dc->SetMapMode(MM_ANISOTROPIC);
  dc->SetWindowExt(client.Width(), client.Height());
  dc->SetViewportExt(client.Width() * scale, client.Height() * scale);
  const CPoint oldOrigin = dc->OffsetViewportOrg(margin.x, margin.y);
  DrawContent(dc, scale);
  dc->SetViewportOrg(oldOrigin.x, oldOrigin.y);
  dc->SetMapMode(oldMode);
}

BOOL CTickHtmlSink::PrintControl(CDC* dc, int scale) {
  if (m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr) return FALSE;
  CRect place;
  m_pHtmlCtrl->GetWindowRect(&place);
  ::ScreenToClient(GetSafeHwnd(), &place);
  return m_pHtmlCtrl->Printing(dc, scale, place.left * scale, place.top * scale);
}

void CTickHtmlSink::DrawContent(CDC* dc, int scale) {
  if (dc == nullptr) return;
  if (scale < 1) scale = 1;
  CRect client;
  GetClientRect(&client);
  // The page's picture at its own size first, copied to the target whose mapping scales it as it scales the
  // rest of the pane; drawn straight at the scale only when no picture of the sink's size can be had.
  CDC picture;
  CBitmap bitmap;
  if (client.Width() > 0 && client.Height() > 0 && picture.CreateCompatibleDC(dc) &&
      bitmap.CreateCompatibleBitmap(dc, client.Width(), client.Height())) {
    CBitmap* old = picture.SelectObject(&bitmap);
    const CColorSet* colours = GetWndColorSet(this);
    const COLORREF back = colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : kHtmlViewBack;
    picture.FillSolidRect(client, back);
    const BOOL drawn = PrintControl(&picture, 1);
    dc->BitBlt(0, 0, client.Width(), client.Height(), &picture, 0, 0, SRCCOPY);
    picture.SelectObject(old);
    if (!drawn) KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CTickHtmlSink: the page gave no picture to print");
    return;
  }
  if (!PrintControl(dc, scale))
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CTickHtmlSink: the page gave no picture to print");
}
