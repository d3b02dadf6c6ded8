// The notice settings dialog over the user settings and a registry of the test's own: how stored values open,
// how the boxes follow each other, and what OK writes (the user settings' items and the "Settings" values).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/UserSettings.h"
#include "ext/base/RegConfig.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActReportSettingDlg.h"
#include "testsupport/ScopedRegistry.h"

namespace {

struct StoredNotice {
  int autoValue, warn, light, sound, autoClose, closeTime, style;
};

class ActReportSettingDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = Read(); }
  void TearDown() override { Store(saved_); }
  static StoredNotice Read() {
    const CUserSettings& s = GetUserSettings();
    return {s.GetLoginInfoInt(19), s.GetLoginInfoInt(20), s.GetLoginInfoInt(21), s.GetLoginInfoInt(22),
            s.GetLoginInfoInt(32), s.GetLoginInfoInt(33), s.GetActReportStyle()};
  }
  static void Store(const StoredNotice& v) {
    CUserSettings& s = GetUserSettings();
    s.SetLoginInfoInt(19, v.autoValue);
    s.SetLoginInfoInt(20, v.warn);
    s.SetLoginInfoInt(21, v.light);
    s.SetLoginInfoInt(22, v.sound);
    s.SetLoginInfoInt(32, v.autoClose);
    s.SetLoginInfoInt(33, v.closeTime);
    s.SetActReportStyle(v.style);
  }
  // Runs the dialog: the work sets its controls as a person would; its answer ends the run (IDOK runs OnOK).
  // What the message boxes said is counted.
  int Run(const std::function<int(CActReportSettingDlg&)>& work) {
    const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages.push_back(request.text);
        return IDOK;
      }
      auto* dlg = dynamic_cast<CActReportSettingDlg*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      const int answer = work(*dlg);
      if (answer == IDOK) dlg->SendMessage(WM_COMMAND, IDOK, 0);
      return dlg->GetEndResult() >= 0 ? dlg->GetEndResult() : IDCANCEL;
    });
    CActReportSettingDlg dlg;
    const int result = static_cast<int>(dlg.DoModal());
    SetModalResponder(previous);
    return result;
  }
  static UINT Checked(CActReportSettingDlg& dlg, int id) { return dlg.IsDlgButtonChecked(id); }
  static void Click(CActReportSettingDlg& dlg, int id) { dlg.GetDlgItemAs<CButton>(id)->Click(); }
  static BOOL Enabled(CActReportSettingDlg& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }

  ScopedRegistry registry_{"vk-actreport-setting"};
  StoredNotice saved_{};
  std::vector<std::string> messages;
};

TEST_F(ActReportSettingDlgTest, StoredValuesOpenAsTheBoxesShowThem) {
  const struct {
    const char* name;
    StoredNotice stored;
    UINT popups, orders, fills, sw, sound, light, stylePopup, autoClose;
    BOOL closeEnabled, autoCloseEnabled;
  } cases[] = {
      {"pop-ups off with both kinds: all three checked", {0, 3, 1, 0, 0, 2, 1}, 1, 1, 1, 0, 0, 1, 1, 0, FALSE, TRUE},
      {"pop-ups on for no kind: all three checked", {2, 0, 0, 1, 1, 5, 2}, 1, 1, 1, 0, 1, 0, 0, 1, TRUE, FALSE},
      {"as stored", {10, 2, 0, 1, 0, 2, 1}, 1, 0, 1, 1, 1, 0, 1, 0, FALSE, TRUE},
      {"all off", {0, 0, 0, 0, 0, 2, 2}, 0, 0, 0, 0, 0, 0, 0, 0, FALSE, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.stored);
    Run([&](CActReportSettingDlg& dlg) {
      EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_POPUPS), c.popups);
      EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_WARN_ORDERS), c.orders);
      EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_WARN_FILLS), c.fills);
      EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_SWITCH), c.sw);
      EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_SOUND), c.sound);
      EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_LIGHT), c.light);
      EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_STYLE_POPUP), c.stylePopup);
      EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_STYLE_LIST), c.stylePopup ? 0u : 1u);
      EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_AUTOCLOSE), c.autoClose);
      EXPECT_EQ(Enabled(dlg, IDC_ACTREPORT_CLOSE_SECONDS), c.closeEnabled);
      EXPECT_EQ(Enabled(dlg, IDC_ACTREPORT_AUTOCLOSE), c.autoCloseEnabled);
      EXPECT_EQ(dlg.GetDlgItemText(IDC_ACTREPORT_CLOSE_SECONDS), std::to_string(c.stored.closeTime));
      return IDCANCEL;
    });
    EXPECT_EQ(Read().autoValue, c.stored.autoValue) << "cancel writes nothing";
  }
}

