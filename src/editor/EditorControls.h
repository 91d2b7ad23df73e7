#pragma once

#include <QAbstractButton>
#include <QString>

#include <initializer_list>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Recordset;
struct WidestValue;

// Makers of the dataset editor's controls, each named after the control it makes (an indexed
// control `index` >= 0 is named "name_index"), and the few operations its lists need.
namespace EditorControls {

QLineEdit* textBox(const char* name, const QString& text = {}, int index = -1);
// Numbers stand right-aligned.
QLineEdit* numberBox(const char* name, const QString& text = {}, int index = -1);
// A number box never narrower than its widest value.
QLineEdit* valueBox(const char* name, const WidestValue& widest, const QString& text = {},
                    int index = -1);
QRadioButton* option(const char* name, const QString& caption);
QPushButton* button(const char* name, const QString& caption, int index = -1);
QLabel* label(const QString& caption, QWidget* buddy = nullptr);
// A list without typing, or one that takes typing (no completion; typed text is not added).
QComboBox* listBox(const char* name);
QComboBox* typingList(const char* name);

// An option group of its own, none of its options on.
QButtonGroup* optionGroup(QObject* parent, std::initializer_list<QAbstractButton*> options);

// Runs `handler` when `option` is turned on, by the user or by the program.
template <class Handler> void onChosen(QAbstractButton* option, QObject* context, Handler handler) {
    QObject::connect(option, &QAbstractButton::toggled, context, [handler](bool on) {
        if (on) handler();
    });
}

// Refills a list without typing with the text of `field` of every row (a Null gives the empty
// text), leaving no entry chosen and running no handler; the recordset ends on its first row.
void fillList(QComboBox* list, Recordset& rows, const QString& field);

// Chooses the entry whose text is `text`; a text that is no entry fails (error 383), as a list
// without typing takes only its own entries.
void choose(QComboBox* list, const QString& text);

} // namespace EditorControls
