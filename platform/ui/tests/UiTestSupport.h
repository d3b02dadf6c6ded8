#pragma once
// Shared helpers of the window-layer tests: spinning the Qt loop until a condition holds, and a window that
// records the program messages it receives.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QThread>
#include <QWidget>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"

struct Received {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
  std::thread::id thread;
};

// A window that records every program message (WM_USER and up) and WM_TIMER, and answers a program message
// with 3 * wParam + 1.
class RecordingWnd : public CWnd {
 public:
  std::vector<Received> Log() {
    std::lock_guard<std::mutex> lock(mu);
    return log;
  }
  std::vector<UINT> Messages() {
    std::vector<UINT> out;
    for (const Received& r : Log()) out.push_back(r.msg);
    return out;
  }
  std::function<void(UINT, WPARAM, LPARAM)> onMessage;
  std::atomic<int> destroyed{0};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER || message == WM_TIMER) {
      {
        std::lock_guard<std::mutex> lock(mu);
        log.push_back({message, wParam, lParam, std::this_thread::get_id()});
      }
      if (onMessage) onMessage(message, wParam, lParam);
      if (message >= WM_USER) return static_cast<LRESULT>(3 * wParam + 1);
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  void OnDestroy() override { ++destroyed; }

 private:
  std::mutex mu;
  std::vector<Received> log;
};

// Runs the dialog modally; when its modal run starts, drive() sets and reads its controls by id as a person
// would, and the run ends with IDOK unless the dialog ended itself. Returns what DoModal returned.
inline INT_PTR RunDriven(CDialog& dlg, const std::function<void(CDialog&)>& drive) {
  SetModalResponder([&drive](const ModalRequest& request) {
    drive(*static_cast<CDialog*>(request.dialog));
    return IDOK;
  });
  const INT_PTR result = dlg.DoModal();
  SetModalResponder(nullptr);
  return result;
}

// The shown top-level window with the caption, or null.
inline QWidget* VisibleTopLevel(const QString& caption) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == caption) return top;
  return nullptr;
}

// Whether a header's sort arrow points up, as Windows shows an ascending sort (Qt draws its descending
// indicator that way).
inline bool ArrowUp(const QHeaderView* header) { return header->sortIndicatorOrder() == Qt::DescendingOrder; }
