#include "platform/ui/ProgressCtrl.h"

#include <algorithm>

#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/WndInternal.h"

namespace {
constexpr int kDefaultLower = 0;
constexpr int kDefaultUpper = 100;
}  // namespace

struct CProgressCtrl::Impl {
  QPointer<QProgressBar> bar;
  // Kept here as well so a bar without a face (message-only parent) behaves the same.
  int lower = kDefaultLower;
  int upper = kDefaultUpper;
  int pos = kDefaultLower;
  bool marquee = false;

  void Show() {
    if (!bar) return;
    // Qt's bar runs busy while its range is empty.
    if (marquee) {
      bar->setRange(0, 0);
      return;
    }
    bar->setRange(lower, upper);
    bar->setValue(pos);
  }
};

CProgressCtrl::CProgressCtrl() : m_impl(std::make_unique<Impl>()) {}

CProgressCtrl::~CProgressCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CProgressCtrl::CreateProgress(CWnd* parent, UINT id, const CRect& rect, DWORD style) {
  if (!Create("msctls_progress32", std::string(), WS_CHILD | WS_VISIBLE | style, rect, parent, id)) return FALSE;
  QWidget* widget = wndlayer::WidgetOf(this);
  if (widget == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QProgressBar(widget);
  bar->setTextVisible(false);  // the common control shows no text of its own
  layout->addWidget(bar);
  m_impl->bar = bar;
  m_impl->Show();
  return TRUE;
}

void CProgressCtrl::SetRange(int lower, int upper) {
  m_impl->lower = lower;
  m_impl->upper = std::max(lower, upper);
  m_impl->pos = std::clamp(m_impl->pos, m_impl->lower, m_impl->upper);
  m_impl->Show();
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  lower = m_impl->lower;
  upper = m_impl->upper;
}

int CProgressCtrl::SetPos(int pos) {
  const int previous = m_impl->pos;
  m_impl->pos = std::clamp(pos, m_impl->lower, m_impl->upper);
  m_impl->Show();
  return previous;
}

int CProgressCtrl::GetPos() const { return m_impl->pos; }

BOOL CProgressCtrl::SetMarquee(BOOL on, UINT) {
  // The speed is the style's: Qt moves its busy bar at its own pace.
  if (!(GetStyle() & PBS_MARQUEE)) return FALSE;
  m_impl->marquee = on != FALSE;
  m_impl->Show();
  return TRUE;
}

BOOL CProgressCtrl::IsMarqueeRunning() const { return m_impl->marquee ? TRUE : FALSE; }
