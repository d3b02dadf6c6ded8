#include "controls/KVSymbolEditToolBar.h"

#include "controls/SymbolBoxIds.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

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
  // The list is as wide as a long symbol id and a ten-character name side by side.
  m_box->SetDropDownItemCount(kSymbolBarDropDownItems);
  m_box->SetEditColors(m_textColor, m_editBackColor);
  MeasureDropDown();
  return TRUE;
}

// The list is as wide as a long symbol id and a ten-character name side by side, in the bar's font.
void CKVSymbolEditToolBar::MeasureDropDown() {
  if (!m_box) return;
  CDC measure;
  CFont font;
  font.CreateFontIndirect(&m_font);
  CFont* old = measure.SelectObject(&font);
  m_box->SetDropDownWidth(
      measure.GetTextExtent(StrFormat("%s %s", kSymbolListNameColumnText, kSymbolBarNameWidthText)).cx);
  measure.SelectObject(old);
}

void CKVSymbolEditToolBar::SetComboWidth(int width) {
  if (!m_box) return;
  CRect rect;
  m_box->GetWindowRect(&rect);
  m_box->MoveWindow(0, 0, width, rect.Height(), TRUE);
}

void CKVSymbolEditToolBar::SetBackColor(COLORREF color) {
  m_backColor = color;
  m_editBackColor = color;
  if (m_box) m_box->SetEditColors(m_textColor, m_editBackColor);
}

void CKVSymbolEditToolBar::SetTextColor(COLORREF color) {
  m_textColor = color;
  if (m_box) m_box->SetEditColors(m_textColor, m_editBackColor);
}

const CFont* CKVSymbolEditToolBar::SetBarFont(const CFont* font) {
  if (font == nullptr || !font->IsCreated()) return font;
  font->GetLogFont(&m_font);
  if (m_box) m_box->SetEditFont(m_font);
  MeasureDropDown();
  return font;
}

int CKVSymbolEditToolBar::CalcWidth(const std::string& text) const {
  if (!m_box) return 0;
  CDC measure;
  CFont font;
  font.CreateFontIndirect(&m_font);
  CFont* old = measure.SelectObject(&font);
  const int width = measure.GetTextExtent(text).cx;
  measure.SelectObject(old);
  return width + m_box->GetThumbWidth() + kSymbolBarWidthExtra;
}

void CKVSymbolEditToolBar::SetDropDownWidth(int width) {
  if (m_box) m_box->SetDropDownWidth(width);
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
