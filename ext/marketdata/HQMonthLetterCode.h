#pragma once
// The month-letter trade code of a futures or options contract, the form the broker's cloud lists name
// contracts by once read back: the product, for an option its strike, then the month's letter (A to L for a
// futures or a call of January to December, M to X for a put) and the last digit of the year: TXFE1, TXO17000Q1.
// A strike is written with five digits: as it stands for the index options (TXO, TFO, XIO, TGO), in hundredths
// for RHO and RTO, in tenths for any other product (45.5 is 00455).

#include <string>

// side: 'C' a call, 'P' a put, 0 a futures. yearDigit: the year's last digit. Empty for a month outside 1 to 12
// and for a strike no contract has (negative, not a number, too large to write).
std::string HQMonthLetterCode(const std::string& product, char yearDigit, int month, char side,
                              const std::string& strike);
