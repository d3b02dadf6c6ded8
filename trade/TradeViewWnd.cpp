#include "trade/TradeViewWnd.h"

#include <exception>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ui/KvtMainTab.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/ChildFrame.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "trade/KvtViewConstants.h"
#include "trade/KvtViewWnd.h"

CTradeViewWnd::CTradeViewWnd() = default;
CTradeViewWnd::~CTradeViewWnd() = default;

std::string CTradeViewWnd::TabMemoryKey(int frameId, int viewSet) { return StrFormat("%d_%d", frameId, viewSet); }

// atoi's reading, kept from overflowing: the parameter comes from a page file or a typed address.
int CTradeViewWnd::ViewSetOfParam(const std::string& param) { return ParseLeadingInt(param); }

int CTradeViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  try {
    auto container = std::make_unique<CKvtViewWnd>();
    if (!container->Create("KvtViewWnd", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                           CRect(), this, kTradeViewWndContainerId)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeViewWnd::OnCreate() the view-set window cannot be made");
      return -1;
    }
    m_container = std::move(container);
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeViewWnd::OnCreate() %s", e.what());
    return -1;
  }
  return 0;
}

void CTradeViewWnd::OnDestroy() {
  if (m_container) {
    StoreTab();
    if (m_container->GetSafeHwnd() != nullptr) m_container->DestroyWindow();
    m_container.reset();
  }
  CChildViewWnd::OnDestroy();
}

void CTradeViewWnd::OnSize(UINT type, int cx, int cy) {
  CChildViewWnd::OnSize(type, cx, cy);
  if (cx > 0 && cy > 0 && m_container && m_container->GetSafeHwnd() != nullptr)
    m_container->MoveWindow(0, 0, cx, cy);
}

void CTradeViewWnd::InitialUpdate() { LoadTradeViewSet(); }

CMainFrame* CTradeViewWnd::TabMemoryFrame(const CkvDoc* document, int* frameId) {
  CChildFrame* child = document != nullptr ? document->GetChildFrame() : nullptr;
  if (child == nullptr) return nullptr;
  *frameId = child->GetFrameId();
  return dynamic_cast<CMainFrame*>(child->GetHost());
}

void CTradeViewWnd::LoadTradeViewSet() {
  CkvDoc* document = GetDocument();
  if (document == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeViewWnd::LoadTradeViewSet() no document");
    return;
  }
  const int viewSet = ViewSetOfParam(document->GetParam());
  if (!m_container) return;
  int frameId = 0;
  int tab = 0;
  if (CMainFrame* frame = TabMemoryFrame(document, &frameId);
      frame != nullptr && frame->LookupTabMemory(TabMemoryKey(frameId, viewSet), &tab)) {
    m_container->SetInitialTab(tab);
  }
  m_container->LoadViewSet(viewSet);
}

void CTradeViewWnd::StoreTab() {
  int frameId = 0;
  CMainFrame* frame = TabMemoryFrame(GetDocument(), &frameId);
  CKvtMainTab* tabs = m_container->GetMainTab();
  if (frame == nullptr || tabs == nullptr || tabs->GetSafeHwnd() == nullptr) return;
  frame->StoreTabMemory(TabMemoryKey(frameId, m_container->GetViewSetId()), tabs->GetCurSel());
}

BOOL CTradeViewWnd::UpdateCommand(CCmdUI& cmdUI) {
  const UINT id = cmdUI.m_nID;
  if (id >= kTradeViewWndComboFirst && id <= kTradeViewWndComboLast) {
    // The mode combo names a pane's mode; the trade view set has none to show.
    if (auto* combo = dynamic_cast<CComboBox*>(cmdUI.m_pOther)) combo->SetCurSel(-1);
    cmdUI.Enable(FALSE);
    return TRUE;
  }
  if (id == kTradeViewWndReloadCommand || (id >= kTradeViewWndFontFirst && id <= kTradeViewWndFontLast)) {
    cmdUI.Enable(FALSE);
    return TRUE;
  }
  return FALSE;
}

BOOL CTradeViewWnd::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_CHAR && msg->wParam == kTradeViewWndSpaceChar) return FALSE;
  return CChildViewWnd::PreTranslateMessage(msg);
}
