#pragma once
// The fixture of the login-service manager's tests: the login service started over an account file in a
// temporary folder, the manager's window under a recording parent (the frame manager's place), a recording
// window as the trading library's stock manager, the language table of the tests and a responder that records
// every message box.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsServiceFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "platform/core/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHq.h"
#include "services/MgrKvs.h"
#include "services/MgrKvsConstants.h"
#include "services/WarnningDlg.h"
#include "services/tests/TestServiceHost.h"
#include "testsupport/TempFolder.h"

// A window that records the messages it receives: WM_KVS_NOTIFY with the payload's first 32-bit value, and
// the program's commands.
class RecordingWindow : public CWnd {
 public:
  struct Entry {
    UINT message;
    WPARAM wParam;
    int value;
  };
  std::vector<Entry> received;
  std::vector<Entry> Of(UINT message) const {
    std::vector<Entry> out;
    for (const Entry& e : received) {
      if (e.message == message) out.push_back(e);
    }
    return out;
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KVS_NOTIFY) {
      int value = 0;
      if (lParam != 0) value = *reinterpret_cast<const int*>(lParam);
      received.push_back({message, wParam, value});
      return 0;
    }
    if (message == WM_COMMAND || message >= WM_USER) {
      received.push_back({message, wParam, static_cast<int>(lParam)});
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

struct TestServer {
  const char* address;
  const char* name;
  bool backup;
};

class MgrKvsTest : public ::testing::Test {
 protected:
  static constexpr int kIterations = 2000;

  void SetUp() override {
    SetRegistryFolder(dir.Path() + "/reg");
    CRegConfig::SetProgramKey("TestMaker", "TestProduct", "VK");
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/services/tests/res", "TW"));
    KVSFiniData();
    KVSFini();
    KVSTestReset();
    KVSSetServiceFolder(dir.Path());
    dir.Write(CKvsServiceFile::kFileName, ServiceXml());
    std::string error;
    ASSERT_TRUE(CKvsServiceFile::SetPassword(dir / CKvsServiceFile::kFileName, "demo", "Demo-Pass-1", &error,
                                             kIterations))
        << error;
    SetModalResponder([this](const ModalRequest& request) { return Answer(request); });
  }

  void TearDown() override {
    SetModalResponder(nullptr);
    if (parent.GetSafeHwnd()) parent.DestroyWindow();
    if (tradeStockMgr.GetSafeHwnd()) tradeStockMgr.DestroyWindow();
    KVSFiniData();
    KVSFini();
    KVSTestReset();
    KVSSetServiceFolder(std::string());
    SetRegistryFolder(std::string());
  }

  virtual std::string ServiceXml() const {
    return R"(<KvsService><DataServers Group="T" HTML="127.0.0.1:1" DB="127.0.0.1:2" RT="127.0.0.1:3"
      RTPull="127.0.0.1:4" RTPort="3"/><Account Name="demo"><Info Item="0">1,2</Info><Info Item="4">KEY1</Info>
      <Info Item="28" Key="1">3</Info><Extra Key="DataSet">Demo</Extra></Account></KvsService>)";
  }

  // Starts the library with these login servers and the manager under the recording parent.
  void Start(const std::vector<TestServer>& servers = {{"10.1.1.1:80", "Main", false}}) {
    ASSERT_TRUE(KVSInit(nullptr, "VeskaLogin", "VeskaVELT"));
    ASSERT_TRUE(KVSInitData2("1.0,TW,VK", "127.0.0.1", FALSE, "1.0,TW,VK,TW"));
    for (const TestServer& s : servers) {
      ASSERT_TRUE(KVSAddIP((std::string(s.address) + "//kvssvr").c_str(), s.name, "", s.backup ? TRUE : FALSE));
    }
    ASSERT_TRUE(KVSRegisterClassFactory());
    ASSERT_TRUE(parent.CreateHidden("TestFrameMgr"));
    ASSERT_TRUE(tradeStockMgr.CreateHidden("TestTradeStockMgr"));
    mgr.SetHost(&host);
    hq.SetHost(&host);
    mgr.SetDataService(&hq);
    mgr.SetTradeStockMgrWnd(tradeStockMgr.GetSafeHwnd());
    ASSERT_TRUE(mgr.InitPos(&parent));
  }

  // Handles posted messages until pred holds.
  static bool Until(const std::function<bool()>& pred, DWORD ms = 10000) { return PumpMessagesUntil(pred, ms); }
  static void Settle() { PumpMessagesUntil([] { return false; }, 100); }

  // Message boxes are recorded and answered by boxAnswer; dialogs go to dialogAnswer.
  int Answer(const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return boxAnswer ? boxAnswer(request) : IDOK;
    }
    // The warning list each finished login shows: counted and closed as the user's OK does.
    if (dynamic_cast<CWarnningDlg*>(request.dialog) != nullptr) {
      ++warningLists;
      return IDOK;
    }
    if (!dialogAnswer) {
      ADD_FAILURE() << "unexpected dialog";
      return IDCANCEL;
    }
    return dialogAnswer(request);
  }

  int warningLists = 0;
  TempFolder dir;
  TestServiceHost host;
  RecordingWindow parent;
  RecordingWindow tradeStockMgr;
  CMgrHq hq;
  CMgrKvs mgr;
  std::vector<std::string> boxes;
  std::function<int(const ModalRequest&)> boxAnswer;
  std::function<int(const ModalRequest&)> dialogAnswer;
};
