// The notices of the register that break art. 123 as of `today`: notice-overdue for one not
// handed over although its deadline has passed, notice-late for one handed over after it. Each is
// about the row of its employee; a notice whose employee no row names any more is about nobody.
#pragma once

#include "check/notice_register.h"
#include "check/rule_finding.h"

#include <QDate>
#include <vector>

std::vector<RowFinding> noticeFindings(const NoticeRegister &reg, const Schedule &schedule, const QDate &today);
