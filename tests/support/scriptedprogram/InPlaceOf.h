#pragma once

#include "frame/Global.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Puts the scripted program (ScriptedProgram.cpp) in the place of a program of the program
// folder, doing what `script` says when it is run there.
inline void scriptInPlaceOf(const QString& program, const QByteArray& script) {
    QFile::remove(ProgDir + program);
    ASSERT_TRUE(QFile::copy(TORIX_SCRIPTED_PROGRAM, ProgDir + program));
    QFile file(ProgDir + program + ".do");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(script);
}
