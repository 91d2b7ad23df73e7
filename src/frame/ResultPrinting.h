#pragma once

#include <QString>

class PrintSink;
class QPrinter;

// The printer font of result files: "Courier New", 10 point, not bold. False when the sink
// refused it.
bool SetPrinterFont(PrintSink& sink);

// Prints one result file as one job on `printer`, with the hourglass up. A line that is a form
// feed alone (blanks around it aside) starts a new page and prints nothing; a line that begins
// with a form feed after blanks starts a new page and prints the rest, trailing blanks dropped;
// any other line prints as read. False, with nothing printed, when there is no printer to print
// on (the user has been told). Throws RuntimeError when the file cannot be read (nothing is
// printed) or the printer fails (the job is aborted).
bool printResultFile(const QString& path, QPrinter& printer);
