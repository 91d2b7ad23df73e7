#include "popwind/EditPopMainFrm.h"

#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpForm.h"
#include "frame/MarkRefusal.h"
#include "frame/Prompter.h"
#include "popwind/EditPopFrm.h"
#include "popwind/EditPopFunctions.h"
#include "popwind/PopFile.h"
#include "runtime/Numbers.h"
#include "runtime/PathCase.h"
#include "runtime/Text.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr const char* Module = "EditPopMainFrm";
const QString Caption = QStringLiteral("Population File Editor");

QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setEnabled(false);
    return b;
}

QLineEdit* textBox(const char* name, int maxLength) {
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    box->setEnabled(false);
    return box;
}

bool fileExists(const QString& path) {
    return QFileInfo(rt::resolveCase(path)).isFile();
}

// A focus change the user made inside the program's windows; a focus lost to another window (a
// message box) is no lost focus of a control.
bool isUserFocusChange(const QFocusEvent& event) {
    return event.reason() == Qt::MouseFocusReason || event.reason() == Qt::TabFocusReason ||
           event.reason() == Qt::BacktabFocusReason || event.reason() == Qt::ShortcutFocusReason;
}

} // namespace

EditPopMainFrm::EditPopMainFrm(QWidget* parent)
    : ChildForm(parent), TextLoc(textBox("TextLoc", 26)), TextLat(textBox("TextLat", 8)),
      TextLon(textBox("TextLon", 8)), lbNrads(new QLabel), ListDist(new QListWidget),
      cmbAdd(button("cmbAdd", QStringLiteral("Add New Distance"))),
      cmbDel(button("cmbDel", QStringLiteral("Delete Distance"))),
      cmbOpen(button("cmbOpen", QStringLiteral("Open File"))),
      cmbSave(button("cmbSave", QStringLiteral("Save"))),
      cmbSaveas(button("cmbSaveas", QStringLiteral("Save As"))),
      cmbShow(button("cmbShow", QStringLiteral("Show  Population Data"))),
      cmdHelp(button("cmdHelp", QStringLiteral("Help"))),
      cmbCancel(button("cmbCancel", QStringLiteral("Cancel"))) {
    setObjectName(QStringLiteral("EditPopMainFrm"));
    setWindowTitle(Caption);
    // A fixed frame without a control box: Cancel is the way out.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lbNrads->setObjectName(QStringLiteral("lbNrads"));
    lbNrads->setFrameShape(QFrame::Panel);
    lbNrads->setFrameShadow(QFrame::Sunken);
    lbNrads->setMinimumWidth(40);
    TextLoc->setMinimumWidth(TextLoc->fontMetrics().averageCharWidth() * 30);
    ListDist->setObjectName(QStringLiteral("ListDist"));
    ListDist->setEnabled(false);
    // The list keeps its selection when the focus moves to this button (ListDist_LostFocus).
    cmbDel->setProperty("Tag", QStringLiteral("DelBut"));
    cmbDel->setFocusPolicy(Qt::StrongFocus);
    for (QPushButton* b : {cmbOpen, cmdHelp, cmbCancel})
        b->setEnabled(true);

    auto* contents = new QWidget;
    auto* boxes = new QGridLayout;
    const auto label = [](const char* text) { return new QLabel(QLatin1String(text)); };
    boxes->addWidget(label("LOCATION"), 0, 0);
    boxes->addWidget(TextLoc, 0, 1, 1, 2);
    boxes->addWidget(label("LATITUDE"), 1, 0);
    boxes->addWidget(TextLat, 1, 1);
    boxes->addWidget(label("LONGITUDE"), 2, 0);
    boxes->addWidget(TextLon, 2, 1);
    boxes->addWidget(label("NRADS"), 3, 0);
    boxes->addWidget(lbNrads, 3, 1, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    boxes->addWidget(label("(Number of distances)"), 4, 0);
    boxes->setColumnStretch(2, 1);
    boxes->setRowStretch(5, 1);

    auto* distances = new QVBoxLayout;
    distances->addWidget(label("Distances Associated (m)"));
    distances->addWidget(ListDist, 1);
    distances->addWidget(cmbAdd);
    distances->addWidget(cmbDel);

    auto* top = new QHBoxLayout;
    top->addLayout(boxes, 1);
    top->addSpacing(12);
    top->addLayout(distances);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmbOpen, cmbSave, cmbSaveas, cmbShow, cmdHelp, cmbCancel})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(contents);
    layout->addLayout(top, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setFixedContents(contents, contents->sizeHint().expandedTo(QSize(twips(8400), twips(4200))));

    connect(cmbOpen, &QPushButton::clicked, this, &EditPopMainFrm::cmbOpen_Click);
    connect(cmbAdd, &QPushButton::clicked, this, &EditPopMainFrm::cmbAdd_Click);
    connect(cmbDel, &QPushButton::clicked, this, &EditPopMainFrm::cmbDel_Click);
    connect(cmbSave, &QPushButton::clicked, this, &EditPopMainFrm::cmbSave_Click);
    connect(cmbSaveas, &QPushButton::clicked, this, &EditPopMainFrm::cmbSaveas_Click);
    connect(cmbCancel, &QPushButton::clicked, this, &EditPopMainFrm::cmbCancel_Click);
    connect(cmbShow, &QPushButton::clicked, this, &EditPopMainFrm::cmbShow_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &EditPopMainFrm::cmdHelp_Click);
    connect(ListDist, &QListWidget::currentRowChanged, this, &EditPopMainFrm::ListDist_Click);
    connect(TextLoc, &QLineEdit::textEdited, this, &EditPopMainFrm::TextLoc_Edited);
    // Any change of the three boxes, also Open filling them, marks the file changed.
    for (QLineEdit* box : {TextLoc, TextLat, TextLon})
        connect(box, &QLineEdit::textChanged, this, &EditPopMainFrm::TextBox_Change);
    for (QWidget* watched : {static_cast<QWidget*>(ListDist), static_cast<QWidget*>(TextLat),
                             static_cast<QWidget*>(TextLon)})
        watched->installEventFilter(this);
}

