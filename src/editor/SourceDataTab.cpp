#include "editor/SourceDataTab.h"

#include "editor/DataInfoForm.h"
#include "editor/EditorControls.h"
#include "editor/EditorGlobals.h"
#include "editor/NuclideTab.h"
#include "frame/ErrorLog.h"
#include "frame/HelpTopics.h"
#include "runtime/Numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace EditorControls;

namespace {

constexpr const char* Module = "DataInfoForm";

// Grid columns keep their width whichever of them show.
constexpr int ColumnWidth = 72;

// A column head: a button that takes no focus.
QPushButton* columnHead(const char* name, const QString& caption, int index) {
    QPushButton* head = button(name, caption, index);
    head->setFocusPolicy(Qt::NoFocus);
    head->setFixedWidth(ColumnWidth);
    return head;
}

QLineEdit* gridBox(const char* name, int index) {
    QLineEdit* box = numberBox(name, QString(), index);
    box->setFixedWidth(ColumnWidth);
    return box;
}

} // namespace

SourceDataTab::SourceDataTab(DataInfoForm& editor)
    : AreaRadBut(option("AreaRadBut", QStringLiteral("Area"))),
      StackRadBut(option("StackRadBut", QStringLiteral("Stack"))),
      SrcCntCombo(listBox("SrcCntCombo")), AorDLabel(label(QStringLiteral("Diameter (m)"))),
      BouyRadBut(option("BouyRadBut", QStringLiteral("Buoyant"))),
      MomRadBut(option("MomRadBut", QStringLiteral("Momentum"))),
      FixRadBut(option("FixRadBut", QStringLiteral("Fixed"))),
      ZeroRadBut(option("ZeroRadBut", QStringLiteral("None"))), PlumeGridLabel(label(QString())),
      editor_(editor) {
    AorDLabel->setObjectName(QStringLiteral("AorDLabel"));
    PlumeGridLabel->setObjectName(QStringLiteral("PlumeGridLabel"));
    optionGroup(this, {AreaRadBut, StackRadBut});
    optionGroup(this, {BouyRadBut, MomRadBut, FixRadBut, ZeroRadBut});
    SrcCntCombo->addItems({"1", "2", "3", "4", "5", "6"});
    SrcCntCombo->setCurrentIndex(-1);

    auto* kind = new QHBoxLayout;
    kind->addWidget(label(QStringLiteral("S&ource"), AreaRadBut));
    kind->addWidget(AreaRadBut);
    kind->addWidget(StackRadBut);
    kind->addSpacing(24);
    kind->addWidget(label(QStringLiteral("N&umber of Sources:"), SrcCntCombo));
    kind->addWidget(SrcCntCombo);
    kind->addStretch();

    auto* exits = new QGridLayout;
    exits->addWidget(label(QStringLiteral("Enter dimensions of sources:")), 0, 0, 1, 7);
    exits->addWidget(label(QStringLiteral("Height (m)")), 2, 0);
    exits->addWidget(AorDLabel, 3, 0);
    for (int i = 0; i < 6; ++i) {
        ExitGridCaption[i] = columnHead("ExitGridCaption", QString::number(i + 1), i);
        ExitGridH[i] = gridBox("ExitGridH", i);
        ExitGridD[i] = gridBox("ExitGridD", i);
        exits->addWidget(ExitGridCaption[i], 1, i + 1);
        exits->addWidget(ExitGridH[i], 2, i + 1);
        exits->addWidget(ExitGridD[i], 3, i + 1);
    }
    exits->setColumnStretch(7, 1);

    auto* plumeType = new QHBoxLayout;
    plumeType->addWidget(label(QStringLiteral("Plume")));
    for (QRadioButton* o : {BouyRadBut, MomRadBut, FixRadBut, ZeroRadBut})
        plumeType->addWidget(o);
    plumeType->addStretch();

    auto* plume = new QGridLayout;
    plume->addWidget(PlumeGridLabel, 0, 0, 1, 7);
    for (int i = 0; i < 7; ++i) {
        PlumeGridCaption[i] = columnHead("PlumeGridCaption", QString::number(i + 1), i);
        PlumeGrid[i] = gridBox("PlumeGrid", i);
        plume->addWidget(PlumeGridCaption[i], 1, i);
        plume->addWidget(PlumeGrid[i], 2, i);
    }
    plume->setColumnStretch(7, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(kind);
    page->addLayout(exits);
    page->addLayout(plumeType);
    page->addLayout(plume);
    page->addStretch();

    onChosen(AreaRadBut, this, [this] { sourceKindChosen(true); });
    onChosen(StackRadBut, this, [this] { sourceKindChosen(false); });
    connect(SrcCntCombo, &QComboBox::currentIndexChanged, this, &SourceDataTab::SrcCntCombo_Click);
    onChosen(BouyRadBut, this, [this] { plumeTypeChosen("BouyRadBut_Click", "Bouyant"); });
    onChosen(MomRadBut, this, [this] { plumeTypeChosen("MomRadBut_Click", "Momentum"); });
    onChosen(FixRadBut, this, [this] { plumeTypeChosen("FixRadBut_Click", "Fixed"); });
    onChosen(ZeroRadBut, this, [this] { plumeTypeChosen("ZeroRadBut_Click", "Zero"); });
}

void SourceDataTab::keepTypedGridValues() {
    DatasetValues& shared = editor_.shared();
    for (int i = 0; i < 6; ++i) {
        if (ExitGridH[i]->isVisibleTo(this)) shared.SourceHeight[i] = ExitGridH[i]->text();
        if (ExitGridD[i]->isVisibleTo(this)) shared.SourceDiameter[i] = ExitGridD[i]->text();
    }
    for (int i = 0; i < 7; ++i)
        if (PlumeGrid[i]->isVisibleTo(this) && !PlumeGrid[i]->isReadOnly())
            shared.PlumeGridKept[i] = PlumeGrid[i]->text();
}

void SourceDataTab::sourceKindChosen(bool area) {
    handled(area ? "AreaRadBut_Click" : "StackRadBut_Click", Module, [&] {
        AorDLabel->setText(area ? QStringLiteral("Area (m2)") : QStringLiteral("Diameter (m)"));
        for (int i = 0; i < 6; ++i)
            for (QLineEdit* box : {ExitGridH[i], ExitGridD[i]})
                HelpTopics::setHelpTopic(box, area ? 11003 : 11007);
    });
}

// A user's choice keeps the typed grid values first; the read dataset's count lays the grids
// out from the values read.
void SourceDataTab::SrcCntCombo_Click() {
    handled("SrcCntCombo_Click", Module, [&] {
        editor_.nuclides->showSources(int(rt::Val(SrcCntCombo->currentText())));
        if (!editor_.copyingIn()) keepTypedGridValues();
        SetExitGrid(editor_);
        layOutPlumeGrid(editor_);
    });
}

// PlumeType is set even when laying out the grid then fails.
void SourceDataTab::plumeTypeChosen(const char* handler, const QString& plumeType) {
    handled(handler, Module, [&] {
        if (!editor_.copyingIn()) keepTypedGridValues();
        editor_.shared().PlumeType = plumeType;
        layOutPlumeGrid(editor_);
    });
}
