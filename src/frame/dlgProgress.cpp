/*
 * Lays out the progress child window: right-aligned captions in column 0 with value labels in
 * column 1, a centred "Run n out of m" row spanning both columns, and a stack row, at a fixed size
 * given in twips. StartTimer stamps the clock, and each DoUpdate writes the whole seconds since
 * then.
 */
#include "frame/dlgProgress.h"

#include "frame/Clock.h"
#include "runtime/Numbers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The object name lets code that searches the form by name find the label.
QLabel* valueLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    return label;
}

// Vertical centring is added to any alignment given, so captions line up with their values.
QLabel* captionLabel(const char* text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* label = new QLabel(QLatin1String(text));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

dlgProgress::dlgProgress(QWidget* parent)
    : ChildForm(parent), lblNuclide(valueLabel("lblNuclide")),
      lblTimeElapsed(valueLabel("lblTimeElapsed")), lblCount(valueLabel("lblCount")),
      lblMaximum(valueLabel("lblMaximum")), lblStackCount(valueLabel("lblStackCount")) {
    setObjectName(QStringLiteral("dlgProgress"));
    setWindowTitle(QStringLiteral("Generating and Saving the Chains"));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* contents = new QWidget;
    auto* grid = new QGridLayout(contents);
    grid->addWidget(captionLabel("Processing Nuclide:  "), 0, 0);
    grid->addWidget(lblNuclide, 0, 1);
    grid->addWidget(captionLabel("Processing time (seconds):  "), 1, 0);
    grid->addWidget(lblTimeElapsed, 1, 1);
    auto* run = new QHBoxLayout;
    run->addStretch();
    run->addWidget(captionLabel("Run  ", Qt::AlignHCenter));
    run->addWidget(lblCount);
    run->addWidget(captionLabel("out of", Qt::AlignHCenter));
    run->addWidget(lblMaximum);
    run->addStretch();
    grid->addLayout(run, 2, 0, 1, 2);
    grid->addWidget(captionLabel("Stack:  "), 3, 0);
    grid->addWidget(lblStackCount, 3, 1);
    // Only the value column grows, so the captions keep their width.
    grid->setColumnStretch(1, 1);
    // 6090 x 2430 twips.
    setFixedContents(contents, QSize(twips(6090), twips(2430)));
}

void dlgProgress::StartTimer() {
    startTime_ = Clock::now();
}

void dlgProgress::DoUpdate() {
    // Before StartTimer, startTime_ is invalid and msecsTo returns 0, so the label shows 0.
    const double seconds = startTime_.msecsTo(Clock::now()) / 1000.0;
    lblTimeElapsed->setText(rt::CStr(rt::CLng(seconds)));
}
