#pragma once
// What every test of the installed program shares: its own desktop and a private copy of the demo installation,
// the program started there and ended with SIGTERM, a person's steps (the trade login, a page number typed into
// the symbol box) and the pictures of the screen, kept with the program's main log in the test's output folder
// ($VK_TEST_OUTPUT when set, else test-output in the test's build folder). With VK_DOC_PICTURES=<folder> set, the
// pictures the README shows are written into that folder too, each once the checks of what it shows passed.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/installed/InstalledProgram.h"
#include "app/tests/installed/PictureRegions.h"
#include "app/tests/installed/ScreenPicture.h"
#include "app/tests/installed/XDesktop.h"
#include "testsupport/TempFolder.h"

// The README's pictures: the main frame after the login (the demo page set), the quote table, the intraday chart
// and the K-line chart.
inline constexpr const char* kDocsMainFrame = "main-frame.png";
inline constexpr const char* kDocsQuotePage = "quote-page.png";
inline constexpr const char* kDocsTickPage = "tick-page.png";
inline constexpr const char* kDocsKChartPage = "kchart-page.png";

// The fields of the program's forms (the symbol box, the order forms' edit boxes) are white boxes at least this
// tall.
constexpr int kFieldMinHeight = 12;
// The caption of the broker's notice the frame floats after the login: a window of the program that is no dialog
// (nothing waits for its answer; it stays until the user closes it).
inline constexpr const char* kNoticeBarTitle = "公告";
// How long a page's panes may take to fill after it opened: the test goes on as soon as they have, and a machine
// loaded by other builds and tests may need many times what a quiet one does.
inline constexpr std::chrono::seconds kPageDrawWait{60};

class InstalledProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program and waits for its main frame on the screen.
  bool StartProgram(const std::vector<std::string>& args = {});
  // Ends it with SIGTERM; it exits 0 within the bound.
  void StopProgram();
  // Enter on the trade login dialog (the demo user is filled in), then on the login notice and the account
  // announcement that follow it.
  bool LogIn();

  // The program's main frame (its largest window) and its other windows (dialogs) now.
  bool FindFrame(XWindow* frame) const;
  std::vector<XWindow> Dialogs() const;
  // The ids of the program's windows now: what a step's new window is not.
  std::vector<std::string> WindowIds() const;
  bool WaitForDialog(std::chrono::milliseconds limit, XWindow* dialog) const;
  bool WaitForDialogGone(const XWindow& dialog, std::chrono::milliseconds limit) const;
  // Until the program has no window of that id on the screen.
  bool WaitForWindowGone(const XWindow& window, std::chrono::milliseconds limit) const;
  // Activates the dialog and presses Enter on it (its default button); true when it closed.
  bool AnswerDialog(const XWindow& dialog);
  // Answers every dialog still open (after a step that failed half way).
  void CloseDialogs();

  // A picture of the screen, kept as <name>.png in the output folder.
  ScreenPicture Capture(const std::string& name);
  // Pictures taken until one shows what `ready` looks for, or `limit` has passed: the last one. A person gives a
  // page a few seconds to fill.
  ScreenPicture CaptureWhen(const std::string& name, const std::function<bool(const ScreenPicture&)>& ready,
                            std::chrono::milliseconds limit);
  std::filesystem::path PicturePath(const std::string& name) const { return output_ / (name + ".png"); }
  // Clicks into a white field of a form (an edit box) as a person does, by its text's start.
  void ClickField(const CRect& field);
  // Opens the menu bar's menu at `index` (in the order its captions stand, the application menu first) with a
  // click on its caption and presses `keys` in it once its drop-down shows; false with a failure when the menu
  // bar has no such caption or no drop-down came.
  bool ChooseFromMenu(size_t index, const std::string& keys);
  // Opens a context menu with a right click at `point` on a dark page and presses `keys` in it once it shows,
  // the picture of it kept as <name>.png; false with a failure when no menu came.
  bool ChooseFromContextMenu(const std::string& name, CPoint point, const std::string& keys);
  // Types into the tool bar's symbol box (the first white field under the menu bar) and presses Enter.
  void TypeIntoSymbolBox(const std::string& text);
  // Types the page's number into the symbol box and waits for the page to show and fill.
  void OpenPage(const std::string& number);
  // The plot of the one pane a page shows (the bars' area of a K-line chart); empty when there is none.
  CRect OnlyPanePlot(const ScreenPicture& picture, COLORREF gutter) const;
  // Pictures until the page's one pane shows a K-line chart's bars: its plot, empty with a failure when none
  // came; the picture is kept as <name>.png and handed back.
  CRect WaitForKChartPlot(const std::string& name, COLORREF gutter, ScreenPicture* shown);
  // The frame's page area in a picture; a failure when it is not found.
  CRect PageArea(const ScreenPicture& picture);
  // How many failures the test has met so far: a picture goes to the README only when none came while it was
  // judged.
  static int FailureCount();
  // Writes the frame's part of a kept picture under a README name when the test ends.
  void KeepForDocs(const std::string& name, const std::string& docsName);

  static void Pause(std::chrono::milliseconds time);
  static bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

  TempFolder temp_{"veskavelt-installed"};  // removed with what the test left in it
  const std::filesystem::path root_ = temp_.Path();
  std::filesystem::path output_;
  XDesktop desktop_;
  InstalledProgram program_;
  XWindow frame_;
  // LogIn leaves the broker's notice on the screen (else it closes it as a person would).
  bool keepNoticeBar_ = false;

 private:
  struct DocsPicture {
    std::string name;
    std::string docsName;
    CRect part;
  };
  std::vector<DocsPicture> docs_;

  // Whether a drop-down of the program shows that was none of the windows `before` listed.
  bool DropDownShown(const std::vector<std::string>& before) const;
};
