// The trade login dialog as the demo's start opens it, through the program's own start-up: every field has its
// caption, the status lines stand on the dialog's face, nothing overlaps and both of the broker's notices show
// their whole text. A picture for a person to look at (trade-login.png).

#include <gtest/gtest.h>

#include <string>

#include "ext/ui/HtmlMessageWnd.h"
#include "frame/MainFrame.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPixels.h"
#include "services/LoginBLTTradeDlg.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"

namespace demologindialog_test {

// A caption a Traditional Chinese reader reads: every character one the Big5 code page has.
bool IsTraditional(const std::string& text) {
  return FromUtf8(text, CodePage::Big5, Unmappable::XmlReference).find("&#") == std::string::npos;
}

// The trade login dialog the demo opens at its start: every field has its caption, the status lines stand on the
// dialog's face (no empty white box between the fields and the buttons), nothing overlaps, and both notices of
// the broker show their whole text without scrolling.
TEST(DemoLoginDialogTest, TheTradeLoginDialogCaptionsEveryFieldAndShowsBothNoticesWhole) {
  DemoProgram program{"demo-login-dialog"};
  bool seen = false;
  CMainFrame* frame = program.StartLoggedIn([&](const ModalRequest& request) {
    auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog);
    if (login == nullptr || seen) return AnswerDemoStart(request);
    seen = true;
    CHtmlMessageWnd* notices[] = {login->GetNotice(), login->GetCustomNotice()};
    for (CHtmlMessageWnd* notice : notices) {
      EXPECT_NE(notice, nullptr);
      if (notice == nullptr) return AnswerDemoStart(request);
    }
    // Each notice, once its page stands, shows the bottom of its last paragraph inside its window.
    auto fits = [](CHtmlMessageWnd* notice) {
      std::string answer;
      return PumpMessagesUntil(
                 [&] {
                   answer.clear();
                   notice->RunScript(
                       "(function() { const last = document.body && document.body.lastElementChild;"
                       " if (document.readyState !== 'complete' || !last || !document.body.innerText.length)"
                       " return 'loading';"
                       " return String(Math.ceil(last.getBoundingClientRect().bottom) <= window.innerHeight &&"
                       " document.documentElement.scrollHeight <= window.innerHeight); })()",
                       [&](const std::string& r) { answer = r.empty() ? "?" : r; });
                   PumpMessagesUntil([&] { return !answer.empty(); }, kDemoWaitMs);
                   return answer == "true";
                 },
                 kDemoWaitMs) != FALSE;
    };
    for (CHtmlMessageWnd* notice : notices) EXPECT_TRUE(fits(notice)) << "notice " << notice->GetDlgCtrlID() << " is cut";
    EXPECT_TRUE(RenderToPng(login, (PictureFolder() / "trade-login.png").string()));

    for (int id : {CLoginBLTTradeDlg::kIdLabelId, CLoginBLTTradeDlg::kPasswordLabelId, CLoginBLTTradeDlg::kRememberIdId,
                   CLoginBLTTradeDlg::kKeepPasswordId}) {
      const std::string caption = login->GetDlgItemText(id);
      EXPECT_FALSE(caption.empty()) << "control " << id;
      EXPECT_TRUE(IsTraditional(caption)) << id << ": " << caption;
    }
    auto rectOf = [&](int id) {
      CRect r;
      if (CWnd* w = login->GetDlgItem(id)) w->GetWindowRect(&r);
      return r;
    };
    CRect noticeRect;
    notices[0]->GetWindowRect(&noticeRect);
    EXPECT_LE(rectOf(CLoginBLTTradeDlg::kPasswordEditId).bottom, rectOf(CLoginBLTTradeDlg::kRememberIdId).top);
    EXPECT_LE(rectOf(CLoginBLTTradeDlg::kRememberIdId).right, rectOf(CLoginBLTTradeDlg::kKeepPasswordId).left);
    EXPECT_LE(rectOf(CLoginBLTTradeDlg::kStatusId).bottom, rectOf(IDOK).top);
    EXPECT_LE(rectOf(IDOK).bottom, noticeRect.top);
    // The empty status box is drawn on the dialog's face.
    CWnd* status = login->GetDlgItem(CLoginBLTTradeDlg::kStatusId);
    CBitmap pixels;
    if (status != nullptr && CopyWindowPixels(status, &pixels)) {
      CDC dc;
      dc.CreateCompatibleDC(nullptr);
      dc.SelectObject(&pixels);
      const CRect box = rectOf(CLoginBLTTradeDlg::kStatusId);
      EXPECT_EQ(dc.GetPixel(box.Width() / 2, box.Height() / 2), GetSysColor(COLOR_BTNFACE));
    } else {
      ADD_FAILURE() << "the status box shows nothing";
    }
    return AnswerDemoStart(request);
  });
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(seen) << "the demo's start opens the trade login";
}

}  // namespace demologindialog_test
