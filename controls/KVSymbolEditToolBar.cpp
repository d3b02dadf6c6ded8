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
  CDC measure;
  const ToolBarComboSize size = m_paintManager.CalcComboBoxSize(measure, ToolBarComboMeasure{});
  if (!m_box->CreateSymbolBox(this, kSymbolEditBoxId, CRect(0, 0, boxWidth, size.height), owner,
                              std::move(sources))) {
    m_box.reset();
    InstallPainting();
    return TRUE;  // a bar without its box: every operation then does nothing
  }
  AddControl(m_box.get(), kSymbolEditBoxId);
  m_box->SetDropDownItemCount(kSymbolBarDropDownItems);
  m_box->SetEditColors(m_paintManager.GetTextColor(), m_paintManager.GetControlEditBackColor());
  MeasureDropDown();
  InstallPainting();
  return TRUE;
}

// The bar's background and the box's face are the paint manager's drawing.
void CKVSymbolEditToolBar::InstallPainting() {
  m_paintHook.Install(this, [this](CDC& dc, const ToolBarPaintBar& bar) {
    ToolBarBackground background;
    background.client = bar.client;
    background.floating = bar.floating;
    m_paintManager.FillCommandBarEntry(dc, background);
  });
  m_paintHook.SetBarBorder(CRect(kSymbolBarBorder, kSymbolBarBorder, kSymbolBarBorder, kSymbolBarBorder));
  if (!m_box) return;
  CDC measure;
  m_paintHook.AttachCombo(m_box.get(), kSymbolEditBoxId, m_paintManager.CalcThumbWidth(measure),
                          [this](CDC& dc, const ToolBarPaintCombo& combo) {
                            ToolBarComboDraw draw;
                            draw.rect = combo.rect;
                            draw.thumbWidth = combo.thumbWidth;
                            draw.enabled = combo.enabled;
                            draw.selected = combo.focused ? kSelectedKeyboard : combo.hot ? 1 : 0;
                            draw.dropped = m_box && m_box->List().IsPoppedUp() ? TRUE : FALSE;
                            draw.editRect = combo.editRect;
                            if (m_box) {
                              draw.editText = m_box->GetEditText();
                              draw.editTextColor = m_box->GetEditTextColor();
                            }
                            m_paintManager.DrawComboBox(dc, draw);
                          });
}

// The list is as wide as a long symbol id and a ten-character name side by side, in the icon font.
void CKVSymbolEditToolBar::MeasureDropDown() {
  if (!m_box) return;
  CDC measure;
  CFont font;
  font.CreateFontIndirect(&m_paintManager.GetIconFont());
  CFont* old = measure.SelectObject(&font);
  m_box->SetDropDownWidth(
      measure.GetTextExtent(StrFormat("%s %s", kSymbolListNameColumnText, kSymbolBarNameWidthText)).cx);
  measure.SelectObject(old);
}

void CKVSymbolEditToolBar::SetComboWidth(int width) {
  if (!m_box) return;
  CRect rect;
  m_box->GetWindowRect(&rect);
  // The bar's layout fits its items by their own widths: a box it still thought wider would not fit a bar
  // sized to the new width and would be hidden as overflow.
  SetControlWidth(kSymbolEditBoxId, width);
  ResizeBox(width, rect.Height());
}

// Keeps the box where the bar placed it.
void CKVSymbolEditToolBar::ResizeBox(int width, int height) {
  CRect box;
  m_box->GetWindowRect(&box);
  CRect bar;
  GetWindowRect(&bar);
  m_box->MoveWindow(box.left - bar.left, box.top - bar.top, width, height, TRUE);
}

void CKVSymbolEditToolBar::SetBackColor(COLORREF color) {
  m_paintManager.SetBackColor(color);
  m_paintManager.SetEditBackColor(color);
  if (m_box) m_box->SetEditColors(m_paintManager.GetTextColor(), m_paintManager.GetControlEditBackColor());
  m_paintHook.Refresh();
}

void CKVSymbolEditToolBar::SetTextColor(COLORREF color) {
  m_paintManager.SetTextColor(color);
  if (m_box) m_box->SetEditColors(color, m_paintManager.GetControlEditBackColor());
  m_paintHook.Refresh();
}

void CKVSymbolEditToolBar::SetPaintStyle(BOOL drawEditText) {
  m_paintManager.SetDrawEditText(drawEditText);
  m_paintHook.SetHandlerDrawsEditText(drawEditText);
}

const CFont* CKVSymbolEditToolBar::SetBarFont(const CFont* font) {
  if (font == nullptr || !font->IsCreated()) return font;
  LOGFONT lf;
  font->GetLogFont(&lf);
  m_paintManager.SetStandardFont(lf);
  if (m_box) {
    m_box->SetEditFont(lf);
    // The thumb and the height follow the icon font.
    CDC measure;
    const ToolBarComboSize size = m_paintManager.CalcComboBoxSize(measure, ToolBarComboMeasure{});
    CRect rect;
    m_box->GetWindowRect(&rect);
    ResizeBox(rect.Width(), size.height);
  }
  MeasureDropDown();
  InstallPainting();
  return font;
}

int CKVSymbolEditToolBar::CalcWidth(const std::string& text) const {
  if (!m_box) return 0;
  CDC measure;
  CFont font;
  font.CreateFontIndirect(&m_paintManager.GetIconFont());
  CFont* old = measure.SelectObject(&font);
  const int width = measure.GetTextExtent(text).cx;
  measure.SelectObject(old);
  return width + m_box->GetThumbWidth() + kSymbolBarWidthExtra;
}

void CKVSymbolEditToolBar::SetDropDownWidth(int width) {
  if (m_box) m_box->SetDropDownWidth(width);
}

void CKVSymbolEditToolBar::SetOwner(CWnd* owner) {
  m_owner = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
  if (m_box) m_box->SetOwnerHwnd(m_owner);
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
    StartShowDelay();
    m_armed = true;
    return;
  }
  ShowWindow(SW_SHOW);
  if (focus) FocusEdit();
}

void CKVSymbolEditToolBar::StartShowDelay() {
  if (m_showDelay.start) {
    m_showDelay.start(kSymbolBarShowDelayMs);
  } else {
    SetTimer(kSymbolBarShowTimerId, kSymbolBarShowDelayMs);
  }
}

void CKVSymbolEditToolBar::StopShowDelay() {
  if (m_showDelay.stop) {
    m_showDelay.stop();
  } else {
    KillTimer(kSymbolBarShowTimerId);
  }
}

void CKVSymbolEditToolBar::HideBar(BOOL disarm) {
  if (disarm && m_armed) {
    StopShowDelay();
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
  StopShowDelay();
  ::SendMessage(m_owner, WM_PANE_REBIND, 0, 0);
}

// The box is a child of the bar and repaints with it on its own; asking it again from here would make every
// bar paint schedule the next one. The list is a window of its own and has to be told.
void CKVSymbolEditToolBar::OnPaint(CDC&) {
  if (!m_box) return;
  if (m_box->List().GetSafeHwnd() != nullptr && m_box->List().IsWindowVisible()) m_box->List().Invalidate(FALSE);
}

void CKVSymbolEditToolBar::OnDestroy() {
  m_paintHook.Remove();
  StopShowDelay();
  if (m_box && m_box->GetSafeHwnd() != nullptr) m_box->DestroyWindow();
  CToolBar::OnDestroy();
}
