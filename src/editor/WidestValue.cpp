#include "editor/WidestValue.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace {

// What a line edit keeps beside its text besides the style's frame: two pixels each side and one
// for the cursor at the end.
constexpr int LineEditTextRoom = 2 * 2 + 1;

} // namespace

int WidestValue::width(const QFontMetrics& metrics) const {
    int widest = 0;
    for (const QChar c : characters)
        widest = std::max(widest, metrics.horizontalAdvance(c));
    return metrics.horizontalAdvance(text) + count * widest;
}

QString digitCharacters() {
    return QStringLiteral("0123456789");
}

QString latin1Characters() {
    QString characters;
    for (char16_t c = 0x20; c <= 0xff; ++c)
        if (c < 0x7f || c >= 0xa0) characters += QChar(c);
    return characters;
}

ValueBox::ValueBox(WidestValue widest, const QString& text)
    : QLineEdit(text), widest_(std::move(widest)) {}

QSize ValueBox::minimumSizeHint() const {
    QSize size = QLineEdit::minimumSizeHint();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins() + contentsMargins();
    const QSize text(widest_.width(fontMetrics()) + LineEditTextRoom + margins.left() +
                         margins.right(),
                     size.height());
    size.setWidth(std::max(
        size.width(), style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width()));
    return size;
}

QSize ValueBox::sizeHint() const {
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

ValueLabel::ValueLabel(WidestValue widest) : widest_(std::move(widest)) {
    setTextFormat(Qt::PlainText);
}

QSize ValueLabel::minimumSizeHint() const {
    QSize size = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    size.setWidth(std::max(size.width(), widest_.width(fontMetrics()) + 2 * margin() +
                                             margins.left() + margins.right()));
    return size;
}

QSize ValueLabel::sizeHint() const {
    return QLabel::sizeHint().expandedTo(minimumSizeHint());
}
