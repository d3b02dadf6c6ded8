/*
 * Hosts one HTML view as the child of a pane and decides which address it shows. OnCreate makes
 * the view, choosing its class by the page's Content; InitialUpdate later hands it the scroll
 * setting, key pools and panel items and starts the first navigation, and an accepted settings
 * sheet navigates again. The handlers share m_view, which is null before creation succeeds and
 * after OnDestroy, so they test it before use. Messages for the page, such as a colour change or a
 * reload, arrive at the pane's WindowProc and are passed down to the view.
 */
#include "web/UserPaneWnd.h"

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsConstants.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneActivator.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "web/UserHtmlSink.h"
#include "web/UserHtmlSinkEx.h"
#include "web/UserPaneModeData.h"
#include "web/WebConstants.h"

namespace {

constexpr UINT kUserViewId = 9650;
// The page's script function every login-service notice runs.
constexpr const char* kScriptUserListChange = "OnUserListChange";
// A page whose Content holds this is a warrant page; with the longer text a Hong Kong one.
constexpr const char* kWarrantContent = "Warrant";
// This text contains the shorter one, so a page with it passes both searches: the first makes it a
// warrant page, the second picks the Hong Kong variant.
constexpr const char* kWarrantHKContent = "Warrant_HK";

}  // namespace

CUserPaneWnd::CUserPaneWnd() = default;
CUserPaneWnd::~CUserPaneWnd() = default;

bool CUserPaneWnd::Register() { return RegisterPaneWndClass(PM_USER, RUNTIME_CLASS(CUserPaneWnd)); }

// The cast gives null when the pane has no mode data or data of another type, so callers test the
// result before reading a setting.
CUserPaneModeData* CUserPaneWnd::GetUserModeData() const {
  return dynamic_cast<CUserPaneModeData*>(GetModeData(PM_USER));
}

BOOL CUserPaneWnd::IsWarrantPage() const {
  IPaneFrameSite* site = GetPageView();
  CPageData* page = site != nullptr ? site->GetSitePageData() : nullptr;
  return page != nullptr && page->GetContent().find(kWarrantContent) != std::string::npos;
}

// ---- the HTML view ----------------------------------------------------------------------------------------------

BOOL CUserPaneWnd::CreateHtmlView() {
  // A second call replaces the view instead of leaving two children with the same id.
  DestroyHtmlView();
  IPaneFrameSite* site = GetPageView();
  CPageData* page = site != nullptr ? site->GetSitePageData() : nullptr;
  // The page's Content decides the view's class, so without an active page there is nothing to
  // choose by, and the pane's creation fails too.
  if (page == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CUserPaneWnd: no page window or no active page");
    return FALSE;
  }
  std::unique_ptr<CUserHtmlSink> view;
  if (page->GetContent().find(kWarrantContent) != std::string::npos)
    view = std::make_unique<CUserHtmlSinkEx>(page->GetContent().find(kWarrantHKContent) != std::string::npos);
  else
    view = std::make_unique<CUserHtmlSink>();
  // A module window deletes itself once destroyed, a failed creation too.
  CUserHtmlSink* made = view.release();
  if (!made->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this,
                    kUserViewId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CUserPaneWnd: the HTML view cannot be created");
    return FALSE;
  }
  // Set after Create has succeeded, so the member does not point to a view that deleted itself on
  // failure. The view still has an empty rectangle here; FillClient sizes it.
  m_view = made;
  return TRUE;
}

void CUserPaneWnd::DestroyHtmlView() {
  if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr) m_view->DestroyWindow();
  m_view = nullptr;
}

void CUserPaneWnd::FillClient() {
  if (m_view == nullptr || m_view->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  m_view->MoveWindow(0, 0, client.Width(), client.Height(), TRUE);
}

int CUserPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // The pane framework's creation registers the pane with the stock manager: every login-service notice reaches
  // the page.
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  // Returning -1 from WM_CREATE makes Windows destroy the pane, so no pane stays open without its
  // view.
  return CreateHtmlView() ? 0 : -1;
}

void CUserPaneWnd::OnDestroy() {
  // The view goes before the base class tears the pane down, and the null m_view turns later
  // notices into no-ops.
  DestroyHtmlView();
  CPaneWnd::OnDestroy();
}

void CUserPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  FillClient();
}

void CUserPaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  ActivateFrame();
  CPaneWnd::OnLButtonDown(flags, point);
}

// The pane never runs the base step, so it never counts as ready; none of its handlers waits for that.
void CUserPaneWnd::InitialUpdate() {
  IPaneFrameSite* site = GetPageView();
  CPageData* page = site != nullptr ? site->GetSitePageData() : nullptr;
  CUserPaneModeData* data = GetUserModeData();
  if (page == nullptr || data == nullptr || m_view == nullptr) return;
  m_view->SetScroll(data->GetShowScroll() != 0);
  FillClient();
  m_view->InitStockKeyPools();
  // The panel items go in before Navigate, which on a warrant page asks the view for an item's
  // address.
  m_view->SetPanelItems(page->GetWebLinkAddrs());
  Navigate();
}

