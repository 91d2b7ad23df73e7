#include "frame/QtPrompter.h"
#include "support/ModalDialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Patterns match either letter case, and "*.*" every file, a name without a point too.
TEST(QtPrompterTest, FiltersBecomeQtNameFilters) {
    EXPECT_EQ(qtNameFilters("Population(*.Pop)|*.Pop|All Files(*.*)|*.*"),
              QStringList({"Population (*.Pop *.POP *.pop)", "All Files (*)"}));
    EXPECT_EQ(qtNameFilters("Filename(SITE9.pop)|SITE9.POP|All Files(*.*)|*.*|"),
              QStringList({"Filename (SITE9.POP site9.pop)", "All Files (*)"}));
}

// A name typed into Qt's own file dialog: the open form refuses a file that does not exist only
// when the request says it must exist; the save form takes a new name.
TEST(QtPrompterTest, TypedNamesAreTakenAsTheRequestAllows) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile existing(folder.filePath("OLD.str"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    RealDialogs real;
    const struct {
        bool save;
        bool mustExist;
        const char* typed;
        bool accepted;
    } cases[] = {
        {false, true, "NEW.str", false},
        {false, true, "OLD.str", true},
        {false, false, "NEW.str", true},
        {true, true, "NEW.str", true},
    };
    for (const auto& c : cases) {
        const FileDialogRequest request{.title = QStringLiteral("Name"),
                                        .folder = folder.path(),
                                        .filter = QStringLiteral("*.str|*.str|*.*|*.*"),
                                        .mustExist = c.mustExist};
        const FileDialogAnswer answer(QLatin1String(c.typed));
        const QString chosen =
            c.save ? real.prompter().saveFileName(request) : real.prompter().openFileName(request);
        const std::string name = std::string(c.save ? "save " : "open ") + c.typed;
        EXPECT_EQ(answer.typed().accepted, c.accepted)
            << name << ": " << qPrintable(answer.typed().message);
        EXPECT_EQ(chosen, c.accepted ? folder.filePath(QLatin1String(c.typed)) : QString()) << name;
    }
}

} // namespace
