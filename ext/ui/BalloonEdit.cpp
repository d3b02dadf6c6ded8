#include "ext/ui/BalloonEdit.h"

#include "platform/ui/BalloonHelp.h"
#include "platform/ui/DialogTemplate.h"

CBalloonEdit::CBalloonEdit() = default;

CBalloonEdit::~CBalloonEdit() { HideBalloonTip(); }

BOOL CBalloonEdit::Create(CWnd* parent, int id, const CRect& rect, DWORD style) {
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::Edit;
  item.id = id;
  item.rect = rect;
  item.style = style;
  return CreateFromTemplate(item, parent);
}

void CBalloonEdit::SetBalloonTip(const std::string& title, const std::string& text, UINT showMs) {
  m_title = title;
  m_text = text;
  m_showMs = showMs;
}

BOOL CBalloonEdit::ShowBalloonTip() {
  if (GetSafeHwnd() == nullptr || (m_title.empty() && m_text.empty())) return FALSE;
  HideBalloonTip();
  // The tail points at the middle of the edit's bottom edge.
  CRect client;
  GetClientRect(&client);
  CPoint anchor(client.Width() / 2, client.bottom);
  m_balloon = std::make_unique<CBalloonHelp>();
  if (!m_balloon->Create(m_title, m_text, anchor, CBalloonHelp::kCloseOnClick, this, m_showMs)) {
    m_balloon.reset();
    return FALSE;
  }
  return TRUE;
}

void CBalloonEdit::HideBalloonTip() {
  if (!m_balloon) return;
  if (m_balloon->GetSafeHwnd() != nullptr) m_balloon->DestroyWindow();
  m_balloon.reset();
}

BOOL CBalloonEdit::IsBalloonTipShown() const {
  return m_balloon && m_balloon->GetSafeHwnd() != nullptr ? TRUE : FALSE;
}

const CBalloonHelp* CBalloonEdit::GetBalloon() const { return IsBalloonTipShown() ? m_balloon.get() : nullptr; }

void CBalloonEdit::OnEditFocus(BOOL gained) {
  if (gained) ShowBalloonTip();
  else HideBalloonTip();
}

void CBalloonEdit::OnDestroy() {
  HideBalloonTip();
  CEdit::OnDestroy();
}
