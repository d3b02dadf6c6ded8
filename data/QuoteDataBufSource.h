#pragma once
// A quote data buffer as the quote cells read it (IQuoteDataBuf): the first change mark as the cell's state, the
// second as its flag, the bar columns' bounds from the buffer's ranges. Rows are the buffer's row keys, or, for
// tables that number rows by their place in the buffer, its row indexes.

#include <string>

#include "controls/QuoteCellSource.h"
#include "data/QuoteDataBuf.h"

class CQuoteDataBufSource : public IQuoteDataBuf {
 public:
  enum class Rows { ByKey, ByIndex };
  explicit CQuoteDataBufSource(const CQuoteDataBuf* buffer, Rows rows = Rows::ByKey) : m_buffer(buffer), m_rows(rows) {}

  int GetFieldValue(int row, int field, std::string& text) const override {
    return m_buffer->GetFieldValue(RowKey(row), field, text);
  }
  int GetFieldFlag(int row, int field) const override {
    const int flag = m_buffer->GetFieldFlag(RowKey(row), field);
    return flag == kQuoteMissing ? 0 : flag;
  }
  int GetFieldState(int row, int field) const override {
    const int state = m_buffer->GetFieldHighlight(RowKey(row), field);
    return state == kQuoteMissing ? 0 : state;
  }
  void GetRangeBounds(int& low, int& high) const override {
    low = m_buffer->GetField161Min();
    high = m_buffer->GetField161Max();
  }
  void GetScaleBounds(int& low, int& high) const override {
    low = m_buffer->GetField160Min();
    high = m_buffer->GetField160Max();
  }

 private:
  int RowKey(int row) const { return m_rows == Rows::ByKey ? row : m_buffer->GetRowKey(row); }

  const CQuoteDataBuf* m_buffer;
  Rows m_rows;
};
