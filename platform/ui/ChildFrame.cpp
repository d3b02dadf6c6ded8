#include "platform/ui/ChildFrame.h"

#include <algorithm>

struct CMDIClientWnd::Impl {
  std::vector<CMDIChildWnd*> children;
  CMDIChildWnd* active = nullptr;
};

CMDIClientWnd::CMDIClientWnd() : m_d(std::make_unique<Impl>()) {}

CMDIClientWnd::~CMDIClientWnd() = default;

BOOL CMDIClientWnd::Create(const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("MDIClient", "", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

BOOL CMDIClientWnd::MDIActivate(CMDIChildWnd* child) {
  if (child != nullptr && std::find(m_d->children.begin(), m_d->children.end(), child) == m_d->children.end()) {
    return FALSE;
  }
  CMDIChildWnd* before = m_d->active;
  if (before == child) return TRUE;
  const HWND beforeHwnd = before ? before->GetSafeHwnd() : nullptr;
  const HWND childHwnd = child ? child->GetSafeHwnd() : nullptr;
  m_d->active = child;
  if (child != nullptr) {
    CRect client;
    GetClientRect(&client);
    child->MoveWindow(client);
    child->ShowWindow(SW_SHOW);
  }
  if (before != nullptr) {
    before->ShowWindow(SW_HIDE);
    before->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(beforeHwnd), reinterpret_cast<LPARAM>(childHwnd));
  }
  // The deactivated frame's handler may have switched again; only a frame still active hears its activation.
  if (child != nullptr && m_d->active == child) {
    child->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(beforeHwnd), reinterpret_cast<LPARAM>(childHwnd));
  }
  return TRUE;
}

CMDIChildWnd* CMDIClientWnd::MDIGetActive() const { return m_d->active; }

std::vector<CMDIChildWnd*> CMDIClientWnd::GetChildFrames() const { return m_d->children; }

void CMDIClientWnd::OnSize(UINT, int cx, int cy) {
  for (CMDIChildWnd* child : m_d->children) child->MoveWindow(0, 0, cx, cy);
}

void CMDIClientWnd::Attach(CMDIChildWnd* child) { m_d->children.push_back(child); }

void CMDIClientWnd::Detach(CMDIChildWnd* child) {
  if (m_d->active == child) MDIActivate(nullptr);
  m_d->children.erase(std::remove(m_d->children.begin(), m_d->children.end(), child), m_d->children.end());
}

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() {
  // A frame deleted with its window still up leaves the client's list here.
  if (CMDIClientWnd* client = GetMDIClient()) client->Detach(this);
}

BOOL CMDIChildWnd::Create(const std::string& title, CMDIClientWnd* client, void* createParam) {
  if (client == nullptr || client->GetSafeHwnd() == nullptr) return FALSE;
  CRect area;
  client->GetClientRect(&area);
  m_client = client->GetSafeHwnd();
  // Known to the client before WM_CREATE, so a frame that activates itself there is already one of its frames.
  client->Attach(this);
  if (!CWnd::Create("MDIChildFrame", title, WS_CHILD, area, client, 0, createParam)) {
    client->Detach(this);
    m_client = nullptr;
    return FALSE;
  }
  return TRUE;
}

CMDIClientWnd* CMDIChildWnd::GetMDIClient() const {
  return m_client ? dynamic_cast<CMDIClientWnd*>(CWnd::FromHandle(m_client)) : nullptr;
}

BOOL CMDIChildWnd::IsActiveFrame() const {
  CMDIClientWnd* client = GetMDIClient();
  return client != nullptr && client->MDIGetActive() == this;
}

LRESULT CMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MDIACTIVATE) {
    const auto activated = reinterpret_cast<HWND>(lParam);
    const auto deactivated = reinterpret_cast<HWND>(wParam);
    OnMDIActivate(activated == GetSafeHwnd(), activated ? CWnd::FromHandle(activated) : nullptr,
                  deactivated ? CWnd::FromHandle(deactivated) : nullptr);
    return 0;
  }
  if (message == WM_DESTROY) {
    if (CMDIClientWnd* client = GetMDIClient()) client->Detach(this);
    m_client = nullptr;
  }
  // Always maximised: a plain resize of the client area is the maximised frame following it.
  if (message == WM_SIZE && wParam == SIZE_RESTORED) wParam = SIZE_MAXIMIZED;
  return CWnd::WindowProc(message, wParam, lParam);
}

void CMDIChildWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) {}

