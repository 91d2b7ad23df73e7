#include "editor/EditorControls.h"

#include "database/Recordset.h"
#include "editor/WidestValue.h"
#include "frame/Misc.h"
#include "runtime/RuntimeError.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace EditorControls {

namespace {

template <class Control> Control* named(Control* control, const char* name, int index = -1) {
    QString objectName = QLatin1String(name);
    if (index >= 0) objectName += QLatin1Char('_') + QString::number(index);
    control->setObjectName(objectName);
    return control;
}

} // namespace

QLineEdit* textBox(const char* name, const QString& text, int index) {
    return named(new QLineEdit(text), name, index);
}

QLineEdit* numberBox(const char* name, const QString& text, int index) {
    QLineEdit* box = textBox(name, text, index);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QLineEdit* valueBox(const char* name, const WidestValue& widest, const QString& text, int index) {
    QLineEdit* box = named(new ValueBox(widest, text), name, index);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QRadioButton* option(const char* name, const QString& caption) {
    return named(new QRadioButton(caption), name);
}

QPushButton* button(const char* name, const QString& caption, int index) {
    QPushButton* b = named(new QPushButton(caption), name, index);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption);
    if (buddy) l->setBuddy(buddy);
    return l;
}

QComboBox* listBox(const char* name) {
    return named(new QComboBox, name);
}

QComboBox* typingList(const char* name) {
    QComboBox* list = listBox(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    return list;
}

QButtonGroup* optionGroup(QObject* parent, std::initializer_list<QAbstractButton*> options) {
    auto* group = new QButtonGroup(parent);
    for (QAbstractButton* o : options)
        group->addButton(o);
    return group;
}

void fillList(QComboBox* list, Recordset& rows, const QString& field) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (int r = 0; r < rows.recordCount(); ++r) {
        rows.moveTo(r);
        list->addItem(nullAsBlank(rows.value(field)));
    }
    list->setCurrentIndex(-1);
    if (rows.recordCount() > 0) rows.moveFirst();
}

void choose(QComboBox* list, const QString& text) {
    const int index = list->findText(text, Qt::MatchExactly);
    if (index < 0)
        throw RuntimeError(ErrNo::TextReadOnly, QStringLiteral("'Text' property is read-only"));
    list->setCurrentIndex(index);
}

} // namespace EditorControls
