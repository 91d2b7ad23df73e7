#include "star/NewStarCalcInfoForm.h"

#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "star/TypedKeys.h"
#include "star/core/HourlyLayout.h"
#include "star/core/NewStarGlobal.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr const char* Module = "NewStarCalcInfoForm";
const QString DesignCaption = QStringLiteral("Meteorological File to Use -");

// The keys the boxes take as they are typed; text the program puts in is not judged.
constexpr BoxKeyFilter::Filter AnyKey = nullptr;
constexpr BoxKeyFilter::Filter Number = TypedKeys::decimalDigits;
constexpr BoxKeyFilter::Filter SignedNumber = TypedKeys::signedDecimalDigits;

// The eight parameters' boxes and labels; the captions of the start label in the column and in
// the delimited arrangement (the method value's follows the method), and of the end label.
struct FieldControl {
    const char* startBox;
    const char* endBox;
    const char* startLabel;
    const char* endLabel;
    const char* columnCaption;
    const char* delimitedCaption;
    const char* endCaption;
};
constexpr std::array<FieldControl, 8> FieldControls{{
    {"Yeartext1", "YearText2", "YearLabel1", "Yearlabel2", "Year (Start)", "Year", "Year (End)"},
    {"MonthText1", "Monthtext2", "monthlabel1", "MonthLabel2", "Month (Start)", "Month",
     "Month (End)"},
    {"DayText1", "DayText2", "DayLabel1", "Daylabel2", "Day (Start)", "Day", "Day (End)"},
    {"HourText1", "HourText2", "HourLabel1", "Hourlabel2", "Hour (Start)", "Hour", "Hour (End)"},
    {"WindDirText1", "WindDirtext2", "WDlabel1", "WDLabel2", "Wind Direction (Start)",
     "Wind Direction", "Wind Direction (End)"},
    {"WindStrtext1", "WindStrtext2", "WSlabel1", "Wslabel2", "Wind Speed (Start)", "Wind Speed ",
     "Wind Speed (End)"},
    {"MethText1", "MethText2", "Methlabel1", "MethLabel2", nullptr, nullptr, nullptr},
    {"DeltaText1", "DeltaText2", "Deltalabel1", "DeltaLabel2", "Delta T (C) (Start) ", "Delta T",
     "Delta T (C) (End) "},
}};

// The field frame's grid: the delimiter panel and the data heading on top, then a row for each
// parameter's start box and one for its end box, Year, Month, Day and Hour down the left pair of
// columns (label, box), Wind Direction, Wind Speed, the method value and Delta T down the right
// one: the state's order already. Hidden rows take no room, so the delimited arrangement's start
// rows close up under the heading.
constexpr int FileInfoRow = 0;
constexpr int DataLabelRow = 1;
constexpr int FirstFieldRow = 2;
constexpr int BoxWidth = 48;

int columnOf(Param p) {
    return int(p) < 4 ? 0 : 3;
}
int startRowOf(Param p) {
    return FirstFieldRow + 2 * (int(p) % 4);
}

QLabel* label(const QString& caption, const char* name = nullptr) {
    auto* l = new QLabel(caption);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

QLabel* heading(const QString& caption) {
    auto* l = label(caption);
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    return l;
}

QRadioButton* option(const char* name, const QString& caption) {
    auto* b = new QRadioButton(caption);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Sets the options of a group, none chosen included, without running their actions.
void setOptions(QButtonGroup* group, const QList<bool>& chosen) {
    group->setExclusive(false);
    const QList<QAbstractButton*> buttons = group->buttons();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QSignalBlocker quiet(buttons[i]);
        buttons[i]->setChecked(chosen.value(i));
    }
    group->setExclusive(true);
}

} // namespace

