#include "NuclideDialogFixture.h"

#include "support/MainFormFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The dialog over the shipped nuclide library, reporting to a recorder.
class NuclideEntryTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        dialog = form().LoadFrmNuclideEntry(false);
        ASSERT_NE(dialog, nullptr);
    }

    static QStringList entries(const QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    frmNuclideEntry* dialog = nullptr;
    RecordingDataEntry editor;
};

TEST_F(NuclideEntryTest, PicksFillTheListsAndEachEnterReportsTheFields) {
    frmNuclideEntry& d = *dialog;
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.parentWidget(), &form());
    EXPECT_EQ(entries(d.cmbNuclides).value(0), "Select Nuclide");
    EXPECT_TRUE(entries(d.cmbNuclides).contains("U-238"));
    whileShown(d, [&] {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.cmbNuclides->currentText(), "Select Nuclide");
        EXPECT_EQ(d.txtReleaseRate->text(), "0.E+00");
        for (QWidget* field :
             {static_cast<QWidget*>(d.txtReleaseRate), static_cast<QWidget*>(d.cmbForm),
              static_cast<QWidget*>(d.cmbSize), static_cast<QWidget*>(d.cmbType)})
            EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        EXPECT_TRUE(d.cmdOK->isVisible());

        // The library defaults, then the first entries of the form picked.
        pick(d.cmbNuclides, "I-131");
        EXPECT_EQ(entries(d.cmbForm), QStringList({"Elemental", "Particulate"}));
        EXPECT_EQ(d.cmbForm->currentText(), "Elemental");
        EXPECT_EQ(entries(d.cmbSize), QStringList{"0.0"});
        EXPECT_EQ(d.cmbType->currentText(), "V");
        EXPECT_TRUE(d.txtReleaseRate->isEnabled());
        EXPECT_TRUE(d.cmbType->isEnabled());
        pick(d.cmbForm, "Particulate");
        EXPECT_EQ(d.cmbSize->currentText(), "1.0");
        EXPECT_EQ(entries(d.cmbType), QStringList({"F", "M", "S"}));
        EXPECT_EQ(d.cmbType->currentText(), "F");
        EXPECT_EQ(d.txtReleaseRate->text(), "0.E+00");

        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.cmbNuclides->currentText(), "Select Nuclide");
        EXPECT_FALSE(d.cmbForm->isEnabled());
        EXPECT_EQ(d.cmbForm->currentText(), "");

        // A list entry typed in full counts as picked once the field is left.
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        d.cmbNuclides->setFocus();
        d.cmbNuclides->lineEdit()->selectAll();
        QTest::keyClicks(d.cmbNuclides, "Cs-137");
        EXPECT_FALSE(d.cmbForm->isEnabled());
        QTest::keyClick(d.cmbNuclides->lineEdit(), Qt::Key_Tab);
        EXPECT_TRUE(d.cmbForm->isEnabled());
        d.txtReleaseRate->setText("2.5E-02 ");
        d.cmdOKClose->click();
    });
    d.ControlFormAdd(&editor);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(editor.calls, QStringList({"AddNuclide|I-131|1.0|0.E+00|stay|F|Particulate",
                                         "AddNuclide|Cs-137|1.0|2.5E-02 |close|F|Particulate",
                                         "AddEditCancelCallback"}));
    EXPECT_TRUE(prompter.requests.empty());
}

