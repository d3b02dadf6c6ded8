#pragma once
// Creating a dialog control of our own class at a place of a dialog, as a template item would: the kind of
// control follows from the class (a CStatic, CEdit, CButton or CComboBox at its root).

#include <string>
#include <type_traits>

#include "platform/core/WinTypes.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Rect.h"

template <class T>
constexpr DlgItemTemplate::Kind DlgItemKindOf() {
  if constexpr (std::is_base_of_v<CEdit, T>) return DlgItemTemplate::Kind::Edit;
  else if constexpr (std::is_base_of_v<CButton, T>) return DlgItemTemplate::Kind::Button;
  else if constexpr (std::is_base_of_v<CComboBox, T>) return DlgItemTemplate::Kind::ComboBox;
  else return DlgItemTemplate::Kind::Static;
}

template <class T>
BOOL CreateDlgControl(T& control, CWnd* parent, int id, const std::string& text, const CRect& rect, DWORD style) {
  static_assert(std::is_base_of_v<CDlgControl, T>, "a dialog control");
  DlgItemTemplate item;
  item.kind = DlgItemKindOf<T>();
  item.id = id;
  item.text = text;
  item.rect = rect;
  item.style = style;
  return control.CreateFromTemplate(item, parent);
}
