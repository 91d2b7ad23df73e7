#pragma once

#include "database/DE.h"
#include "frame/NamingStep.h"
#include "support/MainFormFixture.h"

#include <QDir>
#include <QFile>
#include <QWidget>

// A main window after start-up with an empty dataset catalogue, and helpers to register
// datasets and read the catalogue back.
class DatasetDialogTest : public MainFormTest {
public:
    Recordset& catalogue() {
        DE* de = form().LoadData();
        de->DATASET();
        return de->rsDATASET;
    }

    // Registers `folder` + `prefix` + ".dat" under `title`, creating the file with `text` unless
    // `text` is null. Returns the row's RecID.
    QVariant addDataset(const QString& title, const QString& prefix,
                        const QVariant& comment1 = "c1", const QVariant& comment2 = "c2",
                        const QString& folder = DatasetsDir,
                        const QByteArray& text = "dataset\r\n") {
        const QString slashed = folder.endsWith('/') ? folder : folder + '/';
        if (!text.isNull()) writeFile(slashed + prefix + ".dat", text);
        Recordset& rs = catalogue();
        rs.addNew();
        rs.setValue("Dataset", title);
        rs.setValue("Directory", folder);
        rs.setValue("Prefix", prefix);
        rs.setValue("COMMENT1", comment1);
        rs.setValue("COMMENT2", comment2);
        rs.update();
        return rs.value("RecID");
    }

    static void writeFile(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every catalogue row as "Dataset|Directory|Prefix|COMMENT1|COMMENT2", Null as "<null>".
    QStringList catalogueRows() {
        Recordset& rs = catalogue();
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r) {
            rs.moveTo(r);
            QStringList fields;
            for (const char* field : {"Dataset", "Directory", "Prefix", "COMMENT1", "COMMENT2"}) {
                const QVariant value = rs.value(field);
                fields << (value.isNull() ? QStringLiteral("<null>") : value.toString());
            }
            rows << fields.join('|');
        }
        return rows;
    }

    // The open dataset's identity as "DatasetName|DatasetDir|DatasetPrefix".
    static QString identity() { return DatasetName + '|' + DatasetDir + '|' + DatasetPrefix; }

    // The dataset editor, held as the registry holds the real one.
    FakeEditor* holdEditor() {
        auto* editor = new FakeEditor(&form());
        form().registry().hold(DatasetEditorName, editor);
        return editor;
    }

    // File maintenance, hidden as it leaves itself when it hands a dataset to the chooser.
    QWidget* holdMaintenance() {
        QWidget* maintenance = form().LoadMaintenForm();
        maintenance->hide();
        return maintenance;
    }
};

// Stands in for the naming step of an archive or rename: records each label as it is set.
class RecordingNamingStep : public QWidget, public NamingStep {
public:
    using QWidget::QWidget;

    QStringList calls;
    int shows = 0;

    void ShowForm(Controller*) override { ++shows; }
    void setActionLab(const QString& caption) override { calls << "ActionLab=" + caption; }
    void setTypeLab(const QString& caption) override { calls << "TypeLab=" + caption; }
    void setFromLab(const QString& caption) override { calls << "FromLab=" + caption; }
    void setOldFileLab(const QString& caption) override { calls << "OldFileLab=" + caption; }
    void setNewNameText(const QString& text) override { calls << "NewNameText=" + text; }
};
