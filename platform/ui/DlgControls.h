#pragma once
// The controls of dialogs: push buttons and check boxes, edits, combo boxes and static texts. Each is a child
// window with its dialog id; it tells its parent of the user's actions with WM_COMMAND (BN_CLICKED, EN_CHANGE,
// CBN_SELCHANGE) as Windows controls do. Setting a control from code sends nothing, as on Windows; an edit
// also tells its parent when it gains and loses the keyboard focus (EN_SETFOCUS, EN_KILLFOCUS), however that
// happens.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Wnd.h"

class CBitmap;
struct DlgControlImpl;
struct LOGFONT;
class CFont;
class QComboBox;
class QWidget;

// The common part: the control's text and its creation from a template item.
class CDlgControl : public CWnd {
 public:
  CDlgControl();
  ~CDlgControl() override;

  // Creates the control as a visible child of parent from the template item.
  BOOL CreateFromTemplate(const DlgItemTemplate& item, CWnd* parent);
  virtual void SetText(const std::string& text);
  virtual std::string GetText() const;
  // The font the control shows its text in (WM_GETFONT and the font's LOGFONT): the one given with SetFont,
  // else its dialog's. The height is negative, the character height in pixels. FALSE without a control.
  BOOL GetFont(LOGFONT* lf) const;
  // Shows the text in the font (WM_SETFONT; the description is copied, the caller keeps the CFont).
  void SetFont(const CFont* font, BOOL redraw = TRUE);
  // Paints the control in these colours (0x00BBGGRR): text and background while enabled, and while disabled.
  // Transparent paints no background: the parent shows through around the text.
  void SetTextColors(COLORREF text, COLORREF background, COLORREF disabledText, COLORREF disabledBackground,
                     BOOL transparent);
  // Draws the control as it shows into a DC (WM_PRINT), each pixel scale times larger, its top-left corner at
  // (dx, dy); a transparent control leaves the DC's pixels around its text. FALSE without a DC, a scale or a size.
  BOOL Printing(CDC* dc, int scale, int dx, int dy);

 protected:
  // Builds the Qt control inside the window's widget; called once by CreateFromTemplate.
  virtual void BuildControl(const DlgItemTemplate& item) = 0;
  // Tells the parent of a user action: WM_COMMAND with (id, code) and the control's handle.
  void NotifyParent(WORD code);

  std::unique_ptr<DlgControlImpl> m_ctl;
};

// The window that holds the keyboard focus (the control whose Qt control has it); null when none of ours does.
// While an edit sends EN_KILLFOCUS it is already the window that takes the focus, as on Windows.
CWnd* GetFocusWnd();

class CButton : public CDlgControl {
 public:
  // Acts as a click of the user (BM_CLICK): a check box toggles, the parent hears BN_CLICKED. A disabled or
  // hidden button ignores it, as on Windows.
  void Click();
  UINT GetCheck() const;
  void SetCheck(UINT check);
  BOOL IsCheckBox() const { return checkBox_; }
  // A picture before the caption (BM_SETIMAGE), drawn at size; a null or empty picture takes it away. FALSE
  // before the button exists.
  BOOL SetImage(const CBitmap* picture, CSize size);
  // The size the picture is drawn at; 0 by 0 without one.
  CSize GetImageSize() const;

 protected:
  void BuildControl(const DlgItemTemplate& item) override;

 private:
  bool checkBox_ = false;
};

class CEdit : public CDlgControl {
 public:
  void SetReadOnly(BOOL readOnly = TRUE);
  BOOL IsReadOnly() const;
  // Selects characters from start to end (-1: to the end).
  void SetSel(int start, int end);
  // Acts as the user's typing: replaces the text and the parent hears EN_CHANGE. A read-only edit, or a text the
  // edit refuses (IsTextAcceptable), changes nothing and tells nothing: FALSE.
  BOOL TypeText(const std::string& text);
  // At most this many characters, typed or set (EM_LIMITTEXT); 0: no limit.
  void SetLimitText(int chars);
  // A box that only shows its text: it never takes the keyboard focus, so no caret appears in it and nothing can
  // be typed, and the mouse reaches the edit's own window (its OnLButtonDown ...) instead of the text. TRUE while so.
  void SetDisplayOnly();
  BOOL IsDisplayOnly() const;

