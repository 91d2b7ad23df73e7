#include "frame/HelpTopics.h"

#include <QObject>
#include <QVariant>

#include <array>

namespace HelpTopics {

namespace {

constexpr const char* TopicProperty = "helpTopic";

// Topics are numbered by window and page: 5000s the population and wind file chooser, 6000s
// naming an archived, restored or renamed file, 7000s the catalogue descriptions, then one
// thousand for each tab of the dataset editor, from 8000 (Facility Data) to 13000 (Nuclide
// Data); the individual's location dialog shares 9000 with the Run Options tab it belongs to.
struct PageRange {
    int thousands;
    const char* page;
};
constexpr std::array<PageRange, 9> Pages{{
    {5, "HelpFileChooser.txt"},
    {6, "HelpNewName.txt"},
    {7, "HelpDescriptions.txt"},
    {8, "HelpFacility.txt"},
    {9, "HelpRunOptions.txt"},
    {10, "HelpMetData.txt"},
    {11, "HelpSourceData.txt"},
    {12, "HelpAgriData.txt"},
    {13, "HelpNuclides.txt"},
}};

} // namespace

QString contentsPage() {
    return QStringLiteral("HelpContents.txt");
}

QString pageFor(int topic) {
    for (const PageRange& range : Pages)
        if (topic / 1000 == range.thousands) return QLatin1String(range.page);
    return contentsPage();
}

QString caption() {
    return QStringLiteral("TORIX-PC Help");
}

void setHelpTopic(QObject* control, int topic) {
    control->setProperty(TopicProperty, topic);
}

int helpTopicOf(const QObject* control) {
    for (const QObject* o = control; o; o = o->parent()) {
        const int topic = o->property(TopicProperty).toInt();
        if (topic != 0) return topic;
    }
    return 0;
}

} // namespace HelpTopics
