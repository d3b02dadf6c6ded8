#include "controls/KVSymbolEditToolBar.h"

#include "controls/SymbolBoxIds.h"

CKVSymbolEditToolBar::~CKVSymbolEditToolBar() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CKVSymbolEditToolBar::CreateSymbolBar(CWnd* owner, UINT barId, CSymbolBoxSearch::Sources sources,
                                           int boxWidth) {
  if (!CreateToolBar(owner, barId, WS_CHILD)) return FALSE;
  m_owner = owner ? owner->GetSafeHwnd() : nullptr;
  m_box = std::make_unique<CKVSymbolEditComboBox>();
  if (!m_box->CreateSymbolBox(this, kSymbolEditBoxId, CRect(0, 0, boxWidth, 24), owner, std::move(sources))) {
    m_box.reset();
    return TRUE;  // a bar without its box: every operation then does nothing
  }
  AddControl(m_box.get(), kSymbolEditBoxId);
  return TRUE;
}

std::string CKVSymbolEditToolBar::GetEditText() const { return m_box ? m_box->GetEditText() : std::string(); }

void CKVSymbolEditToolBar::SetEditText(const std::string& text) {
  if (m_box) m_box->SetEditText(text);
}

void CKVSymbolEditToolBar::FocusEdit() {
  if (!m_box) return;
  m_box->FocusEdit();
  m_box->SelectAll();
}

void CKVSymbolEditToolBar::SetExecuteOnKillFocus(BYTE execute) {
  if (m_box) m_box->SetExecuteOnKillFocus(execute);
}

BYTE CKVSymbolEditToolBar::GetExecuteOnKillFocus() const { return m_box ? m_box->GetExecuteOnKillFocus() : 0; }

void CKVSymbolEditToolBar::ShowBar(BOOL arm, BOOL focus) {
  if (arm) {
    if (m_armed) return;
    SetTimer(kSymbolBarShowTimerId, kSymbolBarShowDelayMs);
    m_armed = true;
    return;
  }
  ShowWindow(SW_SHOW);
  if (focus) FocusEdit();
}

void CKVSymbolEditToolBar::HideBar(BOOL disarm) {
  if (disarm && m_armed) {
    KillTimer(kSymbolBarShowTimerId);
    m_armed = false;
  }
  ShowWindow(SW_HIDE);
}

BOOL CKVSymbolEditToolBar::IsOwnControl(HWND hwnd) const {
  if (hwnd == nullptr) return FALSE;
  if (hwnd == GetSafeHwnd()) return TRUE;
  if (m_box && (hwnd == m_box->GetSafeHwnd() || hwnd == m_box->List().GetSafeHwnd())) return TRUE;
  return FALSE;
}

void CKVSymbolEditToolBar::SetSearchExchanges(const std::string& exchanges) {
  if (m_box) m_box->Search().SetSearchExchanges(exchanges);
}

void CKVSymbolEditToolBar::SetExchangeFilter(const std::string& filter) {
  if (m_box) m_box->Search().SetExchangeFilter(filter);
}

void CKVSymbolEditToolBar::SetShowRecent(BOOL show) {
  if (m_box) m_box->Search().SetShowRecent(show);
}

void CKVSymbolEditToolBar::OnTimer(UINT_PTR id) {
  if (id != kSymbolBarShowTimerId) {
    CToolBar::OnTimer(id);
    return;
  }
  // The timer fires once; the mark stays so later hovers do nothing until the owner disarms.
  KillTimer(kSymbolBarShowTimerId);
  ::SendMessage(m_owner, WM_PANE_REBIND, 0, 0);
}

void CKVSymbolEditToolBar::OnDestroy() {
  KillTimer(kSymbolBarShowTimerId);
  if (m_box && m_box->GetSafeHwnd() != nullptr) m_box->DestroyWindow();
  CToolBar::OnDestroy();
}