NewStarCalcInfoForm::NewStarCalcInfoForm(QWidget* parent) : ChildForm(parent) {
    setObjectName(QStringLiteral("NewStarCalcInfoForm"));
    setWindowTitle(DesignCaption);
    // A fixed border with a close box; closing discards the window.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* contents = new QWidget;
    contents->setFont(classicFont(QStringLiteral("MS Sans Serif"), 8.25));

    auto* RunButt = new QPushButton(QStringLiteral("Process"));
    RunButt->setObjectName(QStringLiteral("RunButt"));
    auto* exitButt = new QPushButton(QStringLiteral("Exit"));
    exitButt->setObjectName(QStringLiteral("exitButt"));
    MethodSelLabel = label(QString(), "MethodSelLabel");
    MethodSelLabel->setAlignment(Qt::AlignCenter);
    MethodSelLabel->setFrameShape(QFrame::Panel);
    MethodSelLabel->setFrameShadow(QFrame::Sunken);
    QFont methodFont = MethodSelLabel->font();
    methodFont.setPointSizeF(12);
    methodFont.setBold(true);
    MethodSelLabel->setFont(methodFont);
    auto* top = new QHBoxLayout;
    top->addWidget(RunButt);
    top->addWidget(exitButt);
    top->addSpacing(24);
    top->addWidget(MethodSelLabel, 1);

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildCodes());
    columns->addSpacing(16);
    columns->addWidget(buildFormat(), 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(contents);
    layout->setMenuBar(buildMenus());
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(buildSite());
    layout->addSpacing(10);
    layout->addLayout(columns);
    fixSize(contents);

    connect(RunButt, &QPushButton::clicked, this, &NewStarCalcInfoForm::RunButt_Click);
    connect(exitButt, &QPushButton::clicked, this, &NewStarCalcInfoForm::exitButt_Click);
    connect(ColOPt, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ColOPt_Click();
    });
    connect(CommaOpt, &QRadioButton::toggled, this, [this](bool on) {
        if (on) CommaOpt_Click();
    });
}

void NewStarCalcInfoForm::fixSize(QWidget* contents) {
    // Measured in the window's font with the Delta T fields and the longest method captions
    // (solar radiation's) shown; the field frame keeps the size of its larger arrangement, so
    // that no switch of the layout or the method moves anything around it. The loading sets the
    // method's own captions.
    showMethodLabels(SolarRadiation, true);
    solarShown_ = true;
    QSize largest;
    for (const bool byColumn : {false, true}) {
        byColumn_ = byColumn;
        arrangeFields();
        largest = largest.expandedTo(Panel3D6->sizeHint());
    }
    Panel3D6->setMinimumSize(largest);
    setFixedContents(contents, contents->sizeHint());
    solarShown_ = false;
    for (QLabel* caption : {Methlabel1, MethLabel2, MissingLabel})
        caption->clear();
}

QLineEdit* NewStarCalcInfoForm::box(const char* name, QString CalcInfoValues::*value,
                                    BoxKeyFilter::Filter typedFilter, int maxLength) {
    auto* b = new QLineEdit;
    b->setObjectName(QLatin1String(name));
    if (maxLength > 0) b->setMaxLength(maxLength);
    if (value) boxes_.append({b, value});
    if (typedFilter != AnyKey) keys_->watch(b, typedFilter);
    return b;
}

QWidget* NewStarCalcInfoForm::buildSite() {
    auto* LatText = box("LatText", &CalcInfoValues::LatText, Number);
    auto* LongText = box("LongText", &CalcInfoValues::LongText, Number);
    TzCombo = new QComboBox;
    TzCombo->setObjectName(QStringLiteral("TzCombo"));
    // The zone is picked from the list; the box holds whatever text the program puts in.
    TzCombo->setEditable(true);
    TzCombo->lineEdit()->setReadOnly(true);
    TzCombo->setInsertPolicy(QComboBox::NoInsert);
    Ztext = box("Ztext", &CalcInfoValues::Ztext, Number);
    auto* SiteText = box("SiteText", &CalcInfoValues::SiteText);
    Heighttext = box("Heighttext", &CalcInfoValues::Heighttext);
    ZLabel = label(QString(), "ZLabel");
    HeightLabel = label(QStringLiteral("Height of Wind Measurement (M)"), "HeightLabel");

    auto* site = new QWidget;
    auto* grid = new QGridLayout(site);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(heading(QStringLiteral("General Information For Site")), 0, 0, 1, 5);
    const std::pair<QWidget*, QWidget*> pairs[] = {
        {label(QStringLiteral("Latitude")), LatText},
        {label(QStringLiteral("Longitude")), LongText},
        {label(QStringLiteral("Time Zone")), TzCombo},
        {ZLabel, Ztext},
        {label(QStringLiteral("Site Name")), SiteText},
        {HeightLabel, Heighttext},
    };
    for (int i = 0; i < 6; ++i) {
        const auto& [caption, control] = pairs[i];
        control->setFixedWidth(control == SiteText ? 180 : control == TzCombo ? 110 : 80);
        const int column = i < 3 ? 0 : 3;
        grid->addWidget(caption, 1 + i % 3, column);
        grid->addWidget(control, 1 + i % 3, column + 1, Qt::AlignLeft);
    }
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(5, 1);
    return site;
}

