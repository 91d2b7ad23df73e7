#include "editor/FocusHandlers.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace {

// One leaving check at a time: a check's message may move the focus again.
bool checkRunning = false;

class EnterWatch : public QObject {
public:
    EnterWatch(QWidget* box, std::function<QWidget*()> redirect)
        : QObject(box), redirect_(std::move(redirect)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        QWidget* other = redirect_();
        if (!other || other == watched) return false;
        other->setFocus(static_cast<QFocusEvent*>(event)->reason());
        return true;
    }

private:
    std::function<QWidget*()> redirect_;
};

class LeaveWatch : public QObject {
public:
    LeaveWatch(QWidget* box, const QWidget* window, std::function<void()> check)
        : QObject(box), window_(window), check_(std::move(check)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        QTimer::singleShot(0, this, [this] {
            if (checkRunning || !window_ || !window_->isVisible()) return;
            const QScopedValueRollback<bool> guard(checkRunning, true);
            check_();
        });
        return false;
    }

private:
    QPointer<const QWidget> window_;
    std::function<void()> check_;
};

} // namespace

void whenEntering(QWidget* box, std::function<QWidget*()> redirect) {
    box->installEventFilter(new EnterWatch(box, std::move(redirect)));
}

void whenLeaving(QWidget* box, const QWidget* window, std::function<void()> check) {
    box->installEventFilter(new LeaveWatch(box, window, std::move(check)));
}
