#include "platform/ui/AnimateCtrl.h"

#include <algorithm>

#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/ui/WndInternal.h"

namespace {
constexpr UINT kLastFrame = 0xFFFF;
constexpr UINT kEndless = 0xFFFFFFFF;
}  // namespace

struct CAnimateCtrl::Impl {
  std::unique_ptr<QMovie> movie;
  QPointer<QLabel> label;
  int from = 0;
  int to = 0;
  int shown = 0;  // the frame shown last
  UINT repeatsLeft = 0;
  bool playing = false;

  int Last() const { return movie ? std::max(movie->frameCount() - 1, 0) : 0; }
  int Frame(UINT frame) const { return frame == kLastFrame ? Last() : std::min(static_cast<int>(frame), Last()); }
};

CAnimateCtrl::CAnimateCtrl() : m_impl(std::make_unique<Impl>()) {}

CAnimateCtrl::~CAnimateCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  Close();
}

BOOL CAnimateCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("SysAnimate32", std::string(), WS_CHILD | WS_VISIBLE | style, rect, parent, id)) return FALSE;
  QWidget* frame = wndlayer::WidgetOf(this);
  if (frame == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(frame);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  m_impl->label = label;
  if (m_impl->movie) label->setMovie(m_impl->movie.get());
  return TRUE;
}

BOOL CAnimateCtrl::Open(const std::string& file) {
  Close();
  auto movie = std::make_unique<QMovie>(QString::fromStdString(file));
  if (!movie->isValid() || movie->frameCount() < 1) return FALSE;
  movie->setCacheMode(QMovie::CacheAll);
  QObject::connect(movie.get(), &QMovie::frameChanged, [this](int frame) {
    Impl& d = *m_impl;
    const bool wrapped = frame < d.shown;  // the file's own loop came round to its first frame
    d.shown = frame;
    if (!d.playing || (frame <= d.to && !wrapped)) return;
    // Past the last frame of the run: one run is done.
    if (d.repeatsLeft != kEndless && --d.repeatsLeft == 0) {
      d.playing = false;
      d.movie->setPaused(true);
      d.shown = d.to;
      d.movie->jumpToFrame(d.to);
      return;
    }
    d.shown = d.from;
    d.movie->jumpToFrame(d.from);
  });
  m_impl->movie = std::move(movie);
  m_impl->movie->jumpToFrame(0);
  if (m_impl->label) m_impl->label->setMovie(m_impl->movie.get());
  return TRUE;
}

BOOL CAnimateCtrl::Close() {
  m_impl->playing = false;
  if (m_impl->label) m_impl->label->setMovie(nullptr);
  if (m_impl->label) m_impl->label->clear();
  const bool had = m_impl->movie != nullptr;
  m_impl->movie.reset();
  return had ? TRUE : FALSE;
}

BOOL CAnimateCtrl::IsOpen() const { return m_impl->movie != nullptr; }

CSize CAnimateCtrl::GetPictureSize() const {
  if (!m_impl->movie) return CSize();
  const QSize size = m_impl->movie->frameRect().size();
  return CSize(size.width(), size.height());
}

int CAnimateCtrl::GetFrameCount() const { return m_impl->movie ? m_impl->movie->frameCount() : 0; }

int CAnimateCtrl::GetCurrentFrame() const { return m_impl->movie ? m_impl->movie->currentFrameNumber() : -1; }

BOOL CAnimateCtrl::Play(UINT from, UINT to, UINT repeat) {
  Impl& d = *m_impl;
  if (!d.movie || repeat == 0) return FALSE;
  d.from = d.Frame(from);
  d.to = std::max(d.Frame(to), d.from);
  d.repeatsLeft = repeat;
  d.playing = true;
  d.shown = d.from;
  d.movie->jumpToFrame(d.from);
  if (d.movie->state() == QMovie::NotRunning) d.movie->start();
  d.movie->setPaused(false);
  return TRUE;
}

BOOL CAnimateCtrl::Stop() {
  if (!m_impl->movie) return FALSE;
  m_impl->playing = false;
  if (m_impl->movie->state() == QMovie::Running) m_impl->movie->setPaused(true);
  return TRUE;
}

BOOL CAnimateCtrl::IsPlaying() const { return m_impl->playing ? TRUE : FALSE; }

BOOL CAnimateCtrl::Seek(UINT frame) {
  if (!m_impl->movie) return FALSE;
  Stop();
  m_impl->shown = m_impl->Frame(frame);
  return m_impl->movie->jumpToFrame(m_impl->shown) ? TRUE : FALSE;
}
