#include "datasets/DatasetChecks.h"

#include "datasets/DatasetValues.h"
#include "datasets/DatasetWriter.h"
#include "datasets/Ingrowth.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

#include <QList>

#include <array>
#include <functional>

namespace {

const QChar CR = QLatin1Char('\r');

// The agricultural page of the editor.
constexpr int AgriculturePage = 4;

bool isEmpty(const QString& text) {
    return rt::Trim(text).isEmpty();
}

// The three fractions of one food add up to 1 at 15 significant digits; a text that does not
// begin with a number counts as 0.
bool sumsToOne(const QString& home, const QString& area, const QString& imported) {
    const double sum = (rt::Val(home) + rt::Val(area)) + rt::Val(imported);
    return rt::Val(rt::CStr(sum)) == 1.0;
}

QString stageOneProblems(const DatasetValues& v) {
    QString problems;
    const auto problem = [&](const char* text) { problems += QLatin1String(text) + CR; };

    if (v.WinDirRadBut ? isEmpty(v.FileCombo) : isEmpty(v.FileLabel))
        problem("A Wind File Must Be Selected For The Dataset");
    if (v.PopRadBut && (v.PopDirRadBut ? isEmpty(v.File2Combo) : isEmpty(v.File2Label)))
        problem("A Population File Must Be Selected For The Dataset");
    if (isEmpty(v.StateCombo)) problem("A State Must Be Selected For The Dataset");

    const QString decayTime = rt::Trim(v.txtDecayTime);
    if (decayTime.isEmpty())
        problem("A build up time must be entered");
    else if (!rt::IsNumeric(decayTime))
        problem("Please enter a numeric value for the build up time.");
    else if (rt::ToDouble(decayTime) < 0.5)
        problem("Please enter a positive real number greater then or equal to .5");

    if (v.Nuclides.isEmpty()) problem("A Nuclide Must Be Selected For The Dataset");
    if (!sumsToOne(v.VegHomeText, v.VegAreaText, v.VegImpText))
        problem("Agricultural Data For Vegetable Does Not Sum Up to 1");
    if (!sumsToOne(v.MilkHomeText, v.MilkAreaText, v.MilkImpText))
        problem("Agricultural Data For Milk Does Not Sum Up to 1");
    if (!sumsToOne(v.MeatHomeText, v.MeatAreaText, v.MeatImpText))
        problem("Agricultural Data For Meat Does Not Sum Up to 1");
    return problems;
}

// A bound a field's value must keep: it fails below `bound` (or at it, with `orAt`), or above
// it when `upper`.
struct Limit {
    double bound;
    bool orAt;
    bool upper;
    QString message;
};

Limit below(double bound, const QString& message) {
    return {bound, false, false, message};
}
Limit atOrBelow(double bound, const QString& message) {
    return {bound, true, false, message};
}
Limit above(double bound, const QString& message) {
    return {bound, false, true, message};
}

// The failures of one stage-2 field.
struct FieldRule {
    QString field;
    bool emptyPasses;
    QString notNumeric;
    QList<Limit> limits;
    MsgIcon icon = MsgIcon::Exclamation;
    int page = -1;
};

using Failure = std::optional<DatasetCheckFailure>;

DatasetCheckFailure failing(const QString& message, const QString& field, MsgIcon icon,
                            int page = -1, int nuclideRow = -1) {
    DatasetCheckFailure f;
    f.message = message;
    f.icon = icon;
    f.field = field;
    f.page = page;
    f.nuclideRow = nuclideRow;
    return f;
}

// Trims `text` in place and tests it by `rule`.
Failure testField(QString& text, const FieldRule& rule) {
    text = rt::Trim(text);
    if (text.isEmpty() && rule.emptyPasses) return {};
    if (!rt::IsNumeric(text)) return failing(rule.notNumeric, rule.field, rule.icon, rule.page);
    const double value = rt::ToDouble(text);
    for (const Limit& limit : rule.limits) {
        const bool fails = limit.upper  ? value > limit.bound
                           : limit.orAt ? value <= limit.bound
                                        : value < limit.bound;
        if (fails) return failing(limit.message, rule.field, rule.icon, rule.page);
    }
    return {};
}

// The boxes of sources 1 to n, n the leading number of the source count's text.
template <std::size_t N>
Failure testSourceCells(std::array<QString, N>& cells, const DatasetValues& v, const char* name,
                        const std::function<FieldRule(int k, const QString& field)>& ruleFor) {
    const int last = rt::CInt(rt::Val(v.SrcCntCombo) - 1);
    for (int k = 0; k <= last; ++k) {
        if (k >= int(N))
            throw RuntimeError(ErrNo::SubscriptOutOfRange,
                               QStringLiteral("Subscript out of range"));
        const QString field = QLatin1String(name) + QLatin1Char('_') + rt::CStr(k);
        if (Failure f = testField(cells[k], ruleFor(k, field))) return f;
    }
    return {};
}

Failure testReleaseRates(const DatasetValues& v, bool& bRadonOnly) {
    bRadonOnly = true;
    for (int r = 0; r < v.Nuclides.size(); ++r) {
        const NuclideRow& row = v.Nuclides[r];
        if (!isRadon222(row.NUCLIDE)) bRadonOnly = false;
        for (int i = 0; i < 6; ++i)
            if (rt::ToDouble(row.REL[i]) < 0)
                return failing(QStringLiteral("Release rate ") + rt::CStr(i + 1) +
                                   QStringLiteral(" must be greater then or equal to 0 for ") +
                                   row.NUCLIDE,
                               QStringLiteral("NuclideGrid"), MsgIcon::None, -1, r);
    }
    return {};
}

// With the limit box ticked the length must be written as the whole number it is, and be 1 or
// more: "5" passes, "5.0", "+5", "05" and "1e1" do not.
Failure testChainLength(DatasetValues& v) {
    v.txtLength = rt::Trim(v.txtLength);
    if (!v.chkLimitNuclides) return {};
    const auto fail = [](const char* message) {
        return failing(QLatin1String(message), QStringLiteral("txtLength"), MsgIcon::None);
    };
    const QString& text = v.txtLength;
    if (!rt::IsNumeric(text)) return fail("Limiting Decay chain length must be an integer");
    const int rounded = rt::CInt(rt::ToDouble(text));
    if (text != rt::CStr(rounded)) return fail("Limiting Decay chain length must be an integer");
    if (rounded < 1) return fail("Limiting Decay chain length must be a positive integer");
    return {};
}

Failure stageTwo(DatasetValues& v, bool& bRadonOnly) {
    const MsgIcon none = MsgIcon::None;
    if (Failure f = testField(
            v.AnnPrecText, {QStringLiteral("AnnPrecText"),
                            true,
                            QStringLiteral("Annual precipitation isn't numeric"),
                            {below(0, QStringLiteral("Annual precipitation can't be negative"))}}))
        return f;
    if (Failure f = testField(
            v.AnnTempText,
            {QStringLiteral("AnnTempText"),
             true,
             QStringLiteral("Annual temperature isn't numeric"),
             {below(-273.15, QStringLiteral("Annual temperature can't be less then -273.15"))}}))
        return f;
    if (Failure f =
            testField(v.HgtLidText, {QStringLiteral("HgtLidText"),
                                     true,
                                     QStringLiteral("Lid height isn't numeric"),
                                     {below(0, QStringLiteral("Lid height can't be negative"))}}))
        return f;
    if (!v.HgtLidText.isEmpty()) v.HgtLidText = rt::CStr(rt::CLng(rt::ToDouble(v.HgtLidText)));
    if (Failure f =
            testField(v.HumidityText, {QStringLiteral("HumidityText"),
                                       true,
                                       QStringLiteral("Humdity isn't numeric"),
                                       {below(0, QStringLiteral("Humidity can't be negative"))}}))
        return f;

    if (Failure f = testSourceCells(v.PlumeGrid, v, "PlumeGrid", [](int k, const QString& field) {
            const QString cell = QStringLiteral("Plume Grid ") + rt::CStr(k + 1);
            return FieldRule{
                field,
                true,
                cell + QStringLiteral(" isn't numeric"),
                {below(0, cell + QStringLiteral(" can't be negative")),
                 above(1.0E108, cell + QStringLiteral(" can't be greater then 1.0E108"))}};
        }))
        return f;

    for (auto [text, animal] : {std::pair{&v.BeefDenText, "Beef"}, {&v.MilkDenText, "Milk"}}) {
        const QString message =
            QLatin1String(animal) + QStringLiteral(" cattle must be a positive number.");
        const QString field = QLatin1String(animal) + QStringLiteral("DenText");
        if (Failure f = testField(
                *text, {field, false, message, {atOrBelow(0, message)}, none, AgriculturePage}))
            return f;
    }
    if (Failure f = testField(
            v.VegDenText,
            {QStringLiteral("VegDenText"),
             false,
             QStringLiteral("Vegetable Cultivation isn't numeric"),
             {atOrBelow(0, QStringLiteral("Vegetable Cultivation can't be negative or zero")),
              above(1, QStringLiteral("Vegetable Cultivation can't be greater then 1"))}}))
        return f;

    if (Failure f = testReleaseRates(v, bRadonOnly)) return f;

    const QString exitNotNumeric = QStringLiteral("Exit Grid isn't numeric");
    if (Failure f = testSourceCells(v.ExitGridH, v, "ExitGridH", [&](int, const QString& field) {
            return FieldRule{field,
                             true,
                             exitNotNumeric,
                             {below(0, QStringLiteral("Exit Grid can't be negative"))}};
        }))
        return f;
    if (Failure f = testSourceCells(v.ExitGridD, v, "ExitGridD", [&](int, const QString& field) {
            return FieldRule{field,
                             true,
                             exitNotNumeric,
                             {atOrBelow(0, QStringLiteral("Exit Grid can't be less then 0"))}};
        }))
        return f;

    if (Failure f = testChainLength(v)) return f;

    // The ingrowth computation steps by this many days; the box keeps what the user typed.
    if (const QString problem = timeStepProblem(v.txtDataStep); !problem.isEmpty())
        return failing(problem, QStringLiteral("txtDataStep"), MsgIcon::Exclamation);
    return {};
}

} // namespace

std::optional<DatasetCheckFailure> checkDataset(DatasetValues& values, bool& bRadonOnly) {
    const QString problems = stageOneProblems(values);
    if (!rt::Trim(problems).isEmpty()) {
        DatasetCheckFailure f;
        f.message =
            QStringLiteral("The Following Fields must be filled in or fixed before saving:") + CR +
            CR + problems;
        f.icon = MsgIcon::Exclamation;
        f.title = QStringLiteral("Data Missing");
        f.beep = true;
        return f;
    }
    return stageTwo(values, bRadonOnly);
}

void reportCheckFailure(const DatasetCheckFailure& failure) {
    if (failure.beep) prompter().beep();
    prompter().msgBox(failure.message, MsgButtons::OKOnly, failure.icon, failure.title);
}
