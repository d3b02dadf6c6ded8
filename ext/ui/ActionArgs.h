#pragma once
// The buttons of a report cell: each a command with its picture, whether it may be pressed for the row being
// drawn, and the stretch of the cell it covers; a cell's buttons are an ordered list of them.

#include <memory>
#include <vector>

#include "platform/core/WinTypes.h"

class CArgs {
 public:
  // value: the button's picture (its index in the buttons' strip).
  CArgs(UINT commandId, int value, BOOL enabled) : m_commandId(commandId), m_value(value), m_enabled(enabled) {}

  UINT GetCommandId() const { return m_commandId; }
  void SetCommandId(UINT id) { m_commandId = id; }
  int GetValue() const { return m_value; }
  void SetValue(int value) { m_value = value; }
  BOOL IsEnabled() const { return m_enabled; }
  void SetEnabled(BOOL enabled) { m_enabled = enabled != FALSE ? TRUE : FALSE; }
  // The stretch of the cell the button covers, from the cell's left edge: left inclusive, right exclusive.
  int GetExtentLeft() const { return m_extentLeft; }
  int GetExtentRight() const { return m_extentRight; }
  void SetExtent(int left, int right) {
    m_extentLeft = left;
    m_extentRight = right;
  }
  bool ExtentHolds(int x) const { return x >= m_extentLeft && x < m_extentRight; }

 private:
  UINT m_commandId;
  int m_value;
  BOOL m_enabled;
  int m_extentLeft = 0;
  int m_extentRight = 0;
};

class CActionArgs {
 public:
  CArgs* Add(UINT commandId, int value, BOOL enabled) {
    m_args.push_back(std::make_unique<CArgs>(commandId, value, enabled));
    return m_args.back().get();
  }
  int GetCount() const { return static_cast<int>(m_args.size()); }
  // Null for an index outside.
  CArgs* GetAt(int index) const {
    return index >= 0 && index < GetCount() ? m_args[static_cast<size_t>(index)].get() : nullptr;
  }
  // The last button whose stretch holds x (buttons laid over each other: the one drawn last); null for none.
  CArgs* HitTest(int x) const {
    for (auto it = m_args.rbegin(); it != m_args.rend(); ++it)
      if ((*it)->ExtentHolds(x)) return it->get();
    return nullptr;
  }

 private:
  std::vector<std::unique_ptr<CArgs>> m_args;
};
