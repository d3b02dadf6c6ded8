#pragma once
// What the option chain asks of the detail windows the market panes give it (its call and put boards and the
// contract table between them) beyond their messages. The chain makes them by run-time class name and reaches
// them only through these (and their messages), so quote/ never links the market panes.

#include <string>

class CFont;

class IOptionBoardView {
 public:
  virtual ~IOptionBoardView() = default;
  // The chain's font size and faces; a size of 0 leaves the board to the default faces.
  virtual void SetOwnerFont(int size, const std::string& textFace, const std::string& digitFace) = 0;
};

class IOptionContractView {
 public:
  virtual ~IOptionContractView() = default;
  // The chain's text and digit fonts at its size; a null title font changes nothing.
  virtual void SetFonts(const CFont* title, const CFont* value) = 0;
};
