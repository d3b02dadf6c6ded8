// The road of a typed symbol through real windows: the frame's symbol box executes, the frame hands the text to
// the symbol input, and the active view receives WM_PANE_SYMBOL with the resolved symbol.

#include <gtest/gtest.h>

#include "controls/NUXSymbolComboBox.h"
#include "controls/SymbolBoxIds.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "frame/MainFrameIds.h"
#include "frame/SymbolInput.h"
#include "frame/SymbolInputHost.h"

namespace {
class ViewWnd : public CWnd {
 public:
  std::vector<std::string> symbols;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PANE_SYMBOL) {
      symbols.emplace_back(reinterpret_cast<const char*>(wParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A frame window wired the way the main frame wires its symbol box: WM_NOTIFY code 100 of control 5013 goes
// to the symbol input, which reaches the view through the frame.
class SymbolFrame : public CWnd, public ISymbolInputHost {
 public:
  CSymbolTableMgr table;
  ViewWnd view;
  CNUXSymbolComboBox box;
  CSymbolInput input{this};
  std::vector<UINT> commands;
  bool loggedIn = false;

  bool HasActiveView() override { return IsWindow(view.GetSafeHwnd()); }
  bool IsInMainFrame() override { return true; }
  bool IsLoggedIn() override { return loggedIn; }
  int GetOrderReturnAccountType() override { return 1; }
  int GetCurrentTabKind() override { return 1; }
  int GetCurrentWorkspace() override { return 0; }
  bool LookupPageNumber(int n, std::string& address) override {
    if (n != 981) return false;
    address = "module://981";
    return true;
  }
  void SendCommand(UINT id) override { SendMessage(WM_COMMAND, id, 0); }
  bool OpenPageDocument(const std::string&, int) override { return false; }
  std::string ExpandUrlMacros(const std::string& a) override { return a; }
  std::string AddActiveSymbolToAddress(const std::string& a) override { return a; }
  bool OpenPageURL(const std::string&, int) override { return false; }
  bool LookUpSymbol(const std::string& text, std::string& id) override {
    std::string symbol;
    std::string exchange;
    if (!table.GetSymbolAndExchID(text, symbol, exchange)) return false;
    return table.LookUpSymbolGetString(kSymLookUpID, symbol, exchange, id) != 0;
  }
  bool RunSearchDialog(const std::string&, int, const std::vector<UINT>&, std::string&) override { return false; }
  std::string GetLoginExchangeIds(int) override { return std::string(); }
  void ShowInSymbolBox(const std::string& id) override { box.SetEditText(id); }
  void AddRecentSymbol(const std::string&) override {}
  bool ActivePaneTakesSymbol() override { return true; }
  bool ViewHandlesKeyboardCommand(const std::string&) override { return false; }
  bool MapKeyboardCommand(const std::string&, int&) override { return false; }
  bool OpenLinkedPage(const std::string&) override { return false; }
  bool ViewAcceptsSymbol() override { return true; }
  LRESULT SendPaneSymbol(const std::string& symbol) override {
    return view.SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  }
  void Beep() override {}
  void BroadcastSymbol(const std::string&, int) override {}
  bool QualifySymbolWithList(std::string&) override { return false; }
  std::string GetDefaultSymbolPage(const std::string&, int) override { return std::string(); }
  std::string ExpandSymbolMacros(const std::string& a, const std::string&) override { return a; }
  void OpenLinkInWorkspace(const std::string&) override {}
  bool AskUseDefaultPage() override { return false; }
  void ShowPageOpenFailed(int) override {}
  void SaveSettings() override {}

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code != kNotifyExecute) return FALSE;
    bool clear = false;
    bool refocus = false;
    input.OnSymbolBoxNotify(static_cast<UINT>(header->idFrom), box.GetEditText(), result, &clear, &refocus);
    if (clear) box.SetEditText(std::string());
    if (refocus) box.SelectAll();
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(static_cast<UINT>(wParam));
    return TRUE;
  }
};
}  // namespace

TEST(SymbolRoadTest, ATypedSymbolReachesTheActiveViewAndAPageNumberTheFrame) {
  SymbolFrame frame;
  frame.table.AddSymbol("2330.TW", "TSMC");
  ASSERT_TRUE(frame.Create("MainFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
  ASSERT_TRUE(frame.view.Create("View", "", WS_CHILD | WS_VISIBLE, CRect(0, 40, 500, 300), &frame, 1));
  CSymbolBoxSearch::Sources sources;
  sources.table = &frame.table;
  sources.submit = [](std::function<void()>) { return TRUE; };
  ASSERT_TRUE(frame.box.CreateSymbolBox(&frame, kSymbolBoxId, CRect(0, 0, 200, 24), &frame, sources));

  frame.box.SetEditText(" 2330.TW ");
  frame.box.PressKey(VK_RETURN);
  EXPECT_EQ(frame.view.symbols, (std::vector<std::string>{"2330.TW"}));

  frame.loggedIn = true;
  frame.box.SetEditText("98");
  frame.box.PressKey(VK_RETURN);
  EXPECT_EQ(frame.commands, (std::vector<UINT>{kCmdModulePage981}));

  frame.box.SetEditText("   ");
  frame.box.PressKey(VK_RETURN);
  EXPECT_EQ(frame.box.GetEditText(), "") << "an empty box is cleared";
  EXPECT_EQ(frame.view.symbols.size(), 1u);
  frame.box.DestroyWindow();
  frame.view.DestroyWindow();
  frame.DestroyWindow();
}
