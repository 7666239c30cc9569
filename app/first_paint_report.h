#pragma once

class QApplication;

namespace falblok {

// For measuring the start-up from outside: when the environment variable
// FALBLOK_REPORT_FIRST_PAINT is 1, the program prints one line to its standard output
// once the first paint of its window has been handed to the display:
//     first paint at SECONDS.MICROSECONDS
// in wall-clock time since 1970 (the format of bash's EPOCHREALTIME). Without the
// variable nothing is installed.
void ReportFirstPaintIfAsked(QApplication& application);

}  // namespace falblok
