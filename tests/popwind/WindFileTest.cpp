#include "PopWindFixture.h"

#include "popwind/WindFile.h"
#include "runtime/TextFile.h"
#include "support/ErrorNumber.h"

using namespace popwind_test;

namespace {

class WindFileTest : public ProgramFolderTest {};

TEST_F(WindFileTest, TheFormatterWritesTheShippedSample) {
    const QByteArray sample = bytesOf(sampleWindFile());
    const WindFileValues values = readWindFile(linesOf(sample));
    EXPECT_DOUBLE_EQ(values.averageSpeed, 4.1);
    EXPECT_DOUBLE_EQ(values.directionFrequencies[15], 0.1);
    EXPECT_DOUBLE_EQ(values.speeds[13][15], 1.78);
    EXPECT_DOUBLE_EQ(values.pasquill[15][6], 0.0584);
    EXPECT_EQ(fileOf(formatWindFile(values)), sample);
}

TEST(WindSumTest, TotalsOfOneWithinTheBoundsPass) {
    const struct {
        const char* what;
        QList<double> values;
        bool passes;
    } cases[] = {
        {"sixteen sixteenths", QList<double>(16, 0.0625), true},
        {"one", {0.25, 0.25, 0.5}, true},
        {"0.996", {0.996, 0, 0, 0, 0, 0, 0}, true},
        {"1.004", {0.5, 0.504}, true},
        {"0.99", {0.99}, false},
        {"1.01", {1.01}, false},
        {"the lower bound", {0.995}, false},
        {"the upper bound", {1.005}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sumsToOne(c.values), c.passes) << c.what;
    EXPECT_EQ(errorNumberOf([] { sumsToOne({3e38, 3e38}); }), ErrNo::Overflow);
}

} // namespace
