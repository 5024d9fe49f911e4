// Where a department's schedule stands on its worksheet: four heading rows, then one row per
// employee, in ten columns. Rows and columns from 0, as the reader and the writers number them;
// a message to the user adds one.
#pragma once

#include <cstdint>

namespace ScheduleLayout {

inline constexpr std::uint32_t HeadingRows = 4;
inline constexpr std::uint32_t FirstEmployeeRow = HeadingRows;

inline constexpr std::uint16_t OrderColumn = 0;
inline constexpr std::uint16_t PositionColumn = 1;
inline constexpr std::uint16_t NameColumn = 2;
inline constexpr std::uint16_t PersonnelColumn = 3;
// The days, periods and kinds of up to five vacation parts, separated by blanks.
inline constexpr std::uint16_t DaysColumn = 4;
inline constexpr std::uint16_t PeriodsColumn = 5;
// The date a part actually began, the document it was moved on, where a move put it.
inline constexpr std::uint16_t ActualStartColumn = 6;
inline constexpr std::uint16_t TransferBasisColumn = 7;
inline constexpr std::uint16_t ExpectedStartColumn = 8;
inline constexpr std::uint16_t KindsColumn = 9;
inline constexpr std::uint16_t ColumnCount = 10;

} // namespace ScheduleLayout
