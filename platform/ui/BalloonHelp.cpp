#include "platform/ui/BalloonHelp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WndInternal.h"

QPainter* DCPainter(DCImpl* d);

namespace {

constexpr int kBalloonPadding = 6;     // between the box's edge and the texts
constexpr int kBalloonTitleGap = 3;    // between the title and the text
constexpr int kBalloonTailHeight = 12;
constexpr int kBalloonTailWidth = 10;  // where the tail meets the box
constexpr int kBalloonTailInset = 16;  // the tip's distance from the balloon's left edge when nothing moves it
constexpr int kBalloonCornerRadius = 5;
// Posted to itself when the mouse left: the balloon closes after the move that was being handled.
constexpr UINT kMsgBalloonMouseLeft = WM_APP + 0x0B01;

QFont BalloonTitleFont() {
  QFont font = QApplication::font();
  font.setBold(true);
  return font;
}

// Lines end in "\r\n" in the program's texts; Qt breaks at the "\n" alone.
QString DisplayText(const std::string& text) { return QString::fromStdString(text).remove(QLatin1Char('\r')); }

QSize TextSize(const QFont& font, const std::string& text) {
  if (text.empty()) return QSize(0, 0);
  return QFontMetrics(font).boundingRect(QRect(0, 0, 4096, 4096), Qt::AlignLeft | Qt::AlignTop, DisplayText(text))
      .size();
}

// The work area the anchor lies in (the first screen's when none holds it); empty without screens.
CRect WorkAreaAt(CPoint anchor) {
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  for (const CRect& area : areas)
    if (area.PtInRect(anchor)) return area;
  return areas.empty() ? CRect() : areas.front();
}

// The tail's pixels, row by row from its tip (one pixel) to the box's edge (its full width), so the tip pixel
// belongs to the balloon whatever a polygon's fill rule would leave out.
QRegion TailRegion(CPoint tip, int baseX, int baseY) {
  QRegion tail;
  const int rows = std::abs(baseY - tip.y);
  const int step = baseY > tip.y ? 1 : -1;
  for (int i = 0; i <= rows; ++i) {
    const double t = rows == 0 ? 1.0 : static_cast<double>(i) / rows;
    const int left = static_cast<int>(std::lround(tip.x + (baseX - tip.x) * t));
    const int right = static_cast<int>(std::lround(tip.x + (baseX + kBalloonTailWidth - tip.x) * t));
    tail += QRect(std::min(left, right), tip.y + step * i, std::abs(right - left) + 1, 1);
  }
  return tail;
}

}  // namespace

// Watches every mouse move of the program while a balloon that closes on mouse moves is open.
struct CBalloonHelp::MoveWatch : public QObject {
  explicit MoveWatch(CBalloonHelp* owner) : balloon(owner) { QCoreApplication::instance()->installEventFilter(this); }
  ~MoveWatch() override {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      balloon->OnMouseMoved(CPoint(at.x(), at.y()));
    }
    return QObject::eventFilter(watched, event);
  }
  CBalloonHelp* balloon;
};

CBalloonHelp::CBalloonHelp()
    : m_background(GetSysColor(COLOR_INFOBK)), m_foreground(GetSysColor(COLOR_INFOTEXT)) {}

CBalloonHelp::~CBalloonHelp() {
  m_moveWatch.reset();
  if (GetSafeHwnd()) DestroyWindow();
}

void CBalloonHelp::SetBackgroundColor(COLORREF color) {
  m_background = color;
  if (GetSafeHwnd()) Invalidate();
}

void CBalloonHelp::SetForegroundColor(COLORREF color) {
  m_foreground = color;
  if (GetSafeHwnd()) Invalidate();
}

