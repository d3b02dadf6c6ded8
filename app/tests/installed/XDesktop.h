#pragma once
// A desktop of the test's own: a virtual X server on a display number it finds free, with a window manager that
// gives windows their title bars, and the X tools that look at it and give it input as a person would (mouse,
// keys, a picture of the screen).

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/installed/ChildProcess.h"
#include "platform/ui/Rect.h"

// A top-level window as the X server knows it.
struct XWindow {
  std::string id;
  std::string title;
  CRect client;  // the window's own area on the screen, without the window manager's frame
  CRect outer;   // with the title bar and borders the window manager puts round it

  // Whether the window manager framed it (dialogs, the frame): pop-ups, drop-downs and tool tips get no title bar.
  bool Framed() const { return outer.top < client.top; }
};

class XDesktop {
 public:
  static constexpr int kScreenWidth = 1600;
  static constexpr int kScreenHeight = 1000;

  ~XDesktop();

  // Starts the X server and the window manager; their messages go to files in `folder`.
  bool Start(const std::filesystem::path& folder);
  // Why the last Start failed: the step that did not come, with the server's and the manager's messages.
  const std::string& StartFailure() const { return m_startFailure; }
  void Stop();
  const std::string& Display() const { return m_display; }
  CRect Screen() const { return CRect(0, 0, kScreenWidth, kScreenHeight); }

  // An X tool run on this display: its exit code and standard output.
  ToolResult Tool(const std::vector<std::string>& argv) const;
  // The environment of a program on this display: this process's, with the display set and the names listed
  // taken out.
  std::vector<std::string> Environment(const std::vector<std::string>& dropped,
                                       const std::vector<std::string>& extra) const;

  // The visible top-level windows of a process, largest first.
  std::vector<XWindow> WindowsOf(int pid) const;
  // Writes a picture of the whole screen to a PNG file.
  bool Capture(const std::filesystem::path& png) const;

  void Activate(const XWindow& window) const;
  void Click(CPoint point) const;
  // A click of the right button, which opens a window's context menu.
  void RightClick(CPoint point) const;
  void DoubleClick(CPoint point) const;
  // The pointer moved to a point with no button down, in a few steps as a hand moves it.
  void MoveTo(CPoint point) const;
  // The left button pressed at one point, the pointer moved to another in steps and the button let go there.
  void Drag(CPoint from, CPoint to) const;
  void Key(const std::string& keys) const;
  void Type(const std::string& text) const;

 private:
  bool FailStart(const std::filesystem::path& folder, const std::string& step);

  std::string m_display;
  std::string m_startFailure;
  ChildProcess m_server;
  ChildProcess m_windowManager;
};
