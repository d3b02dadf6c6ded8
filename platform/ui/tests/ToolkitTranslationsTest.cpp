// Qt's own texts in the program's language: the buttons of the layer's real message boxes and of a standard
// button box after the toolkit's translations are installed from the distribution's files, and English where
// they cannot be.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolkitTranslations.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct ButtonTexts {
  std::string yes, no, ok, cancel;
  bool operator==(const ButtonTexts&) const = default;
};

void PrintTo(const ButtonTexts& t, std::ostream* os) {
  *os << "{" << t.yes << ", " << t.no << ", " << t.ok << ", " << t.cancel << "}";
}

// Opens a real box of `type` through the layer, reads the texts of the buttons asked for and closes it.
void ReadBox(UINT type, const std::vector<std::pair<QMessageBox::StandardButton, std::string*>>& wanted) {
  QTimer::singleShot(20, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    for (const auto& [button, text] : wanted) {
      if (QAbstractButton* b = box->button(button)) *text = b->text().toStdString();
    }
    box->defaultButton()->click();
  });
  MessageBoxA(nullptr, "question", "caption", type);
}

ButtonTexts ShownTexts() {
  ButtonTexts t;
  ReadBox(MB_YESNO | MB_ICONQUESTION, {{QMessageBox::Yes, &t.yes}, {QMessageBox::No, &t.no}});
  ReadBox(MB_OKCANCEL, {{QMessageBox::Ok, &t.ok}, {QMessageBox::Cancel, &t.cancel}});
  return t;
}

const ButtonTexts kEnglish{"&Yes", "&No", "OK", "Cancel"};
const ButtonTexts kTraditional{"是(&Y)", "否(&N)", "確定", "取消"};
const ButtonTexts kSimplified{"是(&Y)", "否(&N)", "确定", "取消"};

TEST(ToolkitTranslationsTest, MessageBoxButtonsFollowTheInstalledLanguage) {
  const fs::path system = ToolkitTranslationsFolder();
  ASSERT_TRUE(fs::exists(system / "qt_zh_TW.qm")) << "qt6-translations-l10n is installed by scripts/deps.sh";
  SetModalResponderRequired(false);
  TempFolder empty;
  // The widgets' catalogue alone, and the gathering catalogue without the parts it names.
  TempFolder widgetsOnly;
  fs::copy_file(system / "qtbase_zh_TW.qm", fs::path(widgetsOnly.Path()) / "qtbase_zh_TW.qm");
  TempFolder partsMissing;
  fs::copy_file(system / "qt_zh_TW.qm", fs::path(partsMissing.Path()) / "qt_zh_TW.qm");

  struct Row {
    const char* name;
    std::string folder;  // empty: Qt's own translations folder, as the program installs them
    const char* lang;
    bool installed;
    ButtonTexts texts;
    const char* logged;  // part of the one line logged on failure; null when nothing is logged
  };
  // Each row follows the one before, so a failing row also shows the earlier language is gone.
  const std::vector<Row> rows = {
      {"Traditional", "", "TW", true, kTraditional, nullptr},
      {"Simplified replaces it", "", "CN", true, kSimplified, nullptr},
      {"file missing", empty.Path(), "TW", false, kEnglish, "qt_zh_TW.qm"},
      {"widgets' catalogue only", widgetsOnly.Path(), "TW", true, kTraditional, nullptr},
      {"catalogue without its parts", partsMissing.Path(), "TW", false, kEnglish, "cannot be loaded"},
      {"no such language", "", "EN", false, kEnglish, "\"EN\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> log;
    const ToolkitTranslationLog toLog = [&](const std::string& line) { log.push_back(line); };
    EXPECT_EQ(row.folder.empty() ? InstallToolkitTranslations(row.lang, toLog)
                                 : InstallToolkitTranslationsFrom(row.folder, row.lang, toLog),
              row.installed);
    EXPECT_EQ(ShownTexts(), row.texts);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text().toStdString(), row.texts.ok);
    if (row.logged == nullptr) {
      EXPECT_TRUE(log.empty()) << log.front();
    } else {
      bool found = false;
      for (const std::string& line : log) found = found || line.find(row.logged) != std::string::npos;
      EXPECT_TRUE(found) << (log.empty() ? std::string("nothing logged") : log.back());
    }
  }
  SetModalResponderRequired(true);
}

}  // namespace
