#pragma once

#include <QString>
#include <QVariant>

// A database Null becomes the empty text; any other value its text form.
QString nullAsBlank(const QVariant& value);

// The name part of a population or wind file list entry ("NAME   | details"): the text before
// the first "|", trimmed; the whole entry trimmed when it has no bar.
QString unFileCombo(const QString& entry);
