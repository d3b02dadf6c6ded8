#pragma once
// CTickHtmlSinkBaseWnd: a tick window that shows a page of the broker's HTML server for the pane's symbol. A
// pane has one HTML view for all its web-page windows (the sink, child 7544); the window that is shown borrows
// it: it becomes the sink's parent, tells it the page number of the kind in force and lets it load that page
// for the pane's symbol, then hands the pane's symbol changes, data, fonts, colours and reloads on to it. Every
// kind of the class is offered; the sink answers a symbol the user may not see with the refusal page. The
// kind's name shows only while no page covers the window.
//
// ITickHtmlSink is what the tick windows ask of the sink; the program's HTML view answers it, made by the pane
// by run-time class (the tick windows know no HTML view).

#include <string>

#include "tick/TickChildWnd.h"

class CDC;
class CKVHtmlCtrl;

class ITickHtmlSink {
 public:
  // The run-time class the pane makes its sink of.
  static constexpr const char* kClassName = "CTickHtmlSink";
  virtual ~ITickHtmlSink() = default;

  virtual CWnd* GetSinkWnd() = 0;
  // The sink's own HTML control; null before the sink made it.
  virtual CKVHtmlCtrl* GetSinkCtrl() const = 0;
  // The page number that goes into the page's address.
  virtual void SetTickSubMode(int page) = 0;
  virtual int GetTickSubMode() const = 0;
  // The pane's font size or faces changed: the page takes them.
  virtual void ApplyPaneFont() = 0;
  // The page's picture into a DC whose mapping scales it (straight at the scale when no picture can be had).
  virtual void DrawContent(CDC* dc, int scale) = 0;
  // Whether the sink's control takes no focus when clicked.
  virtual void SetControlNoFocus(BOOL noFocus) = 0;
  virtual BOOL GetControlNoFocus() const = 0;
  // Ends what the shown page subscribed (its quotes, ticks and HTML data items).
  virtual void ReleaseSinkPageData() = 0;
  // The name the page reads of the colour set in force.
  virtual void UpdateSinkColorSetName() = 0;
  // The page last asked for: its address, or the program's refusal page.
  virtual const std::string& GetLoadedPage() const = 0;
};

class CTickHtmlSinkBaseWnd : public CTickKindPlaceholderWnd {
  DECLARE_DYNCREATE(CTickHtmlSinkBaseWnd, CTickKindPlaceholderWnd)
  CTickHtmlSinkBaseWnd() = default;

  // The server's page number of a kind; 0 for a kind without one.
  static int GetTickSubMode(int kind);
  BOOL IsAvailable() override { return TRUE; }

  // The pane's sink (not owned), which the pane hands over; its colour-set name follows the window's.
  void AttachSink(ITickHtmlSink* sink);
  // The owner pane's sink (the one handed over without a pane); null without either.
  ITickHtmlSink* GetSink();
  // The kind whose page the window loads: the settings' Subchart, or the pane's default kind when the pane has
  // no window of it; 0 without a pane or settings.
  int GetSubwindowKind() const;
  // Whether the sink is this window's now.
  BOOL HoldsSink() const;
  // The page last asked for: its address, or the refusal page; empty while the window holds no sink.
  std::string GetLoadedPage() const;

  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  // The sink is the pane's: it goes back to the pane rather than down with this window.
  void OnDestroy() override;

 private:
  void ReturnSink();

  ITickHtmlSink* m_sink = nullptr;
  BOOL m_savedNoFocus = TRUE;
};
