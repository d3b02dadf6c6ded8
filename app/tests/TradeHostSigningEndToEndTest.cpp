// The signing host of the broker's certificate pages in the running program, over HTTPS to the broker it starts
// inside itself with the signing component's demo store: the page hands over the user, the account type and the
// data, and gets back a signature the broker verifies against its certificate of the user; an empty user gets
// the one error answer; a document of another origin than the page the host was sent to signs nothing. The trade
// menu's signing dialog opens the broker's page signed in with the user's sealed block, and the page's own
// confirmation text comes back signed by the user's certificate.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DemoBroker.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PictureFolder.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/MessageBox.h"
#include "services/WebCASignDlg.h"
#include "web/TradeHostHtml.h"

namespace tradehostsigning_test {

using Visit = CSimWebTradePages::Visit;

constexpr UINT kHostId = 6934;
constexpr DWORD kSettleMs = 500;

std::string FieldOf(const CSimWebTradePages::Fields& fields, const std::string& name) {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return "(none)";
}

std::vector<Visit> Answers(CSimBroker& broker) {
  std::vector<Visit> answers;
  for (const Visit& visit : broker.WebTradePages().Visits())
    if (visit.page == CSimWebTradePages::kSignPage && visit.method == "POST") answers.push_back(visit);
  return answers;
}

int PageLoads(CSimBroker& broker) {
  int loads = 0;
  for (const Visit& visit : broker.WebTradePages().Visits())
    loads += visit.page == CSimWebTradePages::kSignPage && visit.method == "GET" ? 1 : 0;
  return loads;
}

// A signing host as the signing dialog places it, in a window of its own; the host goes with its window.
struct HostedSigner {
  CWnd window;
  CTradeHostHtml* host = new CTradeHostHtml();
  HostedSigner() {
    EXPECT_TRUE(window.CreateEx(0, "SignHost", "sign", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 300),
                                nullptr, 0));
    EXPECT_TRUE(host->CreateHost(&window, kHostId, CRect(0, 0, 600, 300)));
  }
  ~HostedSigner() {
    host->DestroyWindow();
    window.DestroyWindow();
  }
};

