#pragma once

#include "popwind/EditPopFunctions.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class PrintSink;
class QPrinter;

// The printed population report: the grid's values by direction and distance, at most seven
// distance columns to a block, blocks A and B on the first sheet and C on a second.

// Whether every cell, with its point, fits the report's column of 9 characters; when one does
// not, says where it is and that the report is not printed.
bool reportColumnsHold(const PopGridCells& cells);

// The report as the pieces it is printed in: lines ending in CR LF, and a form feed alone at
// the end of each sheet. Built from PrintRows, DistLabels, DistCount and CurrentFile.
QStringList popReportPieces();

// Builds the report and prints it piece by piece on the printer; "Please Check Printer
// Status." (critical, "Printer Error") when the printer failed to take any of it. Without a
// printer nothing is printed and the user is told so.
void PrintData3(QPrinter& printer);

// Prints one piece: a form feed alone ends the sheet, any other piece is a printed line.
// 0 when the printer took it.
qint16 PrinttoLPT1(PrintSink& job, const QString& piece);
