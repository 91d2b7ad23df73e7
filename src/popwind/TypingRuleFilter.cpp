#include "popwind/TypingRuleFilter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

class TypingRuleFilter : public QObject {
public:
    TypingRuleFilter(const TypingRule& rule, QObject* parent) : QObject(parent), rule_(rule) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().isEmpty()) return false; // arrows, Delete, Home: not typing
        QString text;
        qsizetype selected = 0;
        QObject* box = watched;
        // A list that takes typing hands its keys on to its line box.
        if (auto* list = qobject_cast<QComboBox*>(watched)) box = list->lineEdit();
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            text = line->text();
            selected = line->selectedText().size();
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
            text = area->toPlainText();
            selected = area->textCursor().selectedText().size();
        }
        QString kept;
        for (const QChar c : key->text()) {
            const char16_t typed = typedKey(rule_, text, selected, c.unicode());
            if (typed == 0) continue;
            kept += QChar(typed);
            text += QChar(typed);
        }
        if (kept == key->text()) return false;
        if (!kept.isEmpty()) {
            QKeyEvent replacement(key->type(), key->key(), key->modifiers(), kept,
                                  key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(watched, &replacement);
        }
        return true;
    }

private:
    TypingRule rule_;
};

} // namespace

void applyTypingRule(QWidget* box, const TypingRule& rule) {
    box->installEventFilter(new TypingRuleFilter(rule, box));
}
