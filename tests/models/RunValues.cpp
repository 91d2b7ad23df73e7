/*
 * Reads the values a run prints into its .CON, .GEN, .SUM and .SYN files by their fixed columns,
 * after dropping each page's heading, and stores them in RunValues under keys joined with '|'.
 * Reader's methods fill one RunValues in order: concentrations records the nodes, which summary
 * indexes row by row, and general holds names, parents and releases by position until finish pairs
 * them with those nodes.
 */
#include "models/RunValues.h"

#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int PageHeadingLines = 6; // three heading lines, a blank, the file's title, a blank
constexpr int Sectors = 16;

// Built once. The pattern is not anchored, so a number anywhere in the text matches, as in
// "-1.23E-05" or "1.00E+100".
const QRegularExpression& printedNumber() {
    // A three-digit exponent gives up a decimal.
    static const QRegularExpression sci(QStringLiteral("-?\\d\\.\\d{2,3}E[+-]\\d{2,3}"));
    return sci;
}

bool isPrinted(const QString& field) {
    const QString text = field.trimmed();
    return printedNumber().match(text).hasMatch() || text == QLatin1String("n/a") ||
           text == QLatin1String("in Rn-222");
}

// The lines of a result file without the headings that begin its pages.
QStringList bodyOf(const QString& path) {
    QStringList body;
    // Starts at zero for the first page, which has no form feed, and restarts at each form feed,
    // so every page loses its first six lines.
    int heading = 0;
    for (const QString& line : rt::readLines(path)) {
        if (line.startsWith(QChar(12))) heading = 0;
        if (heading++ < PageHeadingLines) continue;
        body << line;
    }
    EXPECT_FALSE(body.isEmpty()) << path.toStdString();
    return body;
}

// The fields of a row: its label in ten columns, then fields of ten; none where a field is not
// a printed value.
std::optional<QStringList> rowFields(const QString& line, int count) {
    // Field m spans columns 10 + 10m to 19 + 10m; eight fields need 90 columns, and one unprinted
    // field rejects the row.
    if (line.size() < 10 + 10 * count) return std::nullopt;
    QStringList fields;
    for (int m = 0; m < count; ++m) {
        const QString field = line.mid(10 + 10 * m, 10);
        if (!isPrinted(field)) return std::nullopt;
        fields << field.trimmed();
    }
    return fields;
}

class Reader {
public:
    explicit Reader(RunValues& v) : v_(v) {}

    void general(const QString& path) {
        const QStringList body = bodyOf(path);
        // The node table: name, type, size and form, the decay constant from column 38.
        int node = -1;
        bool nodes = false;
        for (const QString& line : body) {
            nodes = nodes || line.startsWith(QLatin1String("NODES ("));
            if (line.startsWith(QLatin1String("RELEASES"))) break;
            if (!nodes) continue;
            // A node row has two blanks, a name from column 2, more than 48 columns, and a number
            // in columns 38 to 47.
            if (line.size() > 48 && line.startsWith(QLatin1String("  ")) && line[2] != ' ' &&
                printedNumber().match(line.mid(38, 10).trimmed()).hasMatch()) {
                names_ << line.mid(2, 9).trimmed();
                ++node;
            } else if (node >= 0 && line.startsWith(QString(11, ' '))) {
                for (const auto& m : QRegularExpression(QStringLiteral("(\\S+) \\("))
                                         .globalMatch(line.mid(11).remove("parents:")))
                    parents_[node] << m.captured(1);
            }
        }
        const qsizetype from =
            body.indexOf(QStringLiteral("RELEASES (Ci/y) AFTER THE SHORT DECAY TIME"));
        // Failing here ends general with no releases; past the heading, each 22-column line with a
        // printed value from column 12 is the next node's release.
        ASSERT_GE(from, 0) << path.toStdString();
        // "  Name     " and a value: one source.
        for (qsizetype k = from; k < body.size() && releases_.size() < names_.size(); ++k)
            if (body[k].size() == 22 && isPrinted(body[k].mid(12)))
                releases_ << body[k].mid(12).trimmed();
    }

    void concentrations(const QString& path) {
        const QStringList body = bodyOf(path);
        // The text after "NODE i OF n: " is the node's identity.
        static const QRegularExpression heading(QStringLiteral("^NODE \\d+ OF \\d+: (.*)$"));
        QString node;
        bool foods = false;
        int row = 0;
        for (int k = 0; k < body.size(); ++k) {
            if (const auto m = heading.match(body[k]); m.hasMatch()) {
                node = m.captured(1);
                v_.nodes << node;
            } else if (body[k] == QLatin1String("Sector  Distance (m)")) {
                // The title above names the table's kind as its first word after ": ", which goes
                // into the key.
                const QString title = body[k - 1];
                const QString kind = title.section(QStringLiteral(": "), 1).section(' ', 0, 0);
                table(body, k, QStringLiteral("CON ") + kind + QLatin1Char('|') + node, node);
            } else if (body[k].startsWith(QLatin1String("FOOD CONCENTRATIONS"))) {
                foods = true;
            } else if (foods) {
                // Each eight-field row after the food heading belongs to the next node in heading
                // order, so the rows must number the nodes.
                if (const auto fields = rowFields(body[k], 8)) {
                    ASSERT_LT(row, v_.nodes.size()) << path.toStdString();
                    put(QStringLiteral("CON food|") + v_.nodes[row], *fields, v_.nodes[row]);
                    ++row;
                }
            }
        }
        ASSERT_EQ(row, v_.nodes.size()) << path.toStdString();
    }

