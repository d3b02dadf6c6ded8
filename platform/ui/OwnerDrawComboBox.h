#pragma once
// COwnerDrawComboBox: a drop-down list whose owner draws its items (the fixed owner-drawn style of Windows).
// DrawItem draws the selection field of the closed control (ODS_COMBOBOXEDIT) and each item of the open list;
// every item is as high as MeasureItem answers when the control is made, or as SetItemHeight sets. The height
// of the selection field (index -1) sizes the closed control, as on Windows. The control draws its own edge
// and drop button around the field.

#include "platform/core/WinTypes.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Rect.h"

class CDC;

class COwnerDrawComboBox : public CComboBox {
 public:
  // The closed control is the selection field plus this many pixels of edge (three above, three below).
  static constexpr int kFieldEdge = 6;
  // The width of the drop button at the right end of the closed control.
  static constexpr int kDropButtonWidth = 16;

  COwnerDrawComboBox();
  ~COwnerDrawComboBox() override;

  // A drop-down list of that id, a child of parent at rect.
  BOOL Create(const CRect& rect, CWnd* parent, UINT id);
  using CWnd::Create;
  // Index -1: the selection field, and the closed control takes its height plus the edge; any other index: the
  // height of every item of the list. CB_ERR for a height of 0 or an index below -1.
  int SetItemHeight(int index, UINT height);
  int GetItemHeight(int index) const;
  // Makes the selection field as high as the text "1" measured in the control's drawing context (the pen lists
  // show no text, so the field takes the height a text list would have).
  void FitFieldToText();

  // The closed control in rect: edge, drop button and the selected item drawn by DrawItem in the field.
  void DrawFace(CDC& dc, const CRect& rect);
  // Asks DrawItem to draw an item (-1: none) into rect with the state; what the open list and the face use.
  void DrawItemAt(CDC& dc, int index, const CRect& rect, UINT state);
  // What a click on the control or its opening keys (F4, Alt+Down) do: the list opens when OnDropDown lets it.
  void DropDownAsUser();

 protected:
  // The owner's drawing of one item. Default: the item's text on the window colour, inverted when selected.
  virtual void DrawItem(LPDRAWITEMSTRUCT draw);
  // Fills the item's rectangle as its state asks (highlight when selected, button face when disabled, else the
  // window colour) and answers the colour to draw on it.
  static COLORREF FillItemBack(const DRAWITEMSTRUCT& draw);
  // Asked as the user opens the list; FALSE keeps it closed (a box that offers its choice in a window of its
  // own). Default: TRUE.
  virtual BOOL OnDropDown() { return TRUE; }
  // Asked once when the control is made. Default: keeps the height the control proposes.
  virtual void MeasureItem(LPMEASUREITEMSTRUCT measure);
  void BuildControl(const DlgItemTemplate& item) override;

 private:
  int m_fieldHeight = 0;
  int m_itemHeight = 0;
};
