#pragma once

#include "frame/Prompter.h"

#include <QString>
#include <deque>
#include <vector>

// A prompter for tests: records every request and answers from a script. Installed for the
// lifetime of the object.
class ScriptedPrompter : public Prompter {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, PrinterSetup, Beep };

    struct Request {
        Kind kind;
        QString text; // message or prompt text, or the file dialog's title
        QString title;
        MsgButtons buttons = MsgButtons::OKOnly;
        MsgIcon icon = MsgIcon::None;
        FileDialogRequest file;
    };

    ScriptedPrompter();
    ~ScriptedPrompter() override;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    // Scripted answers, taken in order. An unscripted message box answers with its first button,
    // an unscripted input box or file dialog as if cancelled, printer set-up as accepted.
    std::deque<MsgResult> answers;
    std::deque<QString> inputs;
    std::deque<QString> fileNames;
    bool acceptPrinterSetup = true;

    std::vector<Request> requests;

    // The recorded requests of one kind, and the texts of the message boxes.
    std::vector<Request> of(Kind kind) const;
    std::vector<QString> messages() const;

    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    bool printerSetup(QPrinter& printer) override;
    void beep() override;

private:
    QString nextFileName();
    Prompter* previous_;
};
