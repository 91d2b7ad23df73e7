#include "journeys/JourneyFixture.h"

#include "frame/Global.h"
#include "runtime/PathCase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <stdexcept>

void JourneyTest::SetUp() {
    ProgramFolderTest::SetUp();
    installPrograms();
}

void JourneyTest::TearDown() {
    main_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolderTest::TearDown();
}

void JourneyTest::start() {
    main_ = std::make_unique<MainForm>(ProgDir);
    main_->MDIForm_Load();
    QApplication::setActiveWindow(main_.get());
    QCoreApplication::processEvents();
}

void JourneyTest::command(const char* menuItem) {
    QAction& item = main_->menuItem(QLatin1String(menuItem));
    ASSERT_TRUE(item.isEnabled()) << menuItem;
    item.trigger();
    QCoreApplication::processEvents();
}

void JourneyTest::onDataset(const char* menuItem, const QString& title) {
    command(menuItem);
    QWidget& chooser = window(QStringLiteral("SelectDataForm"));
    choose(chooser, QStringLiteral("PrefixCombo"), title);
    click(chooser, QStringLiteral("OKBut"));
}

QWidget& JourneyTest::window(const QString& name) const {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name && top->isVisible()) return *top;
        for (QWidget* child : top->findChildren<QWidget*>(name))
            if (child->isVisible()) return *child;
    }
    throw std::logic_error("no window " + name.toStdString() + " is shown");
}

void JourneyTest::failMissing(QWidget& window, const QString& name) {
    throw std::logic_error(window.objectName().toStdString() + " has no control " +
                           name.toStdString());
}

void JourneyTest::trigger(QWidget& window, const QString& item) {
    auto& action = control<QAction>(window, item);
    ASSERT_TRUE(action.isEnabled()) << item.toStdString();
    action.trigger();
    QCoreApplication::processEvents();
}

void JourneyTest::click(QWidget& window, const QString& name) {
    auto& button = control<QAbstractButton>(window, name);
    ASSERT_TRUE(button.isVisible() && button.isEnabled()) << name.toStdString();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void JourneyTest::type(QWidget& window, const QString& name, const QString& text) {
    auto& box = control<QWidget>(window, name);
    box.setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box.isVisible() && box.isEnabled()) << name.toStdString();
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        line->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(&box); list && list->lineEdit())
        list->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void JourneyTest::choose(QWidget& window, const QString& name, const QString& entry) {
    auto& list = control<QComboBox>(window, name);
    ASSERT_TRUE(list.isVisible() && list.isEnabled()) << name.toStdString();
    const int index = list.findText(entry, Qt::MatchStartsWith);
    ASSERT_GE(index, 0) << name.toStdString() << " has no entry " << entry.toStdString();
    list.setFocus();
    list.setCurrentIndex(index);
    emit list.activated(index);
    QCoreApplication::processEvents();
}

void JourneyTest::showTab(QWidget& window, const QString& tabs, const QString& caption) {
    auto& widget = control<QWidget>(window, tabs);
    auto* bar = qobject_cast<QTabBar*>(&widget);
    if (auto* tabWidget = qobject_cast<QTabWidget*>(&widget)) bar = tabWidget->tabBar();
    ASSERT_NE(bar, nullptr) << tabs.toStdString() << " has no tabs";
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->tabText(i).contains(caption)) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        QCoreApplication::processEvents();
        return;
    }
    FAIL() << tabs.toStdString() << " has no tab " << caption.toStdString();
}

void JourneyTest::clickRow(QWidget& window, const QString& grid, const QString& text) {
    auto& view = control<QAbstractItemView>(window, grid);
    const QModelIndexList found = view.model()->match(view.model()->index(0, 0), Qt::DisplayRole,
                                                      text, 1, Qt::MatchStartsWith);
    ASSERT_FALSE(found.isEmpty()) << grid.toStdString() << " has no row " << text.toStdString();
    view.scrollTo(found[0]);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(found[0]).center());
    QCoreApplication::processEvents();
}

void JourneyTest::whenModal(const QString& name, std::function<void(QWidget&)> steps) {
    QTimer::singleShot(0, main_.get(), [name, steps = std::move(steps)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != name) {
            ADD_FAILURE() << name.toStdString() << " is not the modal dialog";
            if (dialog) dialog->hide();
            return;
        }
        steps(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the steps left " << name.toStdString() << " up";
            dialog->hide();
        }
    });
}

QByteArray JourneyTest::bytesOf(const QString& path) {
    QFile file(rt::resolveCase(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::string> JourneyTest::messages() const {
    std::vector<std::string> texts;
    for (const QString& text : prompter.messages())
        texts.push_back(text.toStdString());
    return texts;
}

void JourneyTest::expectGolden(const QString& path, const QString& golden) const {
    const QByteArray actual = bytesOf(path);
    EXPECT_FALSE(actual.isEmpty()) << path.toStdString() << " is missing or empty";
    QByteArray expected = bytesOf(QStringLiteral(TORIX_GOLDEN_DIR "/journeys/") + golden);
    expected.replace("<ProgDir>", ProgDir.toLatin1());
    if (actual == expected) return;
    ADD_FAILURE() << path.toStdString() << " differs from the golden " << golden.toStdString();
    const QString saved = QCoreApplication::applicationDirPath() + "/journeys-actual/" + golden;
    QDir().mkpath(QFileInfo(saved).path());
    QFile out(saved);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray(actual).replace(ProgDir.toLatin1(), "<ProgDir>"));
}
