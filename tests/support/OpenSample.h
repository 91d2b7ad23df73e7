#pragma once

#include "database/DE.h"
#include "datasets/DatasetReader.h"
#include "datasets/DatasetValues.h"
#include "datasets/SampleDataset.h"
#include "frame/Global.h"

#include <gtest/gtest.h>

// The sample dataset written to the datasets folder and opened as the editor holds it, ready to
// be saved: its values as read, and the food fractions, which the file does not hold, as the
// editor shows them.
inline void openSample(DatasetValues& values, DE& de) {
    writeSampleDataset(de);
    DatasetDir = DatasetsDir;
    DatasetPrefix = QStringLiteral("TORIX");
    ASSERT_TRUE(LoadDataInfo(values, de));
    values.VegHomeText = values.MilkHomeText = values.MeatHomeText = QStringLiteral("1");
    values.VegAreaText = values.MilkAreaText = values.MeatAreaText = QStringLiteral("0");
    values.VegImpText = values.MilkImpText = values.MeatImpText = QStringLiteral("0");
}
