#pragma once
// CContextObjHandler: selects one font, pen, brush or bitmap into a device context for the length of a drawing
// scope, may swap it for another while the scope lasts, and selects the object the device context had before
// back when the scope ends, so every drawing function leaves the device context as it found it. It only
// selects: it never frees a GDI object.

#include "platform/ui/DCHandler.h"

template <class T, class Handler = CDCHandler>
class CContextObjHandler : public Handler {
 public:
  CContextObjHandler(CDC* dc, T* object) : Handler(dc), m_selected(object != nullptr) {
    if (dc != nullptr && object != nullptr) m_earlier = dc->SelectObject(object);
  }
  ~CContextObjHandler() override {
    // A device context whose surface went before the scope ended has nothing left to restore.
    if (m_selected && this->m_valid && this->m_dc != nullptr && this->m_dc->HasSurface())
      this->m_dc->SelectObject(m_earlier);
  }

  // Swaps the guard's object: the earlier one goes back first, so the one the selection returns is again the
  // earlier one and any number of swaps still restore the state from before the guard. A null object leaves
  // the earlier one selected and the guard with nothing to restore.
  void Select(T* object) {
    if (!this->m_valid) return;
    if (m_selected) this->m_dc->SelectObject(m_earlier);
    m_selected = object != nullptr;
    if (object != nullptr) m_earlier = this->m_dc->SelectObject(object);
  }

  BOOL IsSelected() const { return m_selected ? TRUE : FALSE; }

 private:
  bool m_selected;
  T* m_earlier = nullptr;
};
