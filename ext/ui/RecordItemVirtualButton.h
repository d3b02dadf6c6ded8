#pragma once
// CRecordItemVirtualButton: the button cell of a virtual report's record (cancel, change quantity, change
// price): its buttons lie side by side from the cell's left edge, each as wide as given with a gap between. The
// report's model enables the buttons that apply to the row before the cell is drawn or clicked, and finds the
// button a click hit by the buttons' stretches. A button is drawn over its stretch with the text its picture
// has been given; a picture without a text is not drawn.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/ui/ActionArgs.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ReportControl.h"

class CRecordItemVirtualButton : public CReportRecordItem {
 public:
  // The item takes the buttons over.
  CRecordItemVirtualButton(std::unique_ptr<CActionArgs> actions, int buttonWidth, int gap);

  // The buttons are pictures: the cell has no text.
  std::string GetCaption() const override { return std::string(); }
  CActionArgs* GetActions() const { return m_actions.get(); }
  int GetButtonWidth() const { return m_buttonWidth; }
  // The button under x (from the cell's left edge), null for none.
  CArgs* HitTest(int x) const { return m_actions != nullptr ? m_actions->HitTest(x) : nullptr; }
  // The text the buttons of a picture show on their faces.
  void SetFaceText(int image, const std::string& text) { m_faces[image] = text; }
  // The buttons the cell draws, as they stand for the row being drawn: each over its stretch, with its
  // picture's text, greyed when it may not be pressed.
  void GetFaces(std::vector<ReportCellButton>* faces) const;

 protected:
  // Lays the buttons side by side from x 0.
  void LayOut(int buttonWidth, int gap);

 private:
  std::unique_ptr<CActionArgs> m_actions;
  int m_buttonWidth;
  std::map<int, std::string> m_faces;
};
