/*
 * Shows one news story as an HTML page under a title bar that the window draws itself, with boxes
 * for closing, pinning and mailing. The shown index, the headline record and the page text are the
 * shared state: CNewsStoryPage builds the page and is handed the record, Show keeps the text and
 * passes it to the page control, and painting, mailing and printing read them afterwards. Keys,
 * wheel, copy commands and link messages are handled here on the page's behalf. The mode data and
 * the news array come from the enclosing pane, which is looked up for each use and may be absent.
 */
#include "news/NewsDetailWnd.h"

#include <algorithm>
#include <utility>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "data/DataConstants.h"
#include "data/NewsItem.h"
#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/ui/UiConstants.h"
#include "frame/MainFrameIds.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "news/NewsHtml.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneWnd.h"
#include "news/NewsStoryPage.h"
#include "news/PinButton.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextTrim.h"
#include "platform/core/XmlEscape.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "util/KvNewsMapiMessage.h"

namespace {

// Title bar colours: an active frame's bar, the focused bar, an inactive frame's bar.
constexpr int kColorTitleActive = 203;
constexpr int kColorTitleFocused = 204;
constexpr int kColorTitleInactive = 205;
constexpr int kCloseInset = 4;
constexpr int kShowDetailOff = 0;

}  // namespace

CNewsDetailWnd::CNewsDetailWnd() : m_pinButton(CPinButton::kGlyphPin), m_mailButton(CPinButton::kGlyphMail) {}
CNewsDetailWnd::~CNewsDetailWnd() = default;

// Climbs the parent chain by type, because the pane need not be the direct parent. The answer is
// null for a view outside a news pane, so callers have to check it.
CNewsPaneWnd* CNewsDetailWnd::GetPaneWnd() const {
  for (CWnd* wnd = GetParent(); wnd != nullptr; wnd = wnd->GetParent())
    if (auto* pane = dynamic_cast<CNewsPaneWnd*>(wnd)) return pane;
  return nullptr;
}

CNewsModeData* CNewsDetailWnd::GetNewsModeData() const {
  CNewsPaneWnd* pane = GetPaneWnd();
  return pane != nullptr ? pane->GetNewsModeData() : nullptr;
}

int CNewsDetailWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CNewsChildWnd::OnCreate(createStruct) == -1) return -1;
  auto html = std::make_unique<CNewsHtml>();
  // The control moves into m_html only after it was created, so a failure leaves the member null
  // and the window uncreated.
  if (!html->Create(this, kHtmlId, CRect())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsDetailWnd: the page control cannot be made");
    return -1;
  }
  html->SetNoKeyDown(TRUE);
  html->Set3DBorder(1);
  html->SetMustHaveScroll(TRUE, TRUE);
  html->SetNoticeParent(TRUE);
  html->SetContextMenu(FALSE);
  m_html = std::move(html);
  // One tip each over the pin and the mail boxes, which the view draws in its title bar.
  m_tips = std::make_unique<CToolTipCtrl>();
  if (m_tips->Create(this)) {
    // Answers with the command id of the box under the point, or -1 for none. The text handler
    // below receives that id to choose the string, so both must use the same two ids.
    m_tips->SetHitTest([this](CPoint point, CRect* rect) -> int {
      for (const auto& [box, id] : {std::pair{&m_pinButton, kPinCommand}, std::pair{&m_mailButton, kMailCommand}}) {
        if (!box->HitTest(point)) continue;
        if (rect != nullptr) *rect = box->GetRect();
        return static_cast<int>(id);
      }
      return -1;
    });
    m_tips->SetNeedTextHandler(
        [](UINT id, CPoint) { return LoadString(id == kPinCommand ? kPinTipString : kMailTipString); });
  }
  // Needs m_html in place: before that, Show would keep the page text but display nothing. No item
  // is chosen yet, so the page is built for index -1.
  RefreshPage();
  // Without a mail program the mail box still saves nothing and fails nothing: the answer is not needed here.
  m_mail.Load();
  return 0;
}

void CNewsDetailWnd::OnDestroy() {
  // The page and the tips go first, while this window still exists as their parent. The mail file
  // is deleted here too, so its path is of no use after the view closes.
  if (m_html && m_html->GetSafeHwnd() != nullptr) m_html->DestroyWindow();
  if (m_tips != nullptr) m_tips->Destroy();
  m_mail.Unload();
  m_mailFile.Remove();
  CNewsChildWnd::OnDestroy();
}

