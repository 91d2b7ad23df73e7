#pragma once

#include "app/MainForm.h"
#include "app/MenuStates.h"
#include "frame/DatasetEditor.h"
#include "frame/Global.h"
#include "support/ProgramFolderFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QWidget>

#include <memory>

// Stands in for the dataset editor: records what the main window's commands ask of it and
// answers saves with `saveResult`.
class FakeEditor : public QWidget, public DatasetEditor {
public:
    using QWidget::QWidget;

    bool saveResult = true;
    bool edited = true;
    QStringList savedFiles;
    int firstTabSelections = 0;
    int newNames = 0;
    // The name the caption was last told to show.
    QString caption;
    int shows = 0;
    DatasetComments commentBoxes;
    // The comment boxes as each save found them.
    QList<DatasetComments> savedComments;

    void ShowForm(Controller*) override { ++shows; }
    bool SaveDataInfo(const QString& infile) override {
        savedFiles << infile;
        savedComments << commentBoxes;
        return saveResult;
    }
    bool hasUnsavedChanges() override { return edited; }
    void selectFirstTab() override { ++firstTabSelections; }
    void takeNewName() override { ++newNames; }
    void showDatasetName() override { caption = DatasetName; }
    DatasetComments comments() const override { return commentBoxes; }
    void setComments(const DatasetComments& comments) override { commentBoxes = comments; }
};

// A main window after its start-up sequence (without the first-run sample), splash up.
class MainFormTest : public ProgramFolderTest {
public:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        QFile::remove(inProgDir("Config.Me"));
        main_ = std::make_unique<MainForm>(ProgDir);
        main_->MDIForm_Load();
    }

    // A dataset open in the (stand-in) editor, as the chooser leaves it.
    FakeEditor* openDataset() {
        auto* editor = new FakeEditor(&form());
        form().registry().hold(QStringLiteral("DataInfoForm"), editor);
        DatasetDir = ProgDir + "Datasets/";
        DatasetPrefix = "SAMPLE";
        form().ResetMenu1();
        return editor;
    }

    // The governed menu items and the toolbar buttons that are enabled, in their order.
    QStringList enabledItems() const {
        QStringList on;
        for (const QString& item : MenuStates::governedItems())
            if (form().menuItem(item).isEnabled()) on << item;
        return on;
    }
    QStringList enabledButtons() const {
        QStringList on;
        for (const MenuStates::ToolbarButton& b : MenuStates::toolbarButtons())
            if (!b.isSeparator() && form().toolbarButton(b.key).isEnabled()) on << b.key;
        return on;
    }

    // Runs the releases of windows the registry dropped.
    static void releaseDropped() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MainForm& form() const { return *main_; }
    ScriptedPrompter& script() { return prompter; }

private:
    std::unique_ptr<MainForm> main_;
};