void EditPopMainFrm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void EditPopMainFrm::Form_Load() {
    handled("Form_Load", Module, [&] { move(twips(400), twips(400)); });
}

bool EditPopMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == ListDist &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        handled("ListDist_KeyDown", Module, [&] { cmbDel_Click(); });
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto& focus = static_cast<QFocusEvent&>(*event);
        if (watched == ListDist && focus.reason() != Qt::ActiveWindowFocusReason &&
            focus.reason() != Qt::PopupFocusReason)
            ListDist_LostFocus();
        // The number test runs once the focus has settled, and one at a time.
        if ((watched == TextLat || watched == TextLon) && isUserFocusChange(focus) &&
            !numberTestPending_) {
            numberTestPending_ = true;
            auto* box = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, this, [this, box] {
                numberTest(box, box == TextLat ? "TextLat_LostFocus" : "TextLon_LostFocus");
                numberTestPending_ = false;
            });
        }
    }
    return ChildForm::eventFilter(watched, event);
}

// ---- File ------------------------------------------------------------------------------------

// The dialog's choice; a name without a period gets the default extension ".POP", except a file
// to open that exists under the name as chosen. The dialog says what it asks for, as an untitled
// one shows the program's name.
QString EditPopMainFrm::chooseFile(bool save) const {
    const FileDialogRequest request{
        save ? QStringLiteral("Save Population File As") : QStringLiteral("Open Population File"),
        PopFilesDir, QString(),
        QStringLiteral("Data Files (*.pop)|*.pop|Output Files (*.out)|*.out| All Files (*.*)|*.*"),
        1};
    const QString path = save ? prompter().saveFileName(request) : prompter().openFileName(request);
    if (path.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')) ||
        (!save && fileExists(path)))
        return path;
    return path + QStringLiteral(".POP");
}

