/*
 * Wraps a QSystemTrayIcon and keeps its own copy of what the icon shows. Setters store their
 * values in the shared TrayIconImpl first and then pass them to the Qt icon, and the getters read
 * only the stored copy. Create comes before the setters that need the icon, which return FALSE
 * until then. Every picture change goes through TrayIconImpl::Show, whether it comes from SetIcon
 * or from the animation timer. Qt's activation signal comes back through OnTrayNotification, which
 * posts it to the owner window.
 */
#include "platform/ui/TrayIcon.h"

#include <QFile>
#include <QIcon>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace {

// One folder for all tray icons. A change is seen the next time a picture is shown, since IconOf
// reads it on each call.
std::string g_iconFolder;

QIcon IconOf(UINT id) {
  QString path = QString::fromStdString(g_iconFolder + "/" + std::to_string(id) + ".png");
  // The empty test matters: without a folder the path would be "/<id>.png", in the root of the
  // file system.
  if (!g_iconFolder.empty() && QFile::exists(path)) return QIcon(path);
  // A plain picture that still differs from one id to the next.
  QPixmap pixmap(16, 16);
  // The step of 37 keeps neighbouring ids apart in hue: id 1 gives 37, id 2 gives 74, id 10 gives
  // 370 % 360 = 10.
  pixmap.fill(QColor::fromHsv(static_cast<int>(id * 37 % 360), 160, 200));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  // A one-pixel outline covers one pixel more than the given size, so 15 reaches the last row and
  // column of the 16-pixel picture.
  painter.drawRect(0, 0, 15, 15);
  return QIcon(pixmap);
}

QSystemTrayIcon::MessageIcon BalloonIcon(UINT kind) {
  switch (kind) {
    case NIIF_INFO: return QSystemTrayIcon::Information;
    case NIIF_WARNING: return QSystemTrayIcon::Warning;
    case NIIF_ERROR: return QSystemTrayIcon::Critical;
    default: return QSystemTrayIcon::NoIcon;
  }
}

}  // namespace

struct TrayIconImpl {
  std::unique_ptr<QSystemTrayIcon> icon;
  QTimer timer;
  HWND owner = nullptr;
  UINT notifyMessage = 0;
  UINT staticId = 0;
  // The picture on display. It differs from staticId while an animation runs.
  UINT shownId = 0;
  UINT menuId = 0;
  UINT defaultItem = 0;
  std::string tip;
  std::string balloonText;
  std::string balloonTitle;
  UINT balloonKind = NIIF_NONE;
  std::vector<UINT> frames;
  size_t frame = 0;
  bool visible = false;

  void Show(UINT id) {
    shownId = id;
    if (icon) icon->setIcon(IconOf(id));
  }
};

CTrayIcon::CTrayIcon() : m_impl(std::make_unique<TrayIconImpl>()) {
  // The timer is a member of the captured impl, so the connection ends with it and the raw pointer
  // cannot outlive its target. Frames may be replaced by an empty list while the timer runs; the
  // test then also avoids a remainder by zero.
  QObject::connect(&m_impl->timer, &QTimer::timeout, [impl = m_impl.get()] {
    if (impl->frames.empty()) return;
    impl->frame = (impl->frame + 1) % impl->frames.size();
    impl->Show(impl->frames[impl->frame]);
  });
}

CTrayIcon::~CTrayIcon() { Destroy(); }

void CTrayIcon::SetIconFolder(const std::string& folder) { g_iconFolder = folder; }

bool CTrayIcon::IsSystemTrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

BOOL CTrayIcon::Create(const std::string& tip, CWnd* owner, UINT notifyMessage, UINT iconId, UINT menuId,
                       UINT defaultItem) {
  if (m_impl->icon) return FALSE;
  m_impl->icon = std::make_unique<QSystemTrayIcon>();
  m_impl->owner = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
  m_impl->notifyMessage = notifyMessage;
  m_impl->menuId = menuId;
  m_impl->defaultItem = defaultItem;
  QObject::connect(m_impl->icon.get(), &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     switch (reason) {
                       case QSystemTrayIcon::Trigger: OnTrayNotification(WM_LBUTTONUP); break;
                       case QSystemTrayIcon::Context: OnTrayNotification(WM_RBUTTONUP); break;
                       case QSystemTrayIcon::DoubleClick: OnTrayNotification(WM_LBUTTONDBLCLK); break;
                       default: break;
                     }
                   });
  // The setters refuse to work without an icon, so this can only follow the creation above.
  SetTooltipText(tip);
  m_impl->staticId = iconId;
  m_impl->Show(iconId);
  ShowIcon();
  return TRUE;
}

