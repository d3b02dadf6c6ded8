#pragma once
// A user folder of the test's own for the bookmark file, the Traditional string table, and message boxes
// recorded instead of shown (a test may answer dialogs in Answer).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "pages/bookmarks/BookMarkStore.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"

class BookMarkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetDataFolder(dir_.Path());
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.Path()));
    std::filesystem::create_directories(CConfig::GetUserDataPath());
    SetModalResponderRequired(true);
    SetModalResponder([this](const ModalRequest& request) -> int {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages_.push_back(request.text);
        return IDOK;
      }
      return Answer(request);
    });
  }
  void TearDown() override {
    SetModalResponder({});
    SetDataFolder("");
    kvRCFileFini();
  }
  virtual int Answer(const ModalRequest&) { return IDCANCEL; }

  // The file as the program writes it: declared Big5.
  void WriteFile(const std::string& utf8Body) {
    ASSERT_TRUE(WriteFileAtomic(BMGetFilePath(), "<?xml version='1.0' encoding='big5' ?>\n" +
                                                     FromUtf8(utf8Body, CodePage::Big5, Unmappable::XmlReference)));
  }
  static std::string FileBytes() {
    std::string bytes;
    ReadFileContent(BMGetFilePath(), &bytes);
    return bytes;
  }
  // The messages shown, as the list a row expects (none for 0).
  static std::vector<std::string> Shown(UINT id) {
    return id != 0 ? std::vector<std::string>{LoadString(id)} : std::vector<std::string>{};
  }

  TempFolder dir_;
  std::vector<std::string> messages_;
};