void CUserPaneWnd::Navigate() {
  IPaneFrameSite* site = GetPageView();
  CUserPaneModeData* data = GetUserModeData();
  if (m_view == nullptr || site == nullptr || site->GetSitePageData() == nullptr || data == nullptr) return;
  // A warrant page without an address for its item shows nothing new.
  const std::string address = IsWarrantPage() ? m_view->GetItemAddress(data->GetActiveItem()) : data->GetLinkAddr();
  if (address.empty()) return;
  m_view->NavigateUser(address);
}

void CUserPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (!active && m_view != nullptr) m_view->ReleaseKeys();
}

// ---- printing ---------------------------------------------------------------------------------------------------

void CUserPaneWnd::PrintPane(CDC* dc, int scale, int, const CRect&, int, int) { PrintContent(dc, scale); }

// PrintPane ends here as well and drops the page number, area and offsets, so the view draws by
// the scale alone.
void CUserPaneWnd::PrintContent(CDC* dc, int scale) {
  if (m_view != nullptr) m_view->DrawToDC(dc, scale);
}

// ---- menu, commands and settings --------------------------------------------------------------------------------

std::unique_ptr<CMenu> CUserPaneWnd::BuildUserMenu() {
  auto menu = std::make_unique<CMenu>();
  if (!menu->CreatePopupMenu()) return nullptr;
  for (UINT id : {ID_PANE_SETTINGS, ID_PANE_DEFAULT_FONTS}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  AppendPageMenu(menu.get());
  OnPrepareContextMenu(menu.get());
  return menu;
}

void CUserPaneWnd::OnPaneContextMenu(CPoint screen) {
  CMultiPageData* set = GetPageSet();
  if (IsFrameRotating() || GetPageView() == nullptr || set == nullptr || set->GetRotate()) return;
  // Lives to the end of the method, so it spans the menu and the command chosen from it.
  CPaneActivator activator(this);
  std::unique_ptr<CMenu> menu = BuildUserMenu();
  if (!menu) return;
  // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND; 0 means that
  // nothing was chosen.
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  if (id == 0) return;
  // The main frame's command routing takes what the pane does not.
  if (!OnCommand(id, 0))
    if (CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) main->SendMessage(WM_COMMAND, id, 0);
}

void CUserPaneWnd::EditSettings() {
  CUserPaneModeData* data = GetUserModeData();
  const CPaneWnd::SheetFactory& makeSheet = GetModeSettingsSheet(PM_USER);
  if (data == nullptr || IsPageLocked() || !makeSheet) return;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  // The sheet edits a copy, so Cancel leaves the pane's settings as they were. The sheet stays
  // alive until the edited copy has been assigned back.
  auto copy = std::make_unique<CUserPaneModeData>(*data);
  std::unique_ptr<CModeSettingsSheet> sheet = makeSheet(this, std::move(copy));
  auto* edited = sheet ? dynamic_cast<CUserPaneModeData*>(sheet->GetModeDataCopy()) : nullptr;
  if (edited == nullptr || kvDoModal(sheet.get()) != IDOK) return;
  // The old flag is read before the assignment overwrites it, so the view's scrolling is set again
  // only if it changed.
  const int scroll = data->GetShowScroll();
  *data = *edited;
  if (data->GetShowScroll() != scroll && m_view != nullptr) {
    m_view->SetScroll(data->GetShowScroll() != 0);
    FillClient();
  }
  Navigate();
  SetModified(2, TRUE, FALSE);
}

BOOL CUserPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this));
  switch (id) {
    case ID_PANE_SETTINGS:
      EditSettings();
      return TRUE;
    case ID_PANE_DEFAULT_FONTS:
      // Posted, so it runs after this handler has returned. TRUE goes back even without a main
      // frame, and OnPaneContextMenu then does not send the command a second time.
      if (main != nullptr) main->PostMessage(WM_COMMAND, ID_PAGE_DEFAULT_FONTS, 0);
      return TRUE;
    default:
      return CPaneWnd::OnCommand(wParam, lParam);
  }
}

BOOL CUserPaneWnd::PreTranslateMessage(MSG* msg) {
  if (CPaneWnd::PreTranslateMessage(msg)) return TRUE;
  return m_view != nullptr ? m_view->PreTranslateMessage(msg) : FALSE;
}

LRESULT CUserPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KVS_NOTIFY:
      if (m_view != nullptr) m_view->FireScript(kScriptUserListChange);
      return 0;
    case WM_PANE_LISTID:
      return 0;
    case WM_PANE_COLORS_CHANGED:
      // The view restyles its page (a warrant page its side panel too), then repaints.
      if (m_view != nullptr) {
        m_view->SendMessage(WM_PANE_COLORS_CHANGED, wParam, lParam);
        m_view->Invalidate(TRUE);
      }
      return 0;
    case WM_PANE_RELOAD:
      if (m_view != nullptr) m_view->SendMessage(WM_PANE_RELOAD, 0, 0);
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}
