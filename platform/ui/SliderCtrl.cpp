/*
 * Keeps a range and position in Impl and mirrors them onto a QSlider when the window has a widget.
 * Calls from code clamp the values and push them to the slider silently through Show. Moves by the
 * user come back through the slider's signals, which update pos first and then tell the parent by
 * WM_HSCROLL.
 */
#include "platform/ui/SliderCtrl.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/ui/Messages.h"
#include "platform/ui/WndInternal.h"

struct CSliderCtrl::Impl {
  QPointer<QSlider> slider;
  // Kept here as well so a bar without a face behaves the same.
  int lower = 0;
  int upper = 100;
  int pos = 0;

  void Show() {
    if (!slider) return;
    // Without the blocker, setRange and setValue could emit valueChanged and the parent would be
    // told of a move the user never made.
    const QSignalBlocker quiet(slider.data());
    // The range goes first because QSlider clamps a value to the range it has at that moment.
    slider->setRange(lower, upper);
    slider->setValue(pos);
  }
};

CSliderCtrl::CSliderCtrl() : m_impl(std::make_unique<Impl>()) {}

CSliderCtrl::~CSliderCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CSliderCtrl::CreateSlider(CWnd* parent, UINT id, const CRect& rect) {
  if (!Create("msctls_trackbar32", std::string(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id)) return FALSE;
  QWidget* widget = wndlayer::WidgetOf(this);
  if (widget == nullptr) return TRUE;
  auto* layout = new QHBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* slider = new QSlider(Qt::Horizontal, widget);
  layout->addWidget(slider);
  m_impl->slider = slider;
  m_impl->Show();
  QObject::connect(slider, &QSlider::valueChanged, slider, [this](int value) {
    m_impl->pos = value;
    TellParent(SB_THUMBPOSITION, value);
  });
  QObject::connect(slider, &QSlider::sliderReleased, slider, [this]() { TellParent(SB_ENDSCROLL, m_impl->pos); });
  return TRUE;
}

void CSliderCtrl::SetRange(int lower, int upper, BOOL) {
  m_impl->lower = lower;
  // Keeps the bounds in the order std::clamp requires: SetRange(10, 5) gives 10 to 10, and the
  // position becomes 10.
  m_impl->upper = std::max(lower, upper);
  m_impl->pos = std::clamp(m_impl->pos, m_impl->lower, m_impl->upper);
  m_impl->Show();
}

int CSliderCtrl::GetRangeMin() const { return m_impl->lower; }

int CSliderCtrl::GetRangeMax() const { return m_impl->upper; }

void CSliderCtrl::SetPos(int pos) {
  m_impl->pos = std::clamp(pos, m_impl->lower, m_impl->upper);
  m_impl->Show();
}

int CSliderCtrl::GetPos() const { return m_impl->pos; }

void CSliderCtrl::SetPosAsUser(int pos) {
  SetPos(pos);
  TellParent(SB_THUMBPOSITION, m_impl->pos);
  TellParent(SB_ENDSCROLL, m_impl->pos);
}

void CSliderCtrl::TellParent(UINT code, int pos) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  // The position travels in 16 bits, so 70000 arrives as 4464; GetPos returns it whole.
  parent->SendMessage(WM_HSCROLL, static_cast<WPARAM>(MAKELONG(static_cast<WORD>(code), static_cast<WORD>(pos))), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
