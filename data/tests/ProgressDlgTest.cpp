#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/ProgressDlg.h"
#include "platform/ui/MessageBox.h"

namespace {

class OwnerWnd : public CWnd {
 public:
  std::vector<WPARAM> notices;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kWmQuoteBufferNotify) {
      notices.push_back(wParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ResponderScope {
 public:
  explicit ResponderScope(ModalResponder responder) { SetModalResponder(std::move(responder)); }
  ~ResponderScope() { SetModalResponder(nullptr); }
};

TEST(ProgressDlgTest, PercentTextsAndCompletion) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.CreateHidden("QuotePane"));
  CProgressDlg dlg(200, &owner);
  struct Step {
    const char* before;
    int position;
    const char* after;
  } steps[] = {{"Loading: 45%", 50, "Loading: 25%"}, {"Loading", 101, "Loading: 50%"}, {":odd", 10, ":odd: 5%"}};
  ResponderScope scope([&](const ModalRequest&) {
    for (const Step& s : steps) {
      dlg.SetDlgItemText(kIdProgressText, s.before);
      dlg.SetProgress(s.position);
      EXPECT_EQ(dlg.GetDlgItemText(kIdProgressText), s.after) << s.before;
      EXPECT_TRUE(dlg.IsModalRunning());
    }
    EXPECT_TRUE(owner.notices.empty());
    dlg.SetProgress(200);  // the total: the owner hears of it once and the dialog ends
    EXPECT_FALSE(dlg.IsModalRunning());
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(owner.notices, std::vector<WPARAM>{kProgressCompleted});
  EXPECT_EQ(dlg.GetPos(), 100);
}

TEST(ProgressDlgTest, CancelTellsTheOwner) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.CreateHidden("QuotePane"));
  CProgressDlg dlg(10, &owner);
  ResponderScope scope([&](const ModalRequest&) {
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(owner.notices, std::vector<WPARAM>{kProgressCancelled});
}

}  // namespace
