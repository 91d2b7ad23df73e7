#include "datasets/DatasetReader.h"

#include "database/DE.h"
#include "datasets/DatasetNames.h"
#include "datasets/DatasetValues.h"
#include "datasets/PassOver.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/Misc.h"
#include "frame/Prompter.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <optional>

using namespace rt;

namespace {

// The save date: the general date form the writer writes, and the form of earlier files
// ("Nov  6, 1995  03:38 pm").
QDateTime toDateTime(const QString& text) {
    const QString simplified = text.simplified();
    for (const char* format : {"M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy",
                               "MMM d, yyyy h:mm AP", "MMM d, yyyy"}) {
        const QDateTime when = QLocale::c().toDateTime(simplified, QString::fromLatin1(format));
        if (when.isValid()) return when;
    }
    throw RuntimeError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch"));
}

// A wind or population path of lines 3 and 4: a file of the program's folder (by name), or a
// custom path. An empty path counts as the folder with no name given.
struct LibraryChoice {
    bool fromFolder = true;
    QString name;   // with fromFolder: the file's name without folder and extension
    QString custom; // without fromFolder: the whole path
};

LibraryChoice libraryChoice(const QString& line, const QString& folderWord) {
    const QString path = Trim(line);
    LibraryChoice choice;
    if (path.isEmpty()) return choice;
    const qsizetype length = ProgDir.size();
    if (Left(path, length + 8).compare(ProgDir + folderWord, Qt::CaseInsensitive) == 0)
        choice.name = Mid(path, length + 10, path.size() - length - 13);
    else {
        choice.fromFolder = false;
        choice.custom = path;
    }
    return choice;
}

// Reads the file's lines in order; the file is read whole when it is opened.
class DatasetFileReader {
public:
    DatasetFileReader(DatasetValues& values, DE& de, const QString& path)
        : v(values), de(de), path(path), file(path) {}

    void read() {
        readDates();
        file.readLine();
        readWindFile();
        const QString populationPath = file.readLine();
        readFacility();
        readRunOptions();
        readDistances(populationPath);
        readWeather();
        readSources();
        readNuclides();
        readAgriculture();
        readTags();
    }

private:
    QString field(const QString& line, qsizetype start, qsizetype length) const {
        return Trim(Mid(line, start, length));
    }

    void readDates() {
        const QString line = file.readLine();
        v.DatasetSaveDate = toDateTime(field(line, 1, 24));
        // A line shorter than 30 characters gives a negative length and fails.
        v.LastRunDate = Trim(Mid(line, 31, line.size() - 30));
    }

    void readWindFile() {
        const LibraryChoice wind = libraryChoice(file.readLine(), QStringLiteral("WNDFILES"));
        v.WinDirRadBut = wind.fromFolder;
        if (!wind.name.isEmpty()) v.FileCombo = wind.name;
        if (!wind.fromFolder) v.FileLabel = wind.custom;
    }

    void readFacility() {
        v.FacilText = Trim(file.readLine());
        v.Add1Text = Trim(file.readLine());
        v.Add2Text = Trim(file.readLine());
        const QString city = file.readLine();
        v.CityText = field(city, 1, 25);
        v.StateAbbrev = field(city, 29, 2);
        selectState();
        v.ZipText = field(city, 41, 10);
        const QString category = file.readLine();
        v.SrcCatText = field(category, 1, 40);
        v.YearCombo = field(category, 47, 4);
        v.Comm1Text = Trim(file.readLine());
        v.Comm2Text = Trim(file.readLine());
    }

    // The state whose code line 8 holds, when AGRIDATA has it. The table holds the shipped
    // states, which nothing changes, so rows read already (the editor opens it before reading)
    // are used as they are.
    void selectState() {
        Recordset& states = de.rsAGRIDATA;
        if (!states.isOpen()) passOverFailure([&] { de.AGRIDATA(); });
        states.moveFirst();
        if (!states.find(QStringLiteral("STATE_AB"), v.StateAbbrev)) return;
        const QString state = nullAsBlank(states.value(QStringLiteral("STATE")));
        if (!state.isEmpty()) v.StateCombo = state;
    }

    void readRunOptions() {
        // An older file has the build-up time alone.
        const QString times = file.readLine();
        const QStringList parts = times.split(QLatin1Char(','));
        if (parts.size() >= 2) {
            v.txtDecayTime = parts[0];
            v.txtShortDecayTime = parts[1];
        } else {
            v.txtDecayTime = Trim(times);
        }

        const QString line = file.readLine();
        const auto column = [&](qsizetype c) { return Mid(line, c, 1); };
        populationRun = column(10) == u"1";
        v.PopRadBut = populationRun;
        v.AreaRadBut = column(20) == u"1";
        plumeCode = column(30);
        v.ConcYesRadBut = column(40) != u"1";
        v.ChiYesRadBut = column(50) != u"1";
    }

