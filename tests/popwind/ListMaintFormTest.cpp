#include "popwind/ListMaintForm.h"
#include "frame/HelpTopics.h"
#include "popwind/MaintenanceFixture.h"
#include "support/MainFormFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace popwind_test;

class ListMaintFormTest : public MainFormTest {
public:
    void SetUp() override {
        MainFormTest::SetUp();
        fillMaintenanceFolder(form().dataAccess());
    }

    ListMaintForm* open() {
        form().LMainOPt_Click();
        return form().registry().find<ListMaintForm>();
    }

    static void choose(ListMaintForm* window, const QString& name) {
        const int index = window->FileCombo->findText(name, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << name.toStdString();
        window->FileCombo->setCurrentIndex(index);
        emit window->FileCombo->activated(index);
    }
};

// The window opens on the population files, the list showing the folder's first file, which
// has no catalogue row (empty boxes); an entry chosen shows its own row.
TEST_F(ListMaintFormTest, ShowsTheRowOfTheFileInTheList) {
    ListMaintForm* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Change List Information");
    EXPECT_TRUE(window->PopDirRadBut->isChecked());
    EXPECT_EQ(window->DescLab->text(), "Population File Description:");
    EXPECT_EQ(window->OtherLab->text(), "Population File Census Date:");
    EXPECT_EQ(HelpTopics::helpTopicOf(window->Text2), 7007);
    EXPECT_EQ(window->FileCombo->count(), 2); // RURALPOP and SITE1; LONE has no row
    EXPECT_EQ(window->FileCombo->currentText(), "LONE");
    EXPECT_EQ(window->Text1->text(), "");

    choose(window, "SITE1");
    EXPECT_EQ(window->FileCombo->currentText(), "SITE1");
    EXPECT_EQ(window->Text1->text(), "Site one");
    EXPECT_EQ(window->Text2->text(), "2020");
    QTest::keyClicks(window->FileCombo, "X");
    EXPECT_EQ(window->FileCombo->currentText(), "SITE1");

    window->CusPopRadBut->click();
    EXPECT_EQ(window->DescLab->text(), "Wind File Description:");
    EXPECT_EQ(window->OtherLab->text(), "Wind File Period of Record:");
    EXPECT_EQ(HelpTopics::helpTopicOf(window->FileCombo), 7004);
    EXPECT_EQ(window->FileCombo->currentText(), "RURALWND");
    EXPECT_EQ(window->Text1->text(), "Rural sample station, illustrative");
}

// Typing stops at 34 and 36 characters, but a longer description written by an extraction is
// shown and stored whole when only the census date is changed.
TEST_F(ListMaintFormTest, OkStoresTheBoxesAsTheyStand) {
    const QString location44 = "Riverside county, north bank of the big bend";
    ASSERT_EQ(location44.size(), 44);
    Recordset& pops = form().dataAccess().rsPOPs;
    form().dataAccess().POPs();
    pops.moveLast();
    pops.setValue("DESCRIPTIO", location44);
    pops.update();

    ListMaintForm* window = open();
    choose(window, "SITE1");
    EXPECT_EQ(window->Text1->text(), location44);
    window->Text2->clear();
    QTest::keyClicks(window->Text2, QString(40, '9'));
    EXPECT_EQ(window->Text2->text(), QString(36, '9'));
    window->Text2->setText("2021");
    window->OKBut->click();
    EXPECT_TRUE(catalogueRows().contains("POPs SITE1|" + location44 + "|2021"));

    window->Text1->clear();
    QTest::keyClicks(window->Text1, QString(40, 'a'));
    EXPECT_EQ(window->Text1->text(), QString(34, 'a'));

    // A name that no row holds changes nothing and says nothing.
    const QStringList rows = catalogueRows();
    window->FileCombo->setEditText("LONE");
    window->OKBut->click();
    EXPECT_EQ(catalogueRows(), rows);
    EXPECT_TRUE(prompter.requests.empty());

    window->CusPopRadBut->click();
    window->CancelBut->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(open(), window);
    EXPECT_TRUE(window->CusPopRadBut->isChecked()); // shown again as it was left
}

} // namespace
