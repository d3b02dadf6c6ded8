// The background-process progress dialog over the real market-data service and the real stock manager: the
// service's progress notifications are pulled as the data-service manager pulls them and handed to the stock
// manager, which relays them to the dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/PrintProgressDlg.h"
#include "data/ProgressDlg.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

// Pulls each notification once and hands it to the stock manager, as the data-service manager does.
class PullWnd : public CWnd {
 public:
  int progressSeen = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_HQ_DATA_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    BYTE buffer[HQ_NOTIFY_SIZE];
    int type = -1;
    if (!HQGetNotify(lParam, buffer, &type, wParam)) return 0;
    if (type == static_cast<int>(kHqsBackProcProgress)) ++progressSeen;
    if (g_pStockMgr != nullptr && g_pStockMgr->GetSafeHwnd() != nullptr)
      ::SendMessage(g_pStockMgr->GetSafeHwnd(), WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type),
                    reinterpret_cast<LPARAM>(buffer));
    return 0;
  }
};

constexpr const char* kFiveItems = "2330.TW,2317.TW,2454.TW,2412.TW,2882.TW";

class PrintProgressDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(5);
    HQServerOK();
    ASSERT_TRUE(pull.CreateHidden("HQPull"));
    ASSERT_TRUE(HQSInit(pull.GetSafeHwnd(), 1, "TEST", "identity", 3));
    CreateStockMgr();
    ASSERT_NE(g_pStockMgr, nullptr);
    ASSERT_TRUE(g_pStockMgr->Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(g_pStockMgr->Init());
  }
  void TearDown() override {
    DestroyStockMgr();
    HQSFini();
    pull.DestroyWindow();
    HQTestReset(5);
  }
  // Moves the market and waits until everything it posted has been pulled and relayed.
  void Advance(int ms) {
    HQTestAdvance(ms);
    PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, 5000);
  }
  // Relays a progress record through the stock manager as a notification of the given type.
  static void Relay(WPARAM type, const BackProcProgress* record) {
    ::SendMessage(g_pStockMgr->GetSafeHwnd(), WM_HQ_DATA_NOTIFY, type, reinterpret_cast<LPARAM>(record));
  }
  PullWnd pull;
};