PopFileFields EditPopMainFrm::fields() const {
    PopFileFields f{TextLoc->text(), TextLat->text(), TextLon->text(), lbNrads->text(), {}};
    for (int i = 0; i < ListDist->count(); ++i)
        f.distances << ListDist->item(i)->text();
    return f;
}

// The file the editor works on from now on, named in the caption.
void EditPopMainFrm::showFile(const QString& path) {
    EditPop.CurrentFile = path;
    setWindowTitle(Caption + QStringLiteral(" (") + path + QLatin1Char(')'));
}

// A mark (chattr) that keeps the file from being written at `path` is named with what to do, not
// logged as a failure: the user can do something about it.
bool EditPopMainFrm::writeFile(const QString& path) const {
    const QString file = rt::resolveCase(path);
    if (const QString marked = markedFileRefusal(QStringLiteral("population file"), file);
        !marked.isEmpty()) {
        prompter().msgBox(
            marked + QLatin1Char('\r') +
                liftTheMarkOr(file, QStringLiteral("save it under another name with Save As"),
                              QStringLiteral("save it in another folder with Save As")),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("File Not Writable"));
        return false;
    }
    return WritePopFile(path, fields());
}

bool EditPopMainFrm::writeCurrentFile() const {
    return writeFile(EditPop.CurrentFile);
}

void EditPopMainFrm::cmbOpen_Click() {
    handled("cmbOpen_Click", Module, [&] {
        if (EditPop.PopDirty == -1) {
            const MsgResult answer = prompter().msgBox(
                QStringLiteral("This file has changed\n\rDo you want to save the changes"),
                MsgButtons::YesNoCancel, MsgIcon::None, QStringLiteral("Warning"));
            if (answer == MsgResult::Cancel) return;
            if (answer == MsgResult::Yes && !writeCurrentFile()) return;
        }
        const QString path = chooseFile(false);
        if (path.isEmpty()) return;
        if (!fileExists(path)) {
            prompter().msgBox(path + QStringLiteral(" not found"), MsgButtons::OKOnly,
                              MsgIcon::Critical, QStringLiteral("Error"));
            return;
        }
        const std::optional<PopFileRead> read = readPopFile(path);
        if (!read) {
            prompter().msgBox(path + QStringLiteral(" is not a valid population file."),
                              MsgButtons::OKOnly, MsgIcon::Critical, QStringLiteral("Error"));
            return;
        }

        dropGrid();
        InitVar();
        showFile(path);
        ListDist->clear();
        TextLoc->setText(read->fields.location);
        TextLat->setText(read->fields.latitude);
        TextLon->setText(read->fields.longitude);
        lbNrads->setText(read->fields.countLabel);
        takePopFile(*read);
        ListDist->addItems(read->fields.distances);
        enableEditing();
        EditPop.PopDirty = 0;
        update();
    });
}

void EditPopMainFrm::enableEditing() {
    for (QWidget* control : std::initializer_list<QWidget*>{cmbSave, cmbSaveas, cmbAdd, cmbShow,
                                                            TextLoc, TextLat, TextLon, ListDist})
        control->setEnabled(true);
    cmbDel->setEnabled(ListDist->currentRow() >= 0);
}

void EditPopMainFrm::cmbSave_Click() {
    handled("cmbSave_Click", Module, [&] {
        if (writeCurrentFile()) EditPop.PopDirty = 0;
    });
}

void EditPopMainFrm::cmbSaveas_Click() {
    handled("cmbSaveas_Click", Module, [&] {
        const QString path = chooseFile(true);
        if (path.isEmpty()) return;
        if (fileExists(path) &&
            prompter().msgBox(QStringLiteral("Overwrite existing file?"), MsgButtons::YesNo,
                              MsgIcon::None, QStringLiteral("Confirm")) != MsgResult::Yes)
            return;
        if (!writeFile(path)) return;
        showFile(path);
        EditPop.PopDirty = 0;
    });
}

