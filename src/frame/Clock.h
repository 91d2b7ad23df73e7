#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>

// The one source of the current date and time, so tests can fix it (error log names and
// entries, save and run dates, report headers).
namespace Clock {

QDateTime now();
QDate today();

// Replaces the time source; an empty function restores the system clock.
void set(std::function<QDateTime()> source);

} // namespace Clock
