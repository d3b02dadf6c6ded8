#pragma once
// CKvNewsBar: a main frame's floating news detail bar. It fetches a headline's story through the news store and
// shows it as its provider wrote it, under a header of headline, time, provider and the codes it concerns (or
// the caller's links of its symbols), in a page of its HTML control with the bar's style block. The page is
// shown read-only: no script of a story runs and it loads nothing from outside the program.

#include <memory>
#include <string>
#include <vector>

#include "config/FontSize.h"
#include "platform/ui/ImageList.h"
#include "pages/panes/NewsDetailBar.h"
#include "util/KvNewsMapi.h"
#include "util/NewsMailFile.h"
#include "web/FloatingHtmlBar.h"

class CFileDialog;
class CNewsPrintJob;
class CKVIconButton;

class CKvNewsBar : public CFloatingHtmlBar, public INewsDetailBar {
 public:
  // The row of buttons over the page: save, print, mail, font larger, smaller and back to the default, close.
  static constexpr UINT kCmdSave = 9590;
  static constexpr UINT kCmdPrint = 9591;
  static constexpr UINT kCmdMail = 9592;
  static constexpr UINT kCmdFontLarger = 9593;
  static constexpr UINT kCmdFontSmaller = 9594;
  static constexpr UINT kCmdFontReset = 9595;
  static constexpr UINT kCmdClose = 9596;
  static constexpr int kButtonCount = 7;
  static constexpr int kButtonHeight = 20;

  CKvNewsBar();
  ~CKvNewsBar() override;

  // The bar, hidden, as a floating window of the frame.
  BOOL Create(CWnd* frame);

  BOOL ShowNewsItem(const HQNewsHeadline* record, const std::string& symbolLinks) override;
  BOOL ShowStockNewsItem(const HQStockNewsHeadline* record) override;
  CWnd* GetBarWnd() override { return this; }
  // The page last shown (empty before the first story).
  const std::string& GetShownPage() const { return m_page; }
  // The story text as the service gave it (what a save writes), and the page's font size in pixels.
  const std::string& GetStoryText() const { return m_story.text; }
  CNewsPrintJob* GetPrintJob() const { return m_print.get(); }
  // The file the last mail attached (empty before the first).
  std::string GetMailFilePath() const { return m_mailFile.GetPath(); }
  int GetFontPixels() const { return m_font.GetSize(); }
  CKVIconButton* GetButton(int i) const;
  // A saved story's name: ".htm" appended unless it ends so already, in any case.
  static std::string SaveName(const std::string& path);

  // The story page's style block: the colours (the colour set's Windows values, red in the low byte) and the
  // font for the body and the tables, and the links in the scheme's link colour.
  static std::string BuildCss(COLORREF background, COLORREF text, COLORREF link, const std::string& family,
                              int fontPixels);
  // The page of a story under its header (trailing blanks trimmed; an empty one takes no break): without the
  // style block when the story brings its own layout ("<DIV id=z-sjn>"); the login's HTML server put in for its
  // macro.
  static std::string ComposePage(const std::string& styleBlock, const std::string& header, const std::string& story,
                                 const std::string& htmlServer);

  struct Story {
    std::string headline;
    std::string when;      // date and time as the reader reads them
    std::string provider;  // the provider's name
    std::string text;      // the story as the service gave it
    std::string links;     // the symbols and categories it concerns, comma-separated
    // The links of the symbols it concerns, as the caller built them (markup, texts escaped); shown in place
    // of the codes when there are any.
    std::string symbolLinks;
  };
  // The page of a story: the header of the bar's own texts, escaped, over the story as it came (a story not come
  // yet says so); 0 pixels: the template's font size.
  static std::string BuildPage(const Story& story, COLORREF background, COLORREF text, COLORREF link,
                               int fontPixels = 0, const std::string& htmlServer = std::string());
  // Shows a story: its page in the control, its headline as the floating frame's caption, the bar shown.
  BOOL ShowStory(const Story& story);

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The arrow and page keys scroll the story wherever the focus is in the bar; the key goes on as well.
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void LayoutControls(int cx, int cy) override;

 private:
  // Builds the page of the kept story again (a font command) and shows it where it is.
  void Render();
  void OnSaveAs();
  void OnPrint();
  void OnSendMail();
  // A story that arrived after its headline (the data service's notification 20, or 22 for a symbol's headline):
  // the shown story is read again.
  void OnDataNotify(WPARAM type, LPARAM payload);
  // A related symbol's link: the frame opens the symbol.
  void OnSymbolLink(const std::string& code);
  // A right click on a related symbol's link: the frame's menu of that symbol, its commands for that symbol.
  void OnSymbolMenu(const std::string& code, CPoint screen);
  void OnFontCommand(UINT id);
  void OnCloseBar();

  std::string m_page;
  Story m_story;
  CFontSize m_font;
  std::vector<std::unique_ptr<CKVIconButton>> m_buttons;
  CImageList m_buttonImages;
  // The save dialog while it runs, so that closing the bar ends it first.
  CFileDialog* m_saveDialog = nullptr;
  std::unique_ptr<CNewsPrintJob> m_print;
  // The market headline shown and the symbol links it was shown with (no provider: none shown).
  HQNewsHeadline m_shown{};
  std::string m_shownLinks;
  // The symbol headline shown (no provider: none shown).
  HQStockNewsHeadline m_shownStock{};
  KvNewsMapi m_mail;
  CNewsMailFile m_mailFile;
};
