#pragma once
// CPageRule: one rule of a page's rule text. Warrant pages wire their frames with it: a list change or a sort
// order that reaches the page goes to one fixed frame, a symbol to another and the symbol's underlying to a
// third, instead of to the active pane.

#include <functional>
#include <string>
#include <vector>

class CListID;
class CPageViewWnd;
class CPaneFrame;
class CWnd;

class CPageRule {
 public:
  CPageRule(std::string key, std::string value);
  virtual ~CPageRule() = default;

  const std::string& GetKey() const { return m_key; }
  const std::string& GetValue() const { return m_value; }
  // The value's comma-separated target parts, in order (position 0 lists and sorts, 1 the symbol, 2 the
  // underlying).
  std::vector<std::string> GetParts() const;
  // The pieces of a text between separators, empty ones included.
  static std::vector<std::string> SplitText(const std::string& text, char separator);
  // The frame number of a target part: the decimal number after its first "-" (the whole part without one).
  static int GetFrameNumber(const std::string& part);

  // Routes a list change ("SymbolListChange:" and the list name), a sort text (holding "sort") or a symbol
  // to the frames of the window's active page that the parts name. A list id of another type than a
  // symbol-text list changes nothing.
  void Apply(CListID* listId, CPageViewWnd* wnd, const std::string& text) const;

  // Shows a list in a frame: with the frame's message window, an empty name or the "no list" name covers the
  // panes with a message and any other name uncovers them and gives every tab the list; without one, the
  // frame's current pane gets an empty symbol-text list.
  static void SetListToFrame(const std::string& name, CPaneFrame* frame);
  // Gives a sort text to every built tab of a frame; a tab not built yet keeps the sort order in its quote
  // settings when the text names rows. Nothing unless the text holds "sort:".
  static void ApplySortToFrame(CListID* listId, const std::string& text, CPaneFrame* frame);

  // The message window a pane frame of a warrant page lays over its panes (null: the frame has none): the
  // frame's own, unless a lookup was set. The frame owns the window; the routing only sets its text and shows or
  // hides it.
  using MessageWindowLookup = std::function<CWnd*(const CPaneFrame* frame)>;
  static void SetMessageWindowLookup(MessageWindowLookup lookup);
  static CWnd* GetMessageWindow(const CPaneFrame* frame);

  // The "V1" value of a symbol's extended attribute (the underlying of a warrant, the group of an index's
  // component stocks); empty when the symbol is unknown or has none.
  static std::string GetSymbolAttrV1(const std::string& symbol, int attribute);

 private:
  std::string m_key;
  std::string m_value;
};
