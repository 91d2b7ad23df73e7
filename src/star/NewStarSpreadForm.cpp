#include "star/NewStarSpreadForm.h"

#include "database/DE.h"
#include "frame/BusyGuard.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/DesignedGridModel.h"
#include "star/StarHelp.h"
#include "star/StarRefusals.h"
#include "star/core/StarNames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The table's fields: StabClass, Dir, WS1 to WS6, DirTotal, RowID.
constexpr int DirColumn = 1;
constexpr int FirstSpeedColumn = 2;
constexpr int TotalColumn = 8;
constexpr int RowIdColumn = 9;
const char* const Captions[] = {"Direction", "1 - 3",   "4 - 6", "7 - 10",
                                "11 - 16",   "17 - 21", "> 21",  "Totals"};

QSize designSize() {
    return {twips(9120), twips(5685)};
}

} // namespace

NewStarSpreadForm::NewStarSpreadForm(QWidget* parent) : NewStarSpreadForm(Mode::Counts, parent) {}

NewStarSpreadForm::NewStarSpreadForm(Mode mode, QWidget* parent)
    : ChildForm(parent), mode_(mode), StabSpread(new QTableView) {
    setObjectName(QLatin1String(module()));
    setWindowTitle(QStringLiteral("View STability ARray Frequency Distribution Tables"));
    setDialogFrame();
    const bool counts = mode_ == Mode::Counts;

    auto* contents = new QWidget;
    contents->setFont(classicFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    auto* options = new QHBoxLayout;
    const char* const names[] = {"StAopt", "StBopt", "StCopt",  "StDopt",
                                 "StEopt", "StFopt", "StAllOpt"};
    for (int k = 1; k <= AllClasses; ++k) {
        auto* option =
            new QRadioButton(k == AllClasses ? QStringLiteral("All")
                                             : QStringLiteral("Stability ") + spreadClassName(k));
        option->setObjectName(QLatin1String(names[k - 1]));
        option->setFont(classicFont(QStringLiteral("Arial"), 8.25, true));
        connect(option, &QRadioButton::toggled, this, [this, k](bool on) {
            if (!on) return;
            if (k == AllClasses)
                handled("StAllOpt_Click", module(), [&] { Fill_StabSpread(AllClasses); });
            else
                Fill_StabSpread(k);
        });
        classOptions_ << option;
        options->addWidget(option);
    }

    auto* caption = new QLabel(QStringLiteral("Wind Speed (knots)"));
    caption->setAlignment(Qt::AlignCenter);
    StabSpread->setObjectName(QStringLiteral("StabSpread"));
    StabSpread->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StabSpread->verticalHeader()->hide();
    StabSpread->verticalHeader()->setDefaultSectionSize(20);

    // The grid takes the height the other rows leave, so the observation labels stand below it
    // whatever the font makes them.
    auto* layout = new QVBoxLayout(contents);
    layout->addLayout(options);
    layout->addWidget(caption);
    layout->addWidget(StabSpread, 1);
    if (counts) {
        auto* observations = new QGridLayout;
        const char* const labelNames[] = {"StabSpread1", "StabSpread2", "StabSpread3",
                                          "StabSpread4"};
        for (int i = 0; i < 4; ++i) {
            auto* label = new QLabel;
            label->setObjectName(QLatin1String(labelNames[i]));
            labels_ << label;
            // 1 and 3 above, 2 and 4 below.
            observations->addWidget(label, i % 2, i / 2);
        }
        layout->addLayout(observations);
    }

    const struct {
        const char* name;
        const char* caption;
        void (NewStarSpreadForm::*handler)();
    } buttons[] = {
        {"Printbutt", "Print", &NewStarSpreadForm::Printbutt_Click},
        {"HelpButt", "Help", &NewStarSpreadForm::HelpButt_Click},
        {"SaveButt", "Save", &NewStarSpreadForm::SaveButt_Click},
        {"exitButt", "Return", &NewStarSpreadForm::exitButt_Click},
    };
    auto* row = new QHBoxLayout;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QLatin1String(b.caption));
        button->setObjectName(QLatin1String(b.name));
        connect(button, &QPushButton::clicked, this, b.handler);
        row->addWidget(button);
        if (b.handler == &NewStarSpreadForm::HelpButt_Click) row->addStretch();
    }
    layout->addLayout(row);
    setFixedContents(contents, designSize());
}

const char* NewStarSpreadForm::module() const {
    return mode_ == Mode::Counts ? "NewStarSpreadForm" : "NewStarSpreadNCDCForm";
}

void NewStarSpreadForm::ShowForm(Controller* inController) {
    handled("ShowForm", module(), [&] { showWith(inController); });
    handled("Form_Load", module(), [&] {
        if (!controller()) return;
        BusyGuard busy;
        Initialize_Spread();
        fitContents();
        const QSignalBlocker quiet(classOptions_.first());
        classOptions_.first()->setChecked(true);
        Fill_StabSpread(1);
    });
}

void NewStarSpreadForm::Form_Load() {
    move(twips(200), twips(200));
}

