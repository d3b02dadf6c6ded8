#pragma once
// An edit line with a drop-down button, the face of the symbol boxes: typing, keys and focus reach virtual
// handlers, and executing the control (Enter, a chosen list row) sends WM_NOTIFY with code 100 (the kit's
// execute notification) and the control id to the owner, which then reads the text.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

constexpr UINT kComboEditExecute = 100;

class CComboEdit : public CWnd {
 public:
  CComboEdit();
  ~CComboEdit() override;

  // A child of parent with the control id; notifications go to owner (the parent when null).
  BOOL CreateComboEdit(CWnd* parent, UINT id, const CRect& rect, CWnd* owner = nullptr);

  std::string GetEditText() const;
  // Sets the text without counting as typing.
  void SetEditText(const std::string& text);
  void SelectAll();
  void SetCaretToEnd();
  void FocusEdit();
  BOOL HasEditFocus() const;
  // The edit line's rectangle on the screen (where the drop-down list goes).
  CRect GetEditScreenRect() const;
  // Sends the execute notification to the owner.
  void Execute();
  // The window the notifications go to; a box lent to another window sends them there.
  HWND GetOwnerHwnd() const;
  void SetOwnerHwnd(HWND owner);

  // The edit line's text and background colours (0x00BBGGRR), as its painting uses them (0xFFFFFFFF when the
  // control has no face).
  void SetEditColors(COLORREF text, COLORREF back);
  COLORREF GetEditTextColor() const;
  COLORREF GetEditBackColor() const;
  // The edit line's font (face, pixel height, weight, italic); the font's pixel height is read back.
  void SetEditFont(const LOGFONT& font);
  int GetEditFontPixelHeight() const;
  // The width of the drop-down button.
  int GetThumbWidth() const;

  // What a user does, for keyboard automation and tests: typing replaces the text and counts as an edit
  // change; a key goes through OnEditKey first (Enter executes when it answers 0).
  void TypeText(const std::string& text);
  void PressKey(UINT vk);

 protected:
  virtual void OnEditChanged() {}
  // 0 not handled, 1 handled, 2 left to the default handling.
  virtual int OnEditKey(UINT vk);
  // TRUE for a key the control takes before the frame's accelerators see it (they take every other key of
  // their tables first); the key then goes through OnEditKey.
  virtual BOOL ClaimsEditKey(UINT vk);
  virtual void OnEditFocus(BOOL gained);
  virtual void OnDropDown() {}

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
