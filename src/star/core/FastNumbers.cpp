#include "star/core/FastNumbers.h"

#include "runtime/Numbers.h"

#include <QString>

#include <cstdint>

FieldNumber fastnumbers::readByVal(std::string_view text) {
    return {rt::Val(QString::fromLatin1(text.data(), qsizetype(text.size()))), false, false};
}

double fastnumbers::generalFormByText(double value) {
    return rt::Val(rt::CStr(value));
}

double fastnumbers::hundredthsByFormat(double value) {
    return rt::Val(rt::Format(value, QStringLiteral("0.00")));
}