BOOL CBalloonHelp::Create(const std::string& title, const std::string& content, CPoint anchor, UINT options,
                          CWnd* parent, UINT timeoutMs) {
  if (GetSafeHwnd()) return FALSE;
  if (parent != nullptr && !ClientToScreen(parent->GetSafeHwnd(), &anchor)) return FALSE;
  m_title = title;
  m_content = content;
  m_options = options;
  m_anchor = anchor;

  // The box: the texts with padding, wide enough for the tail beside its corners.
  const QSize titleSize = TextSize(BalloonTitleFont(), title);
  const QSize contentSize = TextSize(QApplication::font(), content);
  const int gap = titleSize.isEmpty() || contentSize.isEmpty() ? 0 : kBalloonTitleGap;
  const int width = std::max({titleSize.width(), contentSize.width(), 2 * kBalloonTailInset}) + 2 * kBalloonPadding;
  const int height = titleSize.height() + gap + contentSize.height() + 2 * kBalloonPadding;
  const int total = height + kBalloonTailHeight;

  // Below the anchor when it fits on the screen, else above it; moved sideways to stay on the screen.
  const CRect work = WorkAreaAt(anchor);
  const bool below = work.IsRectEmpty() || anchor.y + total <= work.bottom || anchor.y - total + 1 < work.top;
  int left = anchor.x - kBalloonTailInset;
  if (!work.IsRectEmpty()) left = std::max(work.left, std::min(left, work.right - width));
  const int top = below ? anchor.y : anchor.y - total + 1;
  m_body = below ? CRect(0, kBalloonTailHeight, width, total) : CRect(0, 0, width, height);
  m_tailTip = CPoint(std::clamp(anchor.x - left, 0, width - 1), below ? 0 : total - 1);
  m_tailBaseX = std::clamp(m_tailTip.x - kBalloonTailWidth / 2, kBalloonCornerRadius,
                           width - kBalloonCornerRadius - kBalloonTailWidth);
  m_titleRect = CRect(kBalloonPadding, m_body.top + kBalloonPadding, width - kBalloonPadding,
                      m_body.top + kBalloonPadding + titleSize.height());
  m_contentRect = CRect(kBalloonPadding, m_titleRect.bottom + gap, width - kBalloonPadding,
                        m_titleRect.bottom + gap + contentSize.height());

  if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "BalloonHelp", title, WS_POPUP,
                CRect(left, top, left + width, top + total), parent, 0))
    return FALSE;
  if (QWidget* widget = wndlayer::WidgetOf(this)) {
    // A balloon never takes the focus from the window it explains.
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    widget->setFocusPolicy(Qt::NoFocus);
    // The window is the box and its tail only, as a window region shapes it on Windows.
    QRegion shape(QRect(m_body.left, m_body.top, m_body.Width(), m_body.Height()));
    shape += TailRegion(m_tailTip, m_tailBaseX, below ? m_body.top : m_body.bottom - 1);
    widget->setMask(shape);
  }
  ShowWindow(SW_SHOWNOACTIVATE);
  if (timeoutMs > 0) SetTimer(kCloseTimerId, timeoutMs);
  if (options & kCloseOnMouseMove) {
    const QPoint mouse = QCursor::pos();
    m_mouseOrigin = CPoint(mouse.x(), mouse.y());
    m_moveWatch = std::make_unique<MoveWatch>(this);
  }
  return TRUE;
}

void CBalloonHelp::OnMouseMoved(CPoint screen) {
  if (!(m_options & kCloseOnMouseMove) || !GetSafeHwnd()) return;
  const bool near = std::abs(screen.x - m_mouseOrigin.x) <= m_moveTolerance &&
                    std::abs(screen.y - m_mouseOrigin.y) <= m_moveTolerance;
  if (near) return;
  // The move is still being delivered: the window goes once it is over.
  ::PostMessage(GetSafeHwnd(), kMsgBalloonMouseLeft, 0, 0);
}

LRESULT CBalloonHelp::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMsgBalloonMouseLeft) {
    m_moveWatch.reset();
    DestroyWindow();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CBalloonHelp::OnPaint(CDC& dc) {
  QPainter* p = DCPainter(dc.Impl());
  if (p == nullptr) return;
  const bool below = m_tailTip.y < m_body.top;
  const int baseY = below ? m_body.top : m_body.bottom - 1;
  const QColor back = ToQColor(m_background);
  const QColor text = ToQColor(m_foreground);
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  // The tail: its pixels in the background, its two slanted sides in the text colour.
  for (const QRect& row : TailRegion(m_tailTip, m_tailBaseX, baseY)) p->fillRect(row, back);
  p->setPen(QPen(text, 1));
  p->drawLine(QPoint(m_tailTip.x, m_tailTip.y), QPoint(m_tailBaseX, baseY));
  p->drawLine(QPoint(m_tailTip.x, m_tailTip.y), QPoint(m_tailBaseX + kBalloonTailWidth, baseY));
  // The rounded box with its outline, open where the tail joins it.
  p->setBrush(back);
  p->drawRoundedRect(QRect(m_body.left, m_body.top, m_body.Width() - 1, m_body.Height() - 1), kBalloonCornerRadius,
                     kBalloonCornerRadius);
  p->fillRect(QRect(m_tailBaseX + 1, baseY, kBalloonTailWidth - 1, 1), back);
  p->setFont(BalloonTitleFont());
  const QRect title(m_titleRect.left, m_titleRect.top, m_titleRect.Width(), m_titleRect.Height());
  p->drawText(title, Qt::AlignLeft | Qt::AlignTop, DisplayText(m_title));
  p->setFont(QApplication::font());
  const QRect content(m_contentRect.left, m_contentRect.top, m_contentRect.Width(), m_contentRect.Height());
  p->drawText(content, Qt::AlignLeft | Qt::AlignTop, DisplayText(m_content));
  p->restore();
}

void CBalloonHelp::OnTimer(UINT_PTR id) {
  if (id != kCloseTimerId) {
    CWnd::OnTimer(id);
    return;
  }
  KillTimer(kCloseTimerId);
  DestroyWindow();
}

void CBalloonHelp::OnLButtonDown(UINT flags, CPoint point) {
  if (m_options & kCloseOnClick) {
    DestroyWindow();
    return;
  }
  CWnd::OnLButtonDown(flags, point);
}