    void readDistances(const QString& populationPath) {
        QStringList lines;
        for (int i = 0; i < 3; ++i)
            lines << file.readLine();
        if (populationRun) {
            const LibraryChoice population =
                libraryChoice(populationPath, QStringLiteral("POPFILES"));
            v.PopDirRadBut = population.fromFolder;
            if (!population.name.isEmpty()) v.File2Combo = population.name;
            if (!population.fromFolder) v.File2Label = population.custom;
            return;
        }
        int box = 0;
        for (int line = 0; line < 3; ++line) {
            for (int k = 1; k <= (line < 2 ? 8 : 4); ++k, ++box) {
                const QString text = field(lines[line], 10 * k - 5, 6);
                v.distText[box] = Val(text) > 0 ? text : QString();
            }
        }
    }

    void readWeather() {
        const QString line = file.readLine();
        v.HgtLidText = field(line, 6, 5);
        // Up to 473.16 K the editor shows Celsius.
        const double kelvin = Val(field(line, 11, 10));
        v.AnnTempText =
            Format(kelvin - 273.16 > 200 ? kelvin : kelvin - 273.16, QStringLiteral("0.00"));
        v.AnnPrecText = field(line, 21, 10);
        v.HumidityText = field(line, 31, 10);
        const QString location = file.readLine();
        v.ILocText = field(location, 9, 2);
        v.JLocText = field(location, 19, 2);
    }

    void readSources() {
        const int sources = CInt(Val(Mid(file.readLine(), 10, 1)));
        for (int i = 1; i <= sources; ++i) {
            const QString line = file.readLine();
            if (i > int(v.SourceHeight.size()))
                throw RuntimeError(ErrNo::SubscriptOutOfRange,
                                   QStringLiteral("Subscript out of range"));
            v.SourceHeight[i - 1] = field(line, 1, 10);
            v.SourceDiameter[i - 1] = field(line, 11, 10);
            // The plume value of the plume type must be a number.
            if (plumeCode == u"1") ToDouble(field(line, 21, 10));
            if (plumeCode == u"0") ToDouble(field(line, 31, 10));
        }
        v.SrcCntCombo = selectSourceCount(sources);

        const QString grid = file.readLine();
        for (int j = 1; j <= 7; ++j)
            v.PlumeGridValues[j - 1] = plumeCode == u"3" ? 0 : ToDouble(Mid(grid, 10 * j - 9, 10));
        if (plumeCode == u"0")
            v.PlumeType = QStringLiteral("Bouyant");
        else if (plumeCode == u"1")
            v.PlumeType = QStringLiteral("Momentum");
        else if (plumeCode == u"2")
            v.PlumeType = QStringLiteral("Fixed");
        else if (plumeCode == u"3")
            v.PlumeType = QStringLiteral("Zero");
    }

    // The source-count list takes only its own entries.
    QString selectSourceCount(int sources) {
        const QString text = CStr(sources);
        de.SRCCOUNT();
        Recordset& counts = de.rsSRCCOUNT;
        for (int r = 0; r < counts.recordCount(); ++r) {
            counts.moveTo(r);
            if (Trim(nullAsBlank(counts.value(QStringLiteral("SRCCOUNT")))) == text) return text;
        }
        throw RuntimeError(ErrNo::TextReadOnly, QStringLiteral("'Text' property is read-only"));
    }

    void readNuclides() {
        const int count = CInt(Val(Mid(file.readLine(), 8, 3)));
        Recordset& table = de.rsNuclide;
        passOverFailure([&] { de.Nuclide(); });
        for (int k = 1; k <= count; ++k) {
            if (k > MaxNuclides)
                throw RuntimeError(ErrNo::SubscriptOutOfRange,
                                   QStringLiteral("Subscript out of range"));
            const QString header = file.readLine();
            const int headerLine = file.lineNumber();
            const QString releases = file.readLine();
            file.readLine(); // the factor line
            const QString chemicalForm = file.readLine();

            NuclideRow row;
            row.NUCLIDE = field(header, 1, 8);
            row.CHAIN = chainNumber(row.NUCLIDE, field(header, 61, 10), headerLine);
            for (int i = 1; i <= 6; ++i)
                row.REL[i - 1] =
                    Format(CStr(Val(Mid(releases, 10 * i - 9, 10))), QStringLiteral("0.000E+00"));
            row.SIZE = field(header, 21, 10);
            row.FMS = Mid(header, 20, 1);
            row.CFORM = field(chemicalForm, 1, 20);

            table.addNew();
            table.setValue(QStringLiteral("NUCLIDE"), row.NUCLIDE);
            table.setValue(QStringLiteral("CHAIN"), row.CHAIN);
            for (int i = 1; i <= 6; ++i)
                table.setValue(QStringLiteral("REL") + CStr(i), row.REL[i - 1]);
            table.setValue(QStringLiteral("SIZE"), row.SIZE);
            table.setValue(QStringLiteral("FMS"), row.FMS);
            table.setValue(QStringLiteral("CFORM"), row.CFORM);
            table.update();
            v.Nuclides << row;
        }
    }

