#pragma once
// CAnimateCtrl: an animated picture (a GIF of several frames) shown in a small child window, as dialogs show a
// turning mark while work goes on. Open loads the picture file, Play runs its frames, Stop holds the frame it
// shows, Seek shows one frame.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CAnimateCtrl : public CWnd {
 public:
  // Play's and Seek's "the last frame", Play's "without end".
  static constexpr UINT kLastFrame = 0xFFFF;
  static constexpr UINT kEndless = 0xFFFFFFFF;

  CAnimateCtrl();
  ~CAnimateCtrl() override;

  using CWnd::Create;
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // Loads the picture and shows its first frame; FALSE when the file is not an animation that can be read
  // (the control is then empty).
  BOOL Open(const std::string& file);
  // The same from the bytes of a picture (a resource), which the control copies.
  BOOL OpenFromMemory(const void* data, size_t size);
  // The colour round the picture and behind its transparent parts.
  void SetBackColor(COLORREF color);
  BOOL Close();
  BOOL IsOpen() const;
  // The picture's own size; 0 x 0 without one.
  CSize GetPictureSize() const;
  int GetFrameCount() const;
  int GetCurrentFrame() const;
  // Plays frames from..to (to 0xFFFF: the last) repeat times (0xFFFFFFFF: without end). FALSE without a
  // picture.
  BOOL Play(UINT from, UINT to, UINT repeat);
  BOOL Stop();
  BOOL IsPlaying() const;
  // Shows one frame and holds it (0xFFFF: the last).
  BOOL Seek(UINT frame);

 private:
  struct Impl;
  void ApplyBackColor();
  std::unique_ptr<Impl> m_impl;
};
