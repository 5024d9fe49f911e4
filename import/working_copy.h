// Where the working copy of the chosen workbook lives: "Temp_Excel.xls" in a directory beneath the
// temporary directory that only the current user can write, so nobody else can plant a file or a
// link at that name.
#pragma once

#include <QString>

// The private directory, created with owner-only rights when missing. An entry of that name that
// is a link, not a directory, or not owned by this user is never used; a fresh private directory
// is made beside it instead. Throws CoreError ("Cannot create file ...") when none can be made.
QString workingCopyDir();

// workingCopyDir() + "/Temp_Excel.xls".
QString workingCopyPath();
// workingCopyDir() + "/Temp_Excel.xlsx": the working copy of an Excel 2007 workbook keeps the
// extension of what it holds, so any program that opens it takes it for what it is.
QString xlsxWorkingCopyPath();