TEST(TradeHostSigningEndToEndTest, ThePageGetsASignatureTheBrokerVerifiesAndEveryFailureOneErrorAnswer) {
  DemoProgram program{"trade-host-signing"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  const std::string base = "https://127.0.0.1:" + std::to_string(broker->Port());
  const std::string data = "ORDER|2330|B|1000|590.00";

  {
    // ACCTYPE 7 is no account type: the host keeps 1, the type of the demo user's certificate.
    HostedSigner signer;
    ASSERT_TRUE(signer.host->Navigate(base + "/broker/sign?u=A123456789&t=7&d=ORDER%7C2330%7CB%7C1000%7C590.00",
                                      std::string(), std::string(), 0));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !Answers(*broker).empty(); }, kDemoWaitMs));
    const Visit answer = Answers(*broker).back();
    EXPECT_EQ(FieldOf(answer.fields, "RESULT"), "sign") << FieldOf(answer.fields, "TEXT");
    EXPECT_TRUE(answer.signatureOk) << "the broker verifies the signature against the user's certificate";
    EXPECT_EQ(answer.signedText, data);
    EXPECT_EQ(signer.host->GetAccountType(), 1);
    EXPECT_EQ(signer.host->GetUserId(), "") << "a signing done forgets the user and the data";
    EXPECT_EQ(signer.host->GetAnswerCount(), 1);
  }
  {
    // No user: the empty-data text, once.
    HostedSigner signer;
    const size_t before = Answers(*broker).size();
    ASSERT_TRUE(signer.host->Navigate(base + "/broker/sign?u=&t=2&d=X", std::string(), std::string(), 0));
    ASSERT_TRUE(PumpMessagesUntil([&] { return Answers(*broker).size() > before; }, kDemoWaitMs));
    PumpMessagesUntil([] { return false; }, kSettleMs);
    const std::vector<Visit> answers = Answers(*broker);
    ASSERT_EQ(answers.size(), before + 1);
    EXPECT_EQ(FieldOf(answers.back().fields, "RESULT"), "error");
    EXPECT_EQ(FieldOf(answers.back().fields, "TEXT"), "CTradeHostHtml::DoSignData() UID or SignData is Empty");
    EXPECT_EQ(signer.host->GetAnswerCount(), 1);
    EXPECT_EQ(signer.host->GetAccountType(), 2);
    EXPECT_EQ(signer.host->GetSignData(), "X") << "a failed signing keeps the data";
  }
  {
    // An account type the user has no certificate record of: the trade service's step fails, once.
    HostedSigner signer;
    const size_t before = Answers(*broker).size();
    ASSERT_TRUE(signer.host->Navigate(base + "/broker/sign?u=A123456789&t=3&d=Z", std::string(), std::string(), 0));
    ASSERT_TRUE(PumpMessagesUntil([&] { return Answers(*broker).size() > before; }, kDemoWaitMs));
    PumpMessagesUntil([] { return false; }, kSettleMs);
    ASSERT_EQ(Answers(*broker).size(), before + 1);
    EXPECT_EQ(FieldOf(Answers(*broker).back().fields, "RESULT"), "error");
    EXPECT_EQ(FieldOf(Answers(*broker).back().fields, "TEXT"),
              StrFormat(LoadString(51270).c_str(), LoadString(51274).c_str()));
    EXPECT_FALSE(LoadString(51274).empty());
    EXPECT_EQ(signer.host->GetAnswerCount(), 1);
  }
  {
    // The host was sent to another origin (the same host, another port): the signing page that then shows
    // hands it nothing.
    HostedSigner signer;
    const size_t before = Answers(*broker).size();
    const int loads = PageLoads(*broker);
    ASSERT_TRUE(signer.host->Navigate("https://127.0.0.1:1/", std::string(), std::string(), 0));
    ASSERT_TRUE(signer.host->GetHtmlCtrl()->Navigate2(base + "/broker/sign?u=A123456789&t=1&d=Y"));
    ASSERT_TRUE(PumpMessagesUntil([&] { return PageLoads(*broker) > loads; }, kDemoWaitMs));
    PumpMessagesUntil([] { return false; }, kSettleMs * 2);
    EXPECT_EQ(Answers(*broker).size(), before);
    EXPECT_EQ(signer.host->GetUserId(), "");
    EXPECT_EQ(signer.host->GetAnswerCount(), 0);
  }
}

