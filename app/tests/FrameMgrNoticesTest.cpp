// The frame manager's notices at the screen's corner: the one service notice and the pushed messages of the
// data service, what the user's setting turns off, how they stack, their links and their closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/NoticePopupSettings.h"
#include "app/NoticeNone.h"
#include "app/NoticePopupConstants.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "controls/PopupEdit.h"
#include "ext/base/RcFile.h"
#include "ext/ui/IEBrowserWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Wait.h"
#include "services/HqSystemMsg.h"
#include "services/MgrHqConstants.h"
#include "ext/ui/PopupControl.h"
#include "util/SignedProgram.h"
#include "util/UpdateSigner.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "controls/tests/WindowPicture.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/DistFolder.h"
#include "testsupport/PictureFolder.h"

namespace {

class FrameMgrNoticesTest : public FrameMgrFolderTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    StartFrames("notices", {CRect(0, 0, 1600, 1000)}, 1);
    ASSERT_NE(frameMgr_, nullptr);
    showPopup_ = GetUserSettings().GetShowPopup();
  }
  void TearDown() override {
    GetUserSettings().SetShowPopup(showPopup_);
    FrameMgrFolderTest::TearDown();
  }
  static HqPushedPopup Pushed(const std::string& title, const std::string& address) {
    HqPushedPopup message;
    message.text = "body of " + title;
    message.title = title;
    message.link = "PLMMSG,20270101-090000," + address;
    message.command = kHqNoticePopupCommand;
    return message;
  }
  // What a click on an item of a pop-up tells the frame manager.
  void Click(const CPopupControl& popup, int id) {
    const PopupItem* item = popup.FindItem(id);
    ASSERT_NE(item, nullptr) << id;
    ::SendMessage(frameMgr_->GetSafeHwnd(), WM_POPUPCONTROL_NOTIFY, kPopupNotifyClick, reinterpret_cast<LPARAM>(item));
  }
  BOOL showPopup_ = TRUE;
};

// Turned off, the service notice shows nothing while the pushed messages still show; turned on, one notice pop-up
// at a time, in its kind's text, with the notice's text.
TEST_F(FrameMgrNoticesTest, TheSettingTurnsOffNoticesButNotPushedMessages) {
  GetUserSettings().SetShowPopup(FALSE);
  EXPECT_EQ(frameMgr_->ShowServiceNotice("hidden"), 1);
  EXPECT_EQ(frameMgr_->GetNoticePopup(), nullptr);
  EXPECT_EQ(frameMgr_->ShowPushedMessage(Pushed("shown", "")), 1);
  ASSERT_EQ(frameMgr_->GetTextPopups().size(), 1u);
  EXPECT_TRUE(frameMgr_->GetTextPopups()[0]->IsShown());

  GetUserSettings().SetShowPopup(TRUE);
  ASSERT_EQ(frameMgr_->ShowServiceNotice("first"), 1);
  ASSERT_EQ(frameMgr_->ShowServiceNotice("second"), 1);
  const CPopupControl* notice = frameMgr_->GetNoticePopup();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->IsShown());
  std::vector<std::string> texts;
  for (const PopupItem& item : notice->GetItems()) texts.push_back(item.text);
  // The notice's text is in the pop-up's read-only box, in the notice's ground and the items' font.
  const CPopupEdit* box = frameMgr_->GetPopupEdit(notice);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetText(), "second") << "the open notice was replaced";
  EXPECT_TRUE(box->IsReadOnly());
  EXPECT_EQ(box->GetBackColor(), kNoticeTextBack);
  LOGFONT font;
  ASSERT_TRUE(box->GetFont(&font));
  EXPECT_EQ(font.lfHeight, -kNoticeFontHeight);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "first"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), LoadString(IDS_NOTICE_KIND_FIRST + kNoticeKindService)), texts.end());
  EXPECT_EQ(notice->GetShowDelay(), 0u) << "a notice stays until closed";
  EXPECT_NE(notice->FindItem(ID_NOTICE_SERVICE_LINK), nullptr);
}

