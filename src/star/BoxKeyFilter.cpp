#include "star/BoxKeyFilter.h"

#include "star/TypedKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void BoxKeyFilter::watch(QWidget* box, Filter filter) {
    filters_.insert(box, filter);
    box->installEventFilter(this);
}

bool BoxKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || retyping_) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const Filter filter = filters_.value(watched);
    const QString text = press->text();
    const bool command =
        press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!filter || command || text.size() != 1 || !TypedKeys::isJudged(text[0].unicode()))
        return false;
    char16_t key = text[0].unicode();
    if (windowLevel_) key = windowLevel_(key);
    key = filter(key);
    if (key == TypedKeys::Dropped) return true;
    if (key == text[0].unicode()) return false;
    // The changed character is typed in place of the one pressed.
    QKeyEvent changed(QEvent::KeyPress, press->key(), press->modifiers(), QString(QChar(key)));
    retyping_ = true;
    QCoreApplication::sendEvent(watched, &changed);
    retyping_ = false;
    return true;
}
