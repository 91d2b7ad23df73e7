#pragma once

#include <QMdiSubWindow>

class DE;
class Controller;

// Window geometry is given in twips: 15 to a pixel at 96 dpi.
constexpr int twips(int value) {
    return value / 15;
}

// A child window of the main frame. It keeps the controller that opened it (Controller.h) and
// reaches the data-access object, the other windows and the menu states through it. The window
// is its own frame in the main window's document area, so hiding and showing it hides and shows
// the whole child window.
class ChildForm : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit ChildForm(QWidget* parent = nullptr);

    Controller* controller() const { return controller_; }

    // Makes the window the frame's active one again once a dialog it opened has closed, the
    // focus on `control` when that can take it (a control on a page not in front cannot), else
    // as showing the window gives it. A hidden window stays hidden.
    void takeBackFocus(QWidget* control = nullptr);

protected:
    // Keeps the controller, then shows the window, brings it to the front of the frame and gives
    // it the focus; the first showing runs Form_Load. A hidden window is shown again as it was
    // left.
    void showWith(Controller* inController);

    // What the window does when it is first shown.
    virtual void Form_Load() {}

    // Puts `contents` in the window at the given size; the user cannot resize it.
    void setFixedContents(QWidget* contents, QSize size);

    // A fixed border with a title and no control box: the user can neither close nor resize the
    // window from its frame, only end it by its own buttons.
    void setDialogFrame();

    // A fixed border with a title and a close box alone; closing the window by it releases the
    // window, so that the next request loads it afresh.
    void setUnloadingFrame();

    // The controller's data-access object; a failure when there is none (LoadData logged why).
    DE& dataAccess() const;

private:
    void bringToFront(QWidget* control = nullptr);
    bool takesFocus(const QWidget* control) const;

    Controller* controller_ = nullptr;
    bool loaded_ = false;
};