// Each kind of the notice pop-up: its kind text (an update's version after it), a link line but for the plain
// kind, whose text is the record's (the message kind and an empty one: 37065) and whose id is the record's.
TEST_F(FrameMgrNoticesTest, EachNoticeKindShowsItsKindTextAndItsLink) {
  const std::string messageLink = LoadString(IDS_NOTICE_MESSAGE_LINK);
  const struct {
    int kind;
    const char* second;
    const char* third;
    int linkId;
    std::string kindText;
    std::string linkText;  // empty: no link line
    int height;
  } rows[] = {
      {kNoticeKindPlain, "unused", "", 3069, LoadString(IDS_NOTICE_KIND_FIRST), "", kNoticeHeight},
      {kNoticeKindUpdate, "see it", "1.3.0", ID_NOTICE_UPDATE_INSTALL,
       LoadString(IDS_NOTICE_KIND_FIRST + 1) + kUpdateKindSeparator + "1.3.0", "see it", kNoticeLinkedHeight},
      {kNoticeKindMessages, "7,key", "https://m.test/", ID_NOTICE_MESSAGE_LINK, LoadString(IDS_NOTICE_KIND_FIRST + 2),
       messageLink, kNoticeLinkedHeight},
      {kNoticeKindService, "", "", ID_NOTICE_SERVICE_LINK, LoadString(IDS_NOTICE_KIND_FIRST + 3), messageLink,
       kNoticeLinkedHeight},
  };
  for (const auto& row : rows) {
    frameMgr_->CloseNoticePopup();
    NoticePopupSettings& notice = frameMgr_->GetNoticeSettings();
    notice.kind = row.kind;
    notice.text = "text of " + row.kindText;
    notice.second = row.second;
    notice.third = row.third;
    notice.linkId = row.linkId;
    notice.showDelay = 15000;
    ASSERT_EQ(frameMgr_->ShowNoticePopup(), 1) << row.kind;
    EXPECT_EQ(frameMgr_->ShowNoticePopup(), 0) << "one notice pop-up at a time";
    const CPopupControl* popup = frameMgr_->GetNoticePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->GetPopupSize(), CSize(kNoticeWidth, row.height)) << row.kind;
    EXPECT_EQ(popup->GetShowDelay(), 15000u);
    bool kindShown = false;
    for (const PopupItem& item : popup->GetItems()) kindShown = kindShown || item.text == row.kindText;
    EXPECT_TRUE(kindShown) << row.kind;
    const PopupItem* link = popup->FindItem(row.linkId);
    if (row.linkText.empty()) {
      EXPECT_EQ(link, nullptr) << row.kind;
    } else {
      ASSERT_NE(link, nullptr) << row.kind;
      EXPECT_EQ(link->text, row.linkText) << row.kind;
      EXPECT_TRUE(link->hyperlink);
    }
    EXPECT_EQ(frameMgr_->GetPopupEdit(popup)->GetText(), "text of " + row.kindText);
  }
  frameMgr_->CloseNoticePopup();
  EXPECT_TRUE(frameMgr_->IsNoticePopupClosed());
  EXPECT_EQ(frameMgr_->GetPopupEdit(frameMgr_->GetNoticePopup()), nullptr);
}

