#include "popwind/EditPopFunctions.h"

#include "frame/ErrorLog.h"
#include "frame/Prompter.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace {
constexpr const char* Module = "EditPopFunctions";
} // namespace

void InitVar() {
    handled("InitVar", Module, [] {
        EditPop.PopLines.fill(QString());
        EditPop.DistLabels.fill(QString());
        EditPop.DistCount = 0;
    });
}

bool CheckNum2(const QString& text) {
    const QString number = rt::Trim(text);
    if (number.isEmpty() || number == QLatin1String(".")) return false;
    bool point = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number[i];
        if (c.isDigit() && c.unicode() < 128) continue;
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c == u'-' && i == 0) continue;
        return false;
    }
    return true;
}

QString LPad(const QString& text, int width, QChar fill) {
    return rt::Trim(text).rightJustified(width, fill);
}

QString RPad(const QString& text, int width, QChar fill) {
    return rt::Trim(text).leftJustified(width, fill);
}

QString Center(const QString& text, int width) {
    return handled("Center", Module, [&] {
        if (text.size() > width)
            throw RuntimeError(ErrNo::InvalidCall, QStringLiteral("Invalid procedure call"));
        const qsizetype before = (width - text.size()) / 2;
        return rt::Space(before) + text + rt::Space(width - text.size() - before);
    });
}

QString rowName(int row) {
    return handled("rowName", Module, [&] {
        static const QString labels =
            QStringLiteral("  NNNW NWWNW  WWSW SWSSW  SSSE SEESE  EENE NENNE");
        return rt::Mid(labels, 3 * row + 1, 3);
    });
}

int distanceLineCount(int distCount) {
    return distCount <= 8 ? 1 : distCount <= 16 ? 2 : 3;
}

int distancePosition(const QStringList& entries, double metres) {
    for (int i = 0; i < entries.size(); ++i)
        if (rt::Val(entries[i]) > metres) return i;
    return int(entries.size());
}

void insertDistanceField(int index) {
    for (int r = 0; r < DirectionCount; ++r) {
        QString& row = EditPop.PopRows[r];
        row = rt::Left(rt::Left(row, PopFieldWidth * index) + ZeroField +
                           rt::Mid(row, PopFieldWidth * index + 1),
                       PopRowWidth);
    }
}

void removeDistanceField(int index) {
    for (int r = 0; r < DirectionCount; ++r) {
        QString& row = EditPop.PopRows[r];
        row = rt::Left(row, PopFieldWidth * index) + rt::Mid(row, PopFieldWidth * (index + 1) + 1) +
              ZeroField;
    }
}

void Savdata(qint16 mode, const PopGridCells& cells) {
    handled("Savdata", Module, [&] {
        if (mode != 0 && mode != 1) return;
        const int width = mode == 0 ? PopFieldWidth : 9;
        for (int r = 0; r < DirectionCount; ++r) {
            QString joined;
            for (int i = 0; i < EditPop.DistCount; ++i) {
                if (i >= cells[r].size())
                    throw RuntimeError(ErrNo::SubscriptOutOfRange,
                                       QStringLiteral("Subscript out of range"));
                joined += LPad(popFieldText(cells[r][i]), width);
            }
            if (mode == 1)
                EditPop.PrintRows[r] = joined;
            else if (EditPop.DistCount > 0)
                EditPop.PopRows[r] =
                    joined + rt::Mid(EditPop.PopRows[r], PopFieldWidth * EditPop.DistCount + 1);
        }
    });
}

QString popFieldText(const QString& cell) {
    return cell.contains(QLatin1Char('.')) ? cell : cell + QLatin1Char('.');
}

qint32 wholePopulation(int row, int field) {
    return rt::CLng(
        rt::Val(rt::Mid(EditPop.PopRows[row], PopFieldWidth * field + 1, PopFieldWidth)));
}

PopGridCells wholePopulationCells() {
    PopGridCells cells;
    for (int r = 0; r < DirectionCount; ++r)
        for (int i = 0; i < EditPop.DistCount; ++i)
            cells[r] << rt::CStr(wholePopulation(r, i));
    return cells;
}

bool cellsFitTheirFields(const PopGridCells& cells, int width, const QString& columns,
                         const QString& outcome) {
    for (int r = 0; r < DirectionCount; ++r) {
        for (int i = 0; i < cells[r].size(); ++i) {
            const QString text = rt::Trim(popFieldText(cells[r][i]));
            if (text.size() <= width) continue;
            prompter().msgBox(QStringLiteral("The population %1 (direction %2, distance %3 m) is "
                                             "wider than its %4 columns in %5.\r%6")
                                  .arg(text, rt::Trim(rowName(r)), rt::Trim(EditPop.DistLabels[i]),
                                       QString::number(width), columns, outcome),
                              MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Error"));
            return false;
        }
    }
    return true;
}
