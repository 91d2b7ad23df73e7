#include "star/NewStarScanForm.h"

#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "star/DisplayFile.h"
#include "star/NewStarCalcInfoForm.h"
#include "star/StarHelp.h"
#include "star/StarRefusals.h"
#include "star/core/NewStarGlobal.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

constexpr const char* Module = "NewStarScanForm";

QLabel* valueLabel(const char* name) {
    auto* l = new QLabel(QStringLiteral("0"));
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(48);
    return l;
}

// The 1-based column of the character at a position of the box's text.
int columnAt(const QTextDocument* text, int position) {
    return position - text->findBlock(position).position() + 1;
}

} // namespace

NewStarScanForm::NewStarScanForm(QWidget* parent)
    : ChildForm(parent), Colabel(valueLabel("Colabel")), Startlabel(valueLabel("Startlabel")),
      EndLabel(valueLabel("EndLabel")), Finishedlabel(new QLabel), DataText(new QPlainTextEdit) {
    setObjectName(QStringLiteral("NewStarScanForm"));
    setWindowTitle(QStringLiteral("Select Column Positions"));
    setDialogFrame();

    auto* contents = new QWidget;
    contents->setFont(classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    auto* Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Highlight the area of a line that defines the parameter, then "
                                   "click on field type below."));
    Label1->setWordWrap(true);

    DataText->setObjectName(QStringLiteral("DataText"));
    DataText->setFont(classicFont(QStringLiteral("Courier"), 12, true));
    DataText->setLineWrapMode(QPlainTextEdit::NoWrap);
    DataText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Typing changes nothing; a selection made with the keys counts as one made with the mouse.
    DataText->setReadOnly(true);
    DataText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(DataText, &QPlainTextEdit::cursorPositionChanged, this,
            &NewStarScanForm::showCurrentColumn);

    Finishedlabel->setObjectName(QStringLiteral("Finishedlabel"));
    Finishedlabel->setWordWrap(true);
    Finishedlabel->setFrameShape(QFrame::Panel);
    Finishedlabel->setFrameShadow(QFrame::Sunken);
    Finishedlabel->setMinimumHeight(twips(600));
    Finishedlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* readout = new QHBoxLayout;
    for (const auto& [caption, value] :
         {std::pair{"Current Column", Colabel}, std::pair{"Starting Column", Startlabel},
          std::pair{"Ending Column", EndLabel}}) {
        readout->addWidget(new QLabel(QLatin1String(caption)));
        readout->addWidget(value);
        readout->addSpacing(12);
    }
    readout->addStretch();

    auto* optionRow = new QHBoxLayout;
    for (const PickerOption& option : PickerOptions) {
        auto* button = new QRadioButton; // captioned by the set-up
        button->setObjectName(QLatin1String(option.objectName));
        // Choosing an option saves; pressing the chosen one again saves once more.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) SaveButt_Click();
        });
        connect(button, &QRadioButton::pressed, this, [this, button] {
            if (button->isChecked()) SaveButt_Click();
        });
        options_ << button;
        optionRow->addWidget(button);
    }
    optionRow->addStretch();

    auto* Savebutt = new QPushButton(QStringLiteral("Save Columns"));
    Savebutt->setObjectName(QStringLiteral("Savebutt"));
    Savebutt->hide();
    auto* HelpButt = new QPushButton(QStringLiteral("Help"));
    HelpButt->setObjectName(QStringLiteral("HelpButt"));
    auto* exitButt = new QPushButton(QStringLiteral("Exit"));
    exitButt->setObjectName(QStringLiteral("exitButt"));
    connect(Savebutt, &QPushButton::clicked, this, &NewStarScanForm::SaveButt_Click);
    connect(HelpButt, &QPushButton::clicked, this, &NewStarScanForm::HelpButt_Click);
    connect(exitButt, &QPushButton::clicked, this, &NewStarScanForm::exitButt_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Savebutt);
    buttons->addStretch();
    buttons->addWidget(HelpButt);
    buttons->addWidget(exitButt);

    auto* layout = new QVBoxLayout(contents);
    layout->addWidget(Label1);
    layout->addLayout(readout);
    layout->addWidget(DataText, 1);
    layout->addWidget(new QLabel(QStringLiteral("Parameter Columns Already Saved")));
    layout->addWidget(Finishedlabel);
    layout->addLayout(optionRow);
    layout->addLayout(buttons);
    setFixedContents(contents, QSize(twips(9600), twips(6000)));
}

void NewStarScanForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] {
        setUp();
        showWith(inController);
    });
}

void NewStarScanForm::setUp() {
    move(twips(200), twips(200));
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto normalCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        DataText->setPlainText(firstLines(NewStar.MetFileName, 5).join(u'\n'));
    }
    Colabel->setText(QStringLiteral("0"));
    for (qsizetype i = 0; i < options_.size(); ++i) {
        const PickerOption& option = PickerOptions[size_t(i)];
        options_[i]->setText(optionCaption(option, NewStar.MetMethod));
        if (option.param == Param::DeltaT)
            options_[i]->setVisible(NewStar.MetMethod == SolarRadiation);
    }
    Finishedlabel->setText(savedList(NewStar, true));
}

// The readout follows the moving end of the selection: the column under the text cursor.
void NewStarScanForm::showCurrentColumn() {
    if (NewStar.ReadMode != QStringLiteral("Col")) return;
    Colabel->setText(QString::number(DataText->textCursor().positionInBlock() + 1));
}

void NewStarScanForm::SaveButt_Click() {
    handled("SaveButt_Click", Module, [&] {
        const QTextCursor selection = DataText->textCursor();
        const int start = columnAt(DataText->document(), selection.selectionStart());
        const int end = columnAt(DataText->document(), selection.selectionEnd()) - 1;
        Startlabel->setText(QString::number(start));
        EndLabel->setText(QString::number(end));
        if (start > end)
            return refuse({QStringLiteral("Start value larger than End value"),
                           QStringLiteral("No Data Saved")});
        for (qsizetype i = 0; i < options_.size(); ++i) {
            if (!options_[i]->isChecked()) continue;
            Finishedlabel->setText(
                savePlace(Finishedlabel->text(), PickerOptions[size_t(i)], NewStar, start, end));
            return;
        }
        refuse({QStringLiteral("Values not saved no parameter selected")});
    });
}

void NewStarScanForm::exitButt_Click() {
    handled("exitButt_Click", Module, [&] {
        hide();
        NewStarCalcInfoForm* hourly = controller()->LoadNewStarCalcInfoForm();
        if (!hourly) return;
        for (Param p : AllParams) {
            const size_t at = size_t(startEntry(p));
            if (NewStar.FieldColumns[at] == -1) continue;
            hourly->startBox(p)->setText(QString::number(NewStar.FieldColumns[at]));
            hourly->endBox(p)->setText(QString::number(NewStar.FieldColumns[at + 1]));
        }
    });
}

void NewStarScanForm::HelpButt_Click() {
    handled("HelpButt_Click", Module, [&] { Print_Help(*controller(), QStringLiteral("Space")); });
}