// True when the editor may go: no unsaved changes, No, or Yes and the file written.
bool EditPopMainFrm::confirmClose() {
    if (EditPop.PopDirty != -1) return true;
    const MsgResult answer = prompter().msgBox(
        QStringLiteral("    This file has changed\nDo you want to save the changes"),
        MsgButtons::YesNoCancel, MsgIcon::None, QStringLiteral("Warning"));
    if (answer == MsgResult::Cancel) return false;
    return answer == MsgResult::No || writeCurrentFile();
}

void EditPopMainFrm::cmbCancel_Click() {
    handled("cmbCancel_Click", Module, [&] {
        if (confirmClose()) hide();
    });
}

bool EditPopMainFrm::queryEnd() {
    return handled("QueryUnload", Module, [&] {
        if (EditPop.PopDirty != -1) return true;
        if (auto* grid = controller()->findEditPopFrm(); grid && grid->isVisible())
            grid->copyBack();
        return confirmClose();
    });
}

// ---- Distances -------------------------------------------------------------------------------

void EditPopMainFrm::cmbAdd_Click() {
    handled("cmbAdd_Click", Module, [&] {
        if (EditPop.DistCount + 1 > MaxDistances) {
            prompter().msgBox(QStringLiteral("Cannot have more than 20 distances"),
                              MsgButtons::OKOnly, MsgIcon::Critical, QStringLiteral("Error"));
            return;
        }
        const QString answer =
            prompter().inputBox(QStringLiteral("Enter new distance (in meters): "),
                                QStringLiteral("New Population Column"));
        if (answer.isEmpty()) return;
        const double metres = rt::Val(answer);
        QStringList entries;
        for (int i = 0; i < ListDist->count(); ++i)
            entries << ListDist->item(i)->text();
        for (const QString& entry : entries) {
            if (rt::Val(entry) == metres) {
                prompter().msgBox(QStringLiteral("Population array already has the distance ") +
                                      rt::Trim(answer) + QLatin1Char('.'),
                                  MsgButtons::OKOnly, MsgIcon::Critical, QStringLiteral("ERROR"));
                return;
            }
        }
        if (metres < 2) {
            prompter().msgBox(QStringLiteral("Distances must be at least 2 meters for TORIX-PC "
                                             "to work properly."),
                              MsgButtons::OKOnly, MsgIcon::Critical, QStringLiteral("WARNING"));
            return;
        }
        if (metres > 80000)
            prompter().msgBox(QStringLiteral("The TORIX-PC model is not appropriate for "
                                             "distances greater than 80000 meters."),
                              MsgButtons::OKOnly, MsgIcon::Information, QStringLiteral("WARNING"));

        dropGrid();
        EditPop.DistIndex = qint16(distancePosition(entries, metres));
        ListDist->insertItem(EditPop.DistIndex, QLatin1Char(' ') + answer);
        insertDistanceField(EditPop.DistIndex);
        EditPop.PopDirty = -1;
        ++EditPop.DistCount;
        lbNrads->setText(rt::CStr(EditPop.DistCount));
    });
}