int CNewsDetailWnd::GetTitleHeight() const {
  const CNewsModeData* data = GetNewsModeData();
  // Without mode data the size is 12 and the title 20 high. A size of 0 or less stands for the
  // user's default. A font size of 6 would give 14, which is raised to the minimum of 16.
  int size = data != nullptr ? data->GetFontSize() : kNoModeFontSize;
  if (size <= 0) size = CFontMgr2::GetUserDefaultSize();
  return std::max(size + kTitleExtra, kMinTitleHeight);
}

CRect CNewsDetailWnd::TitleBox(int fromRight) const {
  CRect client;
  GetClientRect(&client);
  // Centres the box in the title bar. With a client width of 400 and a title height of 20, the top
  // is 2 and the close box spans 383 to 399, the pin 367 to 383 and the mail box 351 to 367, so
  // the boxes touch without overlapping.
  const int top = (GetTitleHeight() - kButtonSize) / 2;
  return CRect(client.right - fromRight, top, client.right - fromRight + kButtonSize, top + kButtonSize);
}

CRect CNewsDetailWnd::GetCloseRect() const { return TitleBox(kCloseRight); }

// Returns the place set by the last PlaceButtons, unlike GetCloseRect, which works it out afresh.
// After a change of font size it is up to date only once Layout or a paint has run.
CRect CNewsDetailWnd::GetPinRect() const { return m_pinButton.GetRect(); }

CRect CNewsDetailWnd::GetMailRect() const { return m_mailButton.GetRect(); }

// The buttons follow the title bar's height, which follows the pane's font size.
void CNewsDetailWnd::PlaceButtons() {
  m_pinButton.SetRect(TitleBox(kPinRight));
  m_mailButton.SetRect(TitleBox(kMailRight));
}

// The title bar takes its height first and the page gets the rest. A client area 12 high under a
// title of 20 would leave -8, so the page height is held at 0.
void CNewsDetailWnd::Layout() {
  CRect client;
  GetClientRect(&client);
  const int title = GetTitleHeight();
  PlaceButtons();
  if (m_html && m_html->GetSafeHwnd() != nullptr)
    m_html->MoveWindow(0, title, std::max(client.Width(), 0), std::max(client.Height() - title, 0));
  Invalidate(FALSE);
}

void CNewsDetailWnd::OnSize(UINT type, int cx, int cy) {
  CNewsChildWnd::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) Layout();
}

std::string CNewsDetailWnd::BuildStyle() const {
  CNewsModeData* data = GetNewsModeData();
  // Without mode data or a font the face stays empty and the size 0, and both go to the style
  // builder like that.
  std::string face;
  int size = 0;
  if (data != nullptr) {
    if (CFontRef font = data->GetFontRef(0)) {
      LOGFONT lf;
      font->GetFont().GetLogFont(&lf);
      face = lf.lfFaceName;
      size = data->GetFontSize() > 0 ? data->GetFontSize() : CFontMgr2::GetUserDefaultSize();
    }
  }
  return CNewsStoryPage::BuildStyleBlock(GetWndColorSet(this), face, size);
}

void CNewsDetailWnd::Show(const std::string& page, BOOL withBase) {
  // Kept even when there is no control to show it: mailing and the printed HTML document take the
  // story from m_page, not from the control.
  m_page = page;
  // The story's pictures lie on the login's HTML server, as its addresses there are relative.
  const std::string server = withBase && g_pStockMgr != nullptr ? g_pStockMgr->GetHtmlServer() : std::string();
  // The data service's text is shown read only: no script of it runs and it reaches nothing of the program.
  if (m_html) m_html->SetStaticHtml(m_page, server.empty() ? std::string() : "http://" + server + "/");
}

void CNewsDetailWnd::ShowStory(int index) {
  // The builder gets the address of m_shownRecord along with the index, as the title bar, the mail
  // and the printed rows take their headline from that record. Layout follows to repaint the title
  // bar with it.
  m_shownIndex = index;
  CNewsPaneWnd* pane = GetPaneWnd();
  Show(CNewsStoryPage::BuildItemPage(pane != nullptr ? pane->GetNewsArray() : nullptr, index, BuildStyle(),
                                     &m_shownRecord),
       TRUE);
  Layout();
}

void CNewsDetailWnd::ShowBlankPage() {
  Show(BuildStyle() + CNewsStoryPage::kBlankPage, FALSE);
  Layout();
}

// Builds the page again from the pane's present array and m_shownIndex, so the index must be right
// for that array; OnNewsArrayChanged sees to this. The scroll bar colour is set on the control
// separately from the page's style block.
void CNewsDetailWnd::RefreshPage() {
  CNewsPaneWnd* pane = GetPaneWnd();
  Show(CNewsStoryPage::BuildItemPage(pane != nullptr ? pane->GetNewsArray() : nullptr, m_shownIndex, BuildStyle(),
                                     &m_shownRecord),
       TRUE);
  if (m_html) {
    CColorSet* colors = GetWndColorSet(this);
    m_html->SetScrollBarColor(colors != nullptr ? colors->GetActiveStyle() : 0);
    m_html->Invalidate();
  }
}