// The demo user's certificate record as the broker's login hands it over, changed by one setting; each failing
// step of the signing answers the page once, with its own text.
TEST(TradeHostSigningEndToEndTest, ACertificateRecordThatCannotSignAnswersThePageOnceWithItsReason) {
  // The failure texts of the certificate component come from the program's string table, read once it runs:
  // a case names its reason's string, or 0 for the signed data itself.
  constexpr UINT kSignFailFormat = 51270;
  const struct {
    const char* setting;
    const char* changed;
    const char* removed;  // a file of the installation taken away, or null
    std::string text;
    UINT reason;
  } cases[] = {
      {"Require=1", "Require=0", nullptr, "CTradeHostHtml::DoSignData() not require ca", 0},
      {"Plugin=caORK", "Plugin=caNONE", nullptr, "", 51272},
      // The certificate component's own library is missing: the plug-in is found but cannot start.
      {nullptr, nullptr, "libSecuComp.so", "", 51273},
      // A signer key the store does not open: the component refuses to sign the page's data.
      {"SignerKey=demo-only-1234", "SignerKey=not-the-key", nullptr, "", 0},
  };
  for (const auto& c : cases) {
    const std::string name = c.changed != nullptr ? c.changed : c.removed;
    DemoProgram program{"trade-host-record"};
    if (c.setting != nullptr) {
      const std::string path = (program.Install() / "DemoLogin.ini").string();
      std::string ini;
      ASSERT_TRUE(ReadFileContent(path, &ini));
      const size_t at = ini.find(c.setting);
      ASSERT_NE(at, std::string::npos) << c.setting;
      ini.replace(at, std::string(c.setting).size(), c.changed);
      ASSERT_TRUE(WriteFileAtomic(path, ini));
    }
    if (c.removed != nullptr) {
      ASSERT_TRUE(std::filesystem::remove(program.Install() / c.removed)) << c.removed;
    }
    ASSERT_NE(StartTradeDemo(program), nullptr) << name;
    CSimBroker* broker = CDemoBroker::Get();
    const std::string expected = !c.text.empty() ? c.text
                                 : c.reason != 0 ? StrFormat(LoadString(kSignFailFormat).c_str(), LoadString(c.reason).c_str())
                                                 : StrFormat(LoadString(kSignFailFormat).c_str(), "Q");
    HostedSigner signer;
    ASSERT_TRUE(signer.host->Navigate("https://127.0.0.1:" + std::to_string(broker->Port()) +
                                          "/broker/sign?u=A123456789&t=1&d=Q",
                                      std::string(), std::string(), 0));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !Answers(*broker).empty(); }, kDemoWaitMs)) << name;
    PumpMessagesUntil([] { return false; }, kSettleMs);
    const std::vector<Visit> answers = Answers(*broker);
    ASSERT_EQ(answers.size(), 1u) << name;
    EXPECT_EQ(FieldOf(answers[0].fields, "RESULT"), "error") << name;
    EXPECT_EQ(FieldOf(answers[0].fields, "TEXT"), expected) << name;
    EXPECT_EQ(signer.host->GetAnswerCount(), 1);
    EXPECT_EQ(signer.host->GetSignData(), "Q") << "a failed signing keeps the data";
  }
}

// The window around a signing host, keeping the mouse messages the host hands it.
class MouseKeepingParent : public CWnd {
 public:
  std::vector<UINT> got;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_RBUTTONDOWN || message == WM_LBUTTONDOWN) got.push_back(message);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(TradeHostSigningEndToEndTest, ARightClickGoesToTheWindowAroundUnlessCtrlIsHeld) {
  DemoProgram program{"trade-host-mouse"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  MouseKeepingParent parent;
  ASSERT_TRUE(parent.CreateEx(0, "SignHost", "sign", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300),
                              nullptr, 0));
  CTradeHostHtml* host = new CTradeHostHtml();
  ASSERT_TRUE(host->CreateHost(&parent, kHostId, CRect(0, 0, 400, 300)));
  const auto input = [&](UINT message, WPARAM wParam) {
    // Input as the message loop takes it from the queue: offered to the host and the windows around it first.
    ASSERT_TRUE(::PostMessage(host->GetSafeHwnd(), message, wParam, 0));
    PumpMessagesUntil([] { return false; }, 50);
  };
  input(WM_RBUTTONDOWN, 0);
  EXPECT_EQ(parent.got, std::vector<UINT>{WM_RBUTTONDOWN}) << "without Ctrl the window around takes it";
  parent.got.clear();
  input(WM_KEYDOWN, VK_CONTROL);
  ASSERT_LT(::GetKeyState(VK_CONTROL), 0);
  input(WM_RBUTTONDOWN, 0);
  EXPECT_TRUE(parent.got.empty()) << "with Ctrl held the page keeps it";
  input(WM_KEYUP, VK_CONTROL);
  input(WM_LBUTTONDOWN, 0);
  EXPECT_EQ(parent.got, std::vector<UINT>{WM_LBUTTONDOWN}) << "a left click is told to the window around too";
  host->DestroyWindow();
  parent.DestroyWindow();
}

bool CommandEnabled(const CMainFrame& frame, UINT id) {
  CCmdUI ui;
  ui.m_nID = id;
  frame.UpdateCommand(ui);
  return ui.m_enabled != FALSE;
}

std::vector<Visit> SealedOpenings(CSimBroker& broker) {
  std::vector<Visit> openings;
  for (const Visit& visit : broker.WebTradePages().Visits())
    if (visit.page == CSimWebTradePages::kSignPage && visit.method == "SEALED") openings.push_back(visit);
  return openings;
}

