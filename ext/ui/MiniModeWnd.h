#pragma once
// The mini window the terminal shows instead of its main frames in the mini display state: a small top-most
// window carrying the application title. A double click asks the owner for the normal state again.

#include <functional>
#include <string>

#include "platform/ui/Wnd.h"

class CMiniModeWnd : public CWnd {
 public:
  static constexpr int kWidth = 220;
  static constexpr int kHeight = 28;
  // Distance from the top right corner of the primary screen's work area where the window first appears.
  static constexpr int kMargin = 8;

  // Creates the window hidden; askNormal runs on a double click.
  BOOL Create(const std::string& title, std::function<void()> askNormal);
  const std::string& GetTitle() const { return m_title; }

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

 private:
  std::string m_title;
  std::function<void()> m_askNormal;
};
