// The Caps Lock tip of the certificate dialog of a further identity, on the offscreen platform: the Caps Lock
// key typed in the password box turns the tip on and off, the tip shows when the box takes the focus with Caps
// Lock on, and goes when the box loses it; Caps Lock in another box shows nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ext/base/RcFile.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"
#include "services/CaOtherUIDSettingDlg.h"

namespace ca_uid_caps_test {

// Presses Caps Lock in the control until the state is the one wanted (the state is the program's, kept from
// earlier presses of the run).
void SetCapsLock(CWnd* control, bool on) {
  for (int i = 0; i < 2 && (IsCapsLockOn() != FALSE) != on; ++i) ASSERT_TRUE(SendKeyToWindow(control, VK_CAPITAL));
  ASSERT_EQ(IsCapsLockOn() != FALSE, on);
}

TEST(CaOtherUIDSettingDlgTest, TheCapsLockTipFollowsTheKeyWhileThePasswordBoxHasTheFocus) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CCaOtherUIDSettingDlg dlg(nullptr, nullptr);
  dlg.SetData("A123456789", "/tmp/A123456789.pfx", std::string(), 1);
  ResponderScope scope([&](const ModalRequest& request) {
    EXPECT_EQ(request.dialog, &dlg);
    CWnd* password = dlg.GetDlgItem(CCaOtherUIDSettingDlg::kPasswordEditId);
    CWnd* file = dlg.GetDlgItem(CCaOtherUIDSettingDlg::kFileEditId);
    EXPECT_TRUE(password != nullptr && file != nullptr);
    if (password == nullptr || file == nullptr) return static_cast<int>(IDCANCEL);
    // The tip lies under the password box, clear of the boxes below it.
    CRect box;
    password->GetWindowRect(&box);
    const CRect tip = dlg.GetCapsTipRect();
    EXPECT_EQ(tip.Width(), box.Width());
    EXPECT_EQ(tip.Height(), 9 * (box.Height() / 8));
    CRect range;
    dlg.GetDlgItem(CCaOtherUIDSettingDlg::kRangeBoxId)->GetWindowRect(&range);
    EXPECT_LE(box.bottom + 10 * (box.Height() / 8), range.top) << "the first information box starts below the tip";
    SpinUntil([&] { return password->IsWindowVisible() != FALSE; });
    file->SetFocus();
    SpinFor(50);
    SetCapsLock(file, false);
    password->SetFocus();
    SpinFor(50);
    EXPECT_FALSE(dlg.IsCapsTipShown()) << "Caps Lock is off";
    SetCapsLock(password, true);
    EXPECT_TRUE(dlg.IsCapsTipShown()) << "Caps Lock switched on in the password box";
    EXPECT_TRUE(RenderToPng(&dlg, (std::filesystem::temp_directory_path() / "certificate-caps-lock.png").string()));
    SetCapsLock(password, false);
    EXPECT_FALSE(dlg.IsCapsTipShown()) << "Caps Lock switched off";
    // In the file box Caps Lock shows nothing; back in the password box with Caps Lock on the tip shows.
    file->SetFocus();
    SpinFor(50);
    SetCapsLock(file, true);
    EXPECT_FALSE(dlg.IsCapsTipShown()) << "another box has the focus";
    password->SetFocus();
    EXPECT_TRUE(SpinUntil([&] { return dlg.IsCapsTipShown(); }, 2000)) << "the box took the focus with Caps Lock on";
    file->SetFocus();
    EXPECT_TRUE(SpinUntil([&] { return !dlg.IsCapsTipShown(); }, 2000)) << "the box lost the focus";
    SetCapsLock(file, false);
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace ca_uid_caps_test
