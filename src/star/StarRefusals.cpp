#include "star/StarRefusals.h"

#include "frame/MH_Replacements.h"
#include "frame/Prompter.h"
#include "runtime/Text.h"
#include "star/core/StarNames.h"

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

void warn(const QString& text, const QString& title) {
    prompter().beep();
    prompter().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

void refuse(const QString& operation, const QString& problem, const QString& title) {
    warn(operation + QChar(13) + problem, title);
}

bool mayOverwrite(const QString& path, const QString& operation) {
    if (!MhFileExists(path)) return true;
    prompter().beep();
    if (prompter().msgBox(path + QStringLiteral(" Exists OverWrite?"), MsgButtons::YesNo,
                          MsgIcon::Question, QStringLiteral("File Exists")) == MsgResult::Yes)
        return true;
    prompter().beep();
    prompter().msgBox(operation, MsgButtons::OKOnly, MsgIcon::Exclamation,
                      QStringLiteral("Information"));
    return false;
}
