#pragma once

#include "frame/Prompter.h"

// The prompter of the file-safety test programs: nobody answers, so any request means that the
// program did not go as its test set it up, and it ends through the program's own `fail`.
[[noreturn]] void fail(const QString& text);

class FailingPrompter : public Prompter {
public:
    MsgResult msgBox(const QString& text, MsgButtons, MsgIcon, const QString&) override {
        fail(text);
    }
    QString inputBox(const QString& prompt, const QString&, const QString&) override {
        fail(prompt);
    }
    QString openFileName(const FileDialogRequest&) override { fail(QStringLiteral("file dialog")); }
    QString saveFileName(const FileDialogRequest&) override { fail(QStringLiteral("file dialog")); }
    bool printerSetup(QPrinter&) override { fail(QStringLiteral("printer set-up")); }
    void beep() override {}
};
