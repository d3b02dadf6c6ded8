#pragma once
// CVerticalTab: the column of a mode wizard's steps beside a step page. Each entry is a title over a line of
// description; the current entry is marked and the page's own entry (the fixed one) drawn in bold. A click on
// entry n reaches the parent as WM_LBUTTONDOWN with key flags 0 and x = n, which the pages hand to their sheet:
// entry indexes are the sheet's page indexes.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CVerticalTab : public CWnd {
 public:
  struct Header {
    UINT titleId;  // the string the title was loaded from; 0 for a title given as text
    std::string title;
    std::string description;
  };

  static constexpr int kHeaderHeight = 40;

  BOOL Create(const std::string& text, DWORD style, const CRect& rect, CWnd* parent, UINT id);
  void RemoveAll();
  void AddHeader(const std::string& title, const std::string& description);
  // The title from the string table.
  void AddHeader(UINT titleId, const std::string& description);
  int GetHeaderCount() const { return static_cast<int>(m_headers.size()); }
  const Header& GetHeader(int index) const { return m_headers.at(static_cast<size_t>(index)); }
  // An index outside the entries is ignored.
  void SetActiveTab(int index);
  int GetActiveTab() const { return m_active; }
  void SetFixedTab(int index);
  int GetFixedTab() const { return m_fixed; }
  // The entry under a point of the client area; -1 below the last.
  int HitTest(CPoint point) const;

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  std::vector<Header> m_headers;
  int m_active = -1;
  int m_fixed = -1;
};
