// The one exception type of the spreadsheet reader: its message is the text shown
// to the user (UTF-8).
#pragma once

#include <stdexcept>

class SheetsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