 protected:
  void BuildControl(const DlgItemTemplate& item) override;
  // The edit gained (TRUE) or lost the keyboard focus; called just before the parent hears EN_SETFOCUS or
  // EN_KILLFOCUS. The default does nothing.
  virtual void OnEditFocus(BOOL /*gained*/) {}
  // Whether the user may leave this text in a single-line edit; a keystroke or paste that would make another
  // text is refused as it is typed. Text set by the program is not checked. The default takes any text.
  virtual BOOL IsTextAcceptable(const std::string& /*text*/) const { return TRUE; }
  // The user changed the text; the default tells the parent EN_CHANGE.
  virtual void OnUserEdit() { NotifyParent(EN_CHANGE); }

 private:
  // The parent hears EN_SETFOCUS and EN_KILLFOCUS of the Qt control.
  void WatchFocus(QWidget* control);
};

class CComboBox : public CDlgControl {
 public:
  // Makes the box a drop-down list of its own at rect in the parent's client coordinates (not from a dialog's
  // template).
  BOOL CreateDropList(const CRect& rect, CWnd* parent, UINT id);
  // The Qt box inside the control, for platform/ui's own boxes that draw or size it; null before it is made.
  QComboBox* GetComboWidget() const;
  // Appends an item; returns its index.
  int AddString(const std::string& text);
  void ResetContent();
  int GetCount() const;
  // CB_ERR when nothing is selected.
  int GetCurSel() const;
  // -1 clears the selection; CB_ERR for an index outside the list.
  int SetCurSel(int index);
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  std::string GetLBText(int index) const;
  // Acts as the user's choice of an item: selects it and the parent hears CBN_SELCHANGE.
  void SelectAsUser(int index);
  // Opens or closes the list below the box; TRUE while it is open.
  void ShowDropDown(BOOL show = TRUE);
  BOOL GetDroppedState() const;

  // The editable box's selection (CB_GETEDITSEL, CB_SETEDITSEL): characters start to end; -1 as end selects to
  // the end of the text. FALSE for a box without an edit part.
  BOOL GetEditSel(int* start, int* end) const;
  BOOL SetEditSel(int start, int end);
  // Selects the first item after `after` (-1: from the top, wrapping round) whose text begins with the text,
  // ignoring case, and shows it in the box (CB_SELECTSTRING); CB_ERR, the selection kept, when none does.
  int SelectString(int after, const std::string& text);
  // Sets the edit part's text without counting as typing.
  void SetEditText(const std::string& text);
  // The row the open list highlights; -1 when none or the list is closed.
  int GetListHighlight() const;
  void SetListHighlight(int index);
  // An editable box completes typed text by itself at first; a box that completes in its own way turns that off.
  void TurnOffBuiltInCompletion();
  // The open list's least width in pixels (CB_SETDROPPEDWIDTH, CB_GETDROPPEDWIDTH): never narrower than the box.
  // Set returns the width the list takes, CB_ERR without a box.
  int SetDroppedWidth(int width);
  int GetDroppedWidth() const;

  // What a user does, for keyboard automation and tests: a key goes through OnEditKeyDown before the edit part
  // handles it; typing replaces the edit text, puts the caret at its end and counts as an edit update.
  void PressKey(UINT vk);
  void TypeText(const std::string& text);

 protected:
  void BuildControl(const DlgItemTemplate& item) override;
  // A key pressed in the edit part, before the edit handles it. The default does nothing.
  virtual void OnEditKeyDown(UINT /*vk*/) {}
  // The user changed the edit text, before the box shows it elsewhere; the default tells the parent
  // CBN_EDITUPDATE.
  virtual void OnEditUpdate() { NotifyParent(CBN_EDITUPDATE); }
};

class CStatic : public CDlgControl {
 protected:
  void BuildControl(const DlgItemTemplate& item) override;
};
