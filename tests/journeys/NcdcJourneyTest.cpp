#include "journeys/JourneyFixture.h"

#include "frame/Global.h"

#include <QFile>
#include <QSignalSpy>

namespace {

using NcdcJourney = JourneyTest;

// June 1990 at Columbus from the shipped station catalogue: the run set up and saved as a
// control file, the generator run on the station's observation cards, its frequencies viewed.
TEST_F(NcdcJourney, FromTheStationCatalogueToTheGeneratorsStarFile) {
    QFile::remove(inProgDir("Config.Me"));
    start();
    const QString star = StarDir + '/';
    ASSERT_TRUE(QFile::copy(TORIX_FIXTURES_DIR "/ncdc/cards_14821_90.y", star + "JUNE90.Y"));

    command("STAROpt");
    prompter.fileNames = {star + "JUNE90.Y"};
    click(window("NewStarMAINForm"), "NCDCButt");

    QWidget& setUp = window("NewStarStarform");
    clickRow(setUp, "StationList", "14821");
    type(setUp, "DescText", "JUNE AT COLUMBUS");
    type(setUp, "YearText", "90");
    click(setUp, "MonthChk");
    click(setUp, "monthck_6");
    prompter.fileNames = {star + "JUNE90"};
    click(setUp, "RunButt");

    QWidget& run = window("NewStarRunForm");
    type(run, "OutText", "JUNE90");
    type(run, "StarText", "JUNE90");
    QSignalSpy ended(&run, SIGNAL(generatorEnded()));
    click(run, "AddButt");
    if (ended.isEmpty()) {
        ASSERT_TRUE(ended.wait(60000));
    }

    QWidget& frequencies = window("NewStarSpreadNCDCForm");
    click(frequencies, "exitButt");
    EXPECT_TRUE(setUp.isVisible());

    EXPECT_EQ(messages(), std::vector<std::string>());
    expectGolden(star + "JUNE90.NWO", "ncdc/JUNE90.NWO");
    expectGolden(star + "JUNE90.Str", "ncdc/JUNE90.Str");
}

} // namespace
