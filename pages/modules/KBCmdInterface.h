#pragma once
// CKBCmdInterface: a keyboard chart command, the one action a typed code, a function key, a pane command or a
// double click asks of a chart pane. An object is made for one action, executed on its target window and
// destroyed.

class CWnd;

class CKBCmdInterface {
 public:
  virtual ~CKBCmdInterface() = default;
  virtual void Execute(CWnd* target) = 0;
};
