#pragma once

#include "frame/ChildForm.h"

class QLabel;
class QPushButton;
class QTimer;

// The splash window shown at start-up, which hides itself after three seconds or at a click, and
// the About window of the Help menu, which stays until OK or a click: one window in two modes.
class IntroForm : public ChildForm {
    Q_OBJECT

public:
    explicit IntroForm(QWidget* parent = nullptr);

    // `enableTimer` true makes the window the splash, false the About window.
    void ShowForm(Controller* inController, bool enableTimer);

    QPushButton* const OKButt;
    QTimer* const Timer1;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1_Timer();
    void okbutt_Click();
    void setAboutMode(bool about);

    QWidget* const Picture1;
};
