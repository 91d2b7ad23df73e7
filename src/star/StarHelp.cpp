#include "star/StarHelp.h"

#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpForm.h"

#include <QLineEdit>

QString starHelpFile(const QString& key) {
    static const struct {
        const char* key;
        const char* file;
    } topics[] = {
        {"Solar Radiation", "HelpSRDT.TXT"}, {"Sigma - A", "HelpSigA.TXT"},
        {"Sigma - E", "HelpSigE.TXT"},       {"NCDC", "HelpNCDC.txt"},
        {"AddForm", "HelpADDf.TXT"},         {"NewStarRunForm", "HelpRunF.TXT"},
        {"NewStarMAINForm", "HelpMeth.TXT"}, {"HELPVIEW", "HELPVIEW.TXT"},
        {"Space", "Helpscol.TXT"},           {"Delimited", "HELPdcol.TXT"},
    };
    for (const auto& topic : topics)
        if (key == QLatin1String(topic.key)) return QLatin1String(topic.file);
    return {};
}

void Print_Help(Controller& controller, const QString& key) {
    handled("Print_Help", "NewStarGlobal", [&] {
        HelpForm* help = controller.LoadHelpForm();
        const QString file = starHelpFile(key);
        if (help && !file.isEmpty()) help->PassedDataText->setText(StarDir + u'/' + file);
    });
}
