// The print dialog: the range and orientation radios as the caller sets them up, what OK hands back, and the
// printer DC it makes with or without showing itself.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/ui/DlgControls.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

struct PrinterToFile {
  QTemporaryDir dir;
  PrinterDefaults saved = AppPrinterDefaults();
  PrinterToFile() { AppPrinterDefaults().outputFile = dir.filePath("dialog.pdf").toStdString(); }
  ~PrinterToFile() { AppPrinterDefaults() = saved; }
};

BOOL Enabled(CDialog* dlg, int id) { return dlg->GetDlgItem(id)->IsWindowEnabled(); }

TEST(PrintDialogTest, SelectionSetUpDisablesAllAndPageNumbersAndMayLockOrientation) {
  PrinterToFile printer;
  CKVPrintDialog dialog(TRUE);
  dialog.StandardSetup();
  dialog.m_pd.Flags |= PD_SELECTION | PD_NOPAGENUMS;
  dialog.m_allEnabled = FALSE;
  dialog.m_orientationWithSelection = FALSE;
  bool checked = false;
  ResponderScope responder([&](const ModalRequest& request) {
    auto* dlg = static_cast<CDialog*>(request.dialog);
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgSelection), BST_CHECKED);
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgAll), BST_UNCHECKED);
    EXPECT_FALSE(Enabled(dlg, kPrintDlgAll));
    EXPECT_FALSE(Enabled(dlg, kPrintDlgPages));
    EXPECT_FALSE(Enabled(dlg, kPrintDlgPortrait));
    EXPECT_FALSE(Enabled(dlg, kPrintDlgLandscape));
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgPortrait), BST_CHECKED);
    checked = true;
    return IDCANCEL;
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(checked);
  EXPECT_EQ(dialog.TakePrinterDC(), nullptr) << "a cancelled dialog makes no printer DC";
}

TEST(PrintDialogTest, RadioClicksKeepOneCheckedPerGroupAndOkHandsBackTheChoice) {
  PrinterToFile printer;
  CKVPrintDialog dialog(TRUE);
  dialog.StandardSetup();
  dialog.m_orientationWithSelection = FALSE;
  ResponderScope responder([&](const ModalRequest& request) {
    auto* dlg = static_cast<CDialog*>(request.dialog);
    EXPECT_TRUE(Enabled(dlg, kPrintDlgAll));
    dlg->GetDlgItemAs<CButton>(kPrintDlgSelection)->Click();
    EXPECT_FALSE(Enabled(dlg, kPrintDlgLandscape)) << "selection locks the orientation here";
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgAll), BST_UNCHECKED);
    dlg->GetDlgItemAs<CButton>(kPrintDlgPages)->Click();
    EXPECT_TRUE(Enabled(dlg, kPrintDlgLandscape));
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgSelection), BST_UNCHECKED);
    dlg->GetDlgItemAs<CButton>(kPrintDlgLandscape)->Click();
    dlg->GetDlgItemAs<CButton>(kPrintDlgLandscape)->Click();
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgLandscape), BST_CHECKED) << "a second click keeps it checked";
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgPortrait), BST_UNCHECKED);
    dlg->SetDlgItemText(kPrintDlgFromPage, "2");
    dlg->SetDlgItemText(kPrintDlgToPage, "3");
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDOK;
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_pd.Flags & (PD_PAGENUMS | PD_SELECTION), PD_PAGENUMS);
  EXPECT_EQ(dialog.m_pd.nFromPage, 2);
  EXPECT_EQ(dialog.m_pd.nToPage, 3);
  EXPECT_EQ(dialog.m_orientation, DMORIENT_LANDSCAPE);
  auto dc = dialog.TakePrinterDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetOrientation(), DMORIENT_LANDSCAPE);
  EXPECT_GT(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
}

TEST(PrintDialogTest, WithoutShowingItOnlyMakesTheDcFromTheDefaults) {
  PrinterToFile printer;
  AppPrinterDefaults().orientation = DMORIENT_LANDSCAPE;
  CKVPrintDialog dialog(FALSE);
  dialog.StandardSetup();
  ResponderScope responder([](const ModalRequest&) {
    ADD_FAILURE() << "no dialog may show";
    return IDCANCEL;
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  auto dc = dialog.TakePrinterDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetOrientation(), DMORIENT_LANDSCAPE);
}

TEST(PrintDialogTest, LandscapeDefaultsOpenOnLandscape) {
  PrinterToFile printer;
  AppPrinterDefaults().orientation = DMORIENT_LANDSCAPE;
  CKVPrintDialog dialog(TRUE);
  dialog.StandardSetup();
  ResponderScope responder([](const ModalRequest& request) {
    auto* dlg = static_cast<CDialog*>(request.dialog);
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgLandscape), BST_CHECKED);
    EXPECT_EQ(dlg->IsDlgButtonChecked(kPrintDlgAll), BST_CHECKED);
    EXPECT_TRUE(Enabled(dlg, kPrintDlgPages));
    return IDCANCEL;
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_orientation, DMORIENT_LANDSCAPE);
}

}  // namespace
