#include "editor/frmNuclideEntry.h"

#include "editor/EditorControls.h"
#include "editor/NuclideEntryChecks.h"
#include "editor/NuclideLibrary.h"
#include "frame/ChildForm.h"
#include "frame/ErrorLog.h"
#include "frame/Fonts.h"
#include "frame/MainForm.h"
#include "frame/Prompter.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace EditorControls;
using NuclideEntryChecks::SelectNuclide;

namespace {

constexpr const char* Module = "frmNuclideEntry";

QLabel* namedLabel(const char* name, const QString& caption) {
    QLabel* l = label(caption);
    l->setObjectName(QLatin1String(name));
    return l;
}

QStringList entries(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Empties `list`, fills it with what `read` gives and shows its first entry. A list left empty
// fails, as choosing its first entry does.
template <class Read> void refill(QComboBox* list, Read read) {
    list->clear();
    const QStringList items = read();
    if (items.isEmpty())
        throw RuntimeError(ErrNo::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    list->addItems(items);
    list->setCurrentIndex(0);
}

} // namespace

frmNuclideEntry::frmNuclideEntry(QWidget* parent)
    : QDialog(parent), lblNuclide(namedLabel("lblNuclide", QStringLiteral("Nuclide"))),
      cmbNuclides(typingList("cmbNuclides")),
      lblReleaseRate(namedLabel("lblReleaseRate", QStringLiteral("Release Rate (Ci/Y)"))),
      txtReleaseRate(textBox("txtReleaseRate")),
      lblChemicalForm(namedLabel("lblChemicalForm", QStringLiteral("KDVQ Chem. Form"))),
      cmbForm(typingList("cmbForm")), lblSize(namedLabel("lblSize", QStringLiteral("Size"))),
      cmbSize(typingList("cmbSize")), lblType(namedLabel("lblType", QStringLiteral("KDVQ Type"))),
      cmbType(typingList("cmbType")), cmdOK(button("cmdOK", QStringLiteral("Enter/Add Another"))),
      cmdOKClose(button("cmdOKClose", QStringLiteral("Enter - Close"))),
      cmdCancel(button("cmdCancel", QStringLiteral("Cancel"))) {
    setObjectName(QStringLiteral("frmNuclideEntry"));
    setWindowTitle(QStringLiteral("Add/Edit Nuclide"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    cmbNuclides->setEditText(SelectNuclide);
    for (QWidget* field : choiceFields())
        field->setEnabled(false);

    auto* fields = new QGridLayout;
    const std::pair<QLabel*, QWidget*> rows[] = {{lblNuclide, cmbNuclides},
                                                 {lblReleaseRate, txtReleaseRate},
                                                 {lblChemicalForm, cmbForm},
                                                 {lblSize, cmbSize},
                                                 {lblType, cmbType}};
    for (int r = 0; r < 5; ++r) {
        rows[r].first->setBuddy(rows[r].second);
        fields->addWidget(rows[r].first, r, 0);
        fields->addWidget(rows[r].second, r, 1);
    }
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdOKClose);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    setFont(classicFont(QStringLiteral("MS Sans Serif"), 8.25));
    // 4335 x 3150 twips, wider where the system font needs it.
    setFixedSize(std::max(twips(4335), sizeHint().width()), twips(3150));

    // A pick from a list runs its choice, and so does one of its entries typed in full when the
    // field is left; other typed text is refused by the checks.
    connect(cmbNuclides, &QComboBox::activated, this, &frmNuclideEntry::cmbNuclides_Click);
    connect(cmbForm, &QComboBox::activated, this, &frmNuclideEntry::cmbForm_Click);
    connect(cmbNuclides->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const QString typed = cmbNuclides->currentText();
        if (typed != chosenNuclide_ && cmbNuclides->findText(typed) > 0) cmbNuclides_Click();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmNuclideEntry::cmdOK_Click);
    connect(cmdOKClose, &QPushButton::clicked, this, &frmNuclideEntry::cmdOKClose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNuclideEntry::cmdCancel_Click);
}

void frmNuclideEntry::ShowForm(MainForm* inFormController, bool bShow) {
    handled("ShowForm", Module, [&] {
        controller_ = inFormController;
        if (!loaded_) {
            loaded_ = true;
            Form_Load();
        }
        if (bShow) exec();
    });
}

void frmNuclideEntry::ControlFormAdd(NuclideDataEntry* inDataEntry) {
    handled("ControlFormAdd", Module, [&] {
        dataEntry_ = inDataEntry;
        m_nMode = AddMode;
        editedRow_.reset();
        SetState();
        showModally();
    });
}

void frmNuclideEntry::ControlFormEdit(NuclideDataEntry* inDataEntry, const QString& sNuclide,
                                      const QString& sRelease, const QString& sSize,
                                      const QString& sFMS, const QString& sCForm) {
    handled("ControlFormEdit", Module, [&] {
        dataEntry_ = inDataEntry;
        m_nMode = EditMode;
        editedRow_ = NuclideEntryChecks::RowValues{sNuclide, sSize, sCForm, sFMS};
        SetState();
        cmbNuclides->setEditText(sNuclide);
        if (NuclideLibrary::holds(de(), rt::Trim(sNuclide))) {
            cmbNuclides_Click();
        } else {
            // The library has nothing to offer for it: the row's own values stand alone.
            for (QComboBox* list : {cmbForm, cmbSize, cmbType})
                list->clear();
        }
        // The lists of the row's own form, where it is one of the nuclide's.
        cmbForm->setEditText(sCForm);
        if (cmbForm->findText(sCForm) >= 0) {
            LoadType();
            LoadSize();
        }
        cmbSize->setEditText(sSize);
        cmbType->setEditText(sFMS);
        txtReleaseRate->setText(sRelease);
        showModally();
    });
}

void frmNuclideEntry::reject() {}

void frmNuclideEntry::showModally() {
    exec();
    dataEntry_ = nullptr;
}

QList<QWidget*> frmNuclideEntry::choiceFields() const {
    return {txtReleaseRate, cmbForm, cmbSize, cmbType};
}

NuclideDataEntry& frmNuclideEntry::dataEntry() const {
    if (!dataEntry_) throw RuntimeError(ErrNo::ObjectRequired, QStringLiteral("Object required"));
    return *dataEntry_;
}

DE& frmNuclideEntry::de() const {
    if (!controller_) throw RuntimeError(ErrNo::ObjectRequired, QStringLiteral("Object required"));
    return controller_->dataAccess();
}

void frmNuclideEntry::Form_Load() {
    handled("Form_Load", Module, [&] {
        cmbNuclides->clear();
        cmbNuclides->addItem(SelectNuclide);
        cmbNuclides->addItems(NuclideLibrary::nuclides(de()));
    });
}

void frmNuclideEntry::SetState() {
    handled("SetState", Module, [&] {
        cmbNuclides->setEditText(SelectNuclide);
        chosenNuclide_.clear();
        txtReleaseRate->setText(QStringLiteral("0.E+00"));
        cmbSize->clear();
        cmbSize->setEditText(QString());
        const bool adding = m_nMode == AddMode;
        cmbNuclides->setEnabled(adding);
        for (QWidget* field : choiceFields())
            field->setEnabled(!adding);
        // The form and type lists keep an earlier choice's entries until the next pick.
        if (adding)
            for (QComboBox* list : {cmbSize, cmbType, cmbForm})
                list->setEditText(QString());
        cmdOK->setVisible(adding);
    });
}

void frmNuclideEntry::cmbNuclides_Click() {
    handled("cmbNuclides_Click", Module, [&] {
        chosenNuclide_.clear();
        const QString nuclide = cmbNuclides->currentText();
        const bool chosen = nuclide != SelectNuclide;
        for (QWidget* field : choiceFields())
            field->setEnabled(chosen);
        if (!chosen) {
            for (QComboBox* list : {cmbForm, cmbSize, cmbType})
                list->clear();
            return;
        }
        const NuclideLibrary::Defaults defaults = NuclideLibrary::defaults(de(), rt::Trim(nuclide));
        LoadForm();
        cmbForm->setEditText(defaults.form);
        LoadSize();
        cmbSize->setEditText(defaults.size);
        LoadType();
        cmbType->setEditText(defaults.type);
        chosenNuclide_ = nuclide;
    });
}

void frmNuclideEntry::cmbForm_Click() {
    LoadType();
    LoadSize();
}

void frmNuclideEntry::LoadForm() {
    handled("LoadForm", Module, [&] {
        refill(cmbForm, [&] {
            return NuclideLibrary::chemicalForms(de(), rt::Trim(cmbNuclides->currentText()));
        });
    });
}

void frmNuclideEntry::LoadSize() {
    handled("LoadSize", Module, [&] {
        const QString nuclide = rt::Trim(cmbNuclides->currentText());
        const QString form = rt::Trim(cmbForm->currentText());
        refill(cmbSize, [&] { return QStringList{NuclideLibrary::size(de(), nuclide, form)}; });
    });
}

void frmNuclideEntry::LoadType() {
    handled("LoadType", Module, [&] {
        const QString nuclide = rt::Trim(cmbNuclides->currentText());
        const QString form = rt::Trim(cmbForm->currentText());
        refill(cmbType, [&] { return NuclideLibrary::types(de(), nuclide, form); });
    });
}

bool frmNuclideEntry::ValidateForm() {
    return handled("ValidateForm", Module, [&] {
        using NuclideEntryChecks::Field;
        const auto failure = NuclideEntryChecks::check(
            {cmbNuclides->currentText(), chosenNuclide_, txtReleaseRate->text(),
             cmbSize->currentText(), entries(cmbSize), cmbForm->currentText(), entries(cmbForm),
             cmbType->currentText(), entries(cmbType), editedRow_});
        if (!failure) return true;
        prompter().msgBox(failure->message);
        QWidget* const fieldOf[] = {cmbNuclides, txtReleaseRate, cmbSize, cmbForm, cmbType};
        QWidget* field = fieldOf[int(failure->field)];
        if (field->isEnabled()) field->setFocus();
        return false;
    });
}

void frmNuclideEntry::cmdOK_Click() {
    handled("cmdOK_Click", Module, [&] {
        if (!ValidateForm()) return;
        dataEntry().AddNuclide(cmbNuclides->currentText(), cmbSize->currentText(),
                               txtReleaseRate->text(), false, cmbType->currentText(),
                               cmbForm->currentText());
        SetState();
    });
}

void frmNuclideEntry::cmdOKClose_Click() {
    handled("cmdOKClose_Click", Module, [&] {
        if (!ValidateForm()) return;
        hide();
        if (m_nMode == AddMode)
            dataEntry().AddNuclide(cmbNuclides->currentText(), cmbSize->currentText(),
                                   txtReleaseRate->text(), true, cmbType->currentText(),
                                   cmbForm->currentText());
        else
            dataEntry().EditNuclideCallback(txtReleaseRate->text(), cmbSize->currentText(),
                                            cmbType->currentText(), cmbForm->currentText());
        dataEntry().AddEditCancelCallback();
    });
}

void frmNuclideEntry::cmdCancel_Click() {
    handled("cmdCancel_Click", Module, [&] {
        hide();
        dataEntry().AddEditCancelCallback();
    });
}