TEST_F(ActReportSettingDlgTest, TheBoxesFollowEachOtherAndOkWritesEveryValue) {
  Store({12, 3, 1, 1, 0, 2, 1});
  EXPECT_EQ(Run([&](CActReportSettingDlg& dlg) {
              // Unchecking pop-ups clears both kinds; checking fills alone checks pop-ups again.
              Click(dlg, IDC_ACTREPORT_POPUPS);
              EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_WARN_ORDERS), 0u);
              EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_WARN_FILLS), 0u);
              Click(dlg, IDC_ACTREPORT_WARN_FILLS);
              EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_POPUPS), 1u);
              Click(dlg, IDC_ACTREPORT_WARN_FILLS);
              EXPECT_EQ(Checked(dlg, IDC_ACTREPORT_POPUPS), 0u) << "both kinds clear";
              // The list style disables the automatic close; the close box enables its seconds.
              Click(dlg, IDC_ACTREPORT_AUTOCLOSE);
              EXPECT_TRUE(Enabled(dlg, IDC_ACTREPORT_CLOSE_SECONDS));
              dlg.SetDlgItemText(IDC_ACTREPORT_CLOSE_SECONDS, "7");
              Click(dlg, IDC_ACTREPORT_STYLE_LIST);
              EXPECT_FALSE(Enabled(dlg, IDC_ACTREPORT_AUTOCLOSE));
              Click(dlg, IDC_ACTREPORT_SOUND);
              return IDOK;
            }),
            IDOK);
  // 12 (0x8 and 0x4) with pop-ups cleared and 1198 kept: 8; the close box is written as it stands.
  const StoredNotice after = Read();
  EXPECT_EQ(after.autoValue, 8);
  EXPECT_EQ(after.warn, 0);
  EXPECT_EQ(after.sound, 0);
  EXPECT_EQ(after.light, 1);
  EXPECT_EQ(after.autoClose, 1);
  EXPECT_EQ(after.closeTime, 7);
  EXPECT_EQ(after.style, kActReportStyleList);
  const struct {
    const char* name;
    DWORD value;
  } written[] = {{kRegActReportAuto, 8},      {kRegActReportWarn, 0},      {kRegActReportSound, 0},
                 {kRegActReportLight, 1},     {kRegActReportAutoClose, 1}, {kRegActReportAutoCloseTime, 7},
                 {kRegActReportStyle, 2}};
  CRegConfig user;
  ASSERT_TRUE(user.Open(REGCONFIG_ROOT_USER));
  for (const auto& w : written) {
    DWORD value = 99;
    EXPECT_TRUE(user.GetDword(kActReportRegSection, w.name, &value)) << w.name;
    EXPECT_EQ(value, w.value) << w.name;
  }
}

// Pop-ups for no kind of report are refused with message 43530 and the dialog stays; a text that is no number
// stores 0 seconds.
TEST_F(ActReportSettingDlgTest, PopupsForNoKindAreRefused) {
  Store({2, 3, 1, 1, 1, 2, 1});
  EXPECT_EQ(Run([&](CActReportSettingDlg& dlg) {
              Click(dlg, IDC_ACTREPORT_WARN_ORDERS);
              Click(dlg, IDC_ACTREPORT_WARN_FILLS);
              Click(dlg, IDC_ACTREPORT_POPUPS);
              dlg.SendMessage(WM_COMMAND, IDOK, 0);
              EXPECT_EQ(dlg.GetEndResult(), -1) << "still open";
              EXPECT_EQ(messages.size(), 1u);
              dlg.SetDlgItemText(IDC_ACTREPORT_CLOSE_SECONDS, "x");
              Click(dlg, IDC_ACTREPORT_WARN_ORDERS);
              return IDOK;
            }),
            IDOK);
  EXPECT_EQ(Read().closeTime, 0);
  EXPECT_EQ(Read().warn, kActReportWarnOrders);
  EXPECT_EQ(Read().autoValue, kActReportAutoPopups);
}

}  // namespace
