// Starts the window: the application, the date format, the window, and the workbook named on the
// command line loaded at once.
#pragma once

int runWindow(int &argc, char **argv);
