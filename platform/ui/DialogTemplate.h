#pragma once
// A dialog template laid out in code: the caption, the size and the controls by id, as a resource template
// would give them. Dialogs fill one in BuildTemplate; CDialog creates the controls from it.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"

struct DlgItemTemplate {
  enum class Kind { Button, CheckBox, Edit, ComboBox, Static };
  Kind kind = Kind::Static;
  int id = 0;
  std::string text;
  CRect rect;
  DWORD style = 0;  // BS_*, ES_*, CBS_* and WS_DISABLED
};

class CDialogTemplate {
 public:
  CDialogTemplate& Caption(const std::string& text) {
    caption_ = text;
    return *this;
  }
  CDialogTemplate& Size(int width, int height) {
    width_ = width;
    height_ = height;
    return *this;
  }
  // The dialog's window style: a caption window by default; WS_CHILD for a page that lives inside another
  // window (a tab control's page, a form), WS_THICKFRAME for one the user may resize.
  CDialogTemplate& Style(DWORD style) {
    style_ = style;
    return *this;
  }
  CDialogTemplate& Button(int id, const std::string& text, const CRect& rect, DWORD style = 0) {
    return Add(DlgItemTemplate::Kind::Button, id, text, rect, style);
  }
  CDialogTemplate& CheckBox(int id, const std::string& text, const CRect& rect, DWORD style = 0) {
    return Add(DlgItemTemplate::Kind::CheckBox, id, text, rect, style);
  }
  CDialogTemplate& Edit(int id, const CRect& rect, DWORD style = 0) {
    return Add(DlgItemTemplate::Kind::Edit, id, std::string(), rect, style);
  }
  CDialogTemplate& ComboBox(int id, const CRect& rect, DWORD style = 0) {
    return Add(DlgItemTemplate::Kind::ComboBox, id, std::string(), rect, style);
  }
  CDialogTemplate& Static(int id, const std::string& text, const CRect& rect, DWORD style = 0) {
    return Add(DlgItemTemplate::Kind::Static, id, text, rect, style);
  }

  const std::string& GetCaption() const { return caption_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  DWORD GetStyle() const { return style_; }
  const std::vector<DlgItemTemplate>& GetItems() const { return items_; }

 private:
  CDialogTemplate& Add(DlgItemTemplate::Kind kind, int id, const std::string& text, const CRect& rect, DWORD style) {
    items_.push_back({kind, id, text, rect, style});
    return *this;
  }

  std::string caption_;
  int width_ = 320;
  int height_ = 200;
  DWORD style_ = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  std::vector<DlgItemTemplate> items_;
};
