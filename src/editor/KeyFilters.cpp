#include "editor/KeyFilters.h"

#include <QChar>
#include <QRegularExpression>

#include <array>

namespace KeyFilters {

namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t Apostrophe = 39;

enum class Keys {
    Decimal,       // Backspace, ".", digits
    SignedDecimal, // Backspace, "-", ".", digits
    Numeric,       // Backspace, "+", "-", ".", digits, "E", "e"
    WholeNumeric,  // the numeric set without the point
    Digits,        // Backspace, digits
    SourceCount,   // Backspace; "1" to "6" while no count shows
    NotEnter,      // every key but Enter
    Rates,         // the numeric set in the rate columns 1 to 6, any key elsewhere
};

struct Filter {
    const char* control;
    const char* procedure; // as the error log spells it
    Keys keys;
};

constexpr std::array<Filter, 23> Filters{{
    {"AnnPrecText", "AnnprecText_KeyPress", Keys::Decimal},
    {"HgtLidText", "HgtLidText_KeyPress", Keys::Decimal},
    {"AnnTempText", "AnnTempText_KeyPress", Keys::SignedDecimal},
    {"BeefDenText", "BeefDenText_KeyPress", Keys::Numeric},
    {"MilkDenText", "MilkDenText_KeyPress", Keys::Numeric},
    {"VegDenText", "VegDenText_KeyPress", Keys::Numeric},
    {"VegHomeText", "VeghomeText_KeyPress", Keys::Numeric},
    {"VegAreaText", "VegAreaText_KeyPress", Keys::Numeric},
    {"VegImpText", "VegImpText_KeyPress", Keys::Numeric},
    {"MilkHomeText", "MilkHomeText_KeyPress", Keys::Numeric},
    {"MilkAreaText", "MilkAreaText_KeyPress", Keys::Numeric},
    {"MilkImpText", "MIlkImpText_KeyPress", Keys::Numeric},
    {"MeatHomeText", "MeatHomeText_KeyPress", Keys::Numeric},
    {"MeatAreaText", "MeatAreaText_KeyPress", Keys::Numeric},
    {"MeatImpText", "MeatImpText_KeyPress", Keys::Numeric},
    {"PlumeGrid", "PlumeGrid_KeyPress", Keys::Numeric},
    {"NuclideGrid", "NuclideGrid_KeyPress", Keys::Rates},
    {"YearCombo", "YearCombo_KeyPress", Keys::WholeNumeric},
    {"ZipText", "ZipText_KeyPress", Keys::WholeNumeric},
    {"distText", "distText_KeyPress", Keys::Digits},
    {"SrcCntCombo", "SrcCntCombo_KeyPress", Keys::SourceCount},
    {"Comm1Text", "Comm1Text_KeyPress", Keys::NotEnter},
    {"Comm2Text", "Comm2Text_KeyPress", Keys::NotEnter},
}};

// "distText_3" names one of the "distText" boxes.
QString baseName(const QString& control) {
    static const QRegularExpression index(QStringLiteral("_\\d+$"));
    return QString(control).remove(index);
}

const Filter* filterOf(const QString& control) {
    const QString name = baseName(control);
    for (const Filter& f : Filters)
        if (name == QLatin1String(f.control)) return &f;
    return nullptr;
}

bool isDigit(char16_t key) {
    return key >= u'0' && key <= u'9';
}

bool inNumericSet(char16_t key) {
    return key == Backspace || key == u'+' || key == u'-' || key == u'.' || isDigit(key) ||
           key == u'E' || key == u'e';
}

bool passes(Keys keys, char16_t key, const Context& context) {
    switch (keys) {
    case Keys::Decimal:
        return key == Backspace || key == u'.' || isDigit(key);
    case Keys::SignedDecimal:
        return key == Backspace || key == u'-' || key == u'.' || isDigit(key);
    case Keys::Numeric:
        return inNumericSet(key);
    case Keys::WholeNumeric:
        return key != u'.' && inNumericSet(key);
    case Keys::Digits:
        return key == Backspace || isDigit(key);
    case Keys::SourceCount:
        return key == Backspace || (!context.sourceCountShown && key >= u'1' && key <= u'6');
    case Keys::NotEnter:
        return key != Enter;
    case Keys::Rates:
        return context.gridColumn < 1 || context.gridColumn > 6 || inNumericSet(key);
    }
    return true;
}

} // namespace

bool isFilteredKey(char16_t key) {
    return key == Backspace || key == Enter || (key >= 32 && key != 127);
}

char16_t windowLevel(char16_t key, bool nuclideTabInFront) {
    if (key > 0xff || key == Apostrophe) return Dropped;
    if (!nuclideTabInFront) return key;
    // Upper case only where the single-byte text has it ("ÿ" and "µ" stay as they are).
    const char16_t upper = QChar(key).toUpper().unicode();
    return upper > 0xff ? key : upper;
}

char16_t controlLevel(const QString& control, char16_t key, const Context& context) {
    const Filter* filter = filterOf(control);
    return !filter || passes(filter->keys, key, context) ? key : Dropped;
}

QString procedureOf(const QString& control) {
    const Filter* filter = filterOf(control);
    return filter ? QLatin1String(filter->procedure) : QString();
}

int typedLengthLimit(const QString& control) {
    return control == u"txtDecayTime" ? 4 : 0;
}

} // namespace KeyFilters
