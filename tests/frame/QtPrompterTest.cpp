#include "frame/QtPrompter.h"

#include <gtest/gtest.h>

namespace {

// Patterns match either letter case, and "*.*" every file, a name without a point too.
TEST(QtPrompterTest, FiltersBecomeQtNameFilters) {
    EXPECT_EQ(qtNameFilters("Population(*.Pop)|*.Pop|All Files(*.*)|*.*"),
              QStringList({"Population (*.Pop *.POP *.pop)", "All Files (*)"}));
    EXPECT_EQ(qtNameFilters("Filename(SITE9.pop)|SITE9.POP|All Files(*.*)|*.*|"),
              QStringList({"Filename (SITE9.POP site9.pop)", "All Files (*)"}));
}

} // namespace