QWidget* NewStarCalcInfoForm::buildCodes() {
    MissingLabel = label(QString(), "MissingLabel");
    MissDTLabel = label(QStringLiteral("Missing Delta T (C)"), "MissDTLabel");
    MissDeltaText = box("MissDeltaText", &CalcInfoValues::MissDeltaText, SignedNumber);
    MphOPt = option("MphOPt", QStringLiteral("Mph"));
    MsecOpt = option("MsecOpt", QStringLiteral("M Sec"));
    KnotsOPt = option("KnotsOPt", QStringLiteral("Knots"));
    unitOptions_ = new QButtonGroup(this);

    auto* codes = new QWidget;
    auto* grid = new QGridLayout(codes);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    grid->addWidget(heading(QStringLiteral("Wind Speed Units")), row++, 0, 1, 2);
    for (QRadioButton* b : {MphOPt, MsecOpt, KnotsOPt}) {
        unitOptions_->addButton(b);
        grid->addWidget(b, row++, 0, 1, 2);
    }
    grid->setRowMinimumHeight(row++, 12);
    grid->addWidget(heading(QStringLiteral("Define Missing and Calm Values")), row++, 0, 1, 2);
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {label(QStringLiteral("Calm")), box("CalmText", &CalcInfoValues::CalmText, SignedNumber)},
        {label(QStringLiteral("Missing Wind Direction")),
         box("MissWDText", &CalcInfoValues::MissWDText, SignedNumber)},
        {label(QStringLiteral("Missing Wind Speed")),
         box("MissWSText", &CalcInfoValues::MissWSText, SignedNumber)},
        {MissingLabel, box("MissMethText", &CalcInfoValues::MissMethText, SignedNumber)},
        {MissDTLabel, MissDeltaText},
    };
    for (const auto& [caption, control] : rows) {
        control->setFixedWidth(64);
        grid->addWidget(caption, row, 0);
        grid->addWidget(control, row++, 1);
    }
    grid->setRowStretch(row, 1);
    return codes;
}

