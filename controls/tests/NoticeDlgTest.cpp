// The HTML notice dialogs on the offscreen platform: they open with their texts and buttons where the layout
// puts them, show the HTML text rather than the address, follow size changes, and return what was pressed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "controls/AnnounceDlg.h"
#include "controls/ExitConfirmDlg.h"
#include "controls/UnLoginAnnounceDlg.h"
#include "ext/base/RcFile.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The browser engine in a test run: no sandbox (tests may run as root) and no GPU; set before it starts.
const bool kNoticeEngineSettings = [] {
  // The last argument 1 replaces a value already in the environment, so a run does not depend on
  // the shell it was started from.
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
  // The value carries no result; returning it lets the initialiser of a constant run both calls
  // ahead of the test bodies.
  return true;
}();
// The longest wait for one script answer, in milliseconds; the pump ends earlier once the answer
// is in.
constexpr DWORD kNoticeWaitMs = 60000;

// ShownText finds the paragraph by its id n, so the id here and the one in its script must change
// together.
const char kNoticeHtml[] = "<html><body><p id='n'>交割風險預告</p></body></html>";
// The .invalid domain is reserved and never resolves, so a dialog that loaded the address instead
// of the text could not show the expected paragraph.
const char kNoticeUrl[] = "https://broker.invalid/notice";

class NoticeDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kNoticeEngineSettings);
    // The resources must be loaded before a dialog is built, because captions are compared with
    // LoadString results and with literal Chinese texts.
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  }
  void TearDown() override {
    // The responders capture locals of the test by reference, so none may stay installed once the
    // test body has ended.
    SetModalResponder(nullptr);
    kvRCFileFini();
  }
  // The text the page shows, once it loaded (asked again until the page answers with it).
  static std::string ShownText(CHtmlMessageWnd* wnd) {
    // A missing view yields a text that matches no expectation, so the comparison fails instead of
    // the call crashing.
    if (wnd == nullptr) return "(no window)";
    constexpr int kTries = 200;
    std::string text;
    // Stops at the first text that is not empty. With 200 tries and 50 ms after each empty one,
    // the pauses add up to about 10 seconds, besides the time spent waiting for answers.
    for (int i = 0; i < kTries && text.empty(); ++i) {
      bool answered = false;
      // The script gives an empty string while the element does not exist, so a page that is still
      // loading leads to another try.
      wnd->RunScript("document.getElementById('n') ? document.getElementById('n').textContent : ''",
                     [&](const std::string& value) {
                       text = value;
                       answered = true;
                     });
      PumpMessagesUntil([&] { return answered; }, kNoticeWaitMs);
      // The condition never holds, which makes this a 50 ms pause that still handles messages, so
      // the page can go on loading.
      if (text.empty()) PumpMessagesUntil([] { return false; }, 50);
    }
    return text;
  }
  // Gives the child's rectangle in the dialog's client coordinates, the ones the layout rules use.
  // A missing child gives a default rectangle, so the caller's comparison fails.
  static CRect ChildRect(CDialog& dlg, int id) {
    CRect rect;
    if (CWnd* child = dlg.GetDlgItem(id)) {
      child->GetWindowRect(&rect);
      ScreenToClient(dlg.GetSafeHwnd(), &rect);
    }
    return rect;
  }
  static CRect Client(CWnd& wnd) {
    CRect rect;
    wnd.GetClientRect(&rect);
    return rect;
  }
  // A missing button is passed over silently. The modal tests still notice, because each responder
  // returns a value other than the result expected from the click.
  static void Click(CDialog& dlg, int id) {
    if (auto* button = dlg.GetDlgItemAs<CButton>(id)) button->Click();
  }
};

