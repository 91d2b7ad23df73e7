#pragma once

#include "runtime/TextFile.h"
#include "star/NewStarCalcInfoForm.h"
#include "star/NewStarMAINForm.h"
#include "star/StarFixture.h"
#include "star/core/NewStarGlobal.h"
#include "support/MainFormFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>

// The main window with the STAR tool's state fresh before and after every test.
class FreshStarStateTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        NewStar = NewStarGlobal{};
    }
    void TearDown() override {
        NewStar = NewStarGlobal{};
        MainFormTest::TearDown();
    }
};

// Helpers that drive the STAR tool's windows as a user would.
class StarWindowTest : public FreshStarStateTest {
protected:
    template <class Form> Form* window() const { return form().registry().find<Form>(); }

    template <class Widget = QWidget> static Widget* child(QObject* window, const char* name) {
        auto* found = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QObject* window, const char* button) {
        child<QAbstractButton>(window, button)->click();
    }
    static void trigger(QObject* window, const char* item) {
        child<QAction>(window, item)->trigger();
    }
    static QString text(QObject* window, const char* box) {
        return child<QLineEdit>(window, box)->text();
    }

    // The tool's main window, opened from the Run menu.
    NewStarMAINForm* openTool() {
        form().STAROpt_Click();
        return window<NewStarMAINForm>();
    }

    // The hourly data window, opened by the method's button on `file`.
    NewStarCalcInfoForm* openHourly(const char* methodButton, const QString& file) {
        NewStarMAINForm* tool = openTool();
        prompter.fileNames.push_back(file);
        click(tool, methodButton);
        return window<NewStarCalcInfoForm>();
    }

    // The hourly data window describing tests/fixtures/star/site.y (sigma-A, by column).
    NewStarCalcInfoForm* openSite() {
        NewStarCalcInfoForm* hourly =
            openHourly("SigmaAbutt", startest::fixture(QStringLiteral("site.y")));
        click(hourly, "ColOPt");
        NewStarGlobal scratch = NewStar;
        CalcInfoValues values = startest::tinySigmaA(scratch, false);
        values.SiteText = QStringLiteral("River Site");
        hourly->setValues(values);
        return hourly;
    }

    // Processes site.y from the hourly data window, saving the STAR file as `starFile`.
    void processSite(const QString& starFile) {
        NewStarCalcInfoForm* hourly = openSite();
        prompter.fileNames.push_back(startest::fixture(QStringLiteral("site.y")));
        prompter.fileNames.push_back(starFile);
        click(hourly, "RunButt");
    }

    static void screenshot(QWidget* widget, const QString& name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(widget->grab().save(QCoreApplication::applicationDirPath() + u'/' + name));
    }

    QString inTemp(const QString& name) const { return tempDir.filePath(name); }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeLines(const QString& path, const QStringList& lines) {
        rt::LineWriter out(path, rt::LineWriter::Output);
        for (const QString& line : lines)
            out.writeLine(line);
        out.commit();
    }
};
