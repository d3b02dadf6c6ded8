#pragma once
// Calendar steps over the YYYYMMDD date texts of the news lists: the day before a date and the whole days between
// two, which the news windows use to split the days they show between the news store and a symbol's history.

#include <string>

// Whether the text is eight digits of a real calendar day.
bool IsNewsDate(const std::string& date);
// The calendar day before a date, "%.4d%.2d%.2d"; a text that is not a full date comes back unchanged.
std::string NewsDayBefore(const std::string& date);
// Whole days from one date to another (negative when to lies before from); 0 when either is not a full date.
int NewsDaysBetween(const std::string& from, const std::string& to);
