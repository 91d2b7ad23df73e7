#include "star/NewStarSpreadRpt.h"

#include "frame/ChildForm.h"
#include "frame/ErrorLog.h"
#include "frame/Icons.h"
#include "frame/MainForm.h"
#include "frame/PrintSink.h"
#include "star/DistributionReport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr const char* Module = "NewStarSpreadRpt";
// A Letter sheet, 8.5 by 11 inches, shown at 15 twips to the pixel.
constexpr int SheetWidthTwips = 12240;
constexpr int SheetHeightTwips = 15840;

} // namespace

// One sheet of the report as the printer would print it.
class NewStarSpreadRpt::PageView : public QWidget {
public:
    PageView() { setFixedSize(twips(SheetWidthTwips), twips(SheetHeightTwips)); }
    void setPage(const PageModel* page) {
        page_ = page;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (page_) paintPage(painter, *page_, 1.0 / 15);
    }

private:
    const PageModel* page_ = nullptr;
};

NewStarSpreadRpt::NewStarSpreadRpt(QWidget* parent)
    : QWidget(parent, Qt::Window), view_(new PageView), pageLabel_(new QLabel),
      first_(new QPushButton(QStringLiteral("First"))),
      previous_(new QPushButton(QStringLiteral("Previous"))),
      next_(new QPushButton(QStringLiteral("Next"))),
      last_(new QPushButton(QStringLiteral("Last"))) {
    setObjectName(QStringLiteral("NewStarSpreadRpt"));
    setWindowTitle(QStringLiteral("Relative Frequency Distribution"));
    setWindowIcon(programIcon());

    auto* scroll = new QScrollArea;
    scroll->setBackgroundRole(QPalette::Dark);
    scroll->setWidget(view_);
    scroll->setAlignment(Qt::AlignHCenter);

    auto* print = new QPushButton(QStringLiteral("Print"));
    print->setObjectName(QStringLiteral("PrintButt"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("CloseButt"));
    pageLabel_->setObjectName(QStringLiteral("PageLabel"));
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {first_, previous_})
        bar->addWidget(b);
    bar->addWidget(pageLabel_);
    for (QPushButton* b : {next_, last_})
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(print);
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);
    resize(twips(SheetWidthTwips) + 60, 720);

    connect(first_, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(current_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(current_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showPage(int(pages_.size()) - 1); });
    connect(print, &QPushButton::clicked, this, &NewStarSpreadRpt::Print_Click);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

void NewStarSpreadRpt::ShowForm(MainForm* inController) {
    handled("ShowForm", Module, [&] {
        controller_ = inController;
        pages_ = distributionReportPages(inController->dataAccess());
        showPage(0);
        show();
        raise();
        activateWindow();
    });
}

void NewStarSpreadRpt::showPage(int page) {
    current_ = std::clamp(page, 0, std::max(0, int(pages_.size()) - 1));
    view_->setPage(pages_.isEmpty() ? nullptr : &pages_[current_]);
    pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(current_ + 1).arg(pages_.size()));
    first_->setEnabled(current_ > 0);
    previous_->setEnabled(current_ > 0);
    next_->setEnabled(current_ + 1 < pages_.size());
    last_->setEnabled(current_ + 1 < pages_.size());
}

void NewStarSpreadRpt::Print_Click() {
    handled("Print_Click", Module, [&] {
        auto job = newPrintJob(controller_->printer());
        if (!job) return;
        for (const PageModel& page : std::as_const(pages_)) {
            if (!job->drawPage(page)) {
                job->abort();
                throw RuntimeError(ErrNo::PrinterError, QStringLiteral("Printer error"));
            }
        }
        if (!job->end()) throw RuntimeError(ErrNo::PrinterError, QStringLiteral("Printer error"));
    });
}
