#include "popwind/ListMaintForm.h"

#include "database/DE.h"
#include "editor/EditorControls.h"
#include "editor/EditorGlobals.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "frame/HelpTopics.h"
#include "frame/Misc.h"
#include "popwind/Catalogues.h"
#include "popwind/TypingRuleFilter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace EditorControls;

namespace {

constexpr const char* Module = "ListMaintForm";
const QString PopulationDescription = QStringLiteral("Population File Description:");

QLabel* namedLabel(const char* name, const QString& text) {
    QLabel* l = label(text);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

ListMaintForm::ListMaintForm(QWidget* parent)
    : ChildForm(parent),
      PopDirRadBut(option("PopDirRadBut", QStringLiteral("Population File Directory"))),
      CusPopRadBut(option("CusPopRadBut", QStringLiteral("Wind File Directory"))),
      FileCombo(typingList("FileCombo")), DescLab(namedLabel("DescLab", PopulationDescription)),
      Text1(textBox("Text1")),
      OtherLab(namedLabel("OtherLab", QStringLiteral("Population File Census Date:"))),
      Text2(textBox("Text2")), OKBut(button("OKBut", QStringLiteral("OK"))),
      CancelBut(button("CancelBut", QStringLiteral("Cancel"))) {
    setObjectName(QStringLiteral("ListMaintForm"));
    setWindowTitle(QStringLiteral("Change List Information"));
    setDialogFrame();
    optionGroup(this, {PopDirRadBut, CusPopRadBut});
    FileCombo->setFont(classicFont(QStringLiteral("Courier"), 12, true));
    applyTypingRule(FileCombo, {0, 0, TypingRule::Keys::None, false, {}});
    applyTypingRule(Text1, {34, 0, TypingRule::Keys::Any, false, {}});
    applyTypingRule(Text2, {36, 0, TypingRule::Keys::Any, false, {}});

    onChosen(PopDirRadBut, this, [this] { chooseKind(false, "PopDirRadBut_Click"); });
    onChosen(CusPopRadBut, this, [this] { chooseKind(true, "CusPopRadBut_Click"); });
    connect(FileCombo, &QComboBox::activated, this, &ListMaintForm::FileCombo_Click);
    connect(OKBut, &QPushButton::clicked, this, &ListMaintForm::OKBut_Click);
    connect(CancelBut, &QPushButton::clicked, this, &ListMaintForm::CancelBut_Click);

    auto* contents = new QWidget;
    auto* grid = new QGridLayout(contents);
    auto* options = new QHBoxLayout;
    options->addWidget(PopDirRadBut);
    options->addWidget(CusPopRadBut);
    options->addStretch();
    grid->addLayout(options, 0, 0, 1, 2);
    grid->addWidget(FileCombo, 1, 0, 1, 2);
    grid->addWidget(DescLab, 2, 0);
    grid->addWidget(Text1, 2, 1);
    grid->addWidget(OtherLab, 3, 0);
    grid->addWidget(Text2, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBut);
    buttons->addWidget(CancelBut);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    setFixedContents(contents, QSize(twips(8700), twips(2700)));
}

void ListMaintForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void ListMaintForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        loadPopCombo(FileCombo, true, *controller());
        PopDirRadBut->setChecked(true);
    });
}

bool ListMaintForm::isPopulation() const {
    return DescLab->text() == PopulationDescription;
}

Recordset& ListMaintForm::catalogue() const {
    DE& de = dataAccess();
    return isPopulation() ? de.rsPOPs : de.rsWND;
}

bool ListMaintForm::findChosenRow() const {
    return Catalogues::findName(catalogue(), QStringLiteral("FILENAME"),
                                unFileCombo(FileCombo->currentText()));
}

// The boxes show the row of the file the list names, Null as empty text; a file without a row
// empties them.
void ListMaintForm::showChosenRow() {
    const bool found = findChosenRow();
    Recordset& rs = catalogue();
    Text1->setText(found ? nullAsBlank(rs.value(QStringLiteral("DESCRIPTIO"))) : QString());
    Text2->setText(found ? nullAsBlank(rs.value(QStringLiteral("CENSUS"))) : QString());
}

void ListMaintForm::chooseKind(bool wind, const char* handler) {
    handled(handler, Module, [&] {
        DescLab->setText(wind ? QStringLiteral("Wind File Description:") : PopulationDescription);
        OtherLab->setText(wind ? QStringLiteral("Wind File Period of Record:")
                               : QStringLiteral("Population File Census Date:"));
        const int topic = wind ? 7004 : 7003;
        HelpTopics::setHelpTopic(FileCombo, topic);
        HelpTopics::setHelpTopic(Text1, topic + 2);
        HelpTopics::setHelpTopic(Text2, topic + 4);
        if (wind)
            loadWindCombo(FileCombo, true, *controller());
        else
            loadPopCombo(FileCombo, true, *controller());
        showChosenRow();
    });
}

void ListMaintForm::FileCombo_Click() {
    handled("FileCombo_Click", Module, [&] {
        FileCombo->setEditText(unFileCombo(FileCombo->currentText()));
        showChosenRow();
    });
}

// The texts are stored as they stand, whatever their length; the list keeps its old entries
// until it is filled again.
void ListMaintForm::OKBut_Click() {
    handled("OKBut_Click", Module, [&] {
        if (!findChosenRow()) return;
        Recordset& rs = catalogue();
        rs.setValue(QStringLiteral("DESCRIPTIO"), Text1->text());
        rs.setValue(QStringLiteral("CENSUS"), Text2->text());
        rs.update();
    });
}

void ListMaintForm::CancelBut_Click() {
    handled("CancelBut_Click", Module, [&] {
        controller()->ResetMenu2();
        hide();
    });
}
