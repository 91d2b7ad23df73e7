#pragma once

#include "frame/Prompter.h"

#include <QStringList>

// The prompter that shows real Qt dialogs.
class QtPrompter : public Prompter {
public:
    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    bool printerSetup(QPrinter& printer) override;
    void beep() override;
};

// "Text (*.txt)|*.TXT|All (*.*)|*.*" as Qt name filters, each pattern in either letter case,
// "*.*" as every file: "Text (*.TXT *.txt)", "All (*)".
QStringList qtNameFilters(const QString& filter);
