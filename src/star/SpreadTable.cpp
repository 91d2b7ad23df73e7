#include "star/SpreadTable.h"

#include "database/Recordset.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"

namespace {

template <class T> using Array = std::array<std::array<std::array<T, 7>, 17>, 7>;

const QString Totals = QStringLiteral("Totals");

// Builds the rows of an array; `cell` formats the values and every total, `allCell` the speed
// cells of the "ALL" direction rows. Sums are made in the array's own type.
template <class T>
QList<SpreadRow> rowsOf(const Array<T>& v, const QString& cell, const QString& allCell) {
    const auto row = [&](const QString& stabClass, const QString& dir,
                         const std::array<T, 6>& speeds, const QString& speedFormat) {
        SpreadRow r{stabClass, dir, {}, {}};
        T total{};
        for (size_t c = 0; c < 6; ++c) {
            r.speeds[c] = rt::Format(double(speeds[c]), speedFormat);
            total += speeds[c];
        }
        r.total = rt::Format(double(total), cell);
        return r;
    };

    QList<SpreadRow> rows;
    for (int k = 1; k <= AllClasses; ++k) {
        const bool all = k == AllClasses;
        std::array<T, 6> classTotals{};
        for (int d = 1; d <= 16; ++d) {
            std::array<T, 6> speeds{};
            for (size_t c = 0; c < 6; ++c) {
                for (int s = all ? 1 : k; s <= (all ? 6 : k); ++s)
                    speeds[c] += v[c + 1][size_t(d)][size_t(s)];
                classTotals[c] += speeds[c];
            }
            rows << row(spreadClassName(k), Compass(d), speeds, all ? allCell : cell);
        }
        rows << row(spreadClassName(k), Totals, classTotals, cell);
    }
    return rows;
}

QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"')) return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QList<SpreadRow> countRows(const StarCountArray& counts) {
    return rowsOf(counts, QStringLiteral("0.00"), QStringLiteral(".00"));
}

QList<SpreadRow> frequencyRows(const StarFreqArray& freq) {
    return rowsOf(freq, QStringLiteral("0.00000"), QStringLiteral("0.00000"));
}

QString spreadClassName(int stabClass) {
    return stabClass == AllClasses ? QStringLiteral("ALL") : QString(stabLetter(stabClass));
}

void writeSpreadTable(Recordset& rs, const QList<SpreadRow>& rows) {
    QString filtered;
    for (const SpreadRow& row : rows) {
        if (row.stabClass != filtered) {
            rs.filter(QStringLiteral("StabClass"), row.stabClass);
            filtered = row.stabClass;
        }
        rs.moveFirst();
        if (!rs.find(QStringLiteral("Dir"), row.dir))
            throw RuntimeError(ErrNo::NoCurrentRow,
                               QStringLiteral("Either BOF or EOF is True, or the current record "
                                              "has been deleted"));
        for (size_t c = 0; c < 6; ++c)
            rs.setValue(QStringLiteral("WS") + QString::number(c + 1), row.speeds[c]);
        rs.setValue(QStringLiteral("DirTotal"), row.total);
    }
}

QStringList spreadCsvLines(const QStringList& speedCaptions, const QList<SpreadRow>& rows) {
    QStringList heading{QStringLiteral("Stability"), QStringLiteral("Direction")};
    heading << speedCaptions << Totals;
    QStringList lines;
    for (QString& field : heading)
        field = csvField(field);
    lines << heading.join(u',');
    for (const SpreadRow& row : rows) {
        QStringList fields{row.stabClass, row.dir};
        for (const QString& speed : row.speeds)
            fields << speed;
        fields << row.total;
        for (QString& field : fields)
            field = csvField(field);
        lines << fields.join(u',');
    }
    return lines;
}