void EditPopMainFrm::cmbDel_Click() {
    handled("cmbDel_Click", Module, [&] {
        if (ListDist->count() == 1) {
            prompter().msgBox(QStringLiteral("Must be at least one valid distance"),
                              MsgButtons::OKOnly, MsgIcon::Critical,
                              QStringLiteral("Can not Delete"));
            clearListSelection();
            return;
        }
        if (EditPop.SelDistText.isEmpty()) {
            prompter().msgBox(QStringLiteral("Select one distance"), MsgButtons::OKOnly,
                              MsgIcon::Exclamation, QStringLiteral("Error"));
            return;
        }
        EditPop.DistIndex = EditPop.SelDistIndex;
        if (prompter().msgBox(QStringLiteral("Delete Distance: ") + EditPop.SelDistText +
                                  QLatin1Char('?'),
                              MsgButtons::YesNo, MsgIcon::None,
                              QStringLiteral("Confirm Delete")) != MsgResult::Yes) {
            clearListSelection();
            return;
        }
        dropGrid();
        delete ListDist->takeItem(EditPop.DistIndex);
        removeDistanceField(EditPop.DistIndex);
        --EditPop.DistCount;
        lbNrads->setText(rt::CStr(EditPop.DistCount));
        // Removing the selected entry moved the selection without telling its new position.
        ListDist->setCurrentRow(EditPop.DistIndex < EditPop.DistCount ? EditPop.DistIndex : 0);
        ListDist_Click(ListDist->currentRow());
        ListDist->setFocus();
        EditPop.PopDirty = -1;
    });
}

void EditPopMainFrm::ListDist_Click(int row) {
    handled("ListDist_Click", Module, [&] {
        EditPop.SelDistText = row >= 0 ? ListDist->item(row)->text() : QString();
        EditPop.SelDistIndex = qint16(row);
        if (row >= 0) cmbDel->setEnabled(true);
    });
}

void EditPopMainFrm::ListDist_LostFocus() {
    handled("ListDist_LostFocus", Module, [&] {
        const QWidget* to = QApplication::focusWidget();
        if (to && to->property("Tag").toString() == QLatin1String("DelBut")) return;
        cmbDel->setEnabled(false);
        cmbDel->repaint();
        ListDist->setCurrentRow(-1);
    });
}

void EditPopMainFrm::clearListSelection() {
    ListDist->setCurrentRow(-1);
    cmbDel->setEnabled(false);
    TextLoc->setFocus();
}

// ---- Boxes -----------------------------------------------------------------------------------

// TextLoc_Change, TextLat_Change and TextLon_Change.
void EditPopMainFrm::TextBox_Change() {
    EditPop.PopDirty = -1;
}

// A location emptied by the user gets back the "$" that a valid file's location begins with.
void EditPopMainFrm::TextLoc_Edited(const QString& text) {
    handled("TextLoc_Change", Module, [&] {
        if (!text.isEmpty()) return;
        prompter().msgBox(
            QStringLiteral("First Character before location or\nfacility name must be '$'"),
            MsgButtons::OKOnly, MsgIcon::Information, QStringLiteral("Corrected"));
        TextLoc->setText(QStringLiteral("$"));
    });
}

void EditPopMainFrm::numberTest(QLineEdit* box, const char* procedure) {
    handled(procedure, Module, [&] {
        if (!box->isVisible() || CheckNum2(box->text())) return;
        prompter().msgBox(QStringLiteral("Numerical input only, Please re-enter."),
                          MsgButtons::OKOnly, MsgIcon::Critical, QStringLiteral("Error"));
        box->setFocus();
    });
}

// ---- Other windows ---------------------------------------------------------------------------

void EditPopMainFrm::dropGrid() {
    controller()->dropEditPopFrm();
}

void EditPopMainFrm::cmbShow_Click() {
    handled("cmbShow_Click", Module, [&] {
        for (int i = 0; i < ListDist->count() && i < int(EditPop.DistLabels.size()); ++i)
            EditPop.DistLabels[i] = ListDist->item(i)->text();
        // The editor stays when the grid window could not be opened.
        EditPopFrm* grid = controller()->LoadEditPopFrm();
        if (grid && grid->isVisible()) hide();
    });
}

void EditPopMainFrm::cmdHelp_Click() {
    handled("cmdHelp_Click", Module, [&] {
        if (HelpForm* help = controller()->LoadHelpForm()) {
            help->PassedDataText->setText(ProgDir + QStringLiteral("EditPopHelp.txt"));
            help->setWindowTitle(QStringLiteral("Population File Editor Help"));
        }
    });
}
