#include "editor/AgriDataTab.h"

#include "database/DE.h"
#include "editor/DataInfoForm.h"
#include "editor/EditorControls.h"
#include "editor/FocusHandlers.h"
#include "frame/ErrorLog.h"
#include "frame/Misc.h"
#include "runtime/Text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace EditorControls;

namespace {

constexpr const char* Module = "DataInfoForm";

const char* const FractionFields[9] = {"V_HOME",   "V_AREA", "V_IMPORT", "M_HOME",  "M_AREA",
                                       "M_IMPORT", "B_HOME", "B_AREA",   "B_IMPORT"};
// As the error log spells them.
const char* const FractionGotFocus[9] = {
    "VeghomeText_GotFocus",  "VegAreaText_GotFocus",  "VegImpText_GotFocus",
    "MilkHomeText_GotFocus", "MilkAreaText_GotFocus", "MIlkImpText_GotFocus",
    "MeatHomeText_GotFocus", "MeatAreaText_GotFocus", "MeatImpText_GotFocus"};

QLabel* blue(QLabel* label) {
    label->setStyleSheet(QStringLiteral("color: blue;"));
    return label;
}

} // namespace

AgriDataTab::AgriDataTab(DataInfoForm& editor)
    : UrbanRadBut(option("UrbanRadBut", QStringLiteral("Urban"))),
      RuralRadBut(option("RuralRadBut", QStringLiteral("Rural"))),
      LocalRadBut(option("LocalRadBut", QStringLiteral("Local"))),
      RegRadBut(option("RegRadBut", QStringLiteral("Regional"))),
      ImpRadBut(option("ImpRadBut", QStringLiteral("Imported"))),
      EnterRadBut(option("EnterRadBut", QStringLiteral("Entered"))),
      VegHomeText(numberBox("VegHomeText")), VegAreaText(numberBox("VegAreaText")),
      VegImpText(numberBox("VegImpText")), MilkHomeText(numberBox("MilkHomeText")),
      MilkAreaText(numberBox("MilkAreaText")), MilkImpText(numberBox("MilkImpText")),
      MeatHomeText(numberBox("MeatHomeText")), MeatAreaText(numberBox("MeatAreaText")),
      MeatImpText(numberBox("MeatImpText")),
      msgLabel(blue(label(QStringLiteral("Each of the above Columns must sum to 1.")))),
      BeefDenText(numberBox("BeefDenText")), MilkDenText(numberBox("MilkDenText")),
      VegDenText(numberBox("VegDenText")), scenarios{{{UrbanRadBut, QStringLiteral("Urban")},
                                                      {RuralRadBut, QStringLiteral("Rural")},
                                                      {LocalRadBut, QStringLiteral("Local")},
                                                      {RegRadBut, QStringLiteral("Regional")},
                                                      {ImpRadBut, QStringLiteral("Imported")},
                                                      {EnterRadBut, QStringLiteral("Entered")}}},
      fractions{VegHomeText, VegAreaText,  VegImpText,   MilkHomeText, MilkAreaText,
                MilkImpText, MeatHomeText, MeatAreaText, MeatImpText},
      editor_(editor) {
    msgLabel->setObjectName(QStringLiteral("msgLabel"));
    msgLabel->hide();

    auto* options = new QHBoxLayout;
    for (const Scenario& s : scenarios)
        options->addWidget(s.option);
    options->addStretch();

    auto* grid = new QGridLayout;
    const char* columns[] = {"Vegetable", "Milk", "Meat"};
    const char* rows[] = {
        "Fraction home produced:", "Fraction from assessment area:", "Fraction imported:"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(label(QLatin1String(columns[c])), 0, c + 1, Qt::AlignHCenter);
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(label(QLatin1String(rows[r])), r + 1, 0);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(fractions[c * 3 + r], r + 1, c + 1);
    }
    grid->addWidget(msgLabel, 4, 1, 1, 3);
    const struct {
        const char* caption;
        QLineEdit* box;
        const char* unit;
    } densities[] = {{"Beef cattle density:", BeefDenText, "(#/km2)"},
                     {"Milk cattle density:", MilkDenText, "(#/km2)"},
                     {"Land fraction cultivated for vegetables:", VegDenText, ""}};
    int row = 5;
    for (const auto& d : densities) {
        grid->addWidget(label(QLatin1String(d.caption), d.box), row, 0);
        grid->addWidget(d.box, row, 1);
        grid->addWidget(label(QLatin1String(d.unit)), row, 2);
        ++row;
    }

    auto* page = new QVBoxLayout(this);
    page->addWidget(blue(label(QStringLiteral("ZVA Food Source Scenarios "))));
    page->addLayout(options);
    page->addLayout(grid);
    page->addStretch();

    optionGroup(this, {UrbanRadBut, RuralRadBut, LocalRadBut, RegRadBut, ImpRadBut, EnterRadBut});
    for (const Scenario& s : scenarios) {
        const QByteArray handler = s.option->objectName().toLatin1() + "_Click";
        onChosen(s.option, this, [this, handler, name = s.name] {
            handled(handler.constData(), Module, [&] { editor_.SourceText->setText(name); });
        });
    }
    for (int i = 0; i < 9; ++i) {
        QLineEdit* box = fractions[i];
        whenEntering(box, [this, box, i] {
            return handled(FractionGotFocus[i], Module, [&] { return fractionRedirect(box); });
        });
    }
}

QWidget* AgriDataTab::fractionRedirect(const QWidget* box) const {
    const bool fraction = std::find(fractions.begin(), fractions.end(), box) != fractions.end();
    return fraction && editor_.SourceText->text() != u"Entered" ? BeefDenText : nullptr;
}

// Replaces whatever the boxes held, typed values included. A scenario that AGRISRC does not
// hold fails at the first value read.
void AgriDataTab::SourceText_Change() {
    handled("SourceText_Change", Module, [&] {
        const QString name = rt::Trim(editor_.SourceText->text());
        Recordset& rows = editor_.de().rsAGRISRC;
        rows.moveFirst();
        rows.find(QStringLiteral("Source"), name);
        for (int i = 0; i < 9; ++i)
            fractions[i]->setText(nullAsBlank(rows.value(QLatin1String(FractionFields[i]))));
        msgLabel->setVisible(name == u"Entered");
    });
}
