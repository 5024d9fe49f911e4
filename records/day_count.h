// A vacation part's day count (worksheet column 5) read as the computation reads it: a whole
// number as parseInteger takes it, the text as it stands ("28 " with a trailing blank is none).
// The checks tell a count that is no number from one that is no vacation (0 or less).
#pragma once

#include <QString>

struct DayCount {
    enum class Reading { Blank, NotNumber, NotPositive, Positive };
    Reading reading = Reading::Blank;
    int days = 0; // the number read, for NotPositive and Positive

    bool isPositive() const { return reading == Reading::Positive; }
    static DayCount of(const QString &text);
};
