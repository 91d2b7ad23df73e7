#include "editor/MetDataTab.h"

#include "editor/DataInfoForm.h"
#include "editor/EditorControls.h"
#include "editor/FieldRules.h"
#include "editor/FileChoice.h"
#include "editor/FocusHandlers.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace EditorControls;

namespace {
constexpr const char* Module = "DataInfoForm";
} // namespace

MetDataTab::MetDataTab(DataInfoForm& editor)
    : wind_(new FileChoice(
          this, {"WinDirRadBut", "CusWndRadBut", "FileCombo", "FileBut", "FileLabel"},
          {QStringLiteral("Wind File Directory"), QStringLiteral("Custom Wind File"),
           QStringLiteral("Locate Wind File"),
           QStringLiteral("Wind File(*.WND)|*.WND|All Files(*.*)|*.*"), &WindLibDir})),
      WinDirRadBut(wind_->folderOption), CusWndRadBut(wind_->customOption), FileCombo(wind_->list),
      FileBut(wind_->locate), FileLabel(wind_->path), AnnPrecText(numberBox("AnnPrecText")),
      AnnTempText(numberBox("AnnTempText")), TempLAbel(label(QStringLiteral("(Celcius)"))),
      HgtLidText(numberBox("HgtLidText")), HumidityText(numberBox("HumidityText")) {
    TempLAbel->setObjectName(QStringLiteral("TempLAbel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(WinDirRadBut, 0, 0, 1, 2);
    grid->addWidget(CusWndRadBut, 0, 2);
    grid->addWidget(FileCombo, 1, 0, 1, 3);
    grid->addWidget(FileBut, 2, 0);
    grid->addWidget(FileLabel, 2, 1, 1, 2);
    const struct {
        const char* caption;
        QLineEdit* box;
        QLabel* unit;
    } values[] = {
        {"Annual Precipitation:", AnnPrecText, label(QStringLiteral("(cm/year)"))},
        {"Annual Ambient:", AnnTempText, TempLAbel},
        {"Height of Lid:", HgtLidText, label(QStringLiteral("(meters)"))},
        {"Absolute Humidity:", HumidityText, label(QStringLiteral("(grams/cu meter)"))},
    };
    int row = 3;
    for (const auto& v : values) {
        grid->addWidget(label(QLatin1String(v.caption), v.box), row, 0, Qt::AlignRight);
        grid->addWidget(v.box, row, 1);
        grid->addWidget(v.unit, row, 2);
        ++row;
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);

    connect(AnnTempText, &QLineEdit::textChanged, this, &MetDataTab::AnnTempText_Change);
    whenLeaving(HumidityText, &editor, [this] { HumidityText_LostFocus(); });
}

void MetDataTab::AnnTempText_Change() {
    handled("AnnTempText_Change", Module,
            [&] { TempLAbel->setText(FieldRules::temperatureUnit(AnnTempText->text())); });
}

// The focus stays where the user sent it.
void MetDataTab::HumidityText_LostFocus() {
    handled("HumidityText_LostFocus", Module, [&] {
        const QString typed = HumidityText->text();
        if (FieldRules::humidityAccepted(typed)) return;
        prompter().msgBox(FieldRules::humidityMessage(typed), MsgButtons::OKOnly,
                          MsgIcon::Exclamation, QStringLiteral("Invalid Value"));
        HumidityText->setText(FieldRules::HumidityDefault);
    });
}
