#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A result file of the run: plain text in Latin-1 with CR LF, lines of at most 90 characters,
// pages that each begin with a form feed (the first excepted) and the run's three heading lines,
// then the file's title.
namespace models {

struct InputDat;
struct SectorTable;

// The three heading lines every result file of a run starts with.
struct ReportHeading {
    QString title, prefix, facility, runDate, runType;

    static ReportHeading of(const InputDat& input);
    QStringList lines() const;
};

// A table by receptor sector (N, NNW ... NNE) and distance: values[s][d].
struct SectorDistanceValues {
    QString caption; // what the numbers are, with their unit
    QList<double> distances;
    std::vector<std::vector<double>> values;
};

// The values of a table of the computation.
SectorDistanceValues valuesOf(const QString& caption, const QList<double>& distances,
                              const SectorTable& table);

class ResultFile {
public:
    static constexpr int Width = 90;
    static constexpr int PageLines = 54;
    static constexpr int DistancesPerBlock = 8;

    ResultFile(const ReportHeading& heading, const QString& title);

    void line(const QString& text = {});
    void lines(const QStringList& texts);
    // A text wrapped to the width at blanks, continuation lines indented by `indent`, kept on one
    // page.
    void paragraph(const QString& text, int indent = 0);
    // Lines that stay on one page: a new page first when they do not fit on this one.
    void keepTogether(const QStringList& texts);
    // Lines that head what follows them: they never end a page, but go with the first line
    // written after them (blanks apart) onto the next page when that line begins it.
    void heading(const QStringList& texts);
    // The table in blocks of at most eight distances, each kept on one page, the lines of `lead`
    // on the page of the first.
    void sectorDistanceTable(const SectorDistanceValues& table, const QStringList& lead = {});
    // A table of rows, each row's lines kept on one page and the head on the page of the first;
    // every page it runs onto begins, under the page's heading, with the title marked
    // "(continued)" and the column heads.
    struct TableHead {
        QString title;
        QStringList notes; // under the title, on the table's first page only
        QStringList columns;
    };
    void table(const TableHead& head, const QList<QStringList>& rows);

    // Writes the file through a temporary renamed into place; throws RuntimeError naming the file
    // and why when it cannot.
    void write(const QString& path) const;
    // What write() writes.
    const QByteArray& text() const { return text_; }

private:
    // A new page; a heading that nothing but blanks follow yet goes onto it.
    void startPage();
    // A new page first when `count` lines do not fit on this one below what it already holds.
    void makeRoom(qsizetype count);
    void append(const QString& line);

    // Where the heading that awaits its first line begins: in the text and on the page.
    struct OpenHeading {
        qsizetype at;
        int onPage;
    };

    QStringList pageHeading_;
    QStringList continued_; // the heads of the table running onto the next page
    QByteArray text_;       // Latin-1, each line ended by CR LF
    int onPage_ = 0;
    int pageTop_ = 0; // the lines a page begins with
    std::optional<OpenHeading> open_;
};

// A number as the result files show it: "0.000E+00" right-aligned in 10 columns ("0.00E+00" with
// a three-digit exponent), a magnitude below 1E-99 as 0.000E+00. One that is not finite throws
// RuntimeError (Overflow).
QString sci(double value);
// The same, or `absent` right-aligned in its place when there is no number.
QString sci(const std::optional<double>& value, const QString& absent);
// A number with `decimals` decimals right-aligned in `width` columns.
QString fixed(double value, int decimals, int width);
// A labelled value: the label indented by 2 and padded to 26 columns, a long value wrapped
// under itself.
QStringList labelled(const QString& label, const QString& value);
// The text wrapped to `width` at blanks; words longer than a line are cut.
QStringList wrapped(const QString& text, int width, int indent = 0);
// Items as a sentence lists them: "A", "A and B", "A, B and C".
QString listed(const QStringList& items);
// The word that agrees with the items: `one` for a single item, `many` for several.
QString agreeing(const QStringList& items, const char* one, const char* many);

} // namespace models
