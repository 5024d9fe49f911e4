#include "records/earlier_moves.h"

#include "records/text_conversions.h"

#include <algorithm>

namespace {

enum Column { Worksheet, PersonnelNumber, FullName, Part, Days, MovedTo, Basis, ColumnCount };

QString cellAt(const QStringList &cells, int column)
{
    return column < cells.size() ? cells.at(column) : QString();
}

bool isEmptyRow(const QStringList &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return isBlank(cell); });
}

} // namespace

bool EarlierMove::isOf(const QString &worksheetName, const ScheduleRow &row, int partNumber) const
{
    if (worksheet != worksheetName || part != partNumber)
        return false;
    const QString ownNumber = trimBlanks(personnelNumber);
    const QString rowNumber = trimBlanks(row.personnelNumber);
    if (!ownNumber.isEmpty() && !rowNumber.isEmpty())
        return ownNumber == rowNumber;
    return trimBlanks(fullName) == trimBlanks(row.fullName);
}

QStringList EarlierMove::cells() const
{
    return {worksheet, personnelNumber, fullName, QString::number(part), days, movedTo, basis};
}

std::optional<EarlierMove> EarlierMove::fromCells(const QStringList &cells)
{
    EarlierMove move;
    if (!tryParseInteger(trimBlanks(cellAt(cells, Part)), move.part) || move.part < 1
        || move.part > ScheduleRow::MaxParts)
        return std::nullopt;
    move.worksheet = cellAt(cells, Worksheet);
    move.personnelNumber = cellAt(cells, PersonnelNumber);
    move.fullName = cellAt(cells, FullName);
    move.days = cellAt(cells, Days);
    move.movedTo = cellAt(cells, MovedTo);
    move.basis = cellAt(cells, Basis);
    if (isBlank(move.movedTo) && isBlank(move.basis))
        return std::nullopt;
    // A row with more cells than a move has is not one the program wrote.
    for (int c = ColumnCount; c < cells.size(); ++c)
        if (!isBlank(cells.at(c)))
            return std::nullopt;
    return move;
}

std::vector<EarlierMove> EarlierMoves::of(const QString &worksheetName, const ScheduleRow &row, int part) const
{
    std::vector<EarlierMove> found;
    for (const EarlierMove &move : moves)
        if (move.isOf(worksheetName, row, part))
            found.push_back(move);
    return found;
}

QStringList EarlierMoves::headingCells()
{
    return {QStringLiteral("Лист"), QStringLiteral("Таб. номер"),   QStringLiteral("Ф.И.О."),   QStringLiteral("Часть"),
            QStringLiteral("Дней"), QStringLiteral("Перенесён на"), QStringLiteral("Основание")};
}

QList<QStringList> EarlierMoves::rows() const
{
    QList<QStringList> rows{headingCells()};
    for (const EarlierMove &move : moves)
        rows.append(move.cells());
    for (const QStringList &row : unreadableRows)
        rows.append(row);
    return rows;
}

EarlierMoves EarlierMoves::fromRows(const QList<QStringList> &rows)
{
    EarlierMoves read;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        if (isEmptyRow(rows.at(r)))
            continue;
        if (const std::optional<EarlierMove> move = EarlierMove::fromCells(rows.at(r)))
            read.moves.push_back(*move);
        else
            read.unreadableRows.push_back(rows.at(r));
    }
    return read;
}
