#pragma once

#include "database/DE.h"
#include "frame/Global.h"
#include "support/ProgramFolderFixture.h"

#include <initializer_list>
#include <memory>
#include <utility>

// A fresh program folder (with its database) and a data-access object on it.
class DatabaseFixture : public ProgramFolderTest {
public:
    // Adds and stores one row.
    static void addRow(Recordset& rs,
                       std::initializer_list<std::pair<const char*, QVariant>> values) {
        rs.addNew();
        for (const auto& [field, value] : values)
            rs.setValue(QString::fromLatin1(field), value);
        rs.update();
    }

protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        de = std::make_unique<DE>(DataDir);
    }
    void TearDown() override {
        de.reset();
        ProgramFolderTest::TearDown();
    }

    std::unique_ptr<DE> de;
};
