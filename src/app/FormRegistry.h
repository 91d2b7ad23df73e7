#pragma once

#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <type_traits>
#include <utility>

class MainForm;

// The main window's references to its child windows: each window exists at most once and is held
// under its class name. The main window's load procedures are built from the three policies
// below; a window class needs Q_OBJECT, a `ShowForm(Controller* inController, ...)` and, unless it
// is a modal dialog or a window of its own (constructed with the main window as parent), derives
// from QMdiSubWindow (usually through ChildForm) so that it opens inside the main frame.
class FormRegistry {
public:
    explicit FormRegistry(MainForm& controller) : controller_(controller) {}

    // The window held under `name` (a class name), or nullptr. A window that deleted itself
    // (closed by its close box) is no longer held.
    QWidget* find(const QString& name) const { return forms_.value(name); }

    template <class Form> Form* find() const { return qobject_cast<Form*>(find(nameOf<Form>())); }

    // Create once: creates and holds the window on the first call; every call passes the main
    // window and `showArgs` to its ShowForm. Returns the window.
    template <class Form, class... Args> Form* createOnce(Args&&... showArgs) {
        Form* form = find<Form>();
        if (!form) form = create<Form>();
        form->ShowForm(&controller_, std::forward<Args>(showArgs)...);
        return form;
    }

    // Recreate: hides and drops the window held before, then creates, holds and shows a new one,
    // which starts from its load step.
    template <class Form, class... Args> Form* recreate(Args&&... showArgs) {
        drop(nameOf<Form>());
        Form* form = create<Form>();
        form->ShowForm(&controller_, std::forward<Args>(showArgs)...);
        return form;
    }

    // Creates and holds the window on the first call without showing it; its user shows it.
    template <class Form> Form* createHidden() {
        Form* form = find<Form>();
        return form ? form : create<Form>();
    }

    // Holds `form` under `name`, replacing (without hiding) what was held.
    void hold(const QString& name, QWidget* form) { forms_.insert(name, form); }

    // Hides the window held under `name` and empties the reference; the window is released once
    // control is back in the event loop, so a window may drop itself from its own handler.
    void drop(const QString& name);

    // Releases every window at once, not later: the main window does this before it releases
    // the data-access object, whose recordsets the windows' grids show.
    void releaseAll();

    template <class Form> static QString nameOf() {
        return QString::fromLatin1(Form::staticMetaObject.className());
    }

private:
    template <class Form> Form* create();
    void addToFrame(QMdiSubWindow* form);
    QWidget* mainWindow() const;

    MainForm& controller_;
    QHash<QString, QPointer<QWidget>> forms_;
};

template <class Form> Form* FormRegistry::create() {
    Form* form;
    if constexpr (std::is_base_of_v<QMdiSubWindow, Form>) {
        form = new Form;
        addToFrame(form);
    } else {
        form = new Form(mainWindow());
    }
    hold(nameOf<Form>(), form);
    return form;
}
