#include "frame/BusyGuard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

int depth = 0;
int refusingClose = 0;

// Discards input, and the close requests the user makes, meant for any window but the modal
// dialog that is up.
class InputDiscarder : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (depth == 0) return false;
        const bool input = event->isInputEvent() || event->type() == QEvent::Shortcut;
        const bool close =
            event->type() == QEvent::Close && event->spontaneous() && refusingClose > 0;
        if (!input && !close) return false;
        if (insideModalDialog(receiver)) return false;
        if (close) event->ignore();
        return true;
    }

private:
    // Input reaches a widget through its top-level QWindow first, then the widget itself.
    static bool insideModalDialog(QObject* receiver) {
        const QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;
        if (const auto* window = qobject_cast<const QWindow*>(receiver))
            return window == modal->windowHandle();
        const auto* widget = qobject_cast<const QWidget*>(receiver);
        return widget && widget->window() == modal;
    }
};

InputDiscarder& discarder() {
    static InputDiscarder filter;
    return filter;
}

} // namespace

BusyGuard::BusyGuard(OnClose onClose) : onClose_(onClose) {
    if (onClose_ == OnClose::Refuse) ++refusingClose;
    if (depth++ == 0) {
        qApp->installEventFilter(&discarder());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

BusyGuard::~BusyGuard() {
    if (depth == 1) {
        // Input that came in during the work is taken now, while it is still discarded.
        QCoreApplication::processEvents();
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(&discarder());
    }
    --depth;
    if (onClose_ == OnClose::Refuse) --refusingClose;
}

bool BusyGuard::active() {
    return depth > 0;
}

bool BusyGuard::refusesClose() {
    return refusingClose > 0;
}

void BusyGuard::keepPainting() {
    QCoreApplication::processEvents();
}