TEST_F(NuclideEntryTest, EveryCheckHasItsMessageAndField) {
    frmNuclideEntry& d = *dialog;
    using Setting = std::function<void()>;
    const Setting none = [] {};
    const auto typed = [](QComboBox* list, const char* text) {
        return [list, text] { list->setEditText(text); };
    };
    const auto rate = [&](const char* text) {
        return [&d, text] { d.txtReleaseRate->setText(text); };
    };
    const struct {
        const char* name;
        bool cesium; // Cs-137 picked first
        Setting set;
        QString message; // empty: accepted
        QWidget* focus;
    } cases[] = {
        {"nothing picked", false, none, "Please select a Nuclide.", d.cmbNuclides},
        {"a name typed", false, typed(d.cmbNuclides, "Cs-137"), "Please select a Nuclide.",
         d.cmbNuclides},
        {"a name typed over", true, typed(d.cmbNuclides, "U-238"), "Please select a Nuclide.",
         d.cmbNuclides},
        {"rate empty", true, rate(""), "Please enter a numeric value greater then or equal to 0",
         d.txtReleaseRate},
        {"rate abc", true, rate("abc"), "Please enter a numeric value greater then or equal to 0",
         d.txtReleaseRate},
        {"rate -1", true, rate("-1"), "Please enter a valid release rate", d.txtReleaseRate},
        {"size 2", true, typed(d.cmbSize, "2.0"), "Please select a size", d.cmbSize},
        {"form typed", true, typed(d.cmbForm, "Gas"), "Please select the chemical form.",
         d.cmbForm},
        {"form empty", true, typed(d.cmbForm, ""), "Please select the chemical form.", d.cmbForm},
        {"type typed", true, typed(d.cmbType, "X"), "Please select the type.", d.cmbType},
        {"type empty", true, typed(d.cmbType, ""), "Please select the type.", d.cmbType},
        {"size by value, rate 0", true, typed(d.cmbSize, "1."), "", nullptr},
        {"rate with sign and exponent", true, rate(" +1.5e-3 "), "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.requests.clear();
        editor.calls.clear();
        whileShown(d, [&] {
            if (c.cesium) pick(d.cmbNuclides, "Cs-137");
            c.set();
            d.cmdOKClose->click();
            if (c.message.isEmpty()) return;
            EXPECT_TRUE(d.isVisible());
            const QWidget* focus = d.focusWidget();
            EXPECT_TRUE(focus == c.focus || c.focus->isAncestorOf(focus));
            d.cmdCancel->click();
        });
        d.ControlFormAdd(&editor);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.requests.empty());
            ASSERT_EQ(editor.calls.size(), 2);
            EXPECT_TRUE(editor.calls[0].startsWith("AddNuclide|Cs-137|"));
            continue;
        }
        ASSERT_EQ(prompter.messages(), std::vector<QString>{c.message});
        EXPECT_EQ(prompter.requests[0].title, AppTitle);
        EXPECT_EQ(prompter.requests[0].icon, MsgIcon::None);
        EXPECT_EQ(prompter.requests[0].buttons, MsgButtons::OKOnly);
        EXPECT_EQ(editor.calls, QStringList{"AddEditCancelCallback"});
    }
    // The other Enter button checks alike.
    prompter.requests.clear();
    whileShown(d, [&] {
        d.cmdOK->click();
        d.cmdCancel->click();
    });
    d.ControlFormAdd(&editor);
    EXPECT_EQ(prompter.messages(), std::vector<QString>{"Please select a Nuclide."});
}

// A row read back from a dataset file: its size written "1." and a form other than the
// library's default.
TEST_F(NuclideEntryTest, AnEditShowsTheRowsOwnValuesAndWritesThemBack) {
    frmNuclideEntry& d = *dialog;
    whileShown(d, [&] {
        EXPECT_FALSE(d.cmbNuclides->isEnabled());
        EXPECT_EQ(d.cmbNuclides->currentText(), "I-131");
        EXPECT_FALSE(d.cmdOK->isVisible());
        EXPECT_EQ(d.txtReleaseRate->text(), "1.500E-03");
        EXPECT_EQ(d.cmbForm->currentText(), "Particulate");
        EXPECT_EQ(entries(d.cmbSize), QStringList{"1.0"});
        EXPECT_EQ(d.cmbSize->currentText(), "1.");
        EXPECT_EQ(entries(d.cmbType), QStringList({"F", "M", "S"}));
        EXPECT_EQ(d.cmbType->currentText(), "M");
        d.txtReleaseRate->setText("2E-3");
        d.cmdOKClose->click();
    });
    d.ControlFormEdit(&editor, "I-131", "1.500E-03", "1.", "M", "Particulate");
    EXPECT_TRUE(prompter.requests.empty());
    EXPECT_EQ(editor.calls,
              QStringList({"EditNuclideCallback|2E-3|1.|M|Particulate", "AddEditCancelCallback"}));

    // Cancel writes nothing back.
    editor.calls.clear();
    whileShown(d, [&] { d.cmdCancel->click(); });
    d.ControlFormEdit(&editor, "I-131", "1.500E-03", "1.", "M", "Particulate");
    EXPECT_EQ(editor.calls, QStringList{"AddEditCancelCallback"});
}