// Where the close button and the HTML view of the announcement go in a client area.
void ExpectUnLoginLayout(CUnLoginAnnounceDlg& dlg, const CRect& close) {
  // Only the width and height of `close` count; its position is ignored.
  const CRect client = [&] {
    CRect r;
    dlg.GetClientRect(&r);
    return r;
  }();
  CRect html;
  dlg.GetHtmlWnd()->GetWindowRect(&html);
  ScreenToClient(dlg.GetSafeHwnd(), &html);
  // A 420 x 320 client with an 80 x 26 button gives the view (7, 7, 413, 273) and the button (333,
  // 282, 413, 308). The gaps 9 and 12 add up to the 7 and 14 taken off the view, so the button
  // keeps its height.
  EXPECT_EQ(html, CRect(7, 7, client.right - 7, client.bottom - 7 - close.Height() - 14));
  CRect button;
  dlg.GetDlgItem(IDCANCEL)->GetWindowRect(&button);
  ScreenToClient(dlg.GetSafeHwnd(), &button);
  EXPECT_EQ(button, CRect(client.right - 7 - close.Width(), html.bottom + 9, client.right - 7, client.bottom - 12));
}

TEST_F(NoticeDlgTest, UnLoginAnnouncementRunsModallyTopMostInTheCornerShowingTheTextNotTheAddress) {
  struct SizeCase {
    int width;
    int height;
    bool takesSize;
  };
  for (const SizeCase c : {SizeCase{600, 0, false}, SizeCase{500, 260, true}}) {
    CUnLoginAnnounceDlg dlg(nullptr, 0, 0);
    dlg.SetCaption("憑證檢查");
    dlg.SetHtmlText(kNoticeHtml);
    // The address is set after the text here and before it in the AnnouncementPlaces test, so the
    // precedence of the text does not hang on the order of the calls.
    dlg.SetHtmlUrl(kNoticeUrl);
    dlg.SetSize(c.width, c.height);
    bool ran = false;
    // The checks sit in the responder because the HTML view exists only while the dialog is open;
    // after DoModal, GetHtmlWnd gives null.
    SetModalResponder([&](const ModalRequest&) {
      ran = true;
      EXPECT_EQ(dlg.GetWindowText(), "憑證檢查");
      EXPECT_TRUE(IsWindowTopMost(dlg.GetSafeHwnd()));
      PumpMessagesUntil([&] { return false; }, 50);
      CPoint origin(0, 0);
      ClientToScreen(dlg.GetSafeHwnd(), &origin);
      CRect window;
      dlg.GetWindowRect(&window);
      EXPECT_EQ(window.TopLeft(), CPoint(0, 0)) << "the top left corner of the screen";
      const CRect client = Client(dlg);
      if (c.takesSize) {
        EXPECT_EQ(client.Size(), CSize(c.width, c.height));
      } else {
        EXPECT_EQ(client.Size(), CSize(420, 320)) << "width " << c.width << " without a height keeps the template";
      }
      EXPECT_EQ(ShownText(dlg.GetHtmlWnd()), "交割風險預告");
      EXPECT_TRUE(dlg.GetHtmlWnd()->GetShownUrl().empty()) << "the text takes precedence over the address";
      ExpectUnLoginLayout(dlg, CRect(0, 0, 80, 26));
      Click(dlg, IDCANCEL);
      return IDOK;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "button 2 closes like Cancel";
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.GetHtmlWnd(), nullptr) << "the HTML view lives as long as the window";
  }
}

TEST_F(NoticeDlgTest, UnLoginAnnouncementShowsWithoutAModalLoopAndLaysOutOnlyWhenNotMinimised) {
  CUnLoginAnnounceDlg dlg(nullptr, 0, 0);
  dlg.SetHtmlUrl("about:blank");
  ASSERT_TRUE(dlg.Show());
  EXPECT_FALSE(dlg.IsModalRunning());
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_TRUE(IsWindowTopMost(dlg.GetSafeHwnd()));
  ASSERT_NE(dlg.GetHtmlWnd(), nullptr);
  EXPECT_EQ(dlg.GetHtmlWnd()->GetShownUrl(), "about:blank") << "without a text the address shows";

  // A minimised size lays out nothing; a restored one lays out again.
  CWnd* close = dlg.GetDlgItem(IDCANCEL);
  // A spot the layout would not choose, so a layout run by the next message would show.
  close->MoveWindow(1, 1, 80, 26);
  // Only the message says minimised; a handler that used its 0 x 0 size would move the button.
  dlg.SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
  EXPECT_EQ(ChildRect(dlg, IDCANCEL), CRect(1, 1, 81, 27));
  dlg.MoveWindow(0, 0, 520, 300);
  dlg.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(520, 300));
  ExpectUnLoginLayout(dlg, CRect(0, 0, 80, 26));

  Click(dlg, IDCANCEL);
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr) << "the close button ends the window";
  EXPECT_EQ(dlg.GetHtmlWnd(), nullptr);
}

