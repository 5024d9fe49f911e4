// The register of notices for scripts (`otpusk notices FILE --register -`): a header line, then
// one line a notice by number, its fields separated by tabs and a tab, a line break, a carriage
// return, a NUL or a backslash inside a text written as \t, \n, \r, \0 and \\, as `history` does:
//   number worksheet personnel employee part start days kind deadline handed state replaced_by
// dates as dd.mm.yyyy (empty when not given), the state as noticeStateName gives it on `today`.
#pragma once

#include "check/notice_register.h"

#include <QDate>
#include <QString>

// The lines, each ended by "\n".
QString noticeRegisterTsv(const NoticeRegister &reg, const QDate &today);
