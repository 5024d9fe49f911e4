// What the card tests share: the window of the window's tests (shown, activated, errors recorded),
// record lines built field by field, worksheets put straight into the record list, and the looks
// of the card's cells as its models report them.
#pragma once

#include "gui_test_support.h"
#include "list_page_object.h"

#include "app/card/card_calendar_model.h"
#include "app/card/card_page.h"
#include "app/card/entitlement_model.h"
#include "app/main_window.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "records/record_fields.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace card_test {

// One vacation period of an employee line.
struct Period {
    QString days;
    QString dates;
    QString kind;
};

// An employee line as loading writes it (23 fields joined, then "~~").
inline QString employeeLine(int row, const QString &name, const std::vector<Period> &periods,
                            const QString &lineCount = QStringLiteral("2"), int sheet = 0)
{
    RecordFields rec;
    rec.setField(Field::SheetIndex, QString::number(sheet));
    rec.setField(Field::RowNumber, QString::number(row));
    rec.setField(Field::Mark, QStringLiteral("x"));
    rec.setField(Field::OrderNumber, QString::number(row - 4));
    rec.setField(Field::Position, QStringLiteral("Инженер"));
    rec.setField(Field::FullName, name);
    rec.setField(Field::PersonnelNumber, QString::number(1000 + row));
    rec.setField(Field::LineCount, lineCount);
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        const Period p = k <= int(periods.size()) ? periods[std::size_t(k - 1)] : Period{};
        rec.setField(Field::days(k), p.days);
        rec.setField(Field::period(k), p.dates);
        rec.setField(Field::kind(k), p.kind);
    }
    rec.setField(Field::Spare, QString());
    return joinLoaded(rec);
}

struct Window : gui::Window {
    QStringList &errors = gui::Window::errors;

    CardPage *card() const { return w->cardPage; }
    PeriodComputation &computation() const { return w->session().computation; }
    CardCalendarModel *calendar() const { return w->cardPage->calendarModel; }
    EntitlementModel *entitlement() const { return w->cardPage->entitlementModel; }

    // One worksheet holding these employee lines, chosen in the selector as after a load.
    void loadSheet(const QStringList &lines, const QString &caption = QStringLiteral("Отдел"))
    {
        const QStringList records = QStringList{QStringLiteral("0~0~%1~%2").arg(caption).arg(lines.size() + 4)} + lines;
        ListPageObject(*this).showWorksheet(records, caption, QStringLiteral("/card_test.xls"));
    }

    // Opens the card of employee `row` (from 1) as a double click in the list does.
    void open(int row = 1)
    {
        w->selectRow(row);
        w->onOpenCard();
    }

    QString stored() const { return w->session().records.at(w->cardLineIndex()); }
    QString storedField(int field) const { return splitRecord(stored()).field(field); }
    QString copyField(int field) const { return splitRecord(computation().workingCopy).field(field); }
    bool changed() const { return stored() != computation().workingCopy; }

    // The visible ones among cancelCardButton..previousEmployeeButton, e.g. "backToListButton nextEmployeeButton".
    QString visibleButtons() const
    {
        const CardPage *page = card();
        const std::pair<const char *, QToolButton *> buttons[] = {
            {"cancelCardButton", page->cancelCardButton}, {"backToListButton", page->backToListButton}, {"saveCardButton", page->saveCardButton},
            {"nextEmployeeButton", page->nextEmployeeButton}, {"previousEmployeeButton", page->previousEmployeeButton}};
        QStringList shown;
        for (const auto &[name, button] : buttons)
            if (!button->isHidden())
                shown << QString::fromLatin1(name);
        return shown.join(QChar(u' '));
    }

    // The calendar cell of a date in the current view.
    QModelIndex cellOf(const QDate &date) const
    {
        for (int row = 1; row < CardCalendarModel::RowCount; ++row)
            for (int column = 1; column < CardCalendarModel::ColumnCount; ++column)
                if (calendar()->dateAt(row, column) == date)
                    return calendar()->index(row, column);
        return {};
    }
    QColor background(const QDate &date) const
    {
        return cellOf(date).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    QColor text(const QDate &date) const
    {
        return cellOf(date).data(Qt::ForegroundRole).value<QBrush>().color();
    }
    bool underlined(const QDate &date) const
    {
        return cellOf(date).data(Qt::FontRole).value<QFont>().underline();
    }
};

inline QDate date(int day, int month, int year = 2013) { return QDate(year, month, day); }

} // namespace card_test