    // The chain number of a nuclide block's header (columns 61-70): 0 for a nuclide alone, else
    // the number the members of its chain share. The working table keeps it as a whole number
    // of 32 bits, so any other text is refused, naming the header's line; the editor's row takes
    // the number as the table gives it back ("+07" and "7.0" are 7).
    QString chainNumber(const QString& nuclide, const QString& text, int line) const {
        if (text.isEmpty()) return QStringLiteral("0");
        const std::optional<double> number = ToNumber(text);
        if (number && *number == std::trunc(*number) && std::abs(*number) <= INT32_MAX)
            return CStr(static_cast<qint32>(*number));
        throw RuntimeError(ErrNo::TypeMismatch,
                           QStringLiteral("Nuclide %1 (%2 line %3): the chain number \"%4\" is "
                                          "not a whole number from -%5 to %5")
                               .arg(nuclide, shownPath(path))
                               .arg(line)
                               .arg(text)
                               .arg(INT32_MAX));
    }

    void readAgriculture() {
        QStringList lines;
        for (int i = 0; i < 3; ++i)
            lines << file.readLine();
        const QString scenario = field(lines[0], 31, 10);
        static const QStringList scenarios = {
            QStringLiteral("Rural"),    QStringLiteral("Urban"),    QStringLiteral("Local"),
            QStringLiteral("Regional"), QStringLiteral("Imported"), QStringLiteral("Entered")};
        if (scenarios.contains(scenario)) v.SourceText = scenario;
        if (scenario == u"Entered") {
            QString* boxes[3][3] = {{&v.VegHomeText, &v.VegAreaText, &v.VegImpText},
                                    {&v.MilkHomeText, &v.MilkAreaText, &v.MilkImpText},
                                    {&v.MeatHomeText, &v.MeatAreaText, &v.MeatImpText}};
            for (int line = 0; line < 3; ++line)
                for (int c = 0; c < 3; ++c)
                    *boxes[line][c] = field(lines[line], 10 * c + 1, 10);
        }

        const QString choices = file.readLine();
        const auto yes = [&](qsizetype c) { return Mid(choices, c, 1) != u"F"; };
        v.OrganDoseYesBut = yes(1);
        v.DRFYesRadBut = yes(11);
        v.ConcYesRadBut = yes(21);
        v.ChiYesRadBut = yes(31);

        const QString densities = file.readLine();
        v.BeefDenText = field(densities, 1, 10);
        v.MilkDenText = field(densities, 11, 10);
        v.VegDenText = field(densities, 21, 10);
    }

    // The tags are looked for only after the density line, so a comment or facility name that
    // holds a tag cannot change the settings. Each value runs to the line end in front of the
    // next tag, or to the end of the file's last line.
    void readTags() {
        QString rest;
        while (!file.atEnd())
            rest += file.readLine() + QStringLiteral("\r\n");
        const qsizetype length = rest.size();
        const qsizetype step = InStr(rest, QStringLiteral("--DecayStep--"));
        const qsizetype limit = InStr(rest, QStringLiteral("--LimitChildren--"));
        const qsizetype children = InStr(rest, QStringLiteral("--Children--"));

        if (step > 0)
            v.txtDataStep =
                Mid(rest, step + 13, limit > 0 ? limit - step - 15 : length - step - 14);
        if (limit > 0) {
            const int on = CInt(
                Mid(rest, limit + 17, children > 0 ? children - limit - 19 : length - limit - 18));
            if (on != 0 && on != 1)
                throw RuntimeError(ErrNo::InvalidPropertyValue,
                                   QStringLiteral("Invalid property value"));
            v.chkLimitNuclides = on == 1;
        } else {
            v.chkLimitNuclides = true;
        }
        v.txtLength =
            children > 0 ? Mid(rest, children + 12, length - children - 13) : QStringLiteral("5");
    }

    DatasetValues& v;
    DE& de;
    const QString path;
    LineReader file;
    bool populationRun = false;
    QString plumeCode;
};

} // namespace

bool LoadDataInfo(DatasetValues& values, DE& de) {
    try {
        de.clearNuclideTable();
        values.Nuclides.clear();
        DatasetFileReader(values, de, DatasetDir + DatasetPrefix + QStringLiteral(".dat")).read();
        return true;
    } catch (...) {
        captureFailure();
        const QString message = QStringLiteral("An error occurred with Number ") +
                                CStr(Err.Number) + QStringLiteral(" and Description ") +
                                Err.Description;
        Err.Clear();
        prompter().msgBox(message);
        return false;
    }
}
