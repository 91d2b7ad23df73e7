#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The numbers that an individual run of one source prints into its result files, each under a
// key that says what it stands for, so that the runs of different datasets can be compared value
// by value: every air, deposition and ground value of `.CON` and its food concentrations, the
// tables of `.SUM` (by node and pathway, by source, the working levels and the total dose by
// sector and distance) and the totals of `.SYN`. A node is named by its identity as `.CON`
// heads its tables: "Y-90 (type S, size 1, Particulate)".
struct RunValues {
    struct Printed {
        QString text; // as printed: "1.234E-05", "n/a", "in Rn-222"
        QString node; // the node it belongs to; empty for a total over the nodes
    };

    QStringList nodes;                  // in the node table's order
    QMap<QString, QStringList> parents; // by node: its parents' names, as `.GEN` gives them
    QMap<QString, QString> releases;    // by node: its release after the short decay time
    QMap<QString, Printed> values;      // by key

    // The printed value as a number: 0 for "n/a" (a dose not computed stays out of the totals)
    // and "in Rn-222" (held in radon-222's dose).
    static double number(const QString& text);
    // What printing may have moved the value by: half a unit in its last digit, 1E-99 for a 0
    // (the files print a value below 1E-99 as 0), none for a text.
    static double halfUnit(const QString& text);
};

// The values of the run whose files `<prefix>.GEN`, `.CON`, `.SUM` and `.SYN` lie in `folder`
// (with its trailing "/"); a file or table not where the layout puts it is a test failure.
RunValues readRunValues(const QString& folder, const QString& prefix);