QWidget* NewStarCalcInfoForm::buildFormat() {
    ColOPt = option("ColOPt", QStringLiteral("By Column"));
    CommaOpt = option("CommaOpt", QStringLiteral("Delimited"));
    layoutOptions_ = new QButtonGroup(this);
    layoutOptions_->addButton(ColOPt);
    layoutOptions_->addButton(CommaOpt);
    auto* Check3D1 = new QPushButton(QStringLiteral("Display File"));
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    connect(Check3D1, &QPushButton::clicked, this, &NewStarCalcInfoForm::Check3D1_Click);

    Panel3D6 = new QFrame;
    Panel3D6->setObjectName(QStringLiteral("Panel3D6"));
    Panel3D6->setFrameShape(QFrame::Panel);
    Panel3D6->setFrameShadow(QFrame::Sunken);
    auto* frame = new QGridLayout(Panel3D6);
    frame->setColumnMinimumWidth(2, 8);

    FileInfoPanel = new QFrame;
    FileInfoPanel->setObjectName(QStringLiteral("FileInfoPanel"));
    FileInfoPanel->setFrameShape(QFrame::Panel);
    FileInfoPanel->setFrameShadow(QFrame::Raised);
    auto* panel = new QGridLayout(FileInfoPanel);
    panel->setContentsMargins(6, 2, 6, 2);
    // The prompt wraps within the frame's width rather than run past its edge.
    QLabel* CommaLabel =
        label(QStringLiteral("Enter the delimiter and the number of fields that are on each line."),
              "CommaLabel");
    CommaLabel->setWordWrap(true);
    panel->addWidget(CommaLabel, 0, 0, 1, 5);
    auto* Delimittext = box("Delimittext", &CalcInfoValues::Delimittext, AnyKey, 1);
    auto* FieldsText = box("FieldsText", &CalcInfoValues::FieldsText, Number, 4);
    Delimittext->setFixedWidth(28);
    FieldsText->setFixedWidth(BoxWidth);
    panel->addWidget(label(QStringLiteral("Delimiter")), 1, 0);
    panel->addWidget(Delimittext, 1, 1);
    panel->addWidget(label(QStringLiteral("Fields")), 1, 2, Qt::AlignRight);
    panel->addWidget(FieldsText, 1, 3);
    panel->setColumnStretch(4, 1);
    DataLabel = label(QStringLiteral("Define Data Fields"), "DataLabel");
    frame->addWidget(FileInfoPanel, FileInfoRow, 0, 1, 5);
    frame->addWidget(DataLabel, DataLabelRow, 0, 1, 5);

    for (Param p : AllParams) {
        const FieldControl& names = FieldControls[size_t(p)];
        Field& f = fields_[size_t(p)];
        f.startBox = box(names.startBox, nullptr, Number);
        f.endBox = box(names.endBox, nullptr, Number);
        f.startLabel = label(QLatin1String(names.columnCaption), names.startLabel);
        f.endLabel = label(QLatin1String(names.endCaption), names.endLabel);
        f.startBox->setFixedWidth(BoxWidth);
        f.endBox->setFixedWidth(BoxWidth);
        const int row = startRowOf(p);
        const int column = columnOf(p);
        frame->addWidget(f.startLabel, row, column);
        frame->addWidget(f.startBox, row, column + 1);
        frame->addWidget(f.endLabel, row + 1, column);
        frame->addWidget(f.endBox, row + 1, column + 1);
    }
    frame->setRowStretch(FirstFieldRow + 8, 1);
    Methlabel1 = fields_[size_t(Param::MethValue)].startLabel;
    MethLabel2 = fields_[size_t(Param::MethValue)].endLabel;

    auto* format = new QWidget;
    auto* layout = new QVBoxLayout(format);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* file = new QHBoxLayout;
    file->addWidget(heading(QStringLiteral("Data File")));
    file->addWidget(ColOPt);
    file->addWidget(CommaOpt);
    file->addStretch();
    file->addWidget(Check3D1);
    layout->addLayout(file);
    layout->addWidget(heading(QStringLiteral("Format Information")));
    layout->addWidget(Panel3D6);
    return format;
}

QWidget* NewStarCalcInfoForm::buildMenus() {
    auto* bar = new QMenuBar;
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    const auto item = [this](QMenu* menu, const char* name, const QString& caption,
                             void (NewStarCalcInfoForm::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    item(file, "LoadWsOpt", QStringLiteral("&Load File Format"),
         &NewStarCalcInfoForm::LoadWsOpt_Click);
    item(file, "SaveOpt", QStringLiteral("&Save File Format"), &NewStarCalcInfoForm::SaveOpt_Click);
    item(file, "ClearOpt", QStringLiteral("&Clear File Format"),
         &NewStarCalcInfoForm::ClearOpt_Click);
    item(file, "Viewopt", QStringLiteral("&View Distribution"),
         &NewStarCalcInfoForm::Viewopt_Click);
    item(file, "PrintSOpt", QStringLiteral("&Print Setup"), &NewStarCalcInfoForm::PrintSOpt_Click);
    QAction* help = bar->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Helpopt"));
    connect(help, &QAction::triggered, this, &NewStarCalcInfoForm::Helpopt_Click);
    return bar;
}

void NewStarCalcInfoForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void NewStarCalcInfoForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        ZLabel->setText(QStringLiteral("Z") + QChar(0xF8) + QStringLiteral(" (Cm)"));
        setWindowTitle(DesignCaption + u' ' + NewStar.MetFileName);
        MethodSelLabel->setText(NewStar.MetMethod);
        const char* const zones[] = {"  Eastern", "  Central", "  Mountain", "  Pacific"};
        for (int hour = 0; hour < 24; ++hour)
            TzCombo->addItem(
                QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')) +
                (hour >= 5 && hour <= 8 ? QLatin1String(zones[hour - 5]) : QLatin1String()));
        TzCombo->setCurrentIndex(0);
        CalcInfoValues v = values();
        const CalcInfoValues defaults;
        v.CalmText = defaults.CalmText;
        v.MissWDText = defaults.MissWDText;
        v.MissWSText = defaults.MissWSText;
        v.MissMethText = defaults.MissMethText;
        v.MissDeltaText = defaults.MissDeltaText;
        setValues(v);
        CheckMethod();
        ColOPt->setChecked(true);
    });
}