bool CTrayIcon::IsCreated() const { return m_impl->icon != nullptr; }

// The stored texts and ids stay, so the getters still answer afterwards, and Create can be called
// again.
void CTrayIcon::Destroy() {
  m_impl->timer.stop();
  m_impl->icon.reset();
  m_impl->visible = false;
}

BOOL CTrayIcon::SetIcon(UINT iconId) {
  if (!m_impl->icon) return FALSE;
  m_impl->staticId = iconId;
  // While animating, only the stored id changes; StopAnimation puts the new picture up.
  if (!m_impl->timer.isActive()) m_impl->Show(iconId);
  return TRUE;
}

BOOL CTrayIcon::SetTooltipText(const std::string& tip) {
  if (!m_impl->icon) return FALSE;
  m_impl->tip = tip;
  m_impl->icon->setToolTip(QString::fromStdString(tip));
  return TRUE;
}

BOOL CTrayIcon::ShowBalloonTip(const std::string& text, const std::string& title, UINT iconKind,
                               UINT timeoutSeconds) {
  if (!m_impl->icon) return FALSE;
  // Stored before the visibility test, so the getters report the balloon even when the desktop was
  // not asked to show it.
  m_impl->balloonText = text;
  m_impl->balloonTitle = text.empty() ? std::string() : title;
  m_impl->balloonKind = text.empty() ? NIIF_NONE : iconKind;
  if (!text.empty() && m_impl->visible && IsSystemTrayAvailable()) {
    m_impl->icon->showMessage(QString::fromStdString(title), QString::fromStdString(text), BalloonIcon(iconKind),
                              static_cast<int>(timeoutSeconds * 1000));
  }
  return TRUE;
}

BOOL CTrayIcon::SetAnimationIcons(const std::vector<UINT>& iconIds) {
  m_impl->frames = iconIds;
  m_impl->frame = 0;
  return !iconIds.empty();
}

// The first frame shows at once, not after the first interval. Frames 5, 6, 7 show as 5 now, then
// 6, 7, 5 at each timeout. Calling it again starts over from the first frame.
void CTrayIcon::StartAnimation(UINT elapseMs) {
  if (!m_impl->icon || m_impl->frames.empty()) return;
  m_impl->frame = 0;
  m_impl->Show(m_impl->frames[0]);
  m_impl->timer.start(static_cast<int>(elapseMs));
}

void CTrayIcon::StopAnimation() {
  m_impl->timer.stop();
  if (m_impl->icon) m_impl->Show(m_impl->staticId);
}

void CTrayIcon::HideIcon() {
  m_impl->visible = false;
  if (m_impl->icon) m_impl->icon->hide();
}

void CTrayIcon::ShowIcon() {
  if (!m_impl->icon) return;
  // Set even when the desktop has no tray: this is the wanted state, not proof that something is
  // on screen.
  m_impl->visible = true;
  if (IsSystemTrayAvailable()) m_impl->icon->show();
}

void CTrayIcon::OnTrayNotification(UINT mouseMessage) {
  // Without an owner window or with message number 0, notifications are dropped.
  if (m_impl->owner != nullptr && m_impl->notifyMessage != 0)
    ::PostMessage(m_impl->owner, m_impl->notifyMessage, 0, static_cast<LPARAM>(mouseMessage));
}

BOOL CTrayIcon::GetIconGeometry(CRect* out) const {
  if (!m_impl->icon || out == nullptr) return FALSE;
  // QRect::right() is the last pixel inside, while CRect's right edge lies just past it, so the
  // edges are computed from the width and height: left 100 and width 24 give 124.
  QRect r = m_impl->icon->geometry();
  if (r.isEmpty()) return FALSE;
  *out = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
  return TRUE;
}

UINT CTrayIcon::GetIconId() const { return m_impl->shownId; }
UINT CTrayIcon::GetStaticIconId() const { return m_impl->staticId; }
std::string CTrayIcon::GetTooltipText() const { return m_impl->tip; }
std::string CTrayIcon::GetBalloonText() const { return m_impl->balloonText; }
std::string CTrayIcon::GetBalloonTitle() const { return m_impl->balloonTitle; }
UINT CTrayIcon::GetBalloonIconKind() const { return m_impl->balloonKind; }
bool CTrayIcon::IsVisible() const { return m_impl->visible; }
bool CTrayIcon::IsAnimationRunning() const { return m_impl->timer.isActive(); }
UINT CTrayIcon::GetMenuId() const { return m_impl->menuId; }
UINT CTrayIcon::GetDefaultMenuItem() const { return m_impl->defaultItem; }
