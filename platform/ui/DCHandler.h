#pragma once
// CDCHandler: the device context a drawing scope works on, remembered for the selection guards built over it
// (CContextObjHandler). It owns nothing; a null device context makes every guard over it do nothing.

#include "platform/ui/DC.h"

class CDCHandler {
 public:
  explicit CDCHandler(CDC* dc) : m_valid(dc != nullptr), m_dc(dc) {}
  virtual ~CDCHandler() = default;
  CDCHandler(const CDCHandler&) = delete;
  CDCHandler& operator=(const CDCHandler&) = delete;

  BOOL IsValid() const { return m_valid ? TRUE : FALSE; }
  CDC* GetDC() const { return m_dc; }

 protected:
  bool m_valid;
  CDC* m_dc;
};
