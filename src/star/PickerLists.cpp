#include "star/PickerLists.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "star/core/NewStarGlobal.h"

QString optionCaption(const PickerOption& option, const QString& metMethod) {
    if (option.param != Param::MethValue) return QLatin1String(option.caption);
    return metMethod == SolarRadiation ? QStringLiteral("Solar R") : metMethod;
}

QString listName(const PickerOption& option, const QString& metMethod) {
    return option.param == Param::MethValue ? metMethod : QLatin1String(option.listName);
}

QString pickerEntry(const QString& name, const QString& numbers) {
    return name + u'(' + numbers + u')';
}

QString entryNumbers(int start, int end) {
    return rt::Str(start) + u',' + rt::Str(end);
}

QString entryNumbers(int field) {
    return rt::Str(field);
}

bool inPicker(const PickerOption& option, bool columnPicker) {
    return columnPicker || option.param != Param::Hour;
}

QString savedList(const NewStarGlobal& state, bool columnPicker) {
    QString list;
    for (const PickerOption& option : PickerOptions) {
        if (!inPicker(option, columnPicker)) continue;
        const qint16 start = state.FieldColumns[size_t(startEntry(option.param))];
        if (start == -1) continue;
        const QString numbers =
            columnPicker
                ? entryNumbers(start, state.FieldColumns[size_t(startEntry(option.param)) + 1])
                : entryNumbers(start);
        list += pickerEntry(listName(option, state.MetMethod), numbers) + QStringLiteral("  ");
    }
    return list;
}

QString savePlace(const QString& list, const PickerOption& option, NewStarGlobal& state, int start,
                  std::optional<int> end) {
    const QString numbers = end ? entryNumbers(start, *end) : entryNumbers(start);
    const QString name = listName(option, state.MetMethod);
    const size_t at = size_t(startEntry(option.param));
    const QString saved =
        state.FieldColumns[at] == -1
            ? list + pickerEntry(name, numbers) +
                  (option.param == Param::Year ? QStringLiteral("  ") : QStringLiteral(" "))
            : Manipulate_Caption(list, name, numbers);
    state.FieldColumns[at] = qint16(start);
    if (end) state.FieldColumns[at + 1] = qint16(*end);
    return saved;
}

QString Manipulate_Caption(const QString& list, const QString& name, const QString& numbers) {
    const QString t = rt::Trim(list);
    const qsizetype p = rt::InStr(t, name);
    if (p == 0)
        throw RuntimeError(ErrNo::InvalidCall,
                           QStringLiteral("Invalid procedure call or argument"));
    const qsizetype q = rt::InStr(p, t, QStringLiteral(")"));
    return rt::Left(t, p + name.size() + 1) + numbers + u')' + rt::Mid(t, q + 1) +
           QStringLiteral("  ");
}

QStringList splitFields(const QString& line, const QString& delimiter, int numFields) {
    QStringList fields;
    qsizetype from = 0;
    while (fields.size() < numFields) {
        const qsizetype at = delimiter.isEmpty() ? -1 : line.indexOf(delimiter, from);
        if (at < 0) {
            fields << line.mid(from);
            break;
        }
        fields << line.mid(from, at - from);
        from = at + delimiter.size();
    }
    return fields;
}
