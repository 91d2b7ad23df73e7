#include "editor/EntryRuleWidgets.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace {

// A line box runs every edit past its validator, which may change the text or refuse the edit.
class RuleValidator : public QValidator {
public:
    RuleValidator(const EntryRule& rule, QObject* parent) : QValidator(parent), rule_(rule) {}

    State validate(QString& input, int& pos) const override {
        const std::optional<QString> accepted = applyRule(rule_, input, pos);
        if (!accepted) return Invalid;
        input = *accepted;
        return Acceptable;
    }

private:
    EntryRule rule_;
};

} // namespace

void applyEntryRule(QLineEdit* box, const EntryRule& rule) {
    box->setValidator(new RuleValidator(rule, box));
}

// A multi-line box has no validator: each change is tidied after the fact, and a refused one
// puts back the text it replaced.
void applyEntryRule(QPlainTextEdit* box, const EntryRule& rule) {
    box->setTabChangesFocus(true);
    auto kept = std::make_shared<QString>(box->toPlainText());
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, rule, kept] {
        const QString edited = box->toPlainText();
        if (edited == *kept) return;
        int cursor = box->textCursor().position();
        std::optional<QString> accepted = applyRule(rule, edited, cursor);
        if (!accepted) {
            cursor -= int(edited.size() - kept->size());
            accepted = *kept;
        }
        *kept = *accepted;
        if (*accepted == edited) return;
        box->setPlainText(*accepted);
        QTextCursor at = box->textCursor();
        at.setPosition(std::clamp(cursor, 0, int(accepted->size())));
        box->setTextCursor(at);
    });
}