TEST_F(NoticeDlgTest, AnnouncementPlacesItsButtonsByModeAndReturnsThePressedOne) {
  struct ModeCase {
    int mode;
    int press;
    int result;
  };
  const ModeCase cases[] = {
      {CAnnounceDlg::kModeOKCancel, IDOK, IDOK},
      {CAnnounceDlg::kModeOKCancel, IDCANCEL, IDCANCEL},
      {CAnnounceDlg::kModeOKOnly, IDOK, IDOK},
  };
  for (const ModeCase& c : cases) {
    CAnnounceDlg dlg(nullptr, 0, 0);
    dlg.SetTitle("公告");
    dlg.SetHtmlUrl(kNoticeUrl);
    dlg.SetHtmlText(kNoticeHtml);
    dlg.SetButtonMode(c.mode);
    dlg.SetSize(560, 400);
    dlg.SetBringToTop(TRUE);
    SetModalResponder([&](const ModalRequest& request) {
      EXPECT_EQ(request.dialog, &dlg);
      EXPECT_EQ(dlg.GetWindowText(), "公告");
      EXPECT_EQ(ShownText(dlg.GetHtmlWnd()), "交割風險預告");
      // The first size repeats the one set before opening; the second shows that the layout
      // follows a resize.
      for (const CSize size : {CSize(560, 400), CSize(700, 420)}) {
        dlg.MoveWindow(0, 0, size.cx, size.cy);
        PumpMessagesUntil([] { return false; }, 20);
        const CRect client = Client(dlg);
        EXPECT_EQ(client.Size(), size);
        const CRect ok = ChildRect(dlg, IDOK);
        EXPECT_EQ(ok.bottom, client.bottom - 8);
        // The 14 is the 8 below the buttons plus a gap of 6 above them: with a button 26 high in a
        // height of 400, the view ends at 360 and the button starts at 366.
        EXPECT_EQ(ChildRect(dlg, CHtmlNoticeDlg::kHtmlWndId),
                  CRect(6, 6, client.right - 6, client.bottom - ok.Height() - 14));
        if (c.mode == CAnnounceDlg::kModeOKCancel) {
          const CRect cancel = ChildRect(dlg, IDCANCEL);
          // In a client 560 wide the centre is 280, so OK ends at 268 and Cancel starts at 292.
          EXPECT_EQ(cancel.left - ok.right, 24) << "24 pixels apart";
          EXPECT_EQ(client.Width() / 2 - ok.right, cancel.left - client.Width() / 2) << "symmetric about the centre";
          EXPECT_TRUE(dlg.GetDlgItem(IDCANCEL)->IsWindowVisible());
          EXPECT_EQ(dlg.GetDlgItemText(IDOK), LoadString(37148));
        } else {
          EXPECT_FALSE(dlg.GetDlgItem(IDCANCEL)->IsWindowVisible());
          EXPECT_EQ(ok.right, client.right - 18) << "OK alone stands at the right";
          EXPECT_EQ(dlg.GetDlgItemText(IDOK), LoadString(CAnnounceDlg::kDefaultOKTextId));
          // The literal is checked too, since the comparison before it would also hold if the
          // dialog and the test loaded the same wrong string.
          EXPECT_EQ(dlg.GetDlgItemText(IDOK), "我已閱讀");
        }
      }
      Click(dlg, c.press);
      // No button has this value, so the expected result can only come from the click.
      return -2;
    });
    EXPECT_EQ(dlg.DoModal(), c.result) << c.mode << " " << c.press;
  }
}

