#pragma once
// Dates as the charts' calendars count them: OLE automation dates (days since 30 December 1899, the fraction the
// time of day) and their week days, Sunday first as the Windows calendar numbers them.

// The days of a month (1 to 12) of a year, February by the Gregorian leap rule; 0 for another month.
int DaysInMonth(int year, int month);
// The OLE date of midnight of a date YYYYMMDD; false (out untouched) for a date that is no calendar day or lies
// outside the years 100 to 9999 an OLE date can hold.
bool OleDateFromDate(int yyyymmdd, double& out);
// 1 (Sunday) to 7 (Saturday); -1 when the date cannot be turned into a calendar time (outside the years 100 to
// 9999, or not a number).
int GetOleDateWeekDay(double oleDate);
