#include "ncdc/StarViews.h"

#include "frame/Global.h"
#include "frame/HelpForm.h"
#include "frame/MainForm.h"

#include <QLineEdit>

namespace {

// The program's answers while the STAR tool's windows are not connected: the help texts of the
// NCDC windows are shown; the STAR tool's windows cannot be opened yet.
class ProgramStarViews : public StarViews {
public:
    void showStarMain(MainForm&) override {}
    void hideHourlyWindow(MainForm&) override {}
    void showFrequencies(MainForm&) override {}
    void printHelp(MainForm& controller, const QString& topic) override {
        static const QHash<QString, QString> files{
            {QStringLiteral("NCDC"), QStringLiteral("HelpNCDC.txt")},
            {QStringLiteral("AddForm"), QStringLiteral("HelpADDf.TXT")},
            {QStringLiteral("NewStarRunForm"), QStringLiteral("HelpRunF.TXT")},
        };
        HelpForm* help = controller.LoadHelpForm();
        if (help && files.contains(topic))
            help->PassedDataText->setText(StarDir + u'/' + files.value(topic));
    }
};

StarViews*& installed() {
    static StarViews* current = nullptr;
    return current;
}

} // namespace

StarViews& starViews() {
    static ProgramStarViews program;
    return installed() ? *installed() : program;
}

StarViews* installStarViews(StarViews* replacement) {
    StarViews* previous = installed();
    installed() = replacement;
    return previous;
}