void NewStarCalcInfoForm::CheckMethod() {
    handled("CheckMethod", Module, [&] {
        const QString& method = NewStar.MetMethod;
        if (method != SigmaA && method != SigmaE && method != SolarRadiation) return;
        showMethod();
        Heighttext->setText(QStringLiteral("10"));
    });
}

void NewStarCalcInfoForm::refreshMethod() {
    setWindowTitle(DesignCaption + u' ' + NewStar.MetFileName);
    MethodSelLabel->setText(NewStar.MetMethod);
    showMethod();
}

void NewStarCalcInfoForm::showMethod() {
    const QString& method = NewStar.MetMethod;
    if (method != SolarRadiation && method != SigmaA && method != SigmaE) return;
    showMethodLabels(method, NewStar.ReadMode == QStringLiteral("Col"));
    solarShown_ = method == SolarRadiation;
    arrange();
}

void NewStarCalcInfoForm::showMethodLabels(const QString& method, bool byColumn) {
    const QString value = method == SolarRadiation ? QStringLiteral("S. R. in Wm-2") : method;
    Methlabel1->setText(byColumn ? methodStartLabel(value, true) : value);
    MethLabel2->setText(value + QStringLiteral(" (End)"));
    MissingLabel->setText(QStringLiteral("Missing ") + method);
}

void NewStarCalcInfoForm::showLayout(bool byColumn) {
    byColumn_ = byColumn;
    for (Param p : AllParams) {
        const FieldControl& names = FieldControls[size_t(p)];
        if (p == Param::MethValue || p == Param::DeltaT) continue;
        fields_[size_t(p)].startLabel->setText(
            QLatin1String(byColumn ? names.columnCaption : names.delimitedCaption));
    }
    Methlabel1->setText(methodStartLabel(Methlabel1->text(), byColumn));
    if (NewStar.MetMethod == SolarRadiation)
        fields_[size_t(Param::DeltaT)].startLabel->setText(
            byColumn ? QStringLiteral("Delta T (C) (Start)") : QStringLiteral("Delta T"));
    arrange();
}

void NewStarCalcInfoForm::arrangeFields() {
    for (Param p : AllParams) {
        const Field& f = fields_[size_t(p)];
        const bool shown = p != Param::DeltaT || solarShown_;
        f.startBox->setVisible(shown);
        f.startLabel->setVisible(shown);
        f.endBox->setVisible(shown && byColumn_);
        f.endLabel->setVisible(shown && byColumn_);
    }
    FileInfoPanel->setVisible(!byColumn_);
    DataLabel->setVisible(!byColumn_);
}

void NewStarCalcInfoForm::arrange() {
    arrangeFields();
    MissDTLabel->setVisible(solarShown_);
    MissDeltaText->setVisible(solarShown_);
    for (QWidget* w : {static_cast<QWidget*>(ZLabel), static_cast<QWidget*>(Ztext),
                       static_cast<QWidget*>(HeightLabel), static_cast<QWidget*>(Heighttext)})
        w->setVisible(!solarShown_);
}

CalcInfoValues NewStarCalcInfoForm::values() const {
    CalcInfoValues v;
    for (const auto& [b, value] : boxes_)
        v.*value = b->text();
    for (Param p : AllParams) {
        ::startBox(v, p) = startBox(p)->text();
        ::endBox(v, p) = endBox(p)->text();
    }
    v.TzCombo = TzCombo->currentText();
    v.ColOPt = ColOPt->isChecked();
    v.CommaOpt = CommaOpt->isChecked();
    v.MphOPt = MphOPt->isChecked();
    v.MsecOpt = MsecOpt->isChecked();
    v.KnotsOPt = KnotsOPt->isChecked();
    return v;
}

void NewStarCalcInfoForm::setValues(const CalcInfoValues& v) {
    for (const auto& [b, value] : boxes_)
        b->setText(v.*value);
    for (Param p : AllParams) {
        startBox(p)->setText(::startBox(v, p));
        endBox(p)->setText(::endBox(v, p));
    }
    TzCombo->setEditText(v.TzCombo);
    setOptions(layoutOptions_, {v.ColOPt, v.CommaOpt});
    setOptions(unitOptions_, {v.MphOPt, v.MsecOpt, v.KnotsOPt});
}
