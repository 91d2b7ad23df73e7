#include "star/StarRefusals.h"

#include "datasets/DatasetNames.h"
#include "frame/MH_Replacements.h"
#include "frame/MarkRefusal.h"
#include "frame/Prompter.h"
#include "runtime/PathCase.h"
#include "runtime/Text.h"
#include "star/core/StarNames.h"

#include <QFileInfo>

QString nameProblem(const QString& name, std::initializer_list<NameCheck> checks) {
    for (NameCheck check : checks) {
        switch (check) {
        case NameCheck::TooManyAfterPeriod:
            if (starnames::tooManyAfterPeriod(name)) return starnames::TooManyAfterPeriod;
            break;
        case NameCheck::NothingBeforePeriod:
            if (starnames::nothingBeforePeriod(name)) return starnames::NothingBeforePeriod;
            break;
        case NameCheck::Illegal:
            if (starnames::illegal(name)) return starnames::IllegalName;
            break;
        case NameCheck::Exists:
            if (!MhFileExists(rt::Trim(name))) return starnames::DoesNotExist;
            break;
        }
    }
    return {};
}

void refuse(const QStringList& lines, const QString& title) {
    prompter().beep();
    prompter().msgBox(lines.join(QChar(13)), MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

bool overwriteAllowed(const QString& path) {
    if (!MhFileExists(path)) return true;
    prompter().beep();
    return prompter().msgBox(path + QStringLiteral(" Exists OverWrite?"), MsgButtons::YesNo,
                             MsgIcon::Question, QStringLiteral("File Exists")) == MsgResult::Yes;
}

bool mayOverwrite(const QString& path, const QString& operation, const QString& what) {
    if (refusedAsProgramFile(path, operation)) return false;
    if (!what.isEmpty() && refusedAsMarked(rt::resolveCase(path), what, operation)) return false;
    if (overwriteAllowed(path)) return true;
    refuse({operation}, QStringLiteral("Information"));
    return false;
}

bool refusedAsProgramFile(const QString& path, const QString& operation) {
    if (!isProgramFile(path)) return false;
    sayProgramFile(operation, QFileInfo(path).absoluteFilePath());
    return true;
}

QStringList markedFileLines(const QString& path, const QString& what) {
    const QString marked = markedFileRefusal(what, path);
    if (marked.isEmpty()) return {};
    return {marked, liftTheMarkOr(path, QStringLiteral("choose another file name"),
                                  QStringLiteral("choose another folder"))};
}

bool refusedAsMarked(const QString& path, const QString& what, const QString& operation) {
    const QStringList marked = markedFileLines(path, what);
    if (marked.isEmpty()) return false;
    refuse(QStringList{operation} + marked);
    return true;
}
