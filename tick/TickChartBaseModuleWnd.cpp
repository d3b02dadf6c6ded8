#include "tick/TickChartBaseModuleWnd.h"

#include <memory>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/KVLog.h"
#include "pages/modules/LinkViewConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Messages.h"
#include "tick/TickChartChequeAccRateBaseModuleWnd.h"
#include "tick/TickChartChequeRateBaseModuleWnd.h"
#include "tick/TickChartChequeRateModuleWnd.h"
#include "tick/TickChequeRateFilterView.h"
#include "tick/TickChartChequeSymbolRateBaseModuleWnd.h"
#include "tick/TickChartModuleWnd.h"
#include "tick/TickChartTermRateWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickPaneTSModuleWnd.h"
#include "tick/TickTSBaseModuleWnd.h"
#include "tick/TickTSModuleWnd.h"

CTickChartBaseModuleWnd::CTickChartBaseModuleWnd()
    : CTickChartBaseModuleWnd(std::make_unique<CTickChartPaneModuleWnd>()) {}

CTickChartBaseModuleWnd::CTickChartBaseModuleWnd(std::unique_ptr<CTickChartPaneModuleWnd> pane)
    : m_ownedPane(std::move(pane)), m_pane(*m_ownedPane) {}

CTickChartBaseModuleWnd::~CTickChartBaseModuleWnd() = default;

void CTickChartBaseModuleWnd::Register() {
  REGISTER_RUNTIME_CLASS(CTickChartBaseModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickChartPaneModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickChartModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickChartChequeSymbolRateBaseModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickChartChequeSymbolRateModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickChartChequeAccRateBaseModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickChartChequeAccRateModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickChartChequeRateBaseModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickChartChequeRateModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickTSBaseModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickPaneTSModuleWnd);
  REGISTER_RUNTIME_CLASS(CTickTSModuleWnd);
}

CWnd* CTickChartBaseModuleWnd::CreateFilterView(CWnd* parent, const char* className, UINT id) {
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(className));
  auto* window = dynamic_cast<CWnd*>(object.get());
  if (window == nullptr || dynamic_cast<ITickChequeRateFilterView*>(window) == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartBaseModuleWnd: the program offers no %s", className);
    return nullptr;
  }
  object.release();
  if (!window->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent,
                      id)) {
    // A failed creation destroys the window, and a module window deletes itself as it goes.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartBaseModuleWnd: the %s window cannot be created", className);
    return nullptr;
  }
  return window;
}

int CTickChartBaseModuleWnd::PrintTitleLineHeight(const CPrintInfo* info) const {
  CTickModeData* data = GetModeData();
  if (info == nullptr || data == nullptr) return 0;
  CFontRef font = data->GetLargerFontRef(kTickModulePrintFontKind);
  return font ? font->GetHeight() + kTickModulePrintLineGap : 0;
}

