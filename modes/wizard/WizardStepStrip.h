#pragma once
// CWizardStepStrip: the column of a mode wizard's steps beside a step page: a header per step, each a title
// over a line of text, the current step marked; a fixed step cannot be chosen away from.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CWizardStepStrip : public CWnd {
 public:
  struct Header {
    UINT titleId;
    std::string title;
    std::string text;
  };

  BOOL Create(const std::string& text, DWORD style, const CRect& rect, CWnd* parent, UINT id);
  void RemoveAll();
  void AddHeader(UINT titleId, const std::string& text);
  int GetHeaderCount() const { return static_cast<int>(m_headers.size()); }
  const Header& GetHeader(int index) const { return m_headers.at(static_cast<size_t>(index)); }
  void Activate(int index);
  int GetActive() const { return m_active; }
  void SetFixed(int index) { m_fixed = index; }
  int GetFixed() const { return m_fixed; }

 protected:
  void OnPaint(CDC& dc) override;

 private:
  std::vector<Header> m_headers;
  int m_active = -1;
  int m_fixed = -1;
};
