#include "editor/FileChoice.h"

#include "datasets/PassOver.h"
#include "editor/EditorControls.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "frame/Misc.h"
#include "frame/Prompter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace EditorControls;

namespace {

constexpr const char* Module = "DataInfoForm";

// The characters of a detailed list entry.
constexpr int EntryWidth = 49;

QLabel* pathLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setFrameShape(QFrame::Box);
    label->setWordWrap(true);
    return label;
}

QByteArray clickHandler(const QObject* control) {
    return control->objectName().toLatin1() + "_Click";
}

// A dataset file is single-byte text: a path it cannot hold would be written garbled.
bool fitsDatasetFile(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xff; });
}

} // namespace

FileChoice::FileChoice(QObject* parent, const Names& names, const Texts& texts)
    : QObject(parent), folderOption(option(names.folderOption, texts.folderCaption)),
      customOption(option(names.customOption, texts.customCaption)), list(typingList(names.list)),
      locate(button(names.locate, QStringLiteral("Locate"))), path(pathLabel(names.path)),
      texts_(texts) {
    optionGroup(this, {folderOption, customOption});
    list->setFont(classicFont(QStringLiteral("Courier"), 12, true));
    // The box shows a name; the open list shows whole entries.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(12);
    list->view()->setMinimumWidth(
        QFontMetrics(list->font()).horizontalAdvance(QString(EntryWidth, QLatin1Char('M'))));
    locate->hide();
    path->hide();

    onChosen(folderOption, this, [this] { showFolderChoice(true); });
    onChosen(customOption, this, [this] { showFolderChoice(false); });
    connect(list, &QComboBox::activated, this, &FileChoice::listChosen);
    connect(locate, &QPushButton::clicked, this, &FileChoice::locateFile);
}

void FileChoice::showFolderChoice(bool fromFolder) {
    QObject* option = fromFolder ? folderOption : customOption;
    handled(clickHandler(option).constData(), Module, [&] {
        path->setVisible(!fromFolder);
        locate->setVisible(!fromFolder);
        list->setVisible(fromFolder);
    });
}

// The box keeps the file's name alone.
void FileChoice::listChosen(int index) {
    handled(clickHandler(list).constData(), Module,
            [&] { list->setEditText(unFileCombo(list->itemText(index))); });
}

// The dialog's steps never report a failure; cancelling changes nothing.
void FileChoice::locateFile() {
    QString chosen;
    passOverFailure([&] {
        chosen = prompter().openFileName(
            {texts_.locateTitle, *texts_.locateFolder, QString(), texts_.locateFilter, 1});
    });
    if (chosen.isEmpty()) return;
    if (!fitsDatasetFile(chosen)) {
        prompter().msgBox(QStringLiteral("The path ") + chosen +
                              QStringLiteral(" holds characters a dataset file cannot store."),
                          MsgButtons::OKOnly, MsgIcon::Exclamation, texts_.locateTitle);
        return;
    }
    path->setText(chosen);
}
