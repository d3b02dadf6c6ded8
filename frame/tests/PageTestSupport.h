#pragma once
// What the main-frame tests open in a workspace: a one-page set of frames written as the document writes it,
// the classes the page view makes by name (the page window, the empty module's window) registered as the
// application's start-up registers them, and a window for module 7 that keeps the symbol it is sent.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/RegConfig.h"
#include "frame/FrameConstants.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/modules/ChildFrame.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/modules/NullViewWnd.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/Object.h"
#include "testsupport/TempFolder.h"

// A stand-in for the window of the attribute module (7), which takes every symbol and every command the frame
// hands down and keeps them; the page view finds it by class name. Its own namespace keeps it apart from the
// program's class of that name, which tests of the whole program link.
namespace pagetest {
class CBaseAttrViewWnd : public CChildViewWnd {
  DECLARE_DYNCREATE(CBaseAttrViewWnd, CChildViewWnd)
  std::string symbol;
  std::vector<UINT> commands;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_PANE_SYMBOL) return CChildViewWnd::WindowProc(message, wParam, lParam);
    symbol = reinterpret_cast<const char*>(wParam);
    return 0;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
};
}  // namespace pagetest

// Numbers, keys, loads and shows a main frame the caller made; null (the frame deleted) when it cannot load.
inline CMainFrame* ShowTestMainFrame(CMainFrame* frame, int number, const std::string& key) {
  frame->SetFrameNumber(number);
  frame->SetSettingsKey(key);
  frame->SetTitle("VESKA");
  if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
    delete frame;
    return nullptr;
  }
  frame->RestoreFrame(0, nullptr);
  return frame;
}

// The frame's update rule for a command: whether a menu item or button of it is enabled now.
inline bool IsFrameCommandEnabled(const CMainFrame& frame, UINT id) {
  CCmdUI ui;
  ui.m_nID = id;
  frame.UpdateCommand(ui);
  return ui.m_enabled != FALSE;
}

inline void RegisterPageViewClasses() {
  REGISTER_RUNTIME_CLASS(CPageViewWnd);
  REGISTER_RUNTIME_CLASS(CNullViewWnd);
  REGISTER_RUNTIME_CLASS(pagetest::CBaseAttrViewWnd);
}

// The module-7 window a workspace shows (null when it shows another window).
inline pagetest::CBaseAttrViewWnd* AttrModuleWindow(CMainFrame* frame, int key) {
  CChildFrame* child = frame->GetWorkspaceWindow(key);
  CkvView* view = child != nullptr ? child->GetActiveView() : nullptr;
  return view != nullptr ? dynamic_cast<pagetest::CBaseAttrViewWnd*>(view->GetContentWnd()) : nullptr;
}

// The symbol the module-7 window of a workspace took last (empty without one).
inline std::string ModuleSymbol(CMainFrame* frame, int key) {
  pagetest::CBaseAttrViewWnd* module = AttrModuleWindow(frame, key);
  return module != nullptr ? module->symbol : std::string();
}

// Writes a page set of one page named `name` with one frame per mode, side by side, to path; its address.
// groups, when given, holds each frame's link group.
inline std::string WriteTestPageFile(const std::string& path, const std::string& name,
                                     const std::vector<int>& modes = {PM_TICK}, const std::vector<int>& groups = {}) {
  auto page = std::make_unique<CPageData>();
  const int width = 1000 / static_cast<int>(modes.size());
  for (size_t i = 0; i < modes.size(); ++i) {
    auto pane = std::make_unique<CPaneData>();
    pane->ResetAll();
    pane->SetModeNo(modes[i]);
    if (i < groups.size()) pane->SetSyncID(groups[i]);
    // Each pane carries the settings of its mode, as saved pages do.
    if (const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), modes[i])) {
      std::unique_ptr<CModeData> mode = cls->CreateObject();
      mode->SetInit(1);
      pane->AddModeData(std::move(mode), modes[i]);
    }
    const int left = static_cast<int>(i) * width;
    pane->SetRect(CRect(left, 0, left + width, 1000));
    page->InsertFrame(std::move(pane));
    page->GetFrame(static_cast<int>(i))->SetActive(0);
  }
  page->SetSize(CSize(1000, 1000));
  page->SetName(name);
  CMultiPageData set;
  set.InsertPage(-1, std::move(page));
  std::string text;
  if (!CkvDoc::WritePageSetText(set, text)) return std::string();
  std::ofstream(path, std::ios::binary) << text;
  return "page://" + path;
}

// What a test of a real main frame sets up around it: a temporary folder holding the registry and the data
// folder (the user's recent copies of the pages a frame opens go there), the program's registry key, one 1280 x
// 1000 monitor and the page view classes; all undone when it goes.
class MainFrameTestWorld {
 public:
  explicit MainFrameTestWorld(const std::string& prefix) : temp_(prefix), dir_(temp_.Path()) {
    SetRegistryFolder(dir_.string());
    SetDataFolder(dir_.string());
    CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1280, 1000)}; });
    CMonitor::Init();
    RegisterPageViewClasses();
  }
  ~MainFrameTestWorld() {
    CMonitor::SetSource({});
    CRegConfig::SetProgramKey("", "", "");
    SetDataFolder("");
    SetRegistryFolder("");
  }
  MainFrameTestWorld(const MainFrameTestWorld&) = delete;
  MainFrameTestWorld& operator=(const MainFrameTestWorld&) = delete;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  TempFolder temp_;  // removed with what the test left in it
  const std::filesystem::path dir_;
};
