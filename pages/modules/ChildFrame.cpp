/*
 * Binds one document to one workspace of the host. Create takes the document over, OnCreate builds
 * the view over the client area and then registers the frame with the host, and OnDestroy undoes
 * both in reverse. OnMDIActivate is the hub: it tells the host which workspace is current, passes
 * the state to the view's content and keeps m_active, which InitialUpdateFrame and UpdateTitle
 * read later. A frame with a negative workspace skips those steps, so it never counts as active.
 */
#include "pages/modules/ChildFrame.h"

#include <atomic>
#include <utility>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneConstants.h"
#include "platform/core/Object.h"
#include "platform/ui/Messages.h"

namespace {
// The first frame takes 1, the next 2; the atomic increment keeps the numbers distinct even if
// frames are made on several threads.
std::atomic<int> g_nextFrameId{1};

// The system uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are cut off before
// comparing: 0xF063 & 0xFFF0 gives 0xF060, the close command.
constexpr UINT kSysCommandMask = 0xFFF0;
constexpr UINT kScClose = 0xF060;
constexpr UINT kScNextWindow = 0xF040;
constexpr UINT kScPrevWindow = 0xF050;

// The mode of the active pane of the document's active page, or -1 without one.
int ActivePaneMode(const CkvDoc& doc) {
  CPageData* page = doc.GetActivePageData();
  if (page == nullptr) return -1;
  CMultiPaneDataSet* set = page->GetFrame(page->GetActive());
  if (set == nullptr) return -1;
  CPaneData* pane = set->GetPane(set->GetActive());
  return pane != nullptr ? pane->GetModeNo() : -1;
}
}  // namespace

CChildFrame::CChildFrame() : m_frameId(g_nextFrameId++) {}

CChildFrame::~CChildFrame() {
  // The view shows the document: it goes first.
  m_view.reset();
  m_doc.reset();
}

BOOL CChildFrame::Create(IPageFrameHost* host, int workspace, std::unique_ptr<CkvDoc> document,
                         CMDIClientWnd* client) {
  if (document == nullptr) return FALSE;
  // Host, workspace and document must be in place before the base Create, because OnCreate runs
  // inside it and reads all three.
  m_host = host;
  m_workspace = workspace;
  m_doc = std::move(document);
  m_doc->SetChildFrame(this);
  return CMDIChildWnd::Create(m_doc->GetTitle(), client, nullptr);
}

int CChildFrame::OnCreate(LPCREATESTRUCT createStruct) {
  if (CMDIChildWnd::OnCreate(createStruct) == -1) return -1;
  CRect client;
  GetClientRect(&client);
  m_view = MakeView();
  if (!m_view || !m_view->Create(m_doc.get(), client, this, kViewControlId)) {
    m_view.reset();
    return -1;
  }
  // Registered only once the view exists, so a frame whose view failed is not added to the host's
  // list.
  if (m_host != nullptr) m_host->AddWorkspaceChild(this);
  return 0;
}

std::unique_ptr<CkvView> CChildFrame::MakeView() const {
  const std::string name = m_host != nullptr ? m_host->GetWorkspaceViewClass(m_workspace) : std::string();
  if (name.empty()) return std::make_unique<CkvView>();
  // A workspace of another kind (the trade workspace) shows its document in a view class of a higher library,
  // made by the name its start-up registered.
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(name));
  auto* view = dynamic_cast<CkvView*>(object.get());
  if (view == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CChildFrame::OnCreate() view class %s cannot be made", name.c_str());
    return nullptr;
  }
  // Ownership is given up only after the cast has succeeded; until then `object` still frees an
  // instance of the wrong class on return.
  object.release();
  return std::unique_ptr<CkvView>(view);
}

void CChildFrame::OnDestroy() {
  // The host drops the frame before the view's window goes, so it no longer lists a frame that is
  // half taken down.
  if (m_host != nullptr) m_host->RemoveChild(this);
  if (m_view && m_view->GetSafeHwnd() != nullptr) m_view->DestroyWindow();
  CMDIChildWnd::OnDestroy();
}

void CChildFrame::OnSize(UINT type, int cx, int cy) {
  CMDIChildWnd::OnSize(type, cx, cy);
  if (m_view && m_view->GetSafeHwnd() != nullptr) m_view->MoveWindow(0, 0, cx, cy);
}

LRESULT CChildFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A document frame can be neither closed nor cycled from the keyboard or the system menu.
  if (message == WM_SYSCOMMAND) {
    const UINT command = static_cast<UINT>(wParam) & kSysCommandMask;
    if (command == kScClose || command == kScNextWindow || command == kScPrevWindow) return 0;
  }
  return CMDIChildWnd::WindowProc(message, wParam, lParam);
}

void CChildFrame::OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated) {
  if (m_workspace >= 0) {
    if (m_host != nullptr) {
      if (activate) {
        m_host->SetCurWorkspace(m_workspace);
      } else if (m_host->GetCurWorkspace() == m_workspace) {
        // Cleared only while the host still names this frame's workspace. If frame 1 is
        // deactivated after frame 2 has already made workspace 2 current, the 2 stays.
        m_host->SetCurWorkspace(-1);
      }
    }
    // Comes after the host's workspace is set, so content that asks for the current workspace
    // while being shown gets the new one.
    if (m_view) m_view->ShowContent(activate);
    m_active = activate != FALSE;
  }
  CMDIChildWnd::OnMDIActivate(activate, activated, deactivated);
}

void CChildFrame::ActivateFrame(int /*showCommand*/) {
  if (CMDIClientWnd* client = GetMDIClient()) client->MDIActivate(this);
}

void CChildFrame::InitialUpdateFrame() {
  if (m_view) {
    m_view->OnInitialUpdate();
    // New content follows the frame's state: bound while the frame is the active one, released otherwise.
    m_view->ShowContent(m_active ? TRUE : FALSE);
  }
  UpdateTitle(FALSE);
}

void CChildFrame::UpdateTitle(BOOL withMode) {
  if (!m_doc) return;
  // The bare title is kept apart from the caption, since the tab text below must carry neither
  // modified marks nor a mode name.
  const std::string title = m_doc->GetTitle();
  std::string caption = title;
  const int level = m_doc->GetModifiedLevel();
  if (level == 1) caption += kModifiedMark1;
  if (level == 2) caption += kModifiedMark2;
  if (withMode) {
    const int mode = ActivePaneMode(*m_doc);
    // Mode titles lie one after another in the string table: mode 3 loads kIdsModeTitleFirst + 3.
    // Without an active pane the mode is -1 and nothing is added.
    if (mode >= 0) caption += kModeNameSeparator + LoadString(kIdsModeTitleFirst + static_cast<UINT>(mode));
  }
  if (GetSafeHwnd() != nullptr) SetWindowText(caption);

  if (m_host == nullptr || !m_active) return;
  const std::string portal = m_host->GetPortalContentAddress();
  // The test for an empty portal address is needed because find() with an empty string matches at
  // position 0, which would stop the tab text for every document.
  if (!portal.empty() && m_doc->GetTarget().find(portal) != std::string::npos) return;
  if (m_doc->GetPageURL().GetSchemeIndex() == kSchemeModule) {
    const int module = m_doc->GetModule();
    if (module == kModuleNull || (module >= kTabSilentModuleFirst && module <= kTabSilentModuleLast)) return;
  }
  if (!title.empty()) m_host->SetSelectedPageTabText(title);
}
