#include "support/ScriptedPrompter.h"

namespace {
MsgResult firstButton(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OKOnly:
    case MsgButtons::OKCancel:
        return MsgResult::OK;
    case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo:
        return MsgResult::Yes;
    case MsgButtons::RetryCancel:
        return MsgResult::Retry;
    }
    return MsgResult::OK;
}
} // namespace

ScriptedPrompter::ScriptedPrompter() : previous_(installPrompter(this)) {}

ScriptedPrompter::~ScriptedPrompter() {
    installPrompter(previous_);
}

std::vector<ScriptedPrompter::Request> ScriptedPrompter::of(Kind kind) const {
    std::vector<Request> found;
    for (const Request& r : requests)
        if (r.kind == kind) found.push_back(r);
    return found;
}

std::vector<QString> ScriptedPrompter::messages() const {
    std::vector<QString> texts;
    for (const Request& r : of(Kind::Message))
        texts.push_back(r.text);
    return texts;
}

MsgResult ScriptedPrompter::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                   const QString& title) {
    requests.push_back({Kind::Message, text, title, buttons, icon, {}});
    if (answers.empty()) return firstButton(buttons);
    const MsgResult answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedPrompter::inputBox(const QString& prompt, const QString& title,
                                   const QString& defaultText) {
    Request r{Kind::Input, prompt, title, MsgButtons::OKCancel, MsgIcon::None, {}};
    r.file.fileName = defaultText;
    requests.push_back(r);
    if (inputs.empty()) return {};
    const QString answer = inputs.front();
    inputs.pop_front();
    return answer;
}

QString ScriptedPrompter::nextFileName() {
    if (fileNames.empty()) return {};
    const QString answer = fileNames.front();
    fileNames.pop_front();
    return answer;
}

QString ScriptedPrompter::openFileName(const FileDialogRequest& request) {
    requests.push_back({Kind::OpenFile, request.title, request.title, {}, {}, request});
    return nextFileName();
}

QString ScriptedPrompter::saveFileName(const FileDialogRequest& request) {
    requests.push_back({Kind::SaveFile, request.title, request.title, {}, {}, request});
    return nextFileName();
}

bool ScriptedPrompter::printerSetup(QPrinter&) {
    requests.push_back({Kind::PrinterSetup, {}, {}, {}, {}, {}});
    return acceptPrinterSetup;
}

void ScriptedPrompter::beep() {
    requests.push_back({Kind::Beep, {}, {}, {}, {}, {}});
}
