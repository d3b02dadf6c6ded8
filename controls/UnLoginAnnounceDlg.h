#pragma once
// CUnLoginAnnounceDlg: a small resizable, top-most window in the screen's top left corner that shows one
// announcement of the broker as HTML above a close button. The trade-server bridge runs it modally (the
// outcome of the certificate check); the frame manager shows it without a modal loop (the broker's start
// message) and keeps the object until the window is gone.

#include <string>

#include "controls/HtmlNoticeDlg.h"
#include "platform/core/WinTypes.h"

class CUnLoginAnnounceDlg : public CHtmlNoticeDlg {
 public:
  static constexpr UINT kTemplateId = 234;

  CUnLoginAnnounceDlg(CWnd* parent, int width, int height);

  void SetCaption(const std::string& caption) { m_title = caption; }
  // Creates the window without a modal loop and shows it; FALSE when it cannot be made.
  BOOL Show();
  // Lays out the HTML window and the close button in the client area.
  virtual void Relayout();

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Layout() override { Relayout(); }

 private:
  void PlaceTopLeft();
};