TEST_F(PrintProgressDlgTest, FollowsTheProcessAndClosesWhenAllItemsAreDone) {
  CWnd pane;
  ASSERT_TRUE(pane.Create("Pane", "pane", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CPrintProgressDlg dlg(&pane);
  ASSERT_TRUE(dlg.StartProcess(kFiveItems));
  ASSERT_GT(dlg.GetProcessID(), 0);
  struct Step {
    int ms;
    const char* text;
    int bar;
    bool running;
  } steps[] = {{20, "Printing: 40", 40, true}, {10, "Printing: 60", 60, true}, {100, "Printing: 100", 100, false}};
  HWND shown = nullptr;
  BOOL registeredTwice = TRUE;
  ResponderScope scope([&](const ModalRequest& request) {
    EXPECT_EQ(request.dialog, &dlg);
    shown = dlg.GetSafeHwnd();
    registeredTwice = g_pStockMgr->AddNotifyWnd(shown);  // already registered: refused
    int lower = -1, upper = -1;
    dlg.GetProgressCtrl().GetRange(lower, upper);
    EXPECT_EQ(upper, 100);
    dlg.SetDlgItemText(kIdProgressText, "Printing: 7");
    for (const Step& s : steps) {
      Advance(s.ms);
      EXPECT_EQ(dlg.GetDlgItemText(kIdProgressText), s.text) << s.ms;
      EXPECT_EQ(dlg.GetProgressCtrl().GetPos(), s.bar) << s.ms;
      EXPECT_EQ(dlg.IsModalRunning() != FALSE, s.running) << s.ms;
    }
    return IDCANCEL;  // not reached: the dialog ended itself
  });
  EXPECT_EQ(dlg.DoModal(), IDOK) << "done equal to total closes before the finished flag";
  EXPECT_FALSE(registeredTwice);
  EXPECT_EQ(dlg.GetTotal(), 5);
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(g_pStockMgr->RemoveNotifyWnd(shown)) << "the dialog unregistered when it went";
  Advance(100);  // the finished report reaches no one and harms nothing
  EXPECT_EQ(pull.progressSeen, 4);
  pane.DestroyWindow();
}

TEST_F(PrintProgressDlgTest, OnlyItsOwnProgressMovesIt) {
  CPrintProgressDlg dlg(nullptr);
  ASSERT_TRUE(dlg.StartProcess(kFiveItems));
  const int id = dlg.GetProcessID();
  struct Row {
    const char* name;
    WPARAM type;
    bool withData;
    BackProcProgress record;
    const char* before;
    const char* after;
    bool running;
  } rows[] = {
      {"another process", kHqsBackProcProgress, true, {5, 2, id + 1, 0}, "Label: 3", "Label: 3", true},
      {"no data", kHqsBackProcProgress, false, {}, "Label: 3", "Label: 3", true},
      {"another type", kHqsServerTime, true, {5, 2, id, 0}, "Label: 3", "Label: 3", true},
      {"a total of 0 shows nothing", kHqsBackProcProgress, true, {0, 0, id, 0}, "Label: 3", "Label: 3", true},
      {"label without a colon", kHqsBackProcProgress, true, {4, 1, id, 0}, "Label", "Label: 25", true},
      {"colon first is kept whole", kHqsBackProcProgress, true, {4, 3, id, 0}, ":x", ":x: 75", true},
      {"label, colon, old number", kHqsBackProcProgress, true, {8, 2, id, 0}, "Label: 90", "Label: 25", true},
      {"finished", kHqsBackProcProgress, true, {8, 3, id, 1}, "Label: 3", "Label: 3", false},
  };
  for (const Row& r : rows) {
    bool running = true;
    std::string text;
    ResponderScope scope([&](const ModalRequest&) {
      dlg.SetDlgItemText(kIdProgressText, r.before);
      Relay(r.type, r.withData ? &r.record : nullptr);
      text = dlg.GetDlgItemText(kIdProgressText);
      running = dlg.IsModalRunning() != FALSE;
      if (running) dlg.EndDialog(IDABORT);  // ends the run without the cancel path, which would abort the process
      return IDCANCEL;
    });
    EXPECT_EQ(dlg.DoModal(), r.running ? IDABORT : IDOK) << r.name;
    EXPECT_EQ(text, r.after) << r.name;
    EXPECT_EQ(running, r.running) << r.name;
  }
}

TEST_F(PrintProgressDlgTest, CancelAbortsTheProcess) {
  CPrintProgressDlg dlg(nullptr);
  ASSERT_TRUE(dlg.StartProcess(kFiveItems));
  ResponderScope scope([&](const ModalRequest&) {
    Advance(20);
    dlg.GetDlgItemAs<CButton>(IDCANCEL)->Click();
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(pull.progressSeen, 1);
  Advance(200);
  EXPECT_EQ(pull.progressSeen, 1) << "an aborted process reports nothing more";
  EXPECT_FALSE(HQBackProcAbort(dlg.GetProcessID())) << "already ended";
}

TEST_F(PrintProgressDlgTest, NoStockManagerOrNoProcess) {
  CPrintProgressDlg refused(nullptr);
  EXPECT_FALSE(refused.StartProcess(" , "));
  EXPECT_EQ(refused.GetProcessID(), 0);
  HQTestSetFail(HQOp::BackProc, true);
  EXPECT_FALSE(refused.StartProcess(kFiveItems));
  HQTestSetFail(HQOp::BackProc, false);
  // Without the stock manager the dialog cannot hear the progress: it is not created (no modal run starts).
  DestroyStockMgr();
  int runs = 0;
  ResponderScope scope([&](const ModalRequest&) {
    ++runs;
    return IDOK;
  });
  CPrintProgressDlg dlg(nullptr);
  ASSERT_TRUE(dlg.StartProcess(kFiveItems));
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

}  // namespace
