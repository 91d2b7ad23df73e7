#include "editor/NuclideList.h"

#include "database/DE.h"
#include "datasets/ChainLookup.h"
#include "datasets/ChainMembers.h"
#include "datasets/DatasetValues.h"
#include "datasets/PassOver.h"
#include "editor/NuclideLibrary.h"
#include "frame/ErrorLog.h"
#include "frame/Misc.h"
#include "frame/Prompter.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace NuclideList {

namespace {

constexpr const char* Module = "DataInfoForm";

QString rateField(int source) {
    return QStringLiteral("REL") + rt::CStr(source + 1);
}

QString text(const Recordset& rows, const char* field) {
    return nullAsBlank(rows.value(QLatin1String(field)));
}

// True when the library holds `nuclide`; the library is read afresh.
bool inLibrary(DE& de, const QString& nuclide) {
    Recordset& library = de.rsPOINTER;
    passOverFailure([&] { library.clearFilter(); });
    passOverFailure([&] { library.close(); });
    passOverFailure([&] { library.open(); });
    passOverFailure([&] { library.requery(); });
    if (library.recordCount() == 0) return false;
    library.moveFirst();
    return library.find(QStringLiteral("NUCLIDE"), nuclide);
}

bool wantsWholeChain(const QString& nuclide) {
    return prompter().msgBox(
               QStringLiteral("Nuclide ") + nuclide + QStringLiteral(" is part of the ") + nuclide +
                   QStringLiteral(" Chain.\rDo you wish to enter the rest of the "
                                  "chain?"),
               MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("In Chain")) == MsgResult::Yes;
}

qint32 nextChainNumber(DE& de) {
    de.GetMaxChain();
    Recordset& max = de.rsGetMaxChain;
    const QVariant current = max.value(QStringLiteral("CurrentChain"));
    passOverFailure([&] { max.close(); });
    return (current.isNull() ? 0 : rt::CLng(current.toDouble())) + 1;
}

} // namespace

QString countCaption(int rows) {
    return QStringLiteral("Number of Radionuclides:") + rt::Str(rows);
}

bool AddNuclide(DE& de, ChainLookup& lookup, const Entry& entry, int source) {
    if (!inLibrary(de, entry.nuclide)) return false;
    const QStringList members = chainMembers(lookup.CheckNuclideChain(rt::Trim(entry.nuclide)));
    // A lone nuclide, or one whose chain could not be found, is added without a question.
    const bool wholeChain = members.size() > 1 && wantsWholeChain(entry.nuclide);

    Recordset& nuclides = de.rsNuclide;
    if (nuclides.recordCount() + (wholeChain ? members.size() : 1) > MaxNuclides) {
        prompter().msgBox(QStringLiteral("A dataset can hold at most 120 nuclides."),
                          MsgButtons::OKOnly, MsgIcon::Exclamation);
        return false;
    }
    if (!wholeChain) {
        InsertNuclide(nuclides, entry, 0, source);
        return true;
    }
    const qint32 chain = nextChainNumber(de);
    InsertNuclide(nuclides, entry, chain, source);
    // The first member stands for the nuclide entered.
    for (const QString& member : members.mid(1))
        InsertChainMember(de, member, chain, source);
    return true;
}

void InsertNuclide(Recordset& nuclides, const Entry& entry, qint32 chain, int source) {
    handled("InsertNuclide", Module, [&] {
        nuclides.addNew();
        nuclides.setValue(QStringLiteral("NUCLIDE"), entry.nuclide);
        for (int s = 0; s < 6; ++s)
            nuclides.setValue(rateField(s), s == source ? entry.rate : NoRelease);
        nuclides.setValue(QStringLiteral("SIZE"), entry.size);
        nuclides.setValue(QStringLiteral("CFORM"), entry.form);
        nuclides.setValue(QStringLiteral("FMS"), entry.type);
        nuclides.setValue(QStringLiteral("CHAIN"), chain);
        nuclides.update();
    });
}

void InsertChainMember(DE& de, const QString& member, qint32 chain, int source) {
    const NuclideLibrary::Defaults library = NuclideLibrary::defaults(de, member);
    InsertNuclide(de.rsNuclide, {member, library.size, NoRelease, library.type, library.form},
                  chain, source);
}

Entry currentRow(DE& de, int source) {
    const Recordset& row = de.rsNuclide;
    return {text(row, "NUCLIDE"), text(row, "SIZE"), nullAsBlank(row.value(rateField(source))),
            text(row, "FMS"), text(row, "CFORM")};
}

void EditNuclide(DE& de, const Entry& values, int source) {
    Recordset& row = de.rsNuclide;
    row.setValue(rateField(source), values.rate);
    row.setValue(QStringLiteral("SIZE"), values.size);
    row.setValue(QStringLiteral("FMS"), values.type);
    row.setValue(QStringLiteral("CFORM"), values.form);
    row.update();
    row.resync();
}

bool DeleteNuclide(DE& de) {
    Recordset& nuclides = de.rsNuclide;
    const QString name = rt::Trim(text(nuclides, "NUCLIDE"));
    // The chain of the row the user chose: a name may stand in the list more than once.
    const qint32 chain = rt::CLng(rt::Val(text(nuclides, "CHAIN")));
    if (chain > 0 &&
        prompter().msgBox(name + QStringLiteral(" is Part of a Chain.\rDo You Wish to Delete the "
                                                "Chain?"),
                          MsgButtons::YesNo, MsgIcon::Question,
                          QStringLiteral("Aborted")) == MsgResult::Yes) {
        de.DeleteNuclideChain(chain);
        return true;
    }
    if (prompter().msgBox(QStringLiteral("Choose OK to delete ") + name, MsgButtons::OKCancel,
                          MsgIcon::Exclamation, QStringLiteral("Delete Nuclide")) != MsgResult::OK)
        return false;
    nuclides.deleteCurrent();
    return true;
}

} // namespace NuclideList