void CNewsDetailWnd::RefreshLayout() {
  RefreshPage();
  Layout();
}

void CNewsDetailWnd::OnNewsArrayChanged(BOOL) {
  CNewsPaneWnd* pane = GetPaneWnd();
  const CNewsArray* array = pane != nullptr ? pane->GetNewsArray() : nullptr;
  // The story is followed by its record, since its position moves with the list: when one headline
  // is inserted above a story at index 0, the story is found at 1. An empty provider marks a
  // record that holds no story, here and in the other methods. The page itself is not rebuilt.
  m_shownIndex = array != nullptr && m_shownRecord.provider[0] != '\0' ? array->FindItem(&m_shownRecord) : -1;
}

void CNewsDetailWnd::ResetChild() {
  m_shownIndex = -1;
  RefreshPage();
  // Cleared after RefreshPage, because that call hands the record to the page builder.
  m_shownRecord = HQNewsHeadline{};
  Invalidate(FALSE);
}

void CNewsDetailWnd::OnColorsChanged() {
  Invalidate(FALSE);
  RefreshPage();
}

void CNewsDetailWnd::SetFocusMark(int mark) {
  m_focusMark = mark;
  // The pane keeps a mark of its own for this view, so both are set together. The repaint is
  // needed because the colour of the title bar depends on the mark.
  if (CNewsPaneWnd* pane = GetPaneWnd()) pane->SetStoryViewFocusMark(mark);
  Invalidate(FALSE);
}

void CNewsDetailWnd::OnPaint(CDC& dc) { DrawTitleBar(dc); }

