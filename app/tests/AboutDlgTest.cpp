// The about box and the agreement: the template's texts filled with the installation's, the long text of each,
// and an empty line of the template left as it is.
#include <gtest/gtest.h>

#include <string>

#include "app/AboutDlg.h"
#include "app/AgreementDlg.h"
#include "ext/base/RcFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

struct AboutShown {
  std::string caption, product, version, line, text;
};

template <class Box>
AboutShown ShowAboutBox(const AboutTexts& texts) {
  AboutShown shown;
  ResponderScope answer([&shown](const ModalRequest& request) {
    auto* box = dynamic_cast<Box*>(request.dialog);
    if (box == nullptr) return IDCANCEL;
    shown = {box->GetWindowText(), box->GetDlgItemText(1151), box->GetDlgItemText(1152), box->GetDlgItemText(1153),
             box->GetDlgItemText(1121)};
    return IDOK;
  });
  Box box(texts);
  EXPECT_EQ(box.DoModal(), IDOK);
  return shown;
}

TEST(AboutDlgTest, BothBoxesFillTheirLinesWithTheInstallationsTextsAndShowTheirOwnLongText) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const AboutTexts texts{"看盤", "VESKA", "示範終端", "1.3", "TW", "模擬版"};
  const AboutShown about = ShowAboutBox<CAboutDlg>(texts);
  EXPECT_EQ(about.caption, "關於 看盤");
  EXPECT_EQ(about.product, "VESKA 示範終端");
  EXPECT_EQ(about.version, "版本 1.3（TW）");
  EXPECT_EQ(about.line, "模擬版　VESKA");
  EXPECT_EQ(about.text, LoadString(61245));
  const AboutShown agreement = ShowAboutBox<CAgreementDlg>(texts);
  EXPECT_EQ(agreement.caption, "看盤 使用者授權合約");
  EXPECT_EQ(agreement.product, about.product);
  EXPECT_EQ(agreement.text, LoadString(61246));
  EXPECT_NE(agreement.text, about.text);
  // A text the format reads as %s is passed as an argument, never read as a format itself.
  const AboutShown odd = ShowAboutBox<CAboutDlg>(AboutTexts{"%s%n", "%d", "x", "", "", ""});
  EXPECT_EQ(odd.caption, "關於 %s%n");
  EXPECT_EQ(odd.product, "%d x");
}

}  // namespace
