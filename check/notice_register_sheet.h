// The register of notices as the service worksheet «Журнал уведомлений» of the workbook holds it:
// a heading row, then one row a notice by number: №, Лист, Таб. номер, Ф.И.О., Часть, Начало
// отпуска, Дней, Вид отпуска, Вручить не позднее, Вручено, Аннулировано (empty for a notice that
// holds, «заменено № 12» for one a later notice replaced, «да» for one nothing replaced). The state
// is not kept: it follows from the dates and the day it is looked at.
#pragma once

#include "check/notice_register.h"

#include <QList>
#include <QStringList>

QStringList noticeRegisterHeading();

// The worksheet's rows from the first: the heading, the notices, then the rows that were no notice.
QList<QStringList> noticeRegisterRows(const NoticeRegister &reg);

// The rows read back; the first is the heading (whatever it says) and empty rows are passed by. A
// row that is no notice the program wrote (no number or one above MaxNumber, a number given twice,
// a start or a date that is none, a part outside 1..5) goes to unreadableRows.
NoticeRegister noticeRegisterOfRows(const QList<QStringList> &rows);

// The register as the schedule's worksheet holds it, brought up to the schedule as it stands
// (NoticeRegister::reconcile): a moved part's notice void and a new one for its new start,
// numbered on, and a notice for every vacation that needs one.
NoticeRegister reconciledRegisterOf(const Schedule &schedule, const WorkingDays &days);
