/*
 * Plays a run of frames from an animated picture by steering a QMovie that paints into a QLabel
 * inside the control's window. Impl holds the movie, the label and the state of the run; Open and
 * OpenFromMemory fill it through Adopt, and Play, Stop and Seek then move it. The movie's
 * frameChanged signal drives the run: its handler in Adopt spots the end of a pass and either
 * jumps back or holds the run's last frame. A picture or colour may be set before Create, which
 * applies both to the new label.
 */
#include "platform/ui/AnimateCtrl.h"

#include <algorithm>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QLabel>
#include <QMovie>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/ui/WndInternal.h"

struct CAnimateCtrl::Impl {
  // A picture from memory: its bytes and the device the movie reads them through, which outlive the movie.
  QByteArray bytes;
  std::unique_ptr<QBuffer> buffer;
  // Members die in reverse order, so the movie goes before the buffer it reads and the buffer
  // before its bytes; Close resets them in that order too.
  std::unique_ptr<QMovie> movie;
  bool hasBack = false;
  COLORREF back = 0;
  QPointer<QLabel> label;
  int from = 0;
  int to = 0;
  int shown = 0;  // the frame shown last
  UINT repeatsLeft = 0;
  bool playing = false;

  int Last() const { return movie ? std::max(movie->frameCount() - 1, 0) : 0; }
  // Takes the movie when it is an animation that can be read and shows its first frame; false otherwise.
  bool Adopt(std::unique_ptr<QMovie> next) {
    if (!next->isValid() || next->frameCount() < 1) return false;
    // GIF frames are read forwards only; the cache is what lets jumpToFrame go back.
    next->setCacheMode(QMovie::CacheAll);
    QObject::connect(next.get(), &QMovie::frameChanged, [this](int frame) {
      const bool wrapped = frame < shown;  // the file's own loop came round to its first frame
      shown = frame;
      // With from 2, to 4 and two repeats, frame 5 ends the first pass and jumps to 2; the next 5
      // ends the run on 4. When to is the file's last frame, the wrap to 0 marks the end instead.
      if (!playing || (frame <= to && !wrapped)) return;
      // Past the last frame of the run: one run is done.
      if (repeatsLeft != kEndless && --repeatsLeft == 0) {
        playing = false;
        movie->setPaused(true);
        shown = to;
        movie->jumpToFrame(to);
        return;
      }
      // jumpToFrame emits frameChanged again inside this handler; with shown already at from, that
      // call is not taken for a wrap and uses up no repeat.
      shown = from;
      movie->jumpToFrame(from);
    });
    movie = std::move(next);
    movie->jumpToFrame(0);
    if (label) label->setMovie(movie.get());
    return true;
  }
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
  ApplyBackColor();
  if (m_impl->movie) label->setMovie(m_impl->movie.get());
  return TRUE;
}

BOOL CAnimateCtrl::Open(const std::string& file) {
  Close();
  return m_impl->Adopt(std::make_unique<QMovie>(QString::fromStdString(file))) ? TRUE : FALSE;
}

BOOL CAnimateCtrl::OpenFromMemory(const void* data, size_t size) {
  Close();
  if (data == nullptr || size == 0) return FALSE;
  m_impl->bytes = QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
  m_impl->buffer = std::make_unique<QBuffer>(&m_impl->bytes);
  if (!m_impl->buffer->open(QIODevice::ReadOnly)) {
    Close();
    return FALSE;
  }
  if (m_impl->Adopt(std::make_unique<QMovie>(m_impl->buffer.get()))) return TRUE;
  Close();
  return FALSE;
}

void CAnimateCtrl::SetBackColor(COLORREF color) {
  m_impl->hasBack = true;
  m_impl->back = color;
  ApplyBackColor();
}

void CAnimateCtrl::ApplyBackColor() {
  if (!m_impl->label || !m_impl->hasBack) return;
  QPalette palette = m_impl->label->palette();
  palette.setColor(QPalette::Window, QColor(GetRValue(m_impl->back), GetGValue(m_impl->back), GetBValue(m_impl->back)));
  m_impl->label->setPalette(palette);
  m_impl->label->setAutoFillBackground(true);
}


BOOL CAnimateCtrl::Close() {
  m_impl->playing = false;
  // The label lets go of the movie before it is deleted.
  if (m_impl->label) m_impl->label->setMovie(nullptr);
  if (m_impl->label) m_impl->label->clear();
  const bool had = m_impl->movie != nullptr;
  m_impl->movie.reset();
  m_impl->buffer.reset();
  m_impl->bytes.clear();
  return had ? TRUE : FALSE;
}

BOOL CAnimateCtrl::IsOpen() const { return m_impl->movie != nullptr; }

CSize CAnimateCtrl::GetPictureSize() const {
  if (!m_impl->movie) return CSize();
  // Adopt has already loaded frame 0, so the rectangle has a size before Play.
  const QSize size = m_impl->movie->frameRect().size();
  return CSize(size.width(), size.height());
}

int CAnimateCtrl::GetFrameCount() const { return m_impl->movie ? m_impl->movie->frameCount() : 0; }

int CAnimateCtrl::GetCurrentFrame() const { return m_impl->movie ? m_impl->movie->currentFrameNumber() : -1; }

BOOL CAnimateCtrl::Play(UINT from, UINT to, UINT repeat) {
  Impl& d = *m_impl;
  // A repeat of 0 is refused: the countdown would wrap to kEndless at the first decrement.
  if (!d.movie || repeat == 0) return FALSE;
  d.from = d.Frame(from);
  // A to before from becomes from: 5 to 3 plays frame 5 alone.
  d.to = std::max(d.Frame(to), d.from);
  d.repeatsLeft = repeat;
  d.playing = true;
  d.shown = d.from;
  d.movie->jumpToFrame(d.from);
  if (d.movie->state() == QMovie::NotRunning) d.movie->start();
  // start serves a movie that is not running; one that Stop paused needs this call to resume.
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
