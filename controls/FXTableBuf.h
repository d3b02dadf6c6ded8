#pragma once
// The cells of the currency cross-rate table and the rules that fill them. Matrix index 0 is the base currency,
// index k (1 to n) the currency of the k-th configured symbol, each symbol quoting its currency against the base.
// Cell (b, d) is the price of one unit of currency b in units of currency d: row 0 holds the price of the base in
// each currency, column 0 each currency's price in the base, and every other cell is their quotient. A symbol's
// direction flag says which way it quotes: "t" gives its mid as the base's price in its currency (row 0) and the
// inverse in column 0; any other flag ("f") the reverse.

#include <cstdint>
#include <string>
#include <vector>

class CStockKey;

// The value of a cell without a rate.
constexpr double kFXNoValue = -2147483648.0;

class CFXTableBufItem {
 public:
  virtual ~CFXTableBufItem() = default;
  std::string text = "--";
  double value = kFXNoValue;
  int column = -1;  // kept for the cell's owners; the table does not read it
  bool changed = false;
  // The time (seconds) of the last change + 1.
  std::int64_t stamp = 0;
};

struct CFXTableBufItemArray {
  int row = 0;
  std::vector<CFXTableBufItem> cells;
};

class CFXTableBuf {
 public:
  // A cell's place in the matrix.
  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell& other) const { return row == other.row && column == other.column; }
  };

  // The symbols by matrix index - 1: each configured symbol keeps its own place, so a symbol whose key could not
  // be made is a null key and its row and column show "--" while the others keep their flags. The buffer does
  // not own the keys; they must outlive it or the next Build.
  void SetSymbols(std::vector<const CStockKey*> keys, std::vector<std::string> flags);
  // Frees the old cells, makes n + 1 rows of n + 1 new cells and computes each, row 0 first, none marked.
  void Build();
  // Every cell becomes a new cell ("--", no value, unmarked); the size stays.
  void ResetCells();
  void Clear() { m_rows.clear(); }
  bool IsBuilt() const { return !m_rows.empty(); }
  // n, the number of configured symbols.
  int GetSymbolCount() const { return static_cast<int>(m_keys.size()); }
  // The number of columns (n + 1) of a built buffer, else 0.
  int GetColumnCount() const { return static_cast<int>(m_rows.size()); }
  // Null outside the matrix.
  const CFXTableBufItem* GetCell(int row, int column) const;
  // The key of matrix index k (null for 0, a missing key or outside).
  const CStockKey* GetKey(int index) const;

  // After a quote of the symbol at matrix index k: column k of every row (row 0 first), then row k, computed
  // again; each cell whose text changed takes the new text and value and is marked with stamp now + 1. The
  // cells that changed, in that order.
  std::vector<Cell> UpdateSymbol(int index, std::int64_t nowSeconds);
  // Clears the marks of cells stamped before now - 1, so a change stays marked until the clock shows its time
  // + 3. The cells that lost their mark.
  std::vector<Cell> ExpireMarks(std::int64_t nowSeconds);

  // The mid of a symbol's key: bid (49) and ask (50), each taken as the reference price (6) when missing or not
  // above 0; their mean when both are there, the one there otherwise; kFXNoValue without a key or either.
  static double MidOf(const CStockKey* key);
  // The rule of cell (b, d) against the buffer's row 0 as it stands: its value (kFXNoValue without a rate) and
  // text ("%.4f", "1" on the diagonal, "--" without a rate).
  void Compute(int row, int column, double& value, std::string& text) const;

 private:
  double RowZeroValue(int column) const;
  bool Refresh(int row, int column, std::int64_t nowSeconds);

  std::vector<const CStockKey*> m_keys;
  std::vector<std::string> m_flags;
  std::vector<CFXTableBufItemArray> m_rows;
};
