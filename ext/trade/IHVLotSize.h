#pragma once
// How many units one lot of a symbol holds, as the trade library answers it for the trade-service plug-in (it
// turns a mixed-market order's lots into units with it).

class IHVLotSize {
 public:
  // The units per lot of a symbol by the id the broker's order entry uses; 0 when the library does not know it.
  virtual int GetLotSize(const char* symbol) = 0;

 protected:
  ~IHVLotSize() = default;
};