TEST_F(NoticeDlgTest, ExitConfirmationEnlargesItsLabelAndLaysOutOneRow) {
  CExitConfirmDlg dlg(nullptr, 0, 0);
  dlg.SetTitle("結束");
  dlg.SetHtmlText(kNoticeHtml);
  SetModalResponder([&](const ModalRequest&) {
    auto* label = dlg.GetDlgItemAs<CDlgControl>(CExitConfirmDlg::kLabelId);
    auto* ok = dlg.GetDlgItemAs<CDlgControl>(IDOK);
    EXPECT_NE(label, nullptr);
    EXPECT_NE(ok, nullptr);
    // A fatal assertion returns no value and cannot be used in a lambda that must return one,
    // hence the explicit way out.
    if (label == nullptr || ok == nullptr) return IDCANCEL;
    EXPECT_EQ(label->GetText(), "確定要結束程式嗎？");
    LOGFONT labelFont;
    LOGFONT okFont;
    EXPECT_TRUE(label->GetFont(&labelFont));
    EXPECT_TRUE(ok->GetFont(&okFont));
    // Character heights are negative in a LOGFONT, so the taller font has the smaller number.
    EXPECT_LT(labelFont.lfHeight, okFont.lfHeight) << "the label's characters are taller than the buttons'";
    EXPECT_EQ(ShownText(dlg.GetHtmlWnd()), "交割風險預告");

    // Sizes in points at the screen's resolution: 12 grows to 14, whichever sign the height has.
    const int ppi = GetScreenLogPixelsY();
    struct FontCase {
      int height;
      int expected;
    };
    // At 96 pixels per inch, 12 points are 16 pixels and 14 points round to 19, so -16 becomes -19
    // and 16 becomes 19.
    const FontCase fonts[] = {
        {-MulDiv(12, ppi, 72), -MulDiv(14, ppi, 72)},
        {MulDiv(12, ppi, 72), MulDiv(14, ppi, 72)},
    };
    for (const FontCase& f : fonts) {
      CFont start;
      LOGFONT lf = labelFont;
      lf.lfHeight = f.height;
      start.CreateFontIndirect(&lf);
      label->SetFont(&start);
      EXPECT_TRUE(dlg.EnlargeFont(*label, 2));
      LOGFONT grown;
      label->GetFont(&grown);
      EXPECT_EQ(grown.lfHeight, f.expected) << f.height;
    }

    dlg.MoveWindow(0, 0, 600, 360);
    PumpMessagesUntil([] { return false; }, 20);
    const CRect client = Client(dlg);
    const CRect okRect = ChildRect(dlg, IDOK);
    const CRect cancel = ChildRect(dlg, IDCANCEL);
    const CRect labelRect = ChildRect(dlg, CExitConfirmDlg::kLabelId);
    // Gaps are 18 each: with buttons 80 wide in a client of 600, the label ends at 386, OK spans
    // 404 to 484 and Cancel 502 to 582.
    EXPECT_EQ(okRect.left, client.right - 2 * okRect.Width() - 36);
    EXPECT_EQ(cancel.right, client.right - 18);
    EXPECT_EQ(labelRect.right, client.right - 2 * okRect.Width() - 54);
    for (const CRect& r : {okRect, cancel, labelRect}) EXPECT_EQ(r.bottom, client.bottom - 8);
    EXPECT_EQ(ChildRect(dlg, CHtmlNoticeDlg::kHtmlWndId),
              CRect(6, 6, client.right - 6, client.bottom - okRect.Height() - 14));
    Click(dlg, IDOK);
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK) << "OK means exit";
}

}  // namespace
