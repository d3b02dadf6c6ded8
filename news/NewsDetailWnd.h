#pragma once
// CNewsDetailWnd: the story view under a news pane's headline list (type 2). A title bar with the shown
// headline and a close box, and below it the story as a page of the news pane's colours and font, shown read
// only: the data service's text runs no script and reaches nothing of the program.

#include <memory>
#include <string>

#include "ext/marketdata/HQNewsRecords.h"
#include "news/NewsChildWnd.h"
#include "news/PinButton.h"
#include "util/KvNewsMapi.h"
#include "util/NewsMailFile.h"

class CNewsHtml;
class CNewsModeData;
class CNewsPaneWnd;

class CToolTipCtrl;

class CNewsDetailWnd : public CNewsChildWnd {
  DECLARE_DYNCREATE(CNewsDetailWnd, CNewsChildWnd)
  static constexpr UINT kHtmlId = 9081;
  static constexpr UINT kCloseCommand = 9077;
  static constexpr UINT kPinCommand = 9078;
  static constexpr UINT kMailCommand = 9085;
  // The tips over the pin and the mail boxes.
  static constexpr UINT kPinTipString = 43691;
  static constexpr UINT kMailTipString = 47351;
  // The copy menu over selected text of the story.
  static constexpr UINT kCopyMenuCopy = 9561;
  static constexpr UINT kCopyMenuSelectAll = 9562;
  // The title bar: the pane's font size and this much more, never lower than kMinTitleHeight.
  static constexpr int kTitleExtra = 8;
  static constexpr int kMinTitleHeight = 16;
  static constexpr int kNoModeFontSize = 12;
  static constexpr int kButtonSize = 16;
  static constexpr int kCloseRight = 17;
  static constexpr int kPinRight = 33;
  static constexpr int kMailRight = 49;

  CNewsDetailWnd();
  ~CNewsDetailWnd() override;

  // The story of item index of the pane's news array.
  void ShowStory(int index);
  // An empty page in the story colours.
  void ShowBlankPage();
  // The shown item again with a fresh style block.
  void RefreshPage();
  int GetShownIndex() const { return m_shownIndex; }
  // A pinned story stays while the selection moves; a click on a headline still replaces it.
  BOOL IsPinned() const { return m_pinButton.IsDown(); }
  // The tips of the title bar's pin and mail boxes.
  const CToolTipCtrl* GetButtonTips() const { return m_tips.get(); }
  const HQNewsHeadline& GetShownRecord() const { return m_shownRecord; }
  // The page last handed to the page control.
  const std::string& GetPageContent() const { return m_page; }
  void SetFocusMark(int mark);
  int GetFocusMark() const { return m_focusMark; }
  void RepaintTitle() { Invalidate(FALSE); }
  int GetTitleHeight() const;
  CRect GetCloseRect() const;
  CRect GetPinRect() const;
  CRect GetMailRect() const;
  // Mails the shown story: the page goes into a file of the user's own, attached to a mail with the headline as
  // subject that the user's mail program opens for the user to complete. The file stays until the next mail or
  // until the view closes (the mail program reads it later); without a story or a mail program none stays.
  void SendStoryMail();
  // The file the last mail attached; empty when none stays.
  std::string GetMailFilePath() const { return m_mailFile.GetPath(); }
  CNewsHtml* GetHtmlView() const { return m_html.get(); }
  // Copies the page's selected text to the clipboard; FALSE when nothing is selected.
  BOOL CopySelection();

  // Printing by drawing: the view as it shows, drawn into a DC at a scale.
  void PrintTo(CDC* dc, int scale);
  // The story's rows of the pane's printed HTML document: the headline of a shown story, then the page.
  void AppendStoryHtml(std::string& html) const;

  void RefreshLayout() override;
  int GetMinHeight() override { return GetTitleHeight(); }
  void OnNewsArrayChanged(BOOL visibleChanged) override;
  void ResetChild() override;
  void OnColorsChanged() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // What a click on a symbol link of the story does.
  void OnSymbolLink(const std::string& code);
  // What a right click on a symbol link does: the symbol's menu of the main frame at the screen point.
  void OnSymbolMenu(const std::string& code, CPoint screen);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;

 private:
  CNewsPaneWnd* GetPaneWnd() const;
  CNewsModeData* GetNewsModeData() const;
  std::string BuildStyle() const;
  // The title bar's box at a distance from the right edge.
  CRect TitleBox(int fromRight) const;
  // withBase: the page's relative addresses resolve against the login's HTML server.
  void Show(const std::string& page, BOOL withBase);
  // The full symbol of a link's code; empty (and the focus taken) when the table does not know it.
  std::string LinkSymbol(CNewsPaneWnd* pane, const std::string& code);
  void OpenCopyMenu(CPoint screen);
  // The background and the title bar with its boxes and headline.
  void DrawTitleBar(CDC& dc);
  void Layout();
  void PlaceButtons();

  std::unique_ptr<CNewsHtml> m_html;
  std::unique_ptr<CToolTipCtrl> m_tips;
  HQNewsHeadline m_shownRecord{};
  int m_shownIndex = -1;
  int m_focusMark = 0;
  CPinButton m_pinButton;
  CPinButton m_mailButton;
  std::string m_page;
  KvNewsMapi m_mail;
  CNewsMailFile m_mailFile;
};