// An installer is taken only when it is there and its detached signature is the update signer's over exactly
// its bytes; every refusal tells the user and leaves nothing to run at the program's end. Answered No, nothing
// is looked at.
TEST_F(FrameMgrNoticesTest, AnInstallerThatFailsTheCheckIsRefused) {
  // The program as the ready tree holds it: its kv.ini names the update signer.
  SetProgramFile((DistFolder() / "veskavelt").string());
  struct ProgramFileBack {
    ~ProgramFileBack() { SetProgramFile(std::string()); }
  } back;
  const std::filesystem::path dir = programFolder_->Path() / "Download";
  std::filesystem::create_directories(dir);
  std::string error;
  const std::string otherCert = (dir / "other.crt.pem").string();
  const std::string otherKey = (dir / "other.key.pem").string();
  ASSERT_TRUE(MakeUpdateSigner(otherCert, otherKey, "Other", "pw", 30, &error)) << error;
  auto write = [&](const std::string& name) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << "#!/bin/sh\nexit 0\n";
    return path;
  };
  const std::string unsigned_ = write("VK_TW_2.0_unsigned.sh");
  const std::string foreign = write("VK_TW_2.0_foreign.sh");
  ASSERT_TRUE(SignFileDetached(foreign, otherCert, otherKey, "pw", &error)) << error;
  const std::string tampered = write("VK_TW_2.0_tampered.sh");
  ASSERT_TRUE(SignFileDetached(tampered, VK_UPDATE_SIGNER_CERT, VK_UPDATE_SIGNER_KEY, VK_UPDATE_SIGNER_PASS, &error))
      << error;
  std::ofstream(tampered, std::ios::app) << "rm -rf ~\n";
  const std::string missing = (dir / "VK_TW_2.0_missing.sh").string();
  // The program's own check takes the signer the installation names, and a file signed by it whole.
  const std::string good = write("VK_TW_2.0_good.sh");
  ASSERT_TRUE(SignFileDetached(good, VK_UPDATE_SIGNER_CERT, VK_UPDATE_SIGNER_KEY, VK_UPDATE_SIGNER_PASS, &error)) << error;
  std::string reason;
  ASSERT_TRUE(CSignedProgram(CSignedProgram::DefaultSigner()).Verify(good, &reason)) << reason;
  std::vector<std::string> asked;
  std::vector<std::string> told;
  int answer = IDYES;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.type & MB_YESNO) {
      asked.push_back(request.text);
      return answer;
    }
    told.push_back(request.text);
    return IDOK;
  });
  for (const std::string& path : {unsigned_, foreign, tampered, missing}) {
    asked.clear();
    told.clear();
    EXPECT_FALSE(frameMgr_->RunUpdateInstaller(path, TRUE, nullptr)) << path;
    EXPECT_EQ(asked, std::vector<std::string>{LoadString(IDS_UPDATE_ASK_INSTALL)}) << path;
    ASSERT_EQ(told.size(), 1u) << path;
    EXPECT_EQ(told[0], FormatResource(LoadString(IDS_UPDATE_CANNOT_INSTALL), {path})) << path;
    EXPECT_TRUE(theApp.GetInstallerImage().empty()) << path;
  }
  told.clear();
  answer = IDNO;
  EXPECT_FALSE(frameMgr_->RunUpdateInstaller(unsigned_, TRUE, nullptr));
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(frameMgr_->RunUpdateInstaller(std::string(), FALSE, nullptr)) << "no path, nothing to run";
  EXPECT_TRUE(theApp.GetInstallerImage().empty());
}

// A pushed message has its link only with an address; new ones stack above the older ones at the corner; a click
// on the close button closes that one alone.
TEST_F(FrameMgrNoticesTest, PushedMessagesStackAndOnlyAnAddressMakesALink) {
  ASSERT_EQ(frameMgr_->ShowPushedMessage(Pushed("plain", "")), 1);
  ASSERT_EQ(frameMgr_->ShowPushedMessage(Pushed("linked", "https://example.test/@TSID/n")), 1);
  ASSERT_EQ(frameMgr_->ShowPushedMessage(Pushed("third", "")), 1);
  const auto& popups = frameMgr_->GetTextPopups();
  ASSERT_EQ(popups.size(), 3u);
  EXPECT_EQ(popups[0]->FindItem(ID_NOTICE_MESSAGE_LINK), nullptr);
  EXPECT_TRUE(popups[0]->GetWindowText().empty());
  EXPECT_NE(popups[1]->FindItem(ID_NOTICE_MESSAGE_LINK), nullptr);
  EXPECT_EQ(popups[1]->GetWindowText(), "https://example.test/@TSID/n");
  // Bottom-right corners: the first at the work area's corner, each later one just above the one before.
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  const CPoint corner(areas[0].right, areas[0].bottom);
  EXPECT_EQ(popups[0]->GetPopupPos(), corner);
  EXPECT_EQ(popups[1]->GetPopupPos(), CPoint(corner.x, corner.y - kPushedHeight));
  EXPECT_EQ(popups[2]->GetPopupPos(), CPoint(corner.x, corner.y - 2 * kPushedHeight));
  // Each shows its text in a read-only box of its own.
  for (const auto& popup : popups) {
    const CPopupEdit* box = frameMgr_->GetPopupEdit(popup.get());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsWindowVisible());
    EXPECT_EQ(box->GetParent(), popup.get());
  }
  EXPECT_EQ(frameMgr_->GetPopupEdit(popups[2].get())->GetText(), "body of third");
  const CPopupControl* middle = popups[1].get();
  Click(*middle, ID_NOTICE_CLOSE);
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr_->GetTextPopups().size() == 2; }, 10000));
  for (const auto& popup : frameMgr_->GetTextPopups()) EXPECT_NE(popup.get(), middle);
  EXPECT_EQ(frameMgr_->GetPopupEdit(middle), nullptr) << "the box went with its pop-up";
}

