/*
 * Runs a virtual X display with its own window manager and works it through command-line tools.
 * Start must succeed before the other calls mean anything: it launches Xvfb, learns the display's
 * number over a pipe, stores it in m_display and then launches openbox there. Environment puts
 * that display into the variables of the tools run afterwards, so queries, pictures and input
 * reach this display and not the user's own. The input methods run xdotool and then sleep briefly,
 * since the tool returns before the program has handled the events.
 */
#include "app/tests/installed/XDesktop.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace {

constexpr auto kServerStart = std::chrono::seconds(20);
constexpr auto kManagerStart = std::chrono::seconds(20);
constexpr auto kStopLimit = std::chrono::seconds(5);
constexpr auto kPollStep = std::chrono::milliseconds(100);
// A failed start tells the end of the server's and the manager's messages, this many characters of each.
constexpr size_t kLogTail = 2000;
// What input needs before the program has seen it: the tools return once the server took the events.
constexpr auto kInputSettle = std::chrono::milliseconds(150);
// Milliseconds, kept as text because they go straight into xdotool's argument list.
constexpr const char* kTypeDelayMs = "60";
constexpr const char* kKeyDelayMs = "50";
constexpr const char* kDoubleClickDelayMs = "80";

// The number after `label` on a line of xwininfo's answer.
int NumberAfter(const std::string& text, const std::string& label) {
  // The first match counts and case matters: "Width:" does not match "Border width:". atoi skips
  // the blanks after the label, and a missing label gives 0.
  const size_t at = text.find(label);
  if (at == std::string::npos) return 0;
  return std::atoi(text.c_str() + at + label.size());
}

// xwininfo's first line: xwininfo: Window id: 0x400016 "the title"
std::string TitleOf(const std::string& text) {
  const size_t open = text.find('"');
  // The closing quote is the one that ends the line, so a title that itself holds quotes comes
  // back whole.
  const size_t close = text.find("\"\n", open == std::string::npos ? 0 : open + 1);
  if (open == std::string::npos || close == std::string::npos) return std::string();
  return text.substr(open + 1, close - open - 1);
}

}  // namespace

XDesktop::~XDesktop() { Stop(); }

bool XDesktop::Start(const std::filesystem::path& folder) {
  // The server picks the first free display number itself and writes it to the descriptor it is given: two tests
  // starting at once never take the same one.
  int fds[2];
  // The read end is closed on exec so that the children don't inherit it; the write end goes to
  // the server. Closing our own copy of the write end after the launch lets the read below report
  // end of file if the server exits.
  if (::pipe(fds) != 0) return false;
  ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  const std::string size = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
  const bool started = m_server.Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size,
                                       "-nolisten", "tcp"},
                                      Environment({}, {}), folder.string(), (folder / "xvfb.log").string(), fds[1]);
  ::close(fds[1]);
  std::string number;
  const auto end = std::chrono::steady_clock::now() + kServerStart;
  // The number may arrive in pieces, so it is gathered until its newline. The short poll lets the
  // deadline be checked even when nothing is written.
  while (started && number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
    pollfd poller{fds[0], POLLIN, 0};
    if (::poll(&poller, 1, 100) <= 0) continue;
    char c[16];
    const ssize_t n = ::read(fds[0], c, sizeof c);
    // End of file or an error: no number can follow, so the wait ends early.
    if (n <= 0) break;
    number.append(c, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  m_startFailure.clear();
  if (number.find('\n') == std::string::npos)
    return FailStart(folder, started ? "Xvfb named no display within its wait" : "Xvfb could not be started");
  // "7\n" becomes ":7". This has to be set before openbox starts, because Environment takes
  // DISPLAY from it.
  m_display = ":" + number.substr(0, number.find('\n'));

  const std::string home = "HOME=" + folder.string();
  // With HOME in the test's folder and the XDG folders dropped, the user's own openbox settings
  // don't shape the frames.
  if (!m_windowManager.Start({"openbox"}, Environment({"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}, {home}),
                             folder.string(), (folder / "openbox.log").string()))
    return FailStart(folder, "openbox could not be started on " + m_display);
  // The window manager runs once it announces itself on the root window.
  const auto managerEnd = std::chrono::steady_clock::now() + kManagerStart;
  while (std::chrono::steady_clock::now() < managerEnd) {
    // The property's value reads "window id # ..." once it is set; before that xprop's answer
    // lacks these words.
    if (Tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).output.find("window id") != std::string::npos)
      return true;
    std::this_thread::sleep_for(kPollStep);
  }
  return FailStart(folder, "openbox did not announce itself on " + m_display + " within its wait");
}

// Always returns false, so Start can return it directly. A log that can't be opened adds just its
// name. Processes already started keep running until Stop, which the destructor calls.
bool XDesktop::FailStart(const std::filesystem::path& folder, const std::string& step) {
  m_startFailure = step;
  for (const char* name : {"xvfb.log", "openbox.log"}) {
    std::ifstream in(folder / name);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m_startFailure += std::string("\n") + name + ":\n" +
                      (text.size() > kLogTail ? text.substr(text.size() - kLogTail) : text);
  }
  return false;
}

// The window manager goes first, as it is a client of the server and would lose its connection
// otherwise.
void XDesktop::Stop() {
  m_windowManager.Terminate(kStopLimit);
  m_windowManager.Kill();
  m_server.Terminate(kStopLimit);
  m_server.Kill();
}

std::vector<std::string> XDesktop::Environment(const std::vector<std::string>& dropped,
                                               const std::vector<std::string>& extra) const {
  // The inherited display variables are dropped even while m_display is empty, so Xvfb itself
  // starts without a DISPLAY.
  std::vector<std::string> names = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  names.insert(names.end(), dropped.begin(), dropped.end());
  std::vector<std::string> added = extra;
  if (!m_display.empty()) added.push_back("DISPLAY=" + m_display);
  return EnvironmentWithout(names, added);
}

ToolResult XDesktop::Tool(const std::vector<std::string>& argv) const { return RunTool(argv, Environment({}, {})); }

// Returns the windows with the largest client area first; a window that closes between the search
// and the query is left out.
std::vector<XWindow> XDesktop::WindowsOf(int pid) const {
  std::vector<XWindow> windows;
  const ToolResult found = Tool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid), "--name", "."});
  std::istringstream ids(found.output);
  std::string id;
  while (ids >> id) {
    if (id.find_first_not_of("0123456789") != std::string::npos) continue;
    const ToolResult info = Tool({"xwininfo", "-id", id});
    if (info.exitCode != 0) continue;  // gone since the search
    XWindow window;
    window.id = id;
    window.title = TitleOf(info.output);
    const int x = NumberAfter(info.output, "Absolute upper-left X:");
    const int y = NumberAfter(info.output, "Absolute upper-left Y:");
    window.client = CRect(x, y, x + NumberAfter(info.output, "Width:"), y + NumberAfter(info.output, "Height:"));
    // Stays equal to the client area when the window has no readable frame extents.
    window.outer = window.client;
    // left, right, top, bottom: what the window manager adds round the window.
    const ToolResult extents = Tool({"xprop", "-id", id, "_NET_FRAME_EXTENTS"});
    const size_t equals = extents.output.find(" = ");
    if (extents.exitCode == 0 && equals != std::string::npos) {
      int left = 0, right = 0, top = 0, bottom = 0;
      // A client corner at (100, 100) with extents "1, 1, 20, 5" gives an outer corner at (99,
      // 80). All four numbers must be read before they are used.
      if (std::sscanf(extents.output.c_str() + equals + 3, "%d, %d, %d, %d", &left, &right, &top, &bottom) == 4)
        window.outer = CRect(x - left, y - top, window.client.right + right, window.client.bottom + bottom);
    }
    windows.push_back(window);
  }
  std::sort(windows.begin(), windows.end(), [](const XWindow& a, const XWindow& b) {
    return a.client.Width() * a.client.Height() > b.client.Width() * b.client.Height();
  });
  return windows;
}

