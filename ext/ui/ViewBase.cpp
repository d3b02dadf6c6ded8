/*
 * Gives a trade view its window and neutral answers for the operations a derived view does not
 * override: they do nothing, return an empty string or return FALSE. SetOrder and WindowProc link
 * calls and messages: the first turns a call into a window message, the second a message into a
 * virtual call.
 */
#include "ext/ui/ViewBase.h"

#include "ext/ui/ViewConstants.h"
#include "platform/ui/Messages.h"

namespace {
constexpr const char* kViewBaseClass = "KvtViewBase";
}  // namespace

CViewBase::CViewBase(UINT templateId) : m_templateId(templateId) {}

CViewBase::~CViewBase() {
  // The derived part is already gone here, so messages sent during this call no longer reach a
  // derived WindowProc.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CViewBase::CreateView(CWnd* parent, const CRect& rect, UINT id) {
  return Create(kViewBaseClass, std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id);
}

void CViewBase::SetViewData(DWORD) {}
void CViewBase::DoPropExchange(CKvtPropExchangeXMLNode*) {}
void CViewBase::EnableDeal(const std::string&, int) {}
void CViewBase::ResetView() {}
void CViewBase::ResetQuest() {}
void CViewBase::DoActive() {}
void CViewBase::SetOrder(const std::vector<COrder*>& orders) {
  // The container's orders reach the view as another view's would: an order list lists them (each list makes
  // its own copies), a view that lists none ignores the command.
  if (GetSafeHwnd() == nullptr || orders.empty()) return;
  // Sent, not posted: the pointer to the caller's array needs to hold only until the handler
  // returns.
  SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&orders));
}
std::string CViewBase::GetXMLExport() { return std::string(); }
BOOL CViewBase::ImportFromXML(const std::string&) { return FALSE; }
BOOL CViewBase::GetRecordData(int, ViewRecordData*) { return FALSE; }
BOOL CViewBase::GetRecordData(int, int, std::string*) { return FALSE; }
BOOL CViewBase::SetQueryData(const std::string&, BOOL) { return FALSE; }
BOOL CViewBase::SetQueryData(const COrder*) { return FALSE; }
BOOL CViewBase::Order2Bucket(const std::vector<COrder*>*) { return FALSE; }

void CViewBase::OnInitialUpdate() {}

LRESULT CViewBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITIALUPDATE) {
    // A derived WindowProc must pass this message on, or OnInitialUpdate does not run.
    OnInitialUpdate();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
