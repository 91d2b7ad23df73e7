// The dataset editor's keyboard: the order in which Tab visits the controls, the filters every
// typed character passes, and the page that comes forward with the control that takes the
// focus.
#include "editor/DataInfoForm.h"

#include "editor/AgriDataTab.h"
#include "editor/FacilityTab.h"
#include "editor/KeyFilters.h"
#include "editor/MetDataTab.h"
#include "editor/NuclideTab.h"
#include "editor/RunOptionsTab.h"
#include "editor/SourceDataTab.h"
#include "frame/ErrorLog.h"
#include "runtime/Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <optional>

namespace {

constexpr const char* Module = "DataInfoForm";

// The control a widget belongs to: the nearest widget, itself included, with a name of the
// program's own (Qt names its inner parts "qt_...").
QString controlNameOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) return name;
    }
    return {};
}

// Runs one stage of a filter; a stage that fails is logged and lets the key pass unchanged.
template <class Stage> char16_t filterStage(const QString& procedure, char16_t key, Stage stage) {
    char16_t result = key;
    handled(procedure.toLatin1().constData(), Module, [&] { result = stage(); });
    return result;
}

} // namespace

// Page by page as the user reads them; then the grid, the distances, the tab control itself and
// the rest of the nuclide page.
void DataInfoForm::buildTabOrder() {
    const FacilityTab& f = *facility;
    tabOrder_ = {f.FacilText, f.Add1Text,  f.Add2Text,   f.CityText,  f.StateCombo,
                 f.ZipText,   f.YearCombo, f.SrcCatText, f.Comm1Text, f.Comm2Text};
    const RunOptionsTab& r = *runOptions;
    tabOrder_ << r.IndivRadBut << r.PopRadBut << r.MaxExposedBut << r.PopDirRadBut << r.CusPopRadBut
              << r.File2But << r.File2Combo << r.OrganDoseYesBut << r.OrganDoseNoBut
              << r.DRFYesRadBut << r.DRFNoRadBut << r.ConcYesRadBut << r.ConcNoRadBut
              << r.ChiYesRadBut << r.ChiNoRadBut << r.txtDecayTime;
    const MetDataTab& m = *metData;
    tabOrder_ << m.WinDirRadBut << m.CusWndRadBut << m.FileBut << m.FileCombo << m.AnnPrecText
              << m.AnnTempText << m.HgtLidText << m.HumidityText;
    const SourceDataTab& s = *sourceData;
    tabOrder_ << s.AreaRadBut << s.StackRadBut << s.SrcCntCombo;
    for (int i = 0; i < 6; ++i)
        tabOrder_ << s.ExitGridH[i] << s.ExitGridD[i];
    tabOrder_ << s.BouyRadBut << s.MomRadBut << s.FixRadBut << s.ZeroRadBut;
    for (QLineEdit* box : s.PlumeGrid)
        tabOrder_ << box;
    const AgriDataTab& a = *agriData;
    for (const AgriDataTab::Scenario& scenario : a.scenarios)
        tabOrder_ << scenario.option;
    for (QLineEdit* box : a.fractions)
        tabOrder_ << box;
    tabOrder_ << a.BeefDenText << a.MilkDenText << a.VegDenText;
    const NuclideTab& n = *nuclides;
    tabOrder_ << n.NuclideGrid;
    for (QLineEdit* box : r.distText)
        tabOrder_ << box;
    tabOrder_ << DatasetTab << n.cmdEditNuclide << n.cmdAddNuclide << n.DeleteNuclideBut
              << n.cmdSaveClose << n.txtDataStep << n.RadTab << n.chkLimitNuclides << n.txtLength;
}

// Every widget of the editor, and each one added later (the grid's cell editor), passes its
// events through eventFilter.
void DataInfoForm::watchInput(QObject* object) {
    if (!object->isWidgetType()) return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watchInput(child);
}

bool DataInfoForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        watchInput(static_cast<QChildEvent*>(event)->child());
        break;
    case QEvent::FocusIn: {
        // However a control takes the focus (Tab, the mouse, a check), its page comes forward.
        auto* control = static_cast<QWidget*>(watched);
        showPageOf(control);
        if (!selectingFirstTab_) lastFocus_ = controlOf(control) ? controlOf(control) : control;
        break;
    }
    case QEvent::Wheel:
        // A closed list does not change its choice under the wheel.
        if (qobject_cast<QComboBox*>(watched)) return true;
        break;
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        return filterTyping(static_cast<QWidget*>(watched), event);
    default:
        break;
    }
    return ChildForm::eventFilter(watched, event);
}

