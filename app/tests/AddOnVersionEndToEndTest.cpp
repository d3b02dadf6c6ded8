// The add-on trade plug-in's version notice in the demo after its trade login, with the trade service asking
// for a newer add-on than the one reported: the optional notice shows once a run, the forced one every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/FrameMgr.h"
#include "app/ZRAppImp.h"
#include "app/ZRHelperImp.h"
#include "controls/AnnounceDlg.h"
#include "ext/base/RcFile.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/DemoTradeStart.h"

namespace {

// Gives the demo's trade service the add-on's required version, the forced-update word and the footer text.
void SetAddOnValues(DemoProgram& program, const std::string& force) {
  const std::filesystem::path file = program.Install() / "System" / "TradeServers.xml";
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::string anchor = "<Value Name=\"Plugin\">tsVELT</Value>";
  const size_t at = text.find(anchor);
  ASSERT_NE(at, std::string::npos);
  text.insert(at + anchor.size(), "<Value Name=\"ProductVersion10123\">3.1</Value><Value Name=\"ForceUpdate10123\">" +
                                      force + "</Value><Value Name=\"FooterInfo10123\">new]]&gt; add-on</Value>");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(AddOnVersionEndToEndTest, TheOptionalNoticeShowsOnceAndTheForcedOneEveryTime) {
  const struct {
    const char* force;
    BOOL first, second;
    int shown;
  } rows[] = {{"N", FALSE, FALSE, 1}, {"y", TRUE, TRUE, 2}};
  for (const auto& r : rows) {
    DemoProgram program{"addon-version"};
    SetAddOnValues(program, r.force);
    ASSERT_NE(StartTradeDemo(program), nullptr);
    int shown = 0;
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::Dialog && dynamic_cast<CAnnounceDlg*>(request.dialog) != nullptr &&
          request.dialog->GetWindowText() == LoadString(64143)) {
        ++shown;
        return static_cast<int>(IDOK);
      }
      return AnswerDemoStart(request);
    });
    CZRHelperImp* helper = program.FrameMgr()->GetZRApp()->GetHelperImp();
    ASSERT_NE(helper, nullptr);
    helper->SetAddonVersion(0);
    EXPECT_EQ(helper->CheckAddonVersion(nullptr), FALSE) << "no version reported: no notice";
    helper->SetAddonVersion(3.1);
    EXPECT_EQ(helper->CheckAddonVersion(nullptr), FALSE) << "as new as asked for";
    helper->SetAddonVersion(2.5);
    EXPECT_EQ(helper->CheckAddonVersion(nullptr), r.first) << r.force;
    EXPECT_EQ(helper->CheckAddonVersion(nullptr), r.second) << r.force;
    EXPECT_EQ(shown, r.shown) << r.force;
  }
}

}  // namespace