// The expiry pop-up of entitlements ending soon: its own pop-up, apart from the notice pop-up and clear of it,
// with its kind, its lines in the read-only box, staying until its close button is pressed; turned off by the
// user's setting like the notice.
TEST_F(FrameMgrNoticesTest, TheExpiryPopupStandsBesideTheNoticeUntilClosed) {
  auto rectOf = [](const CPopupControl& popup) {
    const CPoint pos = popup.GetPopupPos();
    const CSize size = popup.GetPopupSize();
    return CRect(pos.x - size.cx, pos.y - size.cy, pos.x, pos.y);
  };
  GetUserSettings().SetShowPopup(FALSE);
  EXPECT_TRUE(frameMgr_->ShowExpiryPopup("Taiwan in 2 h\r\n"));
  EXPECT_TRUE(frameMgr_->IsExpiryPopupClosed()) << "the setting is off: nothing shows";
  GetUserSettings().SetShowPopup(TRUE);

  ASSERT_EQ(frameMgr_->ShowServiceNotice("a service notice"), 1);
  const std::string lines = "Hong Kong in 30 min\r\nTaiwan in 1 h 30 min\r\n";
  ASSERT_TRUE(frameMgr_->ShowExpiryPopup(lines));
  EXPECT_FALSE(frameMgr_->ShowExpiryPopup("again")) << "one expiry pop-up at a time";
  const CPopupControl* expiry = frameMgr_->GetExpiryPopup();
  ASSERT_NE(expiry, nullptr);
  ASSERT_TRUE(expiry->IsShown());
  EXPECT_NE(expiry, frameMgr_->GetNoticePopup());
  EXPECT_EQ(expiry->GetPopupSize(), CSize(kNoticeWidth, kNoticeLinkedHeight));
  EXPECT_EQ(expiry->GetShowDelay(), 0u) << "it stays until closed";
  CRect overlap;
  EXPECT_FALSE(overlap.IntersectRect(rectOf(*expiry), rectOf(*frameMgr_->GetNoticePopup()))) << "it covers the notice";
  bool kindShown = false;
  for (const PopupItem& item : expiry->GetItems())
    kindShown = kindShown || (item.text == LoadString(IDS_EXPIRY_NOTICE_KIND) && item.textColor == kNoticeKindInk);
  EXPECT_TRUE(kindShown);
  const CPopupEdit* box = frameMgr_->GetPopupEdit(expiry);
  ASSERT_NE(box, nullptr);
  // The box keeps its lines, a line break each.
  EXPECT_EQ(box->GetText(), "Hong Kong in 30 min\nTaiwan in 1 h 30 min\n");
  EXPECT_TRUE(box->IsReadOnly());
  EXPECT_EQ(box->GetBackColor(), kNoticeTextBack);
  EXPECT_EQ(box->GetParent(), expiry);

  // A click on the text leaves it; its close button closes it and its box, and the notice stays.
  ASSERT_NE(expiry->FindItem(ID_EXPIRY_CLOSE), nullptr);
  Click(*expiry, 0);
  EXPECT_FALSE(frameMgr_->IsExpiryPopupClosed());
  Click(*expiry, ID_EXPIRY_CLOSE);
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr_->IsExpiryPopupClosed() != FALSE; }, 10000));
  EXPECT_EQ(frameMgr_->GetPopupEdit(expiry), nullptr);
  EXPECT_FALSE(frameMgr_->IsNoticePopupClosed());
}