bool XDesktop::Capture(const std::filesystem::path& png) const {
  std::error_code ignored;
  // Removing the old picture first makes the existence check below speak for this capture. The
  // error code keeps a failed removal from throwing.
  std::filesystem::remove(png, ignored);
  return Tool({"import", "-window", "root", png.string()}).exitCode == 0 && std::filesystem::exists(png);
}

void XDesktop::Activate(const XWindow& window) const {
  Tool({"xdotool", "windowactivate", "--sync", window.id});
  std::this_thread::sleep_for(kInputSettle);
}

void XDesktop::Click(CPoint point) const {
  // No --sync: it waits for a motion that never comes when the pointer already stands there. The server takes
  // the move before the click either way.
  Tool({"xdotool", "mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1"});
  std::this_thread::sleep_for(kInputSettle);
}

void XDesktop::MoveTo(CPoint point) const {
  // Stopping two pixels short first makes the second move a real motion, even if the pointer
  // already stood on the point.
  Tool({"xdotool", "mousemove", std::to_string(point.x - 2), std::to_string(point.y - 2)});
  Tool({"xdotool", "mousemove", std::to_string(point.x), std::to_string(point.y)});
  std::this_thread::sleep_for(kInputSettle);
}

void XDesktop::Drag(CPoint from, CPoint to) const {
  Tool({"xdotool", "mousemove", std::to_string(from.x), std::to_string(from.y), "mousedown", "1"});
  std::this_thread::sleep_for(kInputSettle);
  // A few moves on the way, as a hand gives them: the program sees the drag, not a jump.
  constexpr int kDragSteps = 4;
  for (int step = 1; step <= kDragSteps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the target: from x 100 to
    // 201 the stops are 125, 150, 175 and 201.
    const CPoint at(from.x + (to.x - from.x) * step / kDragSteps, from.y + (to.y - from.y) * step / kDragSteps);
    Tool({"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y)});
  }
  // The program gets time to see the last position before the button is released there.
  std::this_thread::sleep_for(kInputSettle);
  Tool({"xdotool", "mouseup", "1"});
  std::this_thread::sleep_for(kInputSettle);
}

void XDesktop::RightClick(CPoint point) const {
  Tool({"xdotool", "mousemove", std::to_string(point.x), std::to_string(point.y), "click", "3"});
  std::this_thread::sleep_for(kInputSettle);
}

void XDesktop::DoubleClick(CPoint point) const {
  // Both clicks go in one call, 80 ms apart; two calls of Click would stand at least the settle
  // time of 150 ms apart.
  Tool({"xdotool", "mousemove", std::to_string(point.x), std::to_string(point.y), "click", "--repeat", "2",
        "--delay", kDoubleClickDelayMs, "1"});
  std::this_thread::sleep_for(kInputSettle);
}

void XDesktop::Key(const std::string& keys) const {
  // Each word becomes its own key argument, pressed in order: "Down Down Return" is three presses,
  // while a combination such as "ctrl+a" stays one.
  std::vector<std::string> argv = {"xdotool", "key", "--delay", kKeyDelayMs};
  std::istringstream names(keys);
  std::string name;
  while (names >> name) argv.push_back(name);
  Tool(argv);
  std::this_thread::sleep_for(kInputSettle);
}

void XDesktop::Type(const std::string& text) const {
  // The text is a single argument, so its spaces are typed too, unlike in Key.
  Tool({"xdotool", "type", "--delay", kTypeDelayMs, text});
  std::this_thread::sleep_for(kInputSettle);
}