void CNewsDetailWnd::DrawTitleBar(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  CColorSet* colors = GetWndColorSet(this);
  // Besides painting, PrintTo runs this method on its own DC, so it draws on the DC it is given
  // and puts back the pen, font, text colour and background mode it changes. It also places the
  // buttons again, in case the font size changed since the last layout.
  DrawBackground(&dc, client);
  const int title = GetTitleHeight();
  PlaceButtons();
  CNewsPaneWnd* pane = GetPaneWnd();
  CPaneFrame* frame = pane != nullptr ? pane->GetPaneFrame() : nullptr;
  const bool active = frame == nullptr || frame->IsActiveFrame();
  // An inactive frame outweighs the focus mark, so a focused view in an inactive frame gets the
  // inactive colour. A view without a frame counts as active.
  const int band = !active ? kColorTitleInactive : (m_focusMark ? kColorTitleFocused : kColorTitleActive);
  const CRect bar(0, 0, client.Width(), title);
  dc.FillSolidRect(bar, colors != nullptr ? colors->GetColor(band) : RGB(0, 0, 64));
  const COLORREF text = colors != nullptr ? colors->GetColor(CLR_TEXT) : RGB(255, 255, 255);
  // The close box: an outline with a cross.
  const CRect close = GetCloseRect();
  CPen pen(PS_SOLID, 1, text);
  CPen* oldPen = dc.SelectObject(&pen);
  dc.MoveTo(close.left + kCloseInset, close.top + kCloseInset);
  dc.LineTo(close.right - kCloseInset, close.bottom - kCloseInset);
  // LineTo leaves out its end point, hence the shift by one pixel. For a box from 383 to 399 the
  // first stroke covers the columns 387 to 394 and this one runs from 394 back to 387, so the
  // cross is symmetric.
  dc.MoveTo(close.right - kCloseInset - 1, close.top + kCloseInset);
  dc.LineTo(close.left + kCloseInset - 1, close.bottom - kCloseInset);
  m_pinButton.Draw(dc, text);
  m_mailButton.Draw(dc, text);
  // The pen is a local object and must be out of the DC before it is destroyed, so this comes
  // ahead of the early return for a view without a story.
  dc.SelectObject(oldPen);
  if (m_shownIndex < 0 || m_shownRecord.provider[0] == '\0') return;
  const std::string headline = TrimRightSpaces(NewsField(m_shownRecord.headline, sizeof m_shownRecord.headline));
  CNewsModeData* data = GetNewsModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : CFontRef();
  CFont* oldFont = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldColor = dc.SetTextColor(text);
  // The headline ends 2 pixels before the mail box, the leftmost of the three, and a longer text
  // is cut with an ellipsis.
  CRect line(2, 0, GetMailRect().left - 2, title);
  dc.DrawText(headline, &line, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  dc.SetTextColor(oldColor);
  dc.SetBkMode(oldMode);
  if (font) dc.SelectObject(oldFont);
}

// A click on the pin pins or frees the story (the keys go back to the list); one on the close box hides the story
// view, and the pane lays out without it.
void CNewsDetailWnd::OnLButtonDown(UINT, CPoint point) {
  if (m_mailButton.HitTest(point)) {
    SendStoryMail();
    return;
  }
  if (m_pinButton.HitTest(point)) {
    CNewsPaneWnd* pane = GetPaneWnd();
    // Without a pane or its mode data the click leaves the pin as it was. Toggle changes the state
    // that IsPinned reports.
    if (pane == nullptr || pane->GetNewsModeData() == nullptr) return;
    m_pinButton.Toggle();
    pane->FocusChild(CNewsPaneWnd::kFocusHeadlineList);
    Invalidate(FALSE);
    return;
  }
  if (!GetCloseRect().PtInRect(point)) return;
  if (CNewsPaneWnd* pane = GetPaneWnd()) {
    pane->SetShowDetailWnd(kShowDetailOff);
    pane->SetModified(2, TRUE, FALSE);
  }
}

void CNewsDetailWnd::SendStoryMail() {
  // A story shown without its headline's record is not mailed: its file is written and goes again at once.
  if (m_shownIndex < 0 || m_shownRecord.provider[0] == '\0') {
    if (m_mailFile.Write(m_page)) m_mailFile.Remove();
    return;
  }
  // What is mailed is the text last given to Show, with the trimmed headline as subject.
  MailNewsStory(m_mail, m_mailFile, TrimRightSpaces(NewsField(m_shownRecord.headline, sizeof m_shownRecord.headline)),
                m_page);
}

void CNewsDetailWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (ch == VK_SPACE) {
    // Space hands the keys to the headline list, and takes the focused look back the next time.
    if (m_focusMark) {
      if (CNewsPaneWnd* pane = GetPaneWnd()) pane->FocusChild(CNewsPaneWnd::kFocusHeadlineList);
      // Clears the mark itself, so the focused look also goes when there is no pane to move the
      // focus.
      SetFocusMark(0);
    } else {
      SetFocusMark(1);
    }
    return;
  }
  // The page takes no keys of its own: Ctrl+C copies its selection here.
  if (ch == 'C' && (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
    CopySelection();
    return;
  }
  UINT code = 0;
  if (m_html && CKVHtmlCtrl::KeyScrollCode(ch, &code)) {
    m_html->ScrollPage(code);
    return;
  }
  CNewsChildWnd::OnKeyDown(ch, repeat, flags);
}

BOOL CNewsDetailWnd::OnMouseWheel(UINT, short delta, CPoint) {
  // Just the sign of the delta counts: 120 and 240 both scroll one line up.
  if (m_html) m_html->ScrollPage(delta > 0 ? SB_LINEUP : SB_LINEDOWN);
  return TRUE;
}

LRESULT CNewsDetailWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HTMLCTRL_SYMBOL_LINK:
      // The page passes the address of the symbol's text in wParam. The handler takes it as a
      // std::string and so works on its own copy, and a null address becomes an empty code, which
      // changes nothing in the linked panes.
      OnSymbolLink(wParam != 0 ? reinterpret_cast<const char*>(wParam) : "");
      return 1;
    case WM_HTMLCTRL_SYMBOL_MENU:
      OnSymbolMenu(wParam != 0 ? reinterpret_cast<const char*>(wParam) : "",
                   CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 1;
    case WM_CONTEXTMENU:
      // Over selected text the copy menu; anywhere else in the story the pane's own menu.
      if (wParam == kHtmlMenuKindSelection && m_html) {
        OpenCopyMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
      }
      return CNewsChildWnd::WindowProc(message, wParam, lParam);
    case WM_COMMAND:
      // The choice made in OpenCopyMenu arrives here as a command. Without a page control both ids
      // go to the base class like other commands.
      if (LOWORD(wParam) == kCopyMenuCopy && m_html) return m_html->Copy();
      if (LOWORD(wParam) == kCopyMenuSelectAll && m_html) return m_html->SelectAll();
      return CNewsChildWnd::WindowProc(message, wParam, lParam);
    case WM_HTMLCTRL_URL_LINK:
      // The desktop browser opens an ordinary web link of the story.
      if (CWnd* frame = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) frame->SendMessage(WM_OPEN_EXTERNAL_LINK, wParam, 0);
      return 0;
    default:
      return CNewsChildWnd::WindowProc(message, wParam, lParam);
  }
}

