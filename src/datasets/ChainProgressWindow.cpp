#include "datasets/ChainProgressWindow.h"

#include "frame/dlgProgress.h"
#include "runtime/Numbers.h"

#include <QLabel>

ChainProgressWindow::ChainProgressWindow(dlgProgress* window) : window_(window) {}

ChainProgressWindow::~ChainProgressWindow() {
    finished();
}

void ChainProgressWindow::started(qint64 maximum) {
    if (window_) {
        window_->StartTimer();
        window_->lblMaximum->setText(rt::CStr(maximum));
        window_->show();
    }
    busy_.emplace();
    BusyGuard::keepPainting();
}

void ChainProgressWindow::source(int number) {
    if (window_) window_->lblStackCount->setText(rt::CStr(number));
}

void ChainProgressWindow::nuclide(const QString& name) {
    if (window_) {
        window_->lblNuclide->setText(name);
        window_->DoUpdate();
    }
    BusyGuard::keepPainting();
}

void ChainProgressWindow::stepTotal(qint64 total) {
    if (window_) window_->lblCount->setText(rt::CStr(total));
}

void ChainProgressWindow::finished() {
    if (window_) window_->hide();
    busy_.reset();
}
