#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

class QFontMetrics;

// The widest value a control shows: a fixed text and `count` characters more, each as wide as
// the widest of `characters` in the control's font.
struct WidestValue {
    QString text;
    int count = 0;
    QString characters;

    int width(const QFontMetrics& metrics) const;
};

// The characters a value may hold: digits, or any printable Latin-1 character (the data files'
// single-byte text).
QString digitCharacters();
QString latin1Characters();

// A text box and a label that a layout never makes narrower than their widest value. The width
// is measured in the control's own font when the layout asks, so the value shows whole whatever
// font the system gives the window.
class ValueBox : public QLineEdit {
public:
    explicit ValueBox(WidestValue widest, const QString& text = {});

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    WidestValue widest_;
};

class ValueLabel : public QLabel {
public:
    explicit ValueLabel(WidestValue widest);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    WidestValue widest_;
};
