/*
 * Shows one data block of the parent view's stock key as a page in a child HTML control. Render
 * gets the body from GetBody, and ShowPage joins it to a style head made from the current colours
 * and font size before handing it to the control. The key and the font size are asked from the
 * parent at each use and not kept. The window may exist without its control, which is why the page
 * operations test HasCtrl first.
 */
#include "web/BaseAttrHtmlWnd.h"

#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/ConfigXmlMgr.h"
#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "config/TickModeMgr.h"
#include "controls/TextHelpers.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"
#include "web/BaseAttrViewWnd.h"
#include "web/WebConstants.h"

namespace {

constexpr const char* kEmptyBody = "<body></body>";

}  // namespace

// A symbol type without configured modes counts as not having the profile mode.
BOOL HasBasicAttrMode(int symbolType, int subType) {
  std::string modes;
  if (!ConfigXmlMgr().GetTickModeMgr().GetTickMode(symbolType, subType, modes)) return FALSE;
  // A plain search: "127" names it too, as the modes' readers have always taken it.
  return modes.find(std::to_string(kProfileTickKind)) != std::string::npos ? TRUE : FALSE;
}

// FALSE comes with a message page in the body, which is still meant to be shown. A null attribute
// counts as supported and leaves the body alone.
BOOL CBaseAttrHtmlWnd::CheckSymbolSupported(const CStockAttr* attr, std::string& body) {
  if (attr == nullptr || HasBasicAttrMode(attr->GetSymbolType(), attr->GetSubType())) return TRUE;
  body = std::string("<body><P class=\"t10\">") + LoadString(kStrProfileNoData) + "</P></body>";
  return FALSE;
}

// Null when the parent is not a CBaseAttrViewWnd, so callers must test it.
CStockKey* CBaseAttrHtmlWnd::GetStockKey() {
  auto* view = dynamic_cast<CBaseAttrViewWnd*>(GetParent());
  return view != nullptr ? view->GetStockKey() : nullptr;
}

int CBaseAttrHtmlWnd::GetFontSize() {
  if (auto* view = dynamic_cast<CBaseAttrViewWnd*>(GetParent())) return view->GetFontSize().GetSize();
  CFontSize size;
  size.ResetSize();
  return size.GetSize();
}

const CColorSet* CBaseAttrHtmlWnd::ColorSet() const { return GetWndColorSet(this); }

int CBaseAttrHtmlWnd::ColorStyle() const {
  const CColorSet* colours = ColorSet();
  return colours != nullptr ? colours->GetActiveStyle() : 0;
}

// Without a colour set the head stays empty and the page goes out unstyled. The size macros are
// replaced before the text is wrapped, as a browser control would not know them.
void CBaseAttrHtmlWnd::BuildHead(std::string& out) {
  out.clear();
  const CColorSet* colours = ColorSet();
  if (colours == nullptr) return;
  const int size = GetFontSize();
  std::string style;
  colours->GetStyleText(style);
  CFontMgr2::ReplaceFontSizeMacros(style, size);
  out = "<style>" + style + "</style>";
}

// FALSE may leave the body untouched or holding the no-data message. The block is updated before
// it is read.
BOOL CBaseAttrHtmlWnd::GetBody(std::string& body) {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  if (!CheckSymbolSupported(&key->GetAttr(), body)) return FALSE;
  key->UpdateDBData(m_nDBType, std::string());
  return key->GetDBBlockData(m_nDBType, body, std::string());
}

void CBaseAttrHtmlWnd::ReleaseData() {
  if (CStockKey* key = GetStockKey()) key->ReleaseDBData(m_nDBType, std::string());
}

void CBaseAttrHtmlWnd::ShowPage(const std::string& body) {
  std::string head;
  BuildHead(head);
  MakeHtmlPage(head, body, m_page);
  m_html.SetStaticHtml(m_page);
  m_html.SetScrollBarColor(ColorStyle());
}

void CBaseAttrHtmlWnd::Render() {
  if (!HasCtrl()) return;
  if (GetStockKey() == nullptr) {
    ShowPage(kEmptyBody);
    return;
  }
  std::string body = kEmptyBody;
  // The result is ignored on purpose: for an unsupported symbol it is FALSE, yet the body holds
  // the message to show. If nothing was written, the empty page set above remains.
  GetBody(body);
  // Without the block the page stays empty rather than keeping the last symbol's.
  ShowPage(body.empty() ? std::string(kEmptyBody) : body);
}

// Returns TRUE even without a control, when Render does nothing.
BOOL CBaseAttrHtmlWnd::Reload() {
  if (HasCtrl()) {
    // The control takes neither focus nor keys itself; OnKey scrolls it instead.
    m_html.SetNoFocus(TRUE);
    m_html.SetNoKeyDown(TRUE);
    m_html.Set3DBorder(1);
    m_html.SetMustHaveScroll(TRUE, TRUE);
    m_html.SetScrollBarColor(ColorStyle());
  }
  Render();
  return TRUE;
}

void CBaseAttrHtmlWnd::RenderPage() {
  Render();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Releases the block and blanks the page but fetches nothing; the page stays empty until the next
// Render.
void CBaseAttrHtmlWnd::OnReload() {
  ReleaseData();
  if (HasCtrl()) ShowPage(kEmptyBody);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Keys that have no scroll code are ignored.
void CBaseAttrHtmlWnd::OnKey(UINT key) {
  UINT code = 0;
  if (!HasCtrl() || !CKVHtmlCtrl::KeyScrollCode(key, &code)) return;
  m_html.SendMessage(WM_VSCROLL, code, 0);
}

void CBaseAttrHtmlWnd::PrintTo(CDC* dc, int scale) {
  if (dc == nullptr || !HasCtrl()) return;
  // The control's place in this window, from both windows' places on the screen.
  CRect place, own;
  m_html.GetWindowRect(&place);
  GetWindowRect(&own);
  // The offset is scaled with the page: a control 10 pixels right of the window's edge prints at
  // 40 when the scale is 4.
  m_html.Printing(dc, scale, (place.left - own.left) * scale, (place.top - own.top) * scale);
}

// TRUE marks the message as handled, so a left press is not passed on to the page.
BOOL CBaseAttrHtmlWnd::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_LBUTTONDOWN) return TRUE;
  return CWnd::PreTranslateMessage(msg);
}

int CBaseAttrHtmlWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  // Created with no area; OnSize gives it the whole client area.
  if (!m_html.Create(this, kHtmlCtrlId, CRect(0, 0, 0, 0))) {
    // The window stands without a page; every page operation then does nothing.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBaseAttrHtmlWnd: the HTML control cannot be created");
    return 0;
  }
  m_html.Set3DBorder(0);
  ShowPage(kEmptyBody);
  ShowWindow(SW_SHOW);
  return 0;
}

void CBaseAttrHtmlWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (HasCtrl()) m_html.MoveWindow(0, 0, cx, cy);
}

void CBaseAttrHtmlWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  const CColorSet* colours = ColorSet();
  // Black stands in when there is no colour set.
  dc.FillSolidRect(client, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
}

// Hands the focus on, so that it does not rest on this window.
void CBaseAttrHtmlWnd::OnSetFocus(CWnd* /*oldWnd*/) {
  if (CWnd* parent = GetParent()) parent->SetFocus();
}

void CBaseAttrHtmlWnd::OnDestroy() {
  // The child control goes first, while its parent window still exists.
  if (HasCtrl()) m_html.DestroyWindow();
  CWnd::OnDestroy();
}
