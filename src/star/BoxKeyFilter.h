#pragma once

#include <QHash>
#include <QObject>

class QWidget;

// Runs the characters typed into the watched boxes of a window through their filters
// (TypedKeys): a dropped key goes nowhere, a changed one is typed in its place. A window level,
// when set, sees every key before the box's own filter does.
class BoxKeyFilter : public QObject {
public:
    using Filter = char16_t (*)(char16_t);

    explicit BoxKeyFilter(QObject* parent) : QObject(parent) {}

    void watch(QWidget* box, Filter filter);
    void setWindowLevel(Filter filter) { windowLevel_ = filter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QObject*, Filter> filters_;
    Filter windowLevel_ = nullptr;
    bool retyping_ = false;
};