// A message check that found no messages: the modal notice shows the service's text; its link opens the
// service's page in the program's browser window and ends the notice, while OK only ends it.
TEST_F(FrameMgrNoticesTest, TheNoMessagesNoticeShowsItsTextAndItsLinkOpensThePage) {
  for (CIEBrowserWnd* window : CIEBrowserWnd::OpenWindows()) window->DestroyWindow();
  for (const int pressed : {static_cast<int>(CNoticeNone::kLinkId), IDOK}) {
    std::string shown;
    std::string linkText;
    SetModalResponder([&](const ModalRequest& request) -> int {
      auto* notice = dynamic_cast<CNoticeNone*>(request.dialog);
      if (notice == nullptr) return IDCANCEL;
      shown = notice->GetDlgItemText(CNoticeNone::kTextId);
      linkText = notice->GetDlgItemText(CNoticeNone::kLinkId);
      notice->SendMessage(WM_COMMAND, MAKEWPARAM(pressed, BN_CLICKED), 0);
      return notice->GetEndResult();
    });
    EXPECT_EQ(frameMgr_->ShowNoMessagesNotice("no new messages today"), IDOK) << pressed;
    SetModalResponder(nullptr);
    EXPECT_EQ(shown, "no new messages today");
    EXPECT_EQ(linkText, LoadString(IDS_PUSHED_MESSAGE_OPEN));
    const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
    if (pressed == IDOK) {
      EXPECT_TRUE(windows.empty()) << "OK opens nothing";
      continue;
    }
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->GetRequestedUrl(), LoadString(IDS_NOTICE_HOME_PAGE));
    windows[0]->DestroyWindow();
  }
}

// A picture for a person: the notice pop-up and a stack of three pushed messages, each drawn in its colours (the
// notice's text box, the pushed message's frame and inner panel).
TEST_F(FrameMgrNoticesTest, PicturesOfANoticeBesideAStackOfPushedMessages) {
  ASSERT_EQ(frameMgr_->ShowServiceNotice("系統將於今晚 22:00 進行維護，屆時暫停服務。"), 1);
  for (const char* title : {"第一則", "第二則", "第三則"}) frameMgr_->ShowPushedMessage(Pushed(title, "https://example.test/m"));
  CPopupControl* notice = const_cast<CPopupControl*>(frameMgr_->GetNoticePopup());
  ASSERT_NE(notice, nullptr);
  WindowPicture noticePicture(notice);
  ASSERT_TRUE(noticePicture.ok);
  EXPECT_EQ(noticePicture.At(kNoticeTextRect.right - 3, kNoticeTextRect.bottom - 3), kNoticeTextBack);
  EXPECT_TRUE(RenderToPng(notice, (PictureFolder() / "notice-popup.png").string()));
  int n = 0;
  for (const auto& popup : frameMgr_->GetTextPopups()) {
    WindowPicture picture(popup.get());
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.At(2, kPushedHeight - 2), kPushedBack);
    EXPECT_EQ(picture.At(kPushedInnerRect.right - 3, kPushedInnerRect.bottom - 3), kPushedInnerBack);
    EXPECT_TRUE(RenderToPng(popup.get(), (PictureFolder() / ("pushed-message-" + std::to_string(++n) + ".png")).string()));
  }
  EXPECT_EQ(n, 3);
}

// A picture for a person: the expiry pop-up with two lines, its text box in the notice's ground, its kind in the
// kind's colour.
TEST_F(FrameMgrNoticesTest, PictureOfTheExpiryPopup) {
  ASSERT_TRUE(frameMgr_->ShowExpiryPopup("台灣證券交易所將於 2 小時 30 分鐘後到期\r\n期貨交易所將於 45 分鐘後到期\r\n"));
  CPopupControl* expiry = const_cast<CPopupControl*>(frameMgr_->GetExpiryPopup());
  ASSERT_NE(expiry, nullptr);
  WindowPicture picture(expiry);
  ASSERT_TRUE(picture.ok);
  EXPECT_EQ(picture.At(kExpiryTextRect.right - 3, kExpiryTextRect.bottom - 3), kNoticeTextBack);
  EXPECT_EQ(picture.At(2, kNoticeLinkedHeight - 2), kNoticeFrameBack);
  int kindInk = 0;
  for (int y = kExpiryKindRect.top; y < kExpiryKindRect.bottom; ++y)
    for (int x = kExpiryKindRect.left; x < kExpiryKindRect.right; ++x) kindInk += picture.At(x, y) == kNoticeKindInk ? 1 : 0;
  EXPECT_GT(kindInk, 0);
  EXPECT_TRUE(RenderToPng(expiry, (PictureFolder() / "expiry-popup.png").string()));
}

}  // namespace
