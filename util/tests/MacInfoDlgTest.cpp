// The MAC address dialog on Qt's offscreen platform, run modal as the main frame runs it: shortly after it shows
// its box holds this machine's adapters' addresses one a line, and the refresh button fills it again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "util/MacAddress.h"
#include "util/MacInfoDlg.h"
#include "util/UtilConstants.h"

namespace {

constexpr DWORD kWaitMs = 5000;
constexpr const char* kStale = "stale";

TEST(MacInfoDlgTest, TheBoxListsTheCountedAddressesOneALineAndRefreshFillsItAgain) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  std::vector<std::string> list;
  const int count = GetMacAddressList(list, false);
  std::string expected;
  for (int i = 0; i < count; ++i) expected += list[static_cast<size_t>(i)] + "\r\n";
  EXPECT_EQ(CMacInfoDlg::AddressText(), expected);

  std::string caption, filled, refreshed;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CMacInfoDlg*>(request.dialog);
    if (dialog == nullptr) return static_cast<int>(IDCANCEL);
    caption = request.caption;
    // Whatever the box held, the timer replaces it.
    dialog->SetDlgItemText(IDC_MAC_INFO_TEXT, kStale);
    PumpMessagesUntil([&] { return dialog->GetDlgItemText(IDC_MAC_INFO_TEXT) != kStale; }, kWaitMs);
    filled = dialog->GetDlgItemText(IDC_MAC_INFO_TEXT);
    dialog->SetDlgItemText(IDC_MAC_INFO_TEXT, kStale);
    dialog->GetDlgItemAs<CButton>(IDC_MAC_INFO_REFRESH)->Click();
    refreshed = dialog->GetDlgItemText(IDC_MAC_INFO_TEXT);
    return static_cast<int>(IDOK);
  });
  CMacInfoDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(caption, LoadString(IDS_MAC_INFO_CAPTION));
  // The box keeps its lines without the carriage returns.
  std::string lines;
  for (char c : expected)
    if (c != '\r') lines += c;
  EXPECT_EQ(filled, lines);
  EXPECT_EQ(refreshed, lines);
}

}  // namespace
