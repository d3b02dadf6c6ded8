#pragma once
// CRecordItemVirtualText: a text cell of a virtual report's record that may be a link for the row being drawn
// (a rejected order's state, which opens its error); the report's model sets the link flag for each row. A click
// on a linked cell reaches the window the record was made for as the report's link notification.

#include <string>
#include <utility>

#include "platform/core/WinTypes.h"
#include "platform/ui/ReportControl.h"

class CRecordItemVirtualText : public CReportRecordItemText {
 public:
  CRecordItemVirtualText(std::string text, HWND host) : CReportRecordItemText(std::move(text)), m_host(host) {}

  HWND GetHost() const { return m_host; }
  BOOL IsLink() const { return m_link ? TRUE : FALSE; }
  void SetLink(BOOL link) { m_link = link != FALSE; }

 private:
  HWND m_host;
  bool m_link = false;
};