void CTickChartBaseModuleWnd::PrintTitleLines(CDC* dc, const CPrintInfo& info, int lineHeight) {
  CColorSet* colors = GetWndColorSet(this);
  CTickModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetLargerFontRef(kTickModulePrintFontKind) : CFontRef();
  CRect client;
  GetClientRect(&client);
  CFont* old = font ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->FillSolidRect(CRect(0, 0, client.Width(), 2 * lineHeight), RGB(255, 255, 255));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colors != nullptr ? colors->GetColor(kTickModuleColorPrintText) : 0);
  CRect title(0, 0, client.Width(), lineHeight);
  if (CWnd* frame = GetMainFrameWnd())
    dc->DrawText(frame->GetWindowText(), &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc->DrawText(FormatResource(LoadString(kTickModuleStrPrintedPage),
                              {std::to_string(info.m_nCurPage), std::to_string(info.GetMaxPage())}),
               &title, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  CRect time(0, lineHeight, client.Width(), 2 * lineHeight);
  dc->DrawText(FormatPrintTime(CTime::GetCurrentTime()), &time, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (old != nullptr) dc->SelectObject(old);
}

int CTickChartBaseModuleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  if (g_pStockMgr == nullptr || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartBaseModuleWnd::OnCreate(): AddNotifyWnd fails");
    return -1;
  }
  m_registered = TRUE;
  // The pane needs its kind while it is made: its settings and its chart follow the kind.
  m_pane.SetModuleKind(m_kind);
  if (!m_pane.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                     kTickModulePaneId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartBaseModuleWnd::OnCreate(): the pane cannot be made");
    return -1;
  }
  return 0;
}

void CTickChartBaseModuleWnd::OnDestroy() {
  if (m_pane.GetSafeHwnd() != nullptr) m_pane.DestroyWindow();
  if (m_registered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_registered = FALSE;
  CChildViewWnd::OnDestroy();
}

void CTickChartBaseModuleWnd::InitialUpdate() {
  if (m_pane.GetSafeHwnd() == nullptr) return;
  m_pane.SetModuleKind(m_kind);
  m_pane.InitialUpdate();
  LayoutChildren();
}

void CTickChartBaseModuleWnd::OnSize(UINT type, int cx, int cy) {
  CChildViewWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  LayoutChildren();
}

void CTickChartBaseModuleWnd::LayoutChildren() {
  if (m_pane.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  m_pane.MoveWindow(0, 0, client.Width(), client.Height());
}

void CTickChartBaseModuleWnd::FocusPaneForInspector() {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  if (tools != nullptr && tools->GetCurToolType() == kToolTypeInspector && m_pane.GetSafeHwnd() != nullptr)
    m_pane.SetFocus();
}

CTickModeData* CTickChartBaseModuleWnd::GetModeData() const {
  return m_pane.GetSafeHwnd() != nullptr ? m_pane.GetTickModeData() : nullptr;
}

BOOL CTickChartBaseModuleWnd::GetModuleSymbol(std::string& symbol) const {
  symbol.clear();
  CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  symbol = data->GetSymbol();
  return !symbol.empty();
}

BOOL CTickChartBaseModuleWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id >= kTickModuleCmdFontLarger && id <= kTickModuleCmdFontDefault) {
    if (m_pane.GetSafeHwnd() != nullptr) m_pane.SendMessage(WM_COMMAND, id, 0);
    LayoutChildren();
    return TRUE;
  }
  // A tool chosen again is put down; the pane's chart is the tool host.
  if (id >= kTickModuleCmdToolFirst && id <= kTickModuleCmdToolLast) {
    if (m_pane.GetSafeHwnd() != nullptr) CPaneFrame::SelectPaneDrawingTool(this, &m_pane, id);
    return TRUE;
  }
  return CChildViewWnd::OnCommand(wParam, lParam);
}

BOOL CTickChartBaseModuleWnd::UpdateCommand(CCmdUI& cmdUI) {
  // A module page has no frames, tabs or pages: the page window's commands are greyed over it.
  if (IsPageWindowCommand(cmdUI.m_nID)) {
    cmdUI.Enable(FALSE);
    return TRUE;
  }
  if (cmdUI.m_nID >= kTickModuleCmdToolFirst && cmdUI.m_nID <= kTickModuleCmdToolLast) {
    CPaneFrame::UpdatePaneDrawingTool(this, m_pane.GetSafeHwnd() != nullptr ? &m_pane : nullptr, cmdUI);
    return TRUE;
  }
  if (cmdUI.m_nID < kTickModuleCmdFontLarger || cmdUI.m_nID > kTickModuleCmdFontDefault) return FALSE;
  CTickModeData* data = GetModeData();
  BOOL enabled = FALSE;
  if (data == nullptr || !data->OnUpdateFontSize(cmdUI.m_nID, &enabled)) return FALSE;
  cmdUI.Enable(enabled);
  return TRUE;
}

LRESULT CTickChartBaseModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool pane = m_pane.GetSafeHwnd() != nullptr;
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (pane) m_pane.SendMessage(message, wParam, 0);
      return 0;
    case WM_MOUSEWHEEL:
      if (pane) m_pane.SendMessage(message, wParam, lParam);
      return TRUE;
    case WM_PANE_COLORS_CHANGED:
    case WM_PANE_RELOAD:
      if (pane) m_pane.SendMessage(message, 0, 0);
      return TRUE;
    case WM_PANE_CHILD_CMD:
      return TRUE;
    default:
      return CChildViewWnd::WindowProc(message, wParam, lParam);
  }
}

void CTickChartBaseModuleWnd::PrintView(CDC* dc, int printRange, int /*orientation*/, CPrintInfo* info) {
  PrintToDC(dc, printRange, info);
}

void CTickChartBaseModuleWnd::PrintToDC(CDC* dc, int printKind, const CPrintInfo* /*info*/) {
  m_pane.PrintPaneScaled(dc, printKind, kTickModulePrintVertReserve, kTickModulePrintHorzReserve, kTickModulePrintTop);
}
