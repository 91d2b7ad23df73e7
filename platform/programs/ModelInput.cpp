#include "ModelInput.h"

#include "runtime/Numbers.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QFileInfo>

using namespace rt;

namespace {

// The lines of a file, taken in order; reading past the last one throws InputPastEnd.
class Lines {
public:
    explicit Lines(const QString& path) : lines_(readLines(path)) {}
    const QString& next() {
        if (at_ >= lines_.size())
            throw RuntimeError(ErrNo::InputPastEnd,
                               QStringLiteral("it ends after line %1").arg(at_));
        return lines_[at_++];
    }
    void skip(int count) {
        for (int i = 0; i < count; ++i)
            next();
    }

private:
    QStringList lines_;
    qsizetype at_ = 0;
};

// Field k (from 1) of a line of 10-column fields.
QString field(const QString& line, int k) {
    return Trim(Mid(line, 10 * (k - 1) + 1, 10));
}

QString firstLineOf(const QString& path) {
    const QStringList lines = readLines(path);
    return lines.isEmpty() ? QString() : Trim(lines.first());
}

void readDataset(Lines& in, ModelInput& input) {
    in.skip(1);
    const QString titleLine = in.next();
    input.title = Trim(Left(titleLine, 16));
    input.prefix = Trim(Mid(titleLine, 31).section(QLatin1Char('.'), 0, 0));
    input.windFile = Trim(in.next());
    input.populationFile = Trim(in.next());
    input.facility = Trim(in.next());
    in.skip(7);
    const QString options = in.next();
    input.populationRun = Mid(options, 10, 1) == QLatin1String("1");
    input.areaSources = Mid(options, 20, 1) == QLatin1String("1");
    input.plumeCode = CInt(Val(Mid(options, 30, 1)));
    for (int line = 0; line < 3; ++line) {
        const QString distances = in.next();
        for (int k = 1; k <= (line < 2 ? 8 : 4); ++k)
            input.distances << field(distances, k);
    }
    in.skip(2);
    const int sourceCount = std::max(CInt(Val(in.next())), 0);
    for (int i = 0; i < sourceCount; ++i) {
        const QString line = in.next();
        input.sources << ModelSource{field(line, 1), field(line, 2), field(line, 3),
                                     field(line, 4)};
    }
    in.skip(1); // the plume grid
    const int nuclideCount = std::max(CInt(Val(Left(in.next(), 10))), 0);
    for (int i = 0; i < nuclideCount; ++i) {
        const QString header = in.next();
        const QString releases = in.next();
        in.skip(1); // the factor line
        ModelNuclide nuclide{Trim(Left(header, 8)),
                             Mid(header, 20, 1),
                             Trim(Mid(header, 21, 10)),
                             Trim(Left(in.next(), 20)),
                             {}};
        for (int source = 1; source <= std::min(sourceCount, 6); ++source)
            nuclide.releases << field(releases, source);
        input.nuclides << nuclide;
    }
    in.skip(3); // the agriculture lines
    const QString choices = in.next();
    input.concentrationTable = Mid(choices, 21, 1) != QLatin1String("F");
    input.chiTable = Mid(choices, 31, 1) != QLatin1String("F");
}

} // namespace

ModelInput readModelInput(const QString& folder, bool withSiteFiles, QStringList& problems) {
    ModelInput input;
    const QString inputFile = resolveCase(folder + QStringLiteral("/Input.Dat"));
    if (!QFileInfo(inputFile).isFile()) {
        problems << QStringLiteral("The model input Input.Dat is missing.");
    } else {
        try {
            Lines in(inputFile);
            readDataset(in, input);
            if (input.nuclides.isEmpty())
                problems << QStringLiteral("The model input Input.Dat holds no nuclide.");
        } catch (const RuntimeError& e) {
            problems << QStringLiteral("The model input Input.Dat cannot be used: ") +
                            e.description() + QLatin1Char('.');
        }
    }
    if (!QFileInfo(resolveCase(folder + QStringLiteral("/Output"))).isDir())
        problems << QStringLiteral("The folder Output is missing from the program folder.");
    if (!withSiteFiles) return input;

    const QString wind = resolveCase(folder + QStringLiteral("/INPUT.WND"));
    if (QFileInfo(wind).isFile())
        input.windHeading = firstLineOf(wind);
    else
        problems << QStringLiteral("The wind file INPUT.WND is missing.");
    if (input.populationRun) {
        const QString population = resolveCase(folder + QStringLiteral("/INPUT.POP"));
        if (QFileInfo(population).isFile())
            input.populationHeading = firstLineOf(population);
        else
            problems << QStringLiteral("The population file INPUT.POP of the population run "
                                       "is missing.");
    }
    return input;
}