void NewStarSpreadForm::Initialize_Spread() {
    handled("Initialize_Spread", module(), [&] {
        DE& de = dataAccess();
        try {
            de.StabilityArray();
        } catch (const RuntimeError&) {
            // The filling below reports what fails.
        }
        if (!model_) {
            model_ = new DesignedGridModel(de.rsStabilityArray, this);
            for (int c = DirColumn; c <= TotalColumn; ++c) {
                model_->setCaption(c, QLatin1String(Captions[c - DirColumn]));
                if (c != DirColumn) model_->setAlignment(c, Qt::AlignRight);
            }
            StabSpread->setModel(model_);
        }
        if (mode_ == Mode::Counts)
            model_->setCaption(FirstSpeedColumn, NewStar.CalmValue + QStringLiteral(" - 3"));
        rows_ =
            mode_ == Mode::Counts ? countRows(NewStar.StarCounts) : frequencyRows(NewStar.StarFreq);
        de.batch([&] {
            writeSpreadTable(de.rsStabilityArray, rows_);
            de.rsStabilityArray.update();
        });
    });
}

void NewStarSpreadForm::Fill_StabSpread(int stabClass) {
    handled("Fill_StabSpread", module(), [&] {
        dataAccess().rsStabilityArray.filter(QStringLiteral("StabClass"),
                                             spreadClassName(stabClass));
        StabSpread->setColumnHidden(0, true);
        StabSpread->setColumnHidden(RowIdColumn, true);
        for (int c = DirColumn; c <= TotalColumn; ++c)
            StabSpread->setColumnWidth(c, twips(c <= FirstSpeedColumn ? 1200 : 1005));
        if (mode_ == Mode::Counts) showObservations(stabClass);
    });
}

void NewStarSpreadForm::fitContents() {
    QSize size = designSize().expandedTo(widget()->sizeHint());
    if (mode_ == Mode::Counts) {
        for (int k = 1; k <= AllClasses; ++k) {
            showObservations(k);
            size = size.expandedTo(widget()->sizeHint());
        }
    }
    widget()->setFixedSize(size);
}

void NewStarSpreadForm::showObservations(int stabClass) {
    const auto count = [](qint64 n) { return rt::Str(double(n)); };
    if (stabClass == AllClasses) {
        labels_[0]->setText(QStringLiteral("Total Observations = ") + count(NewStar.LinesRead));
        labels_[1]->setText(QStringLiteral("Total Calm Observations = ") +
                            count(NewStar.CalmCount));
        labels_[2]->setText(QStringLiteral("Total Missed Observations = ") +
                            count(NewStar.MissingCount));
        labels_[3]->setText(QStringLiteral("Total Non-Calm & Missing Observations = ") +
                            count(NewStar.ValidCount));
    } else {
        labels_[0]->setText(QStringLiteral("Number of Observations = ") +
                            count(NewStar.StabCounts[size_t(stabClass)]));
        labels_[1]->setText(QStringLiteral("Number of Calm Observations = ") +
                            count(NewStar.CalmsByStab[size_t(stabClass)]));
        labels_[2]->clear();
        labels_[3]->clear();
    }
}

QStringList NewStarSpreadForm::speedCaptions() const {
    QStringList captions;
    for (int c = FirstSpeedColumn; c < TotalColumn; ++c)
        captions << model_->headerData(c, Qt::Horizontal).toString();
    return captions;
}

void NewStarSpreadForm::Printbutt_Click() {
    handled("Printbutt_Click", module(), [&] { controller()->LoadNewStarSpreadRpt(); });
}

void NewStarSpreadForm::HelpButt_Click() {
    handled("HelpButt_Click", module(),
            [&] { Print_Help(*controller(), QStringLiteral("HELPVIEW")); });
}

void NewStarSpreadForm::SaveButt_Click() {
    handled("SaveButt_Click", module(), [&] {
        const QString aborted = QStringLiteral("Save SpreadSheet Procedure Aborted.");
        const QString name = rt::Trim(prompter().openFileName(
            {.title = QStringLiteral("Save STability ARray to Excel File"),
             .folder = StarDir,
             .filter = QStringLiteral("CSV (*.csv)|*.csv|All Files (*.*)|*.*"),
             .mustExist = false}));
        if (name.isEmpty()) return;
        const QString problem =
            nameProblem(name, {NameCheck::TooManyAfterPeriod, NameCheck::NothingBeforePeriod,
                               NameCheck::Illegal});
        if (!problem.isEmpty()) return refuse({aborted, problem});
        const QString path = starnames::completed(name, QStringLiteral(".csv"));
        if (!mayOverwrite(path, aborted, QStringLiteral("spreadsheet file"))) return;
        try {
            rt::LineWriter out(path, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
            for (const QString& line : spreadCsvLines(speedCaptions(), rows_))
                out.writeLine(line);
            out.commit();
        } catch (const RuntimeError&) {
            refuse({aborted, QStringLiteral("File Could Not Be Written.")});
        }
    });
}

void NewStarSpreadForm::exitButt_Click() {
    handled("exitButt_Click", module(), [&] {
        hide();
        if (mode_ == Mode::Frequencies && NewStar.SpreadCaller == QStringLiteral("StarForm"))
            controller()->LoadNewStarStarform();
        else
            controller()->LoadNewStarCalcInfoForm();
    });
}