    void summary(const QString& path) {
        const QStringList body = bodyOf(path);
        // Set by the two titles; by-node rows end at their Total row, and by-source rows last
        // until a by-node title.
        enum { None, ByNode, BySource } rows = None;
        int row = 0;
        for (int k = 0; k < body.size(); ++k) {
            const QString& line = body[k];
            if (line.startsWith(QLatin1String("DOSE BY NUCLIDE AND PATHWAY"))) rows = ByNode;
            if (line.startsWith(QLatin1String("DOSE BY SOURCE AND PATHWAY"))) rows = BySource;
            if (line == QLatin1String("Sector  Distance (m)")) {
                const QString title = body[k - 1];
                if (title.startsWith(QLatin1String("Working level of "))) {
                    // Skips the 17 characters of "Working level of "; the next word is the name,
                    // mapped to its node.
                    const QString name = title.mid(17).section(' ', 0, 0);
                    const QString node = nodeNamed(name);
                    table(body, k, QStringLiteral("SUM working level|") + node, node);
                } else {
                    table(body, k, QStringLiteral("SUM ") + title, {});
                }
                continue;
            }
            const auto fields = rowFields(line, 8);
            if (!fields) continue;
            const QString label = line.left(10).trimmed();
            if (rows == BySource) {
                put(QStringLiteral("SUM source ") + label, *fields, {});
            } else if (rows == ByNode && label == QLatin1String("Total")) {
                put(QStringLiteral("SUM nuclide total"), *fields, {});
                rows = None;
            } else if (rows == ByNode) {
                ASSERT_LT(row, v_.nodes.size()) << path.toStdString();
                put(QStringLiteral("SUM nuclide|") + v_.nodes[row], *fields, v_.nodes[row]);
                ++row;
            }
        }
        EXPECT_EQ(row, v_.nodes.size()) << path.toStdString();
    }

    void synopsis(const QString& path) {
        static const QStringList labels = {"Total dose",     "Risk",           "Inhalation",
                                           "Air submersion", "Ground surface", "Ingestion",
                                           "Total"};
        for (const QString& line : bodyOf(path)) {
            // Only lines beginning with two blanks whose first 21 columns are a label count;
            // insert replaces, so a repeated label overwrites equal keys.
            const QString label = line.left(21).trimmed();
            if (!line.startsWith(QLatin1String("  ")) || !labels.contains(label)) continue;
            QStringList numbers;
            for (const auto& m : printedNumber().globalMatch(line))
                numbers << m.captured();
            put(QStringLiteral("SYN ") + label, numbers, {});
        }
    }

    // The names, parents and releases of `.GEN` by node.
    void finish(const QString& prefix) {
        // The two files' lists are paired by position, so they must hold the same count in the
        // same order.
        ASSERT_EQ(names_.size(), v_.nodes.size()) << prefix.toStdString();
        ASSERT_EQ(releases_.size(), v_.nodes.size()) << prefix.toStdString();
        for (int j = 0; j < v_.nodes.size(); ++j) {
            EXPECT_TRUE(v_.nodes[j].startsWith(names_[j] + " (")) << v_.nodes[j].toStdString();
            v_.parents[v_.nodes[j]] = parents_.value(j);
            v_.releases[v_.nodes[j]] = releases_[j];
        }
    }

private:
    QString nodeNamed(const QString& name) const {
        // Without a match the bare name is returned so the key still forms after the failure is
        // recorded.
        for (const QString& node : v_.nodes)
            if (node.startsWith(name + " (")) return node;
        ADD_FAILURE() << "no node " << name.toStdString();
        return name;
    }

    // The sector and distance table whose "Sector  Distance (m)" line is line k.
    void table(const QStringList& body, int k, const QString& key, const QString& node) {
        // The distances line at k + 1 and the sixteen sector rows through k + 17 must lie within
        // the body.
        ASSERT_LT(k + 1 + Sectors, body.size()) << key.toStdString();
        const QStringList distances = body[k + 1].simplified().split(' ');
        for (int s = 0; s < Sectors; ++s) {
            const QString& line = body[k + 2 + s];
            // Each cell goes under "key|sector|distance", the sector from columns 0 to 5 and
            // distance d's value from columns 6 + 10d to 15 + 10d.
            for (int d = 0; d < distances.size(); ++d)
                v_.values.insert(key + QLatin1Char('|') + line.left(6).trimmed() +
                                     QLatin1Char('|') + distances[d],
                                 {line.mid(6 + 10 * d, 10).trimmed(), node});
        }
    }

    void put(const QString& key, const QStringList& fields, const QString& node) {
        for (int m = 0; m < fields.size(); ++m)
            v_.values.insert(key + QLatin1Char('|') + QString::number(m), {fields[m], node});
    }

    RunValues& v_;
    QStringList names_, releases_;
    QMap<int, QStringList> parents_;
};

} // namespace

double RunValues::number(const QString& text) {
    return printedNumber().match(text).hasMatch() ? rt::Val(text) : 0;
}

double RunValues::halfUnit(const QString& text) {
    if (!printedNumber().match(text).hasMatch()) return 0;
    // The files print a value below 1E-99 as 0.
    if (number(text) == 0) return 1e-99;
    // The digits between the point and E are the decimals: "1.234E-05" has the point at 1 and E at
    // 5, three decimals, so 0.5 × 10^(−5 − 3) = 5E-09.
    const qsizetype point = text.indexOf('.'), exponent = text.indexOf('E');
    return 0.5 * std::pow(10.0, rt::Val(text.mid(exponent + 1)) - (exponent - point - 1));
}

RunValues readRunValues(const QString& folder, const QString& prefix) {
    RunValues v;
    Reader read(v);
    // Concentrations must come first, since summary and finish use the nodes it records.
    read.concentrations(folder + prefix + ".CON");
    read.general(folder + prefix + ".GEN");
    read.summary(folder + prefix + ".SUM");
    read.synopsis(folder + prefix + ".SYN");
    read.finish(prefix);
    return v;
}
