// The open and save file dialog: the program's filter texts become the toolkit's, the default extension loses
// its wildcard, and the modal responder answers it with a path as a user would.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/FileDialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

TEST(FileDialogTest, FiltersAndExtensionsInTheToolkitsTerms) {
  const struct {
    const char* filter;
    const char* toolkit;
  } filters[] = {
      {"PFX File(*.pfx)|*.pfx||", "PFX File(*.pfx) (*.pfx)"},
      {"Orders (*.csv;*.txt)|*.csv;*.txt|All (*.*)|*.*||", "Orders (*.csv;*.txt) (*.csv *.txt);;All (*.*) (*.*)"},
      {"", ""},
      {"no patterns", ""},
  };
  for (const auto& row : filters) EXPECT_EQ(CFileDialog::ToolkitFilter(row.filter), row.toolkit) << row.filter;
  const struct {
    const char* given;
    const char* bare;
  } extensions[] = {{"*.pfx", "pfx"}, {".csv", "csv"}, {"txt", "txt"}, {"", ""}};
  for (const auto& row : extensions) EXPECT_EQ(CFileDialog::BareExtension(row.given), row.bare) << row.given;
}

TEST(FileDialogTest, TheResponderChoosesThePathOrCancels) {
  const struct {
    const char* chosen;
    int answer;
    INT_PTR result;
    const char* path;
  } rows[] = {
      {"/home/u/A123456789.pfx", IDOK, IDOK, "/home/u/A123456789.pfx"},
      {"/home/u/other.pfx", IDCANCEL, IDCANCEL, "/home/u/other.pfx"},
      {"", IDOK, IDCANCEL, ""},  // OK without a path chooses nothing
  };
  for (const auto& row : rows) {
    CFileDialog dialog(TRUE, "*.pfx", std::string(), OFN_FILEMUSTEXIST, "PFX File(*.pfx)|*.pfx||");
    dialog.SetInitialFolder("/home/u");
    bool asked = false;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* files = dynamic_cast<CFileDialog*>(request.dialog);
      asked = files == &dialog;
      if (files == nullptr) return IDCANCEL;
      EXPECT_EQ(files->GetInitialFolder(), "/home/u");
      EXPECT_TRUE(files->IsOpenDialog());
      files->SetPathName(row.chosen);
      return row.answer;
    });
    EXPECT_EQ(dialog.DoModal(), row.result) << row.chosen;
    EXPECT_TRUE(asked);
    EXPECT_EQ(dialog.GetPathName(), row.path);
  }
}

}  // namespace