TEST(TradeHostSigningEndToEndTest, TheTradeMenusSigningDialogOpensTheBrokersPageSignedInAndSignsItsConfirmation) {
  DemoProgram program{"web-ca-sign-dialog"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  // The demo's trade service names its signing page: the trade menu's entry is enabled.
  ASSERT_TRUE(CommandEnabled(*frame, kCmdWebCASign));
  bool dialogShown = false;
  std::string caption;
  CTradeHostHtml* host = nullptr;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CWebCASignDlg*>(request.dialog);
    if (request.kind != ModalRequest::Kind::Dialog || dialog == nullptr) return IDCANCEL;
    dialogShown = true;
    caption = request.caption;
    host = dialog->GetHost();
    // The page signs while the dialog stands: it ends when the page has posted its answer.
    PumpMessagesUntil([&] { return !Answers(*broker).empty(); }, kDemoWaitMs);
    EXPECT_TRUE(host != nullptr && host->GetDlgCtrlID() == static_cast<int>(kHostId));
    // The signed page fills the dialog and is drawn, not one flat colour.
    PumpMessagesUntil([] { return false; }, kSettleMs);
    CRect client, page;
    dialog->GetClientRect(&client);
    if (host != nullptr) host->GetClientRect(&page);
    EXPECT_EQ(page.Width(), client.Width());
    EXPECT_EQ(page.Height(), client.Height());
    WindowPicture picture(dialog, WindowPicture::Source::Shown);
    EXPECT_TRUE(picture.ok);
    if (picture.ok) {
      EXPECT_GT(CountPixelsUnlike(picture.bitmap, client, picture.dc.GetPixel(2, 2)), 500);
      EXPECT_TRUE(picture.bitmap.SaveToFile((PictureFolder() / "web-ca-sign.png").string()));
    }
    return IDCANCEL;
  });
  frame->SendMessage(WM_COMMAND, kCmdWebCASign, 0);
  SetModalResponder(previous);
  ASSERT_TRUE(dialogShown);
  EXPECT_EQ(caption, LoadString(IDS_WEB_CA_SIGN_TITLE));
  // The broker knew the user from the sealed post and its header block, and asked the user's certificate.
  const std::vector<Visit> openings = SealedOpenings(*broker);
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_TRUE(openings[0].signedIn);
  EXPECT_EQ(FieldOf(openings[0].fields, "u"), "A123456789");
  const std::vector<Visit> answers = Answers(*broker);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(FieldOf(answers[0].fields, "RESULT"), "sign") << FieldOf(answers[0].fields, "TEXT");
  EXPECT_TRUE(answers[0].signatureOk) << "the broker verifies the signature against the user's certificate";
  EXPECT_EQ(answers[0].signedText, FieldOf(openings[0].fields, "d"));
  EXPECT_EQ(answers[0].signedText.rfind("CONFIRM|A123456789|", 0), 0u) << answers[0].signedText;
}

TEST(TradeHostSigningEndToEndTest, ASigningPageOnAnUntrustedHostGetsNoSealedBlockAndTheDialogOpensNothing) {
  DemoProgram program{"web-ca-sign-untrusted"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  // The login's review check comes on its own; the signing page is what is counted.
  const auto signPageVisits = [&] {
    int visits = 0;
    for (const Visit& visit : broker->WebTradePages().Visits()) visits += visit.page == CSimWebTradePages::kSignPage;
    return visits;
  };
  bool shown = false;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest&) {
    shown = true;
    return IDCANCEL;
  });
  // http: the user's block never travels in the clear.
  const std::string plain = "http://127.0.0.1:" + std::to_string(broker->Port()) + "/broker/sign";
  EXPECT_FALSE(CWebCASignDlg::Open(nullptr, plain));
  SetModalResponder(previous);
  EXPECT_FALSE(shown) << "a dialog that cannot sign the user in ends before it shows";
  PumpMessagesUntil([] { return false; }, kSettleMs);
  EXPECT_EQ(signPageVisits(), 0);
}

}  // namespace tradehostsigning_test
