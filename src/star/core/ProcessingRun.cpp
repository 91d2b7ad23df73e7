#include "star/core/ProcessingRun.h"

#include "runtime/Numbers.h"
#include "runtime/PathCase.h"
#include "runtime/ReadingFile.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/HourlyRecord.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/RunPlan.h"
#include "star/core/Stability.h"
#include "star/core/StarBinning.h"
#include "star/core/SunTimes.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

const char* const Module = "NewStarCalcInfoForm";
const QChar CR(13);
const QString ZWord = QStringLiteral("Z") + QChar(0xF8); // "Z" and the o-slash of z0

// A whole number of a box as the run takes it; no value when it does not fit 16 bits.
std::optional<qint16> wholeNumber(const QString& text) {
    try {
        return static_cast<qint16>(rt::CInt(rt::Val(text)));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

std::optional<std::string_view> firstNonEmptyLine(std::string_view content) {
    LineCursor lines(content);
    for (std::string_view line; lines.next(line);)
        if (!line.empty()) return line;
    return std::nullopt;
}

qsizetype occurrences(std::string_view line, const QString& delimiter) {
    const std::string d = delimiter.toLatin1().toStdString();
    qsizetype count = 0;
    for (size_t at = 0; !d.empty() && (at = line.find(d, at)) != std::string_view::npos;
         at += d.size())
        ++count;
    return count;
}

// The examination of the eight field places and the delimiter; appends to `problems`.
void examineLayout(const CalcInfoValues& values, NewStarGlobal& state, QString& problems,
                   bool& delimiterStored) {
    const bool byColumn = state.ReadMode == QStringLiteral("Col");
    const bool withDeltaT = state.MetMethod == SolarRadiation;
    std::array<bool, 8> placed{};
    for (Param p : AllParams) {
        if (p == Param::DeltaT && !withDeltaT) continue;
        const QString name = paramName(p, state.MetMethod);
        const QString missing = QStringLiteral("Missing Value For ") + name + CR;
        if (rt::Trim(startBox(values, p)).isEmpty() ||
            (byColumn && rt::Trim(endBox(values, p)).isEmpty())) {
            problems += missing;
            continue;
        }
        const int ends = byColumn ? 2 : 1;
        bool stored = true;
        for (int end = 0; end < ends; ++end) {
            const QString which = end ? QStringLiteral(" End") : QStringLiteral(" Start");
            const auto number = wholeNumber(end ? endBox(values, p) : startBox(values, p));
            if (!number) {
                problems += name + which + QStringLiteral(" Value Out of Range") + CR;
                stored = false;
                continue;
            }
            state.FieldColumns[size_t(startEntry(p) + end)] = *number;
            if (*number < 1) problems += name + which + QStringLiteral(" Value Lower Than 1") + CR;
        }
        placed[size_t(p)] = stored;
        const qint16 start = state.FieldColumns[size_t(startEntry(p))];
        if (byColumn && stored && start > state.FieldColumns[size_t(startEntry(p) + 1)])
            problems += name + QStringLiteral(" Starting Column is Greater than ") + name +
                        QStringLiteral(" Ending Column");
    }

    if (byColumn) return;
    if (values.Delimittext.isEmpty()) {
        problems += QStringLiteral("Missing Delimiter") + CR;
        return;
    }
    if (values.FieldsText.isEmpty()) {
        problems += QStringLiteral("Missing Number of Fields") + CR;
        return;
    }
    state.Delimiter = values.Delimittext;
    const auto fields = wholeNumber(values.FieldsText);
    if (!fields) {
        problems += QStringLiteral("Number of Fields Value Out of Range") + CR;
        return;
    }
    state.NumFields = *fields;
    delimiterStored = true;

    for (Param p : AllParams) {
        if (!placed[size_t(p)]) continue;
        const qint16 field = state.FieldColumns[size_t(startEntry(p))];
        if (field > state.NumFields)
            problems += paramName(p, state.MetMethod) +
                        QStringLiteral(" Field Number Higher Than Number of Fields") + CR;
        for (Param q : AllParams)
            if (q > p && placed[size_t(q)] && state.FieldColumns[size_t(startEntry(q))] == field)
                problems += paramName(p, state.MetMethod) + QStringLiteral(" and ") +
                            paramName(q, state.MetMethod) +
                            QStringLiteral(" Have the Same Field Number") + CR;
    }
}

QString examineCodesAndUnits(const CalcInfoValues& values, NewStarGlobal& state) {
    QString problems;
    const auto code = [&](const QString& box, const QString& item, QString& target) {
        if (box.isEmpty())
            problems += item + CR;
        else
            target = box;
    };
    code(values.CalmText, QStringLiteral("Missing Calm Value"), state.CalmValue);
    code(values.MissWDText, QStringLiteral("Missing 'Missing Wind Direction' Value"),
         state.MissingCodes[WindDirCode]);
    code(values.MissWSText, QStringLiteral("Missing 'Missing Wind Speed' Value"),
         state.MissingCodes[WindSpeedCode]);
    code(values.MissMethText,
         QStringLiteral("Missing 'Missing ") + state.MetMethod + QStringLiteral("' Value"),
         state.MissingCodes[MethodCode]);
    if (state.MetMethod == SolarRadiation) {
        code(values.MissDeltaText, QStringLiteral("Missing 'Missing Delta T (C)' Value"),
             state.MissingCodes[DeltaTCode]);
        if (!values.MissDeltaText.isEmpty() && !wholeNumber(values.MissDeltaText))
            problems += QStringLiteral("'Missing Delta T (C)' Value Out of Range") + CR;
    }

    if (values.MphOPt)
        state.WindUnits = QStringLiteral("Mph");
    else if (values.MsecOpt)
        state.WindUnits = QStringLiteral("MSec");
    else if (values.KnotsOPt)
        state.WindUnits = QStringLiteral("Knots");
    else
        problems += QStringLiteral("Wind Speed Units Not Selected") + CR;
    return problems;
}

QString stopText(const QString& first) {
    return first + CR + QStringLiteral("Please correct before continuing.") + CR +
           QStringLiteral("Program Terminated.");
}

} // namespace

LineCursor::LineCursor(std::string_view content)
    : at_(content.data()), end_(content.data() + content.size()), nextCr_(search('\r')),
      nextLf_(search('\n')) {}

const char* LineCursor::search(char c) const {
    const void* found = at_ == end_ ? nullptr : std::memchr(at_, c, size_t(end_ - at_));
    return found ? static_cast<const char*>(found) : end_;
}

bool LineCursor::next(std::string_view& line) {
    if (at_ == end_) return false;
    if (nextCr_ < at_) nextCr_ = search('\r');
    if (nextLf_ < at_) nextLf_ = search('\n');
    const char* const lineEnd = std::min(nextCr_, nextLf_);
    line = std::string_view(at_, size_t(lineEnd - at_));
    at_ = lineEnd;
    if (at_ != end_) {
        const bool cr = *at_++ == '\r';
        if (cr && at_ != end_ && *at_ == '\n') ++at_;
    }
    return true;
}

QString examineCalcInfo(const CalcInfoValues& values, NewStarGlobal& state,
                        std::string_view content) {
    QString problems;
    const Method method = methodOf(state.MetMethod);
    if (method == Method::Unknown)
        problems += QStringLiteral("Unknown Stability Method '") + state.MetMethod +
                    QStringLiteral("'") + CR;

    const auto text = [&](const QString& box, const char* item, auto store) {
        if (box.isEmpty())
            problems += QString::fromLatin1(item) + CR;
        else
            store(box);
    };
    // A failing conversion is passed over: the state keeps the value it had.
    const auto number = [](const QString& box, double& target) {
        try {
            target = rt::Val(box);
        } catch (const RuntimeError&) {
        }
    };
    text(values.SiteText, "Missing Site Name", [&](const QString& t) { state.SiteName = t; });
    text(values.LatText, "Missing Latitude Value",
         [&](const QString& t) { number(t, state.Latitude); });
    text(values.LongText, "Missing Longitude Value",
         [&](const QString& t) { number(t, state.Longitude); });
    text(values.TzCombo, "Missing Time Zone Value", [&](const QString& t) {
        state.TimeZone = static_cast<qint16>(rt::CInt(rt::Val(rt::Left(t, 2))));
    });
    if (method != Method::SolarRadiation) {
        if (values.Ztext.isEmpty()) {
            problems += QStringLiteral("Missing ") + ZWord + QStringLiteral(" Value") + CR;
        } else if (const auto z = wholeNumber(values.Ztext); !z) {
            problems += ZWord + QStringLiteral(" Value Out of Range") + CR;
        } else {
            state.RoughnessCm = *z;
            if (*z < 0) problems += ZWord + QStringLiteral(" Value Must Not be Negative") + CR;
        }
        if (values.Heighttext.isEmpty()) {
            problems += QStringLiteral("Missing Height Value") + CR;
        } else if (const auto h = wholeNumber(values.Heighttext); !h) {
            problems += QStringLiteral("Height Value Out of Range") + CR;
        } else {
            state.WindHeight = *h;
            if (*h <= 0) problems += QStringLiteral("Height Value Must be Greater Than 0") + CR;
        }
    }

    bool delimiterStored = false;
    examineLayout(values, state, problems, delimiterStored);
    problems += examineCodesAndUnits(values, state);

    const auto firstLine = firstNonEmptyLine(content);
    if (!firstLine) {
        problems += QStringLiteral("File Selected Contains No Data") + CR;
    } else if (state.ReadMode == QStringLiteral("Col")) {
        problems += Check_Start_End_Vals(state, *firstLine);
    } else if (delimiterStored) {
        problems += fieldCountProblem(*firstLine, state.Delimiter, state.NumFields);
    }
    return problems;
}

QString fieldCountProblem(std::string_view firstLine, const QString& delimiter, qint16 numFields) {
    const qsizetype count = occurrences(firstLine, delimiter);
    if (numFields - 1 == count) return {};
    return QStringLiteral("Found ") + rt::Str(double(count + 1)) + QStringLiteral(" Fields") + CR +
           QStringLiteral("Does Not Match Number of Fields Specified") + CR +
           QStringLiteral("File Read Aborted");
}

ProcessingOutcome runProcessing(NewStarGlobal& state, std::string_view content) {
    ProcessingOutcome outcome;
    const char* procedure = "RunButt_Click";
    qint64 lineNumber = 0;
    std::string_view line;
    try {
        const RunPlan plan = prepareRun(state);
        state.LinesRead = state.MissingCount = state.CalmCount = state.ValidCount = 0;
        zeroStarArrays(state);
        state.RangeError = 0;
        state.MissingMark = NoPreviousClass;

        const char* const reader = plan.byColumn ? "PullNumbersByColumn" : "PullNumbersByDelimiter";
        const char* const classifier = plan.method == Method::SolarRadiation ? "Solar_Rad_Calc"
                                       : plan.method == Method::SigmaE       ? "Sigma_E_Calc"
                                                                             : "Sigma_A_Calc";
        LineCursor lines(content);
        while (lines.next(line)) {
            ++lineNumber;
            if (line.empty()) continue;
            ++state.LinesRead;
            procedure = reader;
            const ReadResult read = pullNumbers(state, plan, line);
            if (read.status != ReadStatus::Ok) {
                state.MetLine = QString::fromLatin1(line.data(), qsizetype(line.size()));
                outcome.kind = ProcessingOutcome::Kind::Stopped;
                outcome.message =
                    read.status == ReadStatus::FieldCount
                        ? stopText(QStringLiteral("Found") + rt::Str(double(read.fieldCount)) +
                                   QStringLiteral(" Fields in line") + rt::Str(double(lineNumber)) +
                                   QStringLiteral("."))
                        : stopText(state.RangeErrorField +
                                   QStringLiteral(" out of Range found in line ") +
                                   rt::Str(double(lineNumber)) + QStringLiteral("."));
                return outcome;
            }
            procedure = "Calc_Sunset_SunRise";
            Calc_Sunset_SunRise(state, plan);
            procedure = classifier;
            classifyHour(state, plan);
            procedure = "Place_Values_In_Array";
            Place_Values_In_Array(state, plan);
        }
        state.MetLine = QString::fromLatin1(line.data(), qsizetype(line.size()));

        procedure = "Determine_Freq_In_Array";
        const Frequencies frequencies = Determine_Freq_In_Array(state);
        if (!frequencies.computed) {
            outcome.kind = ProcessingOutcome::Kind::Stopped;
            outcome.message = QStringLiteral("Process Data Procedure Aborted.") + CR +
                              QStringLiteral("No Hour Without a Missing Value Was Found.");
            return outcome;
        }
        for (int k = 1; k <= 6; ++k) {
            const qint64 calms = frequencies.undistributedCalms[size_t(k)];
            if (calms == 0) continue;
            if (outcome.message.isEmpty())
                outcome.message = QStringLiteral("Calm Hours Not Included in the Frequencies:");
            outcome.message += CR + QStringLiteral("Stability ") + stabLetter(k) +
                               QStringLiteral(":") + rt::Str(double(calms));
        }
    } catch (const RuntimeError& e) {
        state.MetLine = QString::fromLatin1(line.data(), qsizetype(line.size()));
        outcome = {ProcessingOutcome::Kind::Failed, {},         QString::fromLatin1(procedure),
                   QString::fromLatin1(Module),     e.number(), e.description()};
    }
    return outcome;
}

ProcessingOutcome processHourlyFile(const CalcInfoValues& values, NewStarGlobal& state) {
    rt::ReadingFile file(rt::resolveCase(state.MetFileName));
    if (!file.open()) {
        const RuntimeError failure =
            file.isNoRegularFile()
                ? readFailure(file.fileName(), file.errorString())
                : RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found"));
        return {ProcessingOutcome::Kind::Failed,
                {},
                QStringLiteral("RunButt_Click"),
                QString::fromLatin1(Module),
                failure.number(),
                failure.description()};
    }
    // Mapped rather than read: no copy of a file of years of hours.
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray bytes = mapped || size == 0 ? QByteArray() : file.readAll();
    const std::string_view content =
        mapped ? std::string_view(reinterpret_cast<const char*>(mapped), size_t(size))
               : std::string_view(bytes.constData(), size_t(bytes.size()));

    const QString problems = examineCalcInfo(values, state, content);
    if (!problems.isEmpty())
        return {ProcessingOutcome::Kind::Refused,
                QStringLiteral("These Errors were Found:") + CR + CR + problems + CR +
                    QStringLiteral("Processing Aborted"),
                {},
                {},
                0,
                {}};
    return runProcessing(state, content);
}
