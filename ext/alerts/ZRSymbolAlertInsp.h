#pragma once
// What the symbol-alert manager and a main frame ask of the frame's alert inspector, the small floating window
// that lists the alerts of one symbol (a clicked mark's): the manager names the symbol, places and shows it and
// has it read the symbol's alerts again when more came; the frame hides it. The window itself lives above the
// stand-ins; the frame makes it through a factory start-up hands down.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Point.h"

class CWnd;

class IZRSymbolAlertInspector {
 public:
  virtual ~IZRSymbolAlertInspector() = default;
  // Empties the list and shows the first page of the symbol's alerts again.
  virtual void Reload() = 0;
  // The same, the alerts fetched before the list is emptied, then everything repainted.
  virtual void Update() = 0;
  // Moves the floating window to a screen point, kept on the monitor of the main frame.
  virtual void SetPosition(CPoint screen) = 0;
  // Shows it with the first page of the symbol's alerts, or hides it; the list is emptied either way.
  virtual void Show(bool show) = 0;
  // Empties the list.
  virtual void Clear() = 0;
  virtual void SetSymbol(const std::string& symbol) = 0;
  virtual std::string GetSymbol() const = 0;
  // A number the one who shows the inspector keeps with it; the inspector only holds it.
  virtual void SetTag(int tag) = 0;
  virtual int GetTag() const = 0;
  // Whether it is on screen.
  virtual bool IsShown() const = 0;
  // The inspector's window (its bar); null before it was made.
  virtual CWnd* GetInspectorWnd() const = 0;
};

// Makes a main frame's alert inspector, hidden; null when it cannot be made.
using AlertInspectorFactory = std::function<std::unique_ptr<IZRSymbolAlertInspector>(CWnd* mainFrame)>;