// A typed text that the filters change is replaced by what is left of it; a text they leave as
// it is goes on unchanged.
bool DataInfoForm::filterTyping(QWidget* target, QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString kept = filteredText(target, input->commitString());
        if (kept == input->commitString()) return false;
        QInputMethodEvent replacement(input->preeditString(), input->attributes());
        replacement.setCommitString(kept, input->replacementStart(), input->replacementLength());
        QCoreApplication::sendEvent(target, &replacement);
        return true;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const QString kept = filteredText(target, key->text());
    if (kept == key->text()) return false;
    if (!kept.isEmpty()) {
        QKeyEvent replacement(key->type(), key->key(), key->modifiers(), kept, key->isAutoRepeat(),
                              key->count());
        QCoreApplication::sendEvent(target, &replacement);
    }
    return true;
}

QString DataInfoForm::filteredText(QWidget* target, const QString& typed) {
    const QString control = controlNameOf(target);
    const bool nuclideTab = DatasetTab->currentIndex() == 5;
    KeyFilters::Context context;
    context.nuclideTabInFront = nuclideTab;
    context.gridColumn = nuclides->NuclideGrid->currentIndex().column();
    context.sourceCountShown = !rt::Trim(sourceData->SrcCntCombo->currentText()).isEmpty();
    const QString procedure = KeyFilters::procedureOf(control);

    // Typing stops at the control's length limit.
    std::optional<qsizetype> room;
    if (const int limit = KeyFilters::typedLengthLimit(control))
        if (auto* box = qobject_cast<QLineEdit*>(target))
            room = limit - (box->text().size() - box->selectedText().size());

    QString kept;
    for (const QChar c : typed) {
        char16_t key = c.unicode();
        if (KeyFilters::isFilteredKey(key)) {
            key = filterStage(QStringLiteral("Form_KeyPress"), key,
                              [&] { return KeyFilters::windowLevel(key, nuclideTab); });
            if (key != KeyFilters::Dropped && !procedure.isEmpty())
                key = filterStage(procedure, key,
                                  [&] { return KeyFilters::controlLevel(control, key, context); });
            // Only printable characters fill the box.
            if (key >= 32 && room && (*room)-- <= 0) key = KeyFilters::Dropped;
        }
        if (key != KeyFilters::Dropped) kept += QChar(key);
    }
    return kept;
}

// Hidden pages are out of Qt's own Tab chain, so Tab walks the editor's order itself. The
// control that takes the focus brings its page forward.
//
// Qt asks the same when the control holding the focus is hidden (another page put in front) or
// disabled (the nuclide list while its dialog is up). That move must not bring another page
// forward: the page put in front gives the focus to one of its own controls, and a control
// disabled gives it up.
bool DataInfoForm::focusNextPrevChild(bool next) {
    const QWidget* focus = window()->focusWidget();
    if (focus && isAncestorOf(focus) && (!focus->isVisible() || !focus->isEnabled())) return false;
    const qsizetype count = tabOrder_.size();
    const qsizetype at = tabOrder_.indexOf(controlOf(QApplication::focusWidget()));
    const qsizetype start = at >= 0 ? at : (next ? -1 : 0);
    for (qsizetype step = 1; step <= count; ++step) {
        QWidget* candidate = tabOrder_[((start + (next ? step : -step)) % count + count) % count];
        if (skippedInTabOrder(candidate, next)) continue;
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

QWidget* DataInfoForm::controlOf(QWidget* widget) const {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (tabOrder_.contains(w)) return w;
    return nullptr;
}

// Disabled controls and those hidden on their page are passed over, and so are the boxes that
// would send the focus back where it came from: a distance box behind empty ones going forward,
// a fraction box outside "Entered" going back.
bool DataInfoForm::skippedInTabOrder(QWidget* control, bool next) const {
    const int page = pageIndexOf(control);
    const QWidget* around = page >= 0 ? DatasetTab->widget(page) : widget();
    if (!control->isEnabled() || !control->isVisibleTo(around)) return true;
    return next ? runOptions->distanceRedirect(control) != nullptr
                : agriData->fractionRedirect(control) != nullptr;
}
