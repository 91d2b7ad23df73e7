#pragma once

#include "frame/HelpForm.h"
#include "ncdc/NcdcFixture.h"
#include "ncdc/NewStarAddForm.h"
#include "ncdc/NewStarRunForm.h"
#include "ncdc/NewStarStarform.h"
#include "star/NewStarSpreadForm.h"
#include "star/StarWindowFixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPixmap>

// A main window with the NCDC windows at hand and the STAR state fresh before and after every
// test.
class NcdcWindowsTest : public FreshStarStateTest {
protected:
    NewStarStarform& setUpWindow() { return *form().LoadNewStarStarform(); }
    NewStarAddForm& addDialog() {
        form().LoadNewStarAddForm();
        return *form().registry().find<NewStarAddForm>();
    }
    NewStarRunForm& runWindow() {
        form().LoadNewStarRunForm();
        return *form().registry().find<NewStarRunForm>();
    }

    // The messages shown, as "title: text".
    QStringList shown() const {
        QStringList texts;
        for (const auto& r : prompter.of(ScriptedPrompter::Kind::Message))
            texts << r.title + QStringLiteral(": ") + r.text;
        return texts;
    }

    // Saves a window as `name`.png beside the test program.
    static bool screenshot(QWidget& window, const QString& name) {
        return window.grab().save(QCoreApplication::applicationDirPath() + u'/' + name +
                                  QStringLiteral(".png"));
    }

    // Whether the STAR tool's frequency view is showing, opened for the NCDC side (its Return
    // goes back there).
    bool frequencyViewShownForNcdc() {
        const auto* view = form().registry().find<NewStarSpreadNCDCForm>();
        return view && view->isVisible() && NewStar.SpreadCaller == QStringLiteral("StarForm");
    }

    // The file the help-text window was last given; empty while there is no such window.
    QString helpFile() {
        const auto* help = form().registry().find<HelpForm>();
        return help ? help->PassedDataText->text() : QString();
    }
};
