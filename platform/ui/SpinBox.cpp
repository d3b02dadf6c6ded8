/*
 * Holds a ranged whole number in Impl and mirrors it into a Qt spin box once the window has one.
 * The stored value is what callers read; the setters clamp it and push it out with Show. Edits in
 * the box come back through valueChanged to SetPosAsUser, the one path here that notifies the
 * parent.
 */
#include "platform/ui/SpinBox.h"

#include <algorithm>

#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ui/DlgConstants.h"
#include "platform/ui/WndInternal.h"

struct CSpinBox::Impl {
  int lower = 0;
  int upper = 100;
  int value = 0;
  QPointer<QSpinBox> box;
  void Show() {
    if (!box) return;
    // Without the block, setRange or setValue could emit valueChanged, and a value set from code
    // would reach the parent as the user's edit.
    const QSignalBlocker block(box);
    box->setRange(lower, upper);
    box->setValue(value);
  }
};

CSpinBox::CSpinBox() : m_impl(std::make_unique<Impl>()) {}

CSpinBox::~CSpinBox() {
  // Done here while m_impl still exists, since members go after this body.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CSpinBox::CreateSpinBox(CWnd* parent, UINT id, const CRect& rect) {
  if (!Create("KVSpinBox", std::string(), WS_CHILD | WS_VISIBLE, rect, parent, id)) return FALSE;
  QWidget* frame = wndlayer::WidgetOf(this);
  if (frame == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* box = new QSpinBox(frame);
  layout->addWidget(box);
  frame->setFocusProxy(box);
  m_impl->box = box;
  m_impl->Show();
  QObject::connect(box, qOverload<int>(&QSpinBox::valueChanged), [this](int value) { SetPosAsUser(value); });
  return TRUE;
}

void CSpinBox::SetRange(int lower, int upper) {
  // Swapped limits are put in order: SetRange(10, 0) with value 50 gives the range 0 to 10 and
  // value 10.
  m_impl->lower = std::min(lower, upper);
  m_impl->upper = std::max(lower, upper);
  m_impl->value = std::clamp(m_impl->value, m_impl->lower, m_impl->upper);
  m_impl->Show();
}

void CSpinBox::GetRange(int& lower, int& upper) const {
  lower = m_impl->lower;
  upper = m_impl->upper;
}

void CSpinBox::SetPos(int value) {
  m_impl->value = std::clamp(value, m_impl->lower, m_impl->upper);
  m_impl->Show();
}

int CSpinBox::GetPos() const { return m_impl->value; }

void CSpinBox::SetPosAsUser(int value) {
  SetPos(value);
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  const WPARAM wp = static_cast<WPARAM>(static_cast<DWORD>(GetDlgCtrlID() & 0xFFFF) | (static_cast<DWORD>(EN_CHANGE) << 16));
  ::SendMessage(parent->GetSafeHwnd(), WM_COMMAND, wp, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
