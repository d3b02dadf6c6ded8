/*
 * Hosts a single attribute page and passes the tick window's events on to it. OnCreate makes the
 * child by class name and keeps it in m_attr; the event methods reach its page interface through
 * Attr(), which gives null before the child exists and after OnDestroy, so events at those times
 * leave the page alone. Symbol, data and activation events build the page anew, while a settings
 * change only renders what is already held.
 */
#include "tick/QuickWatchWnd.h"

#include <memory>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "platform/core/Object.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"

namespace {

// The notifications after which the page is built again: the symbol table, a symbol's attributes, and the
// database data the page comes from.
bool RebuildsAttrPage(int type) {
  return type == HQ_NOTIFY_SYMBOL_TABLE || type == HQ_NOTIFY_SYMBOL_CHANGE || type == HQ_NOTIFY_DB_ITEM;
}

}  // namespace

int CQuickWatchWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  // The unique_ptr frees the object on the early return, whether it is no window or lacks the page
  // interface.
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(kAttrViewClass));
  auto* window = dynamic_cast<CWnd*>(object.get());
  if (window == nullptr || dynamic_cast<ITickAttrView*>(window) == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickWatchWnd: the program offers no %s", kAttrViewClass);
    return -1;
  }
  // A window that has been made deletes itself, so the unique_ptr must let go before Create; a
  // second owner would free it twice.
  object.release();
  if (!window->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                      kAttrViewId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickWatchWnd: the attribute window cannot be created");
    delete window;  // never made, so it never deletes itself
    return -1;
  }
  m_attr = window;
  return 0;
}

void CQuickWatchWnd::OnDestroy() {
  if (m_attr != nullptr && m_attr->GetSafeHwnd() != nullptr) m_attr->DestroyWindow();
  m_attr = nullptr;
  CTickChildWnd::OnDestroy();
}

void CQuickWatchWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // A minimized or empty window leaves the child at its last size.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  if (m_attr != nullptr && m_attr->GetSafeHwnd() != nullptr) m_attr->MoveWindow(0, 0, cx, cy);
}

void CQuickWatchWnd::OnSymbolChanged() {
  if (ITickAttrView* attr = Attr()) attr->InitializeAttr();
}

void CQuickWatchWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  if (concerned == 0 || !RebuildsAttrPage(type)) return;
  if (ITickAttrView* attr = Attr()) attr->InitializeAttr();
}

void CQuickWatchWnd::OnSettingsChanged() {
  ITickAttrView* attr = Attr();
  if (attr == nullptr) return;
  attr->RenderAttr();
  m_attr->Invalidate();
}

void CQuickWatchWnd::OnPaneRefresh() {
  if (ITickAttrView* attr = Attr()) attr->ReloadAttr();
}

void CQuickWatchWnd::OnActivateChild(int flag) {
  if (flag == 0 || GetModeData() == nullptr) return;
  if (ITickAttrView* attr = Attr()) attr->InitializeAttr();
}

void CQuickWatchWnd::RedrawNow() {
  if (ITickAttrView* attr = Attr()) attr->RedrawAttr();
}

// Without a page or a device context the base class draws; otherwise the page prints itself at the
// given scale.
void CQuickWatchWnd::DrawBackground(CDC* dc, int scale) {
  ITickAttrView* attr = Attr();
  if (attr == nullptr || dc == nullptr) {
    CTickChildWnd::DrawBackground(dc, scale);
    return;
  }
  attr->PrintAttr(dc, scale);
}

void CQuickWatchWnd::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  if (ITickAttrView* attr = Attr()) attr->ScrollAttrByKey(ch);
}
