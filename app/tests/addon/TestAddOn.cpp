// An add-on plug-in module as the program's Plugin folder holds one: the five exports, a window object that
// keeps the program's sink, and a record of every call the tests read through TestAddOnState.
#include <string>
#include <vector>

#include "app/tests/addon/TestAddOn.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "plugins/interface/ZRPlugin.h"

// Calls from the program leave their traces in one module-wide record, and a test steers later
// answers by writing to that same record. At most one window exists at a time: a successful init
// replaces it, and the matching fini destroys it.
#define ADDON_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

TestAddOnRecord g_record;

class Window : public IExtUIWindow {
 public:
  void Reserved0() override {}
  void Show(BOOL show) override {
    visible_ = show != FALSE;
    // Only showing is counted; hiding just clears the flag.
    if (show) ++g_record.shows;
  }
  BOOL IsVisible() override { return visible_ ? TRUE : FALSE; }
  BOOL IsAlive() override { return TRUE; }
  void Reserved4() override {}
  void Advise(IExtUIWindowEvent* sink) override {
    sink_ = sink;
    ++g_record.advised;
  }
  void Unadvise(IExtUIWindowEvent* sink) override {
    // A sink other than the current one is not dropped, yet the call still counts.
    if (sink_ == sink) sink_ = nullptr;
    ++g_record.unadvised;
  }
  // The user closed the window: it tells the program.
  void Close(int kind) {
    if (sink_ != nullptr) sink_->OnWindowEvent(this, kind);
  }
  virtual ~Window() = default;

 private:
  IExtUIWindowEvent* sink_ = nullptr;
  bool visible_ = false;
};

Window* g_window = nullptr;

}  // namespace

ADDON_EXPORT IExtUIWindow* ZRPluginInit(IZRApp*, void*) {
  ++g_record.inits;
  // A refused init is still counted and leaves an earlier window in place.
  if (g_record.refuseInit) return nullptr;
  delete g_window;
  g_window = new Window();
  return g_window;
}

ADDON_EXPORT double ZRPluginCmd(int command, const char* text) {
  // A std::string cannot be built from a null pointer, so null gets a marker text.
  g_record.lastCmdText = text != nullptr ? text : "(null)";
  return command == kZRPluginCmdEnabled ? g_record.enabled : command == kZRPluginCmdVersion ? g_record.version : 0;
}

ADDON_EXPORT int ZRPluginPreTranslateMessage(MSG* msg) {
  ++g_record.preTranslated;
  if (msg == nullptr || msg->message != WM_KEYDOWN) return 0;
  g_record.lastKey = static_cast<unsigned>(msg->wParam);
  g_record.lastKeyWindow = msg->hwnd;
  // With takeKey 0 no key is taken, not even a key-down whose wParam is 0.
  return g_record.takeKey != 0 && msg->wParam == g_record.takeKey ? 1 : 0;
}

ADDON_EXPORT void ZRPluginUIAction(int action, int) { g_record.actions.push_back(action); }

ADDON_EXPORT void ZRPluginFini(IExtUIWindow* window) {
  // A pointer that is not the current window is never deleted, though the call counts.
  if (window == g_window) {
    delete g_window;
    g_window = nullptr;
  }
  ++g_record.finis;
}

ADDON_EXPORT TestAddOnRecord* TestAddOnState() { return &g_record; }

ADDON_EXPORT void TestAddOnWindowEvent(int kind) {
  if (g_window != nullptr) g_window->Close(kind);
}