// A symbol link of the story moves the pane's linked panes to that symbol; a code the table does not know
// changes nothing.
void CNewsDetailWnd::OnSymbolLink(const std::string& code) {
  CNewsPaneWnd* pane = GetPaneWnd();
  if (pane == nullptr) return;
  const std::string symbol = LinkSymbol(pane, code);
  if (!symbol.empty()) pane->SyncSymbol(symbol);
}

std::string CNewsDetailWnd::LinkSymbol(CNewsPaneWnd* pane, const std::string& code) {
  // The pane's frame is activated before the lookup, so this happens for an unknown code too. In
  // that case the focus is then taken by this view.
  pane->ActivateFrame();
  std::string symbol;
  // A code without its exchange ("2330") comes back completed ("2330.TW").
  if (code.empty() || g_pStockMgr == nullptr || !g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, code, "", symbol) ||
      symbol.empty()) {
    SetFocus();
    return std::string();
  }
  return symbol;
}

void CNewsDetailWnd::OnSymbolMenu(const std::string& code, CPoint screen) {
  CNewsPaneWnd* pane = GetPaneWnd();
  if (pane == nullptr) return;
  const std::string symbol = LinkSymbol(pane, code);
  if (symbol.empty()) return;
  int type = 0;
  int subType = 0;
  // The stock manager needs no check here: LinkSymbol returns an empty symbol when there is none,
  // and the method has ended by then.
  g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, symbol, std::string(), &type);
  g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldSubType, symbol, std::string(), &subType);
  std::unique_ptr<CMenu> menu = pane->CreateSymbolMenuOfType(type, subType, symbol);
  if (!menu) return;
  // The menu's commands act on the symbol of the link, not on the pane's.
  if (IPaneMainFrame* frame = GetPaneMainFrame(this)) frame->SetLinkTarget(symbol);
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  // The menu returns the choice instead of sending it, and 0 means it was closed without one. The
  // link target is set before the menu opens, so it is in place when the command runs.
  if (id != 0) pane->OnPopupCommand(id, nullptr);
}

void CNewsDetailWnd::OpenCopyMenu(CPoint screen) {
  CMenu menu;
  menu.CreatePopupMenu();
  for (UINT id : {kCopyMenuCopy, kCopyMenuSelectAll}) menu.AppendMenu(MF_STRING, id, LoadString(id));
  const UINT id = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  // Sent to this window itself, so the menu's copy command goes through WindowProc.
  if (id != 0) SendMessage(WM_COMMAND, id, 0);
}

BOOL CNewsDetailWnd::CopySelection() {
  // Asking for a selection first leaves the clipboard untouched when there is nothing to copy.
  if (!m_html || !m_html->IsSelectedNow()) return FALSE;
  return m_html->Copy();
}

void CNewsDetailWnd::PrintTo(CDC* dc, int scale) {
  if (dc == nullptr) return;
  scale = std::max(scale, 1);
  DrawTitleBar(*dc);
  if (!m_html || m_html->GetSafeHwnd() == nullptr) return;
  CRect rect;
  m_html->GetWindowRect(&rect);
  ::ScreenToClient(GetSafeHwnd(), &rect);
  // Moves the origin to the page's place below the title bar, in scaled units: a page at (0, 20)
  // with scale 4 is offset by (0, 80). The call returns the former origin, which is put back below
  // whether or not the page could be printed.
  const CPoint origin = dc->OffsetViewportOrg(rect.left * scale, rect.top * scale);
  if (!m_html->Printing(dc, scale, 0, 0)) KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CNewsDetailWnd: the story has no picture to print");
  dc->SetViewportOrg(origin.x, origin.y);
}

void CNewsDetailWnd::AppendStoryHtml(std::string& html) const {
  if (m_shownIndex >= 0 && m_shownRecord.provider[0] != '\0')
    html += "<tr><td>" + EscapeXmlText(TrimRightSpaces(NewsField(m_shownRecord.headline, sizeof m_shownRecord.headline))) +
            "</td></tr>";
  html += "<tr><td>" + m_page + "</td></tr>";
}

void CNewsDetailWnd::OnSetFocus(CWnd* oldWnd) {
  CNewsChildWnd::OnSetFocus(oldWnd);
  SetFocusMark(1);
}

void CNewsDetailWnd::OnKillFocus(CWnd* newWnd) {
  CNewsChildWnd::OnKillFocus(newWnd);
  // Focus that moves into the page control is still inside this view, so the title bar keeps its
  // focused colour; a move to another window clears it.
  if (newWnd != m_html.get()) SetFocusMark(0);
}
