#include "ncdc/Refusals.h"

#include "frame/Prompter.h"

void refuse(const QStringList& lines, const QString& title) {
    prompter().beep();
    prompter().msgBox(lines.join(QChar(13)), MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

void refuseCollected(const QString& heading, const QStringList& problems, const QString& closing) {
    refuse(QStringList{heading} << problems << QString() << closing);
}
