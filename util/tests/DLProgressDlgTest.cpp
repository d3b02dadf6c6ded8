/*
 * Drives the download progress dialog through its modal loop and checks its label, bar, result and
 * the files it leaves. Each test arms a ResponderScope before DoModal; the responder works while
 * the dialog is up, sending messages or waiting, and the checks on the result follow once DoModal
 * returns. The first test needs no server, the others download from a loopback one that is filled
 * through Put.
 */
#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"
#include "util/DLProgressDlg.h"
#include "util/DownloadConstants.h"
#include "util/UpdateSigner.h"
#include "util/tests/MarkerScript.h"
#include "util/tests/LoopbackFileServer.h"
#include "platform/ui/testing/ResponderScope.h"
#include "util/tests/ScopedRuntimeDir.h"

namespace {

using File = CLoopbackFileServer::File;
constexpr std::time_t kServerTime = 1709634030;
// Upper bound for each SpinUntil, so a dialog that never gets there fails the test instead of
// blocking it.
constexpr int kRunBoundMs = 20000;

// Keeps the string resources loaded for a test that compares a label with LoadString; declared
// first there, it is destroyed after the dialogs.
class StringsScope {
 public:
  StringsScope() { EXPECT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  ~StringsScope() { kvRCFileFini(); }
};

TEST(DLProgressDlgTest, ProgressTextByControlIds) {
  CDLProgressDlg dlg(nullptr);  // no address: nothing starts, the dialog waits for the user
  // The rows run in order on one dialog and build on the total set before them: 512 of 1024 is 50,
  // 1023 of 1024 is 99. The percentage replaces what follows the colon, or is added after a new
  // colon when there is none; a colon in first place does not count, so ":odd" stays whole.
  const struct {
    const char* before;
    WPARAM what;
    LPARAM value;
    const char* after;
    int bar;
  } steps[] = {
      {"Downloading: 0%", kDownloadNotifyTotal, 1024, "Downloading: 0%", 0},
      {"Downloading: 0%", kDownloadNotifyPosition, 512, "Downloading: 50%", 50},
      {"Downloading", kDownloadNotifyPosition, 512, "Downloading: 50%", 50},
      {"Downloading: 50%", kDownloadNotifyServerTime, 1023, "Downloading: 50%", 50},  // 1 changes nothing
      {"Downloading: 50%", kDownloadNotifyPosition, 1023, "Downloading: 99%", 99},    // truncated, not rounded
      {":odd", kDownloadNotifyPosition, 256, ":odd: 25%", 25},
      {"Done: 1%", kDownloadNotifyTotal, 0, "Done: 0%", 0},                          // a total of 0 counts as 1
      {"Done: 0%", kDownloadNotifyPosition, 1, "Done: 100%", 100},
  };
  ResponderScope scope([&](const ModalRequest&) {
    int lower = -1, upper = -1;
    dlg.GetProgressCtrl().GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 100);
    for (const auto& s : steps) {
      dlg.SetDlgItemText(IDC_DL_PROGRESS_TEXT, s.before);
      EXPECT_EQ(dlg.SendMessage(WM_DOWNLOAD_PROGRESS, s.what, s.value), 1);
      EXPECT_EQ(dlg.GetDlgItemText(IDC_DL_PROGRESS_TEXT), s.after) << s.before << " " << s.value;
      EXPECT_EQ(dlg.GetProgressCtrl().GetPos(), s.bar) << s.before << " " << s.value;
    }
    dlg.SendMessage(WM_COMMAND, IDOK, 0);  // Enter before a completed download does nothing
    EXPECT_TRUE(dlg.IsModalRunning());
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    return IDOK;
  });
  // The IDCANCEL command has already ended the dialog, so the IDOK the responder returns does not
  // count.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// A downloaded program runs only when its signature, fetched beside it, verifies against the named signer.
TEST(DLProgressDlgTest, DownloadsAndStartsOnlySignedPrograms) {
  StringsScope strings;
  TempFolder served, dir;
  ScopedRuntimeDir runtime;  // the programs run from private copies made here
  CLoopbackFileServer server(true);
  ASSERT_TRUE(server.Start());
  // An unsigned program still ends with IDOK and the completed label, since the download itself
  // worked; only the absent marker shows that it was not run. A file the server lacks gives
  // IDCANCEL.
  const struct {
    const char* name;
    bool signedOnServer;
    bool served;
    INT_PTR result;
    const char* marker;  // what the program wrote; nullptr: it must not have run
    UINT label;
  } rows[] = {
      {"setup.sh", true, true, IDOK, "0\n", IDS_DL_COMPLETED},
      {"SilverlightSetup.sh", true, true, IDOK, "2\n/q\n/doNotRequireDRMPrompt\n", IDS_DL_COMPLETED},
      {"unsigned.sh", false, true, IDOK, nullptr, IDS_DL_COMPLETED},
      {"missing.sh", false, false, IDCANCEL, nullptr, IDS_DL_FAILED},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string marker = dir / (std::string(row.name) + ".ran");
    const std::string script = MarkerScript(marker);
    const std::string source = served.Write(row.name, script);
    if (row.served) server.Put(std::string("/") + row.name, File{script, kServerTime});
    if (row.signedOnServer) {
      std::string error;
      ASSERT_TRUE(SignFileDetached(source, VK_UPDATE_SIGNER_CERT, VK_UPDATE_SIGNER_KEY, VK_UPDATE_SIGNER_PASS, &error))
          << error;
      server.Put(std::string("/") + row.name + ".p7s", File{ReadWholeFile(source + ".p7s"), kServerTime});
    }
    const std::string dest = dir / row.name;
    CDLProgressDlg dlg(nullptr);
    dlg.SetParam(server.Url(std::string("/") + row.name), dest);
    dlg.SetSignerCertificate(VK_UPDATE_SIGNER_CERT);
    dlg.SetCaFile(VK_TEST_TLS_CERT);
    std::string label;
    ResponderScope scope([&](const ModalRequest&) {
      // The dialog ends itself once the download is done (and the program ended) or failed.
      EXPECT_TRUE(SpinUntil([&] {
        // Reading the label before testing the loop keeps the text of the last round, the one the
        // dialog ended with.
        label = dlg.GetDlgItemText(IDC_DL_PROGRESS_TEXT);
        return !dlg.IsModalRunning();
      }, kRunBoundMs));
      return IDCANCEL;
    });
    EXPECT_EQ(dlg.DoModal(), row.result);
    EXPECT_EQ(label, LoadString(row.label));
    if (row.marker == nullptr) {
      EXPECT_FALSE(PathExists(marker));
    } else {
      EXPECT_EQ(ReadWholeFile(marker), row.marker);
    }
  }
}

TEST(DLProgressDlgTest, CancelStopsTheTransferAndKeepsWhatCame) {
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  File held{std::string(50000, 'b'), kServerTime};
  // Holding after 10000 of 50000 bytes stops the bar at 20, the position the responder waits for,
  // so the cancel falls inside the transfer.
  held.holdAfter = 10000;
  server.Put("/installer.sh", held);
  TempFolder dir;
  CDLProgressDlg dlg(nullptr);
  dlg.SetParam(server.Url("/installer.sh"), dir / "installer.sh");
  ResponderScope scope([&](const ModalRequest&) {
    EXPECT_TRUE(SpinUntil([&] { return dlg.GetProgressCtrl().GetPos() == 20; }, kRunBoundMs));
    if (auto* cancel = dlg.GetDlgItemAs<CButton>(IDCANCEL)) cancel->Click();
    // No spinning here: the click must have ended the dialog by the time it returns.
    EXPECT_FALSE(dlg.IsModalRunning());
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(PathExists(dir / "installer.sh"));
  EXPECT_EQ(ReadWholeFile(dir / "installer.sh.wn!"), std::string(10000, 'b')) << "the next attempt resumes";
  // Released after the checks, so no further bytes can reach the partial file before it is
  // compared.
  server.Release();
}

}  // namespace
