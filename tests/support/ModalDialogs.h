#pragma once

#include "frame/Prompter.h"
#include "frame/QtPrompter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives real modal dialogs, which run their own event loops, as a user would.

// Runs `step` on the active modal dialog once it is a `Dialog`: a single-shot timer looks for it
// and looks again until it is up, for as long as `context` lives.
template <class Dialog, class Step> void whenUp(QObject* context, Step step) {
    QTimer::singleShot(10, context, [context, step] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            step(dialog);
        else
            whenUp<Dialog>(context, step);
    });
}

// The real Qt prompter in force while the object lives, its file dialogs Qt's own widgets.
class RealDialogs {
public:
    RealDialogs() : previous_(installPrompter(&qt_)) {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    }
    ~RealDialogs() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        installPrompter(previous_);
    }
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

    QtPrompter& prompter() { return qt_; }

private:
    QtPrompter qt_;
    Prompter* previous_;
};

// What became of a name typed into a file dialog: accepted, or refused with the dialog still
// up, and the text of any message the dialog showed about it.
struct TypedName {
    bool accepted = false;
    QString message;
};

// Types `name` into the file name box of `dialog` and clicks its accept button. A message the
// dialog shows about the name is read and closed.
inline TypedName typeName(QFileDialog* dialog, const QString& name) {
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box || !buttons) return {false, QStringLiteral("not Qt's own file dialog")};
    // Active with the box focused, as for a user: the dialog follows a typed path only then.
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog)) return {false, QStringLiteral("never active")};
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, name);
    QPushButton* accept =
        buttons->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                        : QDialogButtonBox::Save);
    TypedName typed;
    {
        QObject watching;
        whenUp<QMessageBox>(&watching, [&typed](QMessageBox* message) {
            typed.message = message->text();
            message->accept();
        });
        accept->click();
    }
    typed.accepted = !dialog->isVisible();
    return typed;
}

// Answers the next file dialog with `name`, typed into its file name box; a dialog that refuses
// the name is cancelled. Returns what became of the name once the dialog has been answered.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const QString& name) {
        whenUp<QFileDialog>(&context_, [this, name](QFileDialog* dialog) {
            typed_ = typeName(dialog, name);
            if (!typed_.accepted) dialog->reject();
        });
    }
    const TypedName& typed() const { return typed_; }

private:
    QObject context_;
    TypedName typed_;
};
