#pragma once

#include <QString>

class QObject;

// The program's help: plain-text pages in the program folder, shown in the help-text window.
// Windows give their controls help topic numbers; F1 shows the page of the topic of the control
// that has the focus (or of the nearest window around it that has one), Help > Contents the
// contents page.
namespace HelpTopics {

// The file name of the contents page.
QString contentsPage();

// The file name of the page that covers `topic`; the contents page for 0 and unknown topics.
QString pageFor(int topic);

// The caption of the help-text window for the program's own pages.
QString caption();

// Gives a control (or a whole window) its help topic.
void setHelpTopic(QObject* control, int topic);

// The help topic of `control` or of the nearest object around it that has one; 0 when none has.
int helpTopicOf(const QObject* control);

} // namespace HelpTopics
