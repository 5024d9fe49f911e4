// The worksheets the program keeps in the user's workbook beside the departments': the earlier
// moves of vacation parts and the register of notices. They are no department, so the load passes
// them by as it passes «Тальвиса», and the save writes them from the schedule's own values.
#pragma once

#include <QString>

namespace ServiceWorksheets {

inline QString moves()
{
    return QStringLiteral("Переносы отпусков");
}
inline QString noticeRegister()
{
    return QStringLiteral("Журнал уведомлений");
}

// The whole name as it stands, as the load compares «Тальвиса».
inline bool isServiceWorksheet(const QString &name)
{
    return name == moves() || name == noticeRegister();
}

} // namespace ServiceWorksheets
