#pragma once

#include <QStringList>

// What a later program checks of a file handed on to it, once its checksum, stamp and layout
// are read: that its parts agree in size and that every value is finite and within the bounds
// Prestep holds the input to. A file that fails is not what its writer writes for this run; one
// sentence per problem, naming the field.
namespace models {

struct PreparedInput;
struct DispersionTables;

QStringList checkPreparedInput(const PreparedInput& prepared);
QStringList checkDispersionTables(const DispersionTables& tables, const PreparedInput& prepared);

} // namespace models
