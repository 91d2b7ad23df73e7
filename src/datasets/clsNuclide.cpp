#include "datasets/clsNuclide.h"

#include "database/DE.h"
#include "datasets/ChainProgress.h"
#include "datasets/DatasetValues.h"
#include "datasets/NuclideLines.h"
#include "datasets/PassOver.h"
#include "datasets/colNuclideChains.h"
#include "decay/ChainPath.h"
#include "frame/Misc.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"

#include <cmath>

using namespace rt;

namespace {

// A library value as a number; Null or a text that is not a number fails.
double numberOf(const QVariant& value) {
    bool ok = false;
    const double number = value.isNull() ? 0 : value.toDouble(&ok);
    if (!ok) throw RuntimeError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch"));
    return number;
}

// An activity as the chain section writes it; one too large for a number fails.
QString activityText(double activity, const char* what, const QString& nuclide, size_t source) {
    if (!std::isfinite(activity))
        throw RuntimeError(ErrNo::Overflow, QStringLiteral("Overflow in the ") +
                                                QLatin1String(what) + QStringLiteral(" of ") +
                                                nuclide + QStringLiteral(" for source ") +
                                                CStr(qint64(source)));
    return CStr(activity);
}

} // namespace

void clsNuclide::CreateFromRecordset(const NuclideRow& row, int nStackID) {
    if (nStackID < 1 || nStackID > 6)
        throw RuntimeError(ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    sNuclideName_ = row.NUCLIDE;
    nInitalActivity_ = ToDouble(row.REL[nStackID - 1]);
    sType_ = row.FMS;
    sChemicalForm_ = row.CFORM;
    nSize_ = ToDouble(row.SIZE);
}

void clsNuclide::AddNuclideWithDefaults(const QString& sNuclideName, DE& de) {
    de.GetNuclideDefaults(sNuclideName);
    Recordset& defaults = de.rsGetNuclideDefaults;
    nSize_ = numberOf(defaults.value(QStringLiteral("DEF_SIZE")));
    sType_ = nullAsBlank(defaults.value(QStringLiteral("def_fms")));
    sChemicalForm_ = nullAsBlank(defaults.value(QStringLiteral("def_cform")));
    defaults.close();
    sNuclideName_ = sNuclideName;
}

bool clsNuclide::IsEqual(const clsNuclide& oNuclide) const {
    return sNuclideName_ == oNuclide.sNuclideName_ && sChemicalForm_ == oNuclide.sChemicalForm_ &&
           sType_ == oNuclide.sType_ && nSize_ == oNuclide.nSize_;
}

clsNuclide* clsNuclide::SearchNuclides(const clsNuclide& oNuclide) {
    if (IsEqual(oNuclide)) return this;
    for (clsNuclide* child : std::as_const(collChildren_))
        if (clsNuclide* found = child->SearchNuclides(oNuclide)) return found;
    return nullptr;
}

void clsNuclide::AddChild(clsNuclide& oChild) {
    for (const clsNuclide* parent : std::as_const(collParents_))
        if (parent->IsEqual(oChild)) return;
    collChildren_.append(&oChild);
}

void clsNuclide::AddParent(clsNuclide& oParent, double nBranchingCoeff) {
    for (const clsNuclide* parent : std::as_const(collParents_))
        if (parent->IsEqual(oParent)) return;
    collParents_.append(&oParent);
    collBranchingCoeffs_.append(nBranchingCoeff);
}

double clsNuclide::GetParentActivity(const clsNuclide* parent) const {
    if (!parent) return 1;
    const qsizetype k = collParents_.indexOf(parent);
    if (k < 0)
        throw RuntimeError(-1, QStringLiteral("Nuclide ") + parent->sNuclideName_ +
                                   QStringLiteral(" wasn't found in the parents."));
    return collBranchingCoeffs_[k];
}

int clsNuclide::CountNuclides(int nStartCount) {
    if (!bCounted_) {
        bCounted_ = true;
        ++nStartCount;
    }
    for (clsNuclide* child : std::as_const(collChildren_))
        nStartCount = child->CountNuclides(nStartCount);
    return nStartCount;
}

void clsNuclide::SetLambda(DE& de) {
    if (bLamda_) return;
    de.GetLambda(sNuclideName_);
    if (de.rsGetLambda.recordCount() > 0)
        nLambda_ = numberOf(de.rsGetLambda.value(QStringLiteral("lamda")));
    else
        qWarning("No library row for nuclide %s: its decay constant is taken as 0",
                 qPrintable(sNuclideName_));
    de.rsGetLambda.close();
    bLamda_ = true;
    for (clsNuclide* child : std::as_const(collChildren_))
        child->SetLambda(de);
}

void clsNuclide::CalculateShortBateman(ChainPath& path, const clsNuclide* parent) {
    path.append({nInitalActivity_, GetParentActivity(parent), nLambda_, !bCalculated_});
    nTime500SecondsActivity_ += path.shortTimeActivity(ShortDecayTime_);
    bCalculated_ = true;
    const int place = path.size();
    for (clsNuclide* child : std::as_const(collChildren_)) {
        child->CalculateShortBateman(path, this);
        path.RevertCollection(place);
    }
}

void clsNuclide::CalculateBateman(ChainPath& path, const clsNuclide* parent,
                                  ChainProgress& progress) {
    progress.nuclide(sNuclideName_);
    path.append({nInitalActivity_, GetParentActivity(parent), nLambda_, !bCalculated_});
    nTimeTActivity_ += path.buildUpActivity();
    bCalculated_ = true;
    const int place = path.size();
    for (clsNuclide* child : std::as_const(collChildren_)) {
        child->CalculateBateman(path, this, progress);
        path.RevertCollection(place);
    }
}

void clsNuclide::ResetCalculatedFlag() {
    bCalculated_ = false;
    for (clsNuclide* child : std::as_const(collChildren_))
        child->ResetCalculatedFlag();
}

void clsNuclide::applyFloor() {
    nTime500SecondsActivity_ = flooredActivity(nTime500SecondsActivity_);
    nTimeTActivity_ = flooredActivity(nTimeTActivity_);
}

void clsNuclide::PrintAllChains(DE& de, const QString& annPrecText, LineWriter& out,
                                const std::array<const colNuclideChains*, 5>& others) {
    if (!bPrinted500_) {
        std::array<const clsNuclide*, 6> equal{this};
        for (size_t s = 0; s < others.size(); ++s)
            equal[s + 1] = others[s]->SearchNulcides(*this);
        const auto activityLine = [&](double (clsNuclide::*activity)() const, const char* what) {
            for (size_t s = 0; s < equal.size(); ++s) {
                // A value that fails leaves its field blank and the line whole.
                QString text = QStringLiteral("0");
                if (equal[s]) {
                    text.clear();
                    passOverFailure([&] {
                        text = activityText((equal[s]->*activity)(), what, sNuclideName_, s + 1);
                    });
                }
                PrintEField(out, text);
            }
            out.writeLine();
        };
        PrintNuclideHeader(de, sNuclideName_, sType_, CStr(nSize_), out, QString());
        activityLine(&clsNuclide::nTime500SecondsActivity, "short-time activity");
        activityLine(&clsNuclide::nTimeTActivity, "build-up activity");
        PrintNuclideFactors(annPrecText, de, sChemicalForm_, out);
        bPrinted500_ = true;
    }
    for (clsNuclide* child : std::as_const(collChildren_))
        child->PrintAllChains(de, annPrecText, out, others);
}
