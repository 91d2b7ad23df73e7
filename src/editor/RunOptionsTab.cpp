#include "editor/RunOptionsTab.h"

#include "editor/DataInfoForm.h"
#include "editor/EditorControls.h"
#include "editor/FieldRules.h"
#include "editor/FileChoice.h"
#include "editor/FocusHandlers.h"
#include "editor/WidestValue.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "runtime/Text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace EditorControls;

namespace {

constexpr const char* Module = "DataInfoForm";

// A Yes/No output choice: its question, and the pair under it, Yes first. Beside the question
// the pair would leave the distances too little room.
void addQuestion(QVBoxLayout* column, const QString& question, QRadioButton* yes,
                 QRadioButton* no) {
    column->addWidget(label(question));
    auto* pair = new QHBoxLayout;
    pair->addSpacing(yes->fontMetrics().averageCharWidth() * 2);
    pair->addWidget(yes);
    pair->addWidget(no);
    pair->addStretch();
    column->addLayout(pair);
}

} // namespace

RunOptionsTab::RunOptionsTab(DataInfoForm& editor)
    : population_(new FileChoice(
          this, {"PopDirRadBut", "CusPopRadBut", "File2Combo", "File2But", "File2Label"},
          {QStringLiteral("Population File Directory"), QStringLiteral("Custom Population File"),
           QStringLiteral("Locate Population File"),
           QStringLiteral("Population File(*.POP)|*.POP|All Files(*.*)|*.*"), &PopLibDir})),
      IndivRadBut(option("IndivRadBut", QStringLiteral("Individual"))),
      PopRadBut(option("PopRadBut", QStringLiteral("Population"))),
      IndivPanel(new QGroupBox(QStringLiteral("Midpoint Distances (m)"))),
      MaxExposedBut(button("MaxExposedBut", QStringLiteral("Set Max Exposed Individual"))),
      PopPanel(new QGroupBox), PopDirRadBut(population_->folderOption),
      CusPopRadBut(population_->customOption), File2Combo(population_->list),
      File2But(population_->locate), File2Label(population_->path),
      OrganDoseYesBut(option("OrganDoseYesBut", QStringLiteral("Yes"))),
      OrganDoseNoBut(option("OrganDoseNoBut", QStringLiteral("No"))),
      DRFYesRadBut(option("DRFYesRadBut", QStringLiteral("Yes"))),
      DRFNoRadBut(option("DRFNoRadBut", QStringLiteral("No"))),
      ConcYesRadBut(option("ConcYesRadBut", QStringLiteral("Yes"))),
      ConcNoRadBut(option("ConcNoRadBut", QStringLiteral("No"))),
      ChiYesRadBut(option("ChiYesRadBut", QStringLiteral("Yes"))),
      ChiNoRadBut(option("ChiNoRadBut", QStringLiteral("No"))),
      // Four typed digits come back from the file with four decimals.
      txtDecayTime(valueBox("txtDecayTime", {QStringLiteral("."), 8, digitCharacters()},
                            QStringLiteral("100"))),
      txtShortDecayTime(textBox("txtShortDecayTime", QStringLiteral("500"))), editor_(editor) {
    IndivPanel->setObjectName(QStringLiteral("IndivPanel"));
    PopPanel->setObjectName(QStringLiteral("PopPanel"));
    optionGroup(this, {IndivRadBut, PopRadBut});
    for (auto [yes, no] : {std::pair{OrganDoseYesBut, OrganDoseNoBut},
                           {DRFYesRadBut, DRFNoRadBut},
                           {ConcYesRadBut, ConcNoRadBut},
                           {ChiYesRadBut, ChiNoRadBut}})
        optionGroup(this, {yes, no});

    auto* distances = new QGridLayout(IndivPanel);
    for (int i = 0; i < 20; ++i) {
        // Up to 80000 metres.
        QLineEdit* box = valueBox("distText", {{}, 5, digitCharacters()}, QString(), i);
        distText[i] = box;
        distances->addWidget(box, i / 5, i % 5);
        whenEntering(box, [this, box] {
            return handled("distText_GotFocus", Module, [&] { return distanceRedirect(box); });
        });
        whenLeaving(box, &editor, [this, i] { distText_LostFocus(i); });
    }

    auto* populationFile = new QGridLayout(PopPanel);
    populationFile->addWidget(PopDirRadBut, 0, 0, 1, 2);
    populationFile->addWidget(CusPopRadBut, 1, 0, 1, 2);
    populationFile->addWidget(File2Combo, 2, 0, 1, 2);
    populationFile->addWidget(File2But, 3, 0);
    populationFile->addWidget(File2Label, 3, 1);
    populationFile->setColumnStretch(1, 1);
    populationFile->setRowStretch(4, 1);
    PopPanel->hide();
    MaxExposedBut->hide();
    txtShortDecayTime->hide();

    auto* run = new QHBoxLayout;
    run->addWidget(label(QStringLiteral("Run")));
    run->addWidget(IndivRadBut);
    run->addWidget(PopRadBut);
    run->addStretch();

    auto* output = new QVBoxLayout;
    addQuestion(output, QStringLiteral("Print Organ Dose Summaries?"), OrganDoseYesBut,
                OrganDoseNoBut);
    addQuestion(output, QStringLiteral("Create Dose and Risk Factors?"), DRFYesRadBut, DRFNoRadBut);
    addQuestion(output, QStringLiteral("Create Concentration Table?"), ConcYesRadBut, ConcNoRadBut);
    addQuestion(output, QStringLiteral("Create Chi/Q Table File?"), ChiYesRadBut, ChiNoRadBut);
    auto* buildUp = new QHBoxLayout;
    buildUp->addWidget(label(QStringLiteral("Build up Time in Years"), txtDecayTime));
    buildUp->addWidget(txtDecayTime);
    buildUp->addStretch();
    output->addLayout(buildUp);
    output->addWidget(txtShortDecayTime);
    output->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addLayout(run, 0, 0);
    // The two panels share one place; the kind of run shows one of them.
    grid->addWidget(IndivPanel, 1, 0);
    grid->addWidget(PopPanel, 1, 0);
    grid->addWidget(MaxExposedBut, 2, 0, Qt::AlignLeft);
    grid->addLayout(output, 0, 1, 3, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    onChosen(IndivRadBut, this, [this] { IndivRadBut_Click(); });
    onChosen(PopRadBut, this, [this] { PopRadBut_Click(); });
    connect(MaxExposedBut, &QPushButton::clicked, this, &RunOptionsTab::MaxExposedBut_Click);
}

QWidget* RunOptionsTab::distanceRedirect(const QWidget* box) const {
    const auto at = std::find(distText.begin(), distText.end(), box);
    if (at == distText.end()) return nullptr;
    auto first = at;
    while (first != distText.begin() && rt::Trim((*(first - 1))->text()).isEmpty())
        --first;
    return first == at ? nullptr : *first;
}

void RunOptionsTab::IndivRadBut_Click() {
    handled("IndivRadBut_Click", Module, [&] {
        IndivPanel->show();
        PopPanel->hide();
        MaxExposedBut->show();
    });
}

// The distances keep their texts for a later individual run.
void RunOptionsTab::PopRadBut_Click() {
    handled("PopRadBut_Click", Module, [&] {
        IndivPanel->hide();
        File2Label->clear();
        PopPanel->show();
        editor_.ILocText->setText(QStringLiteral("0"));
        editor_.JLocText->setText(QStringLiteral("0"));
        MaxExposedBut->hide();
    });
}

void RunOptionsTab::distText_LostFocus(int index) {
    handled("distText_LostFocus", Module, [&] {
        QLineEdit* box = distText[index];
        const auto problem = FieldRules::distanceProblem(
            box->text(), index > 0 ? distText[index - 1]->text() : QString(), index == 0);
        if (!problem) return;
        prompter().beep();
        prompter().msgBox(problem->message, MsgButtons::OKOnly, MsgIcon::Exclamation,
                          problem->title);
        box->clear();
        editor_.showPageOf(box);
        box->setFocus();
    });
}

void RunOptionsTab::MaxExposedBut_Click() {
    handled("MaxExposedBut_Click", Module, [&] { editor_.controller()->LoadMaxIndividual(); });
}
