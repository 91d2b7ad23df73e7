#include "frame/HelpForm.h"

#include "frame/ErrorLog.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr const char* Module = "HelpForm";
}

HelpForm::HelpForm(QWidget* parent)
    : ChildForm(parent), PassedDataText(new QLineEdit), HelpText(new QPlainTextEdit),
      ExitButt(new QPushButton(QStringLiteral("Exit"))) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The close box unloads the window; the next help request loads it again.
    setAttribute(Qt::WA_DeleteOnClose);

    PassedDataText->setObjectName(QStringLiteral("PassedDataText"));
    PassedDataText->hide();
    connect(PassedDataText, &QLineEdit::textChanged, this, &HelpForm::showHelpFile);

    // The text can be scrolled but not selected, typed into or focused.
    HelpText->setObjectName(QStringLiteral("HelpText"));
    HelpText->setReadOnly(true);
    HelpText->setTextInteractionFlags(Qt::NoTextInteraction);
    HelpText->setFocusPolicy(Qt::NoFocus);
    HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Help texts line up their columns with blanks.
    HelpText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    ExitButt->setObjectName(QStringLiteral("ExitButt"));
    connect(ExitButt, &QPushButton::clicked, this, &HelpForm::exitButt_Click);

    auto* contents = new QWidget;
    contents->setBackgroundRole(QPalette::Base);
    contents->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PassedDataText);
    layout->addWidget(HelpText, 1);
    auto* panel = new QHBoxLayout;
    panel->addStretch();
    panel->addWidget(ExitButt);
    layout->addLayout(panel);
    // 7530 x 3975 twips.
    setFixedContents(contents, QSize(twips(7530), twips(3975)));
}

void HelpForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void HelpForm::Form_Load() {
    handled("Form_Load", Module, [&] { move(twips(1200), twips(1200)); });
}

void HelpForm::showHelpFile(const QString& path) {
    QString text;
    try {
        text = rt::readText(path);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    } catch (const RuntimeError&) {
        text = QStringLiteral("The help file ") + path + QStringLiteral(" could not be read.");
    }
    HelpText->setPlainText(text);
    HelpText->moveCursor(QTextCursor::Start);
}

void HelpForm::exitButt_Click() {
    handled("exitButt_Click", Module, [&] { hide(); });
}
