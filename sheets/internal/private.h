// Included first by every header of sheets/internal: the compound file, the BIFF records and the
// byte cursor belong to the spreadsheet reader, and the rest of the program reaches them only
// through the reader's public classes.
#pragma once

#ifndef OTPUSK_SHEETS_INTERNAL
#error "sheets/internal is private to the spreadsheet reader (otpusk_sheets and its tests)"
#endif