// A row of an older file or of a nuclide the library lacks keeps its own values: its rate can be
// changed with nothing else, and no lookup fails on the way.
TEST_F(NuclideEntryTest, AnEditAcceptsTheRowsOwnValuesTheLibraryDoesNotOffer) {
    frmNuclideEntry& d = *dialog;
    const struct {
        const char* nuclide;
        const char* size;
        const char* type;
        const char* form;
    } rows[] = {
        {"Xx-999", "1.0", "F", "Oxide"},      // not in the library
        {"Cs-137", "0.5", "F", "Oxide"},      // a form the library lacks, its size with it
        {"I-131", "1.0", "Q", "Particulate"}, // a type the library lacks
        {"H-3", "0.0", "V", "HTO"},           // all offered
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.nuclide);
        prompter.requests.clear();
        editor.calls.clear();
        whileShown(d, [&] {
            EXPECT_EQ(d.cmbSize->currentText(), r.size);
            EXPECT_EQ(d.cmbType->currentText(), r.type);
            EXPECT_EQ(d.cmbForm->currentText(), r.form);
            d.txtReleaseRate->setText("3E-3");
            d.cmdOKClose->click();
            if (d.isVisible()) d.cmdCancel->click();
        });
        d.ControlFormEdit(&editor, r.nuclide, "1E-3", r.size, r.type, r.form);
        EXPECT_TRUE(prompter.requests.empty());
        EXPECT_EQ(editor.calls,
                  QStringList(
                      {QStringList{"EditNuclideCallback", "3E-3", r.size, r.type, r.form}.join('|'),
                       "AddEditCancelCallback"}));
    }
    // Another value the library does not offer is refused as in an add.
    prompter.requests.clear();
    whileShown(d, [&] {
        d.cmbForm->setEditText("Gas");
        d.cmdOKClose->click();
        d.cmdCancel->click();
    });
    d.ControlFormEdit(&editor, "Cs-137", "1E-3", "0.5", "F", "Oxide");
    EXPECT_EQ(prompter.messages(), std::vector<QString>{"Please select the chemical form."});
}

TEST_F(NuclideEntryTest, EnterEscapeAndTheFrameLeaveItOpen) {
    frmNuclideEntry& d = *dialog;
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    whileShown(d, [&] {
        pick(d.cmbNuclides, "Cs-137");
        for (QWidget* w : {static_cast<QWidget*>(d.txtReleaseRate),
                           static_cast<QWidget*>(d.cmbForm), static_cast<QWidget*>(d.cmbNuclides),
                           static_cast<QWidget*>(d.cmdOKClose), static_cast<QWidget*>(&d)}) {
            w->setFocus();
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(w, key);
        }
        EXPECT_FALSE(d.close());
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.cmbNuclides->currentText(), "Cs-137");
        EXPECT_TRUE(editor.calls.isEmpty());
        d.cmdCancel->click();
    });
    d.ControlFormAdd(&editor);
    EXPECT_TRUE(prompter.requests.empty());
    EXPECT_EQ(editor.calls, QStringList{"AddEditCancelCallback"});
}

} // namespace
