#include "popwind/MaintenForm.h"

#include "editor/EditorControls.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/NamingStep.h"
#include "frame/Prompter.h"
#include "popwind/FileMaintenance.h"
#include "popwind/GetPopWndForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace EditorControls;

namespace {

constexpr const char* Module = "MaintenForm";

const QStringList Operations = {QStringLiteral("Archive"), QStringLiteral("Delete"),
                                QStringLiteral("Restore"), QStringLiteral("Rename")};
const QStringList FileTypes = {QStringLiteral("DataSets"), QStringLiteral("Population"),
                               QStringLiteral("Wind")};

QGroupBox* frameOf(std::initializer_list<QRadioButton*> options) {
    auto* frame = new QGroupBox;
    auto* column = new QVBoxLayout(frame);
    for (QRadioButton* o : options)
        column->addWidget(o);
    return frame;
}

} // namespace

MaintenForm::MaintenForm(QWidget* parent)
    : ChildForm(parent), ArcRadBut(option("ArcRadBut", QStringLiteral("Archive"))),
      DelRadBut(option("DelRadBut", QStringLiteral("Delete"))),
      ResRadBut(option("ResRadBut", QStringLiteral("Restore"))),
      RenRadBut(option("RenRadBut", QStringLiteral("Rename"))),
      DatRadBut(option("DatRadBut", QStringLiteral("Dataset"))),
      PopRadBut(option("PopRadBut", QStringLiteral("Population Files"))),
      WndRadBut(option("WndRadBut", QStringLiteral("Wind Files"))),
      OKBut(button("OKBut", QStringLiteral("OK"))),
      CancelBut(button("CancelBut", QStringLiteral("Cancel"))) {
    setObjectName(QStringLiteral("MaintenForm"));
    setWindowTitle(QStringLiteral("Select Maintenance Operation"));
    setDialogFrame();
    optionGroup(this, {ArcRadBut, DelRadBut, ResRadBut, RenRadBut});
    optionGroup(this, {DatRadBut, PopRadBut, WndRadBut});

    // Each option sets its word; the handlers log under the names the options have always had.
    const struct {
        QRadioButton* option;
        const char* handler;
        QString* word;
        QString value;
    } options[] = {{ArcRadBut, "ArcRadBut_Click", &m_sOperation, Operations[0]},
                   {DelRadBut, "DelRadBut_Click", &m_sOperation, Operations[1]},
                   {ResRadBut, "ResRadBut_Click", &m_sOperation, Operations[2]},
                   {RenRadBut, "RenRadBut_Click", &m_sOperation, Operations[3]},
                   {DatRadBut, "DatRadBut_Click", &m_sFileType, FileTypes[0]},
                   {PopRadBut, "PopRadBut_Click", &m_sFileType, FileTypes[1]},
                   {WndRadBut, "WndRadBUt_Click", &m_sFileType, FileTypes[2]}};
    for (const auto& o : options)
        onChosen(o.option, this, [handler = o.handler, word = o.word, value = o.value] {
            handled(handler, Module, [&] { *word = value; });
        });
    connect(OKBut, &QPushButton::clicked, this, &MaintenForm::OKBut_Click);
    connect(CancelBut, &QPushButton::clicked, this, &MaintenForm::CancelBut_Click);

    auto* frames = new QHBoxLayout;
    frames->addWidget(frameOf({ArcRadBut, DelRadBut, ResRadBut, RenRadBut}));
    frames->addWidget(frameOf({DatRadBut, PopRadBut, WndRadBut}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBut);
    buttons->addWidget(CancelBut);
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->addLayout(frames, 1);
    layout->addLayout(buttons);
    setFixedContents(contents, QSize(twips(4800), twips(2700)));
}

void MaintenForm::ShowForm(Controller* inController) {
    handled("ShowForm", Module, [&] { showWith(inController); });
}

void MaintenForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        m_sOperation.clear();
        m_sFileType.clear();
    });
}

void MaintenForm::say(const char* text, const char* title) {
    prompter().beep();
    prompter().msgBox(QLatin1String(text), MsgButtons::OKOnly, MsgIcon::Exclamation,
                      QLatin1String(title));
}

void MaintenForm::OKBut_Click() {
    handled("OKBut_Click", Module, [&] {
        const QString choice = m_sOperation + m_sFileType;
        const bool operation = Operations.contains(m_sOperation);
        const bool fileType = FileTypes.contains(m_sFileType);
        if (operation && fileType) {
            if (m_sOperation == QLatin1String("Restore")) {
                if (m_sFileType == QLatin1String("DataSets"))
                    restoreDataset();
                else
                    restoreFile(m_sFileType == QLatin1String("Wind"));
            } else if (m_sFileType == QLatin1String("DataSets")) {
                SelectMode = m_sOperation;
                hide();
                controller()->LoadSelectDataForm();
            } else if (GetPopWndForm* chooser = controller()->LoadGetPopWndForm()) {
                chooser->setActionLab(m_sOperation);
                chooser->setTypeLab(m_sFileType);
                hide();
            }
        } else if (Operations.contains(choice)) {
            say("Please select a file type: Dataset, Population file, or Wind file.",
                "No File Type Selected");
        } else if (FileTypes.contains(choice)) {
            say("Please select an operation: Archive, Delete, Restore, or Rename.",
                "No Operation Selected");
        } else {
            say("Please select both an operation and a file type, or choose Cancel.",
                "No Operation or File Type Selected");
        }
    });
}

// The archived file is proposed under its own name; the naming window carries the restore out.
void MaintenForm::restoreFile(bool wind) {
    FileDialogRequest request;
    request.title =
        wind ? QStringLiteral("Select Wind File") : QStringLiteral("Select Population File");
    request.filter = wind ? QStringLiteral("Wind(*.Wnd)|*.Wnd|All Files(*.*)|*.*")
                          : QStringLiteral("Population(*.Pop)|*.Pop|All Files(*.*)|*.*");
    const QString path = prompter().openFileName(request);
    if (path.isEmpty()) return;
    NamingStep* step = controller()->LoadNewPopWndForm();
    if (!step) return;
    step->setActionLab(QStringLiteral("Restore"));
    step->setTypeLab(wind ? QStringLiteral("Wind") : QStringLiteral("Pop"));
    step->setOldFileLab(path);
    step->setNewNameText(FileMaintenance::proposedName(path));
    step->setFromLab(path);
    hide();
}

// Only the folder chosen in the second dialog is used; the name is confirmed in the naming
// window.
void MaintenForm::restoreDataset() {
    const QString filter = QStringLiteral("Dataset(*.Dat)|*.Dat|All Files(*.*)|*.*");
    FileDialogRequest archived;
    archived.title = QStringLiteral("Select Dataset to Restore");
    archived.filter = filter;
    const QString source = prompter().openFileName(archived);
    if (source.isEmpty()) return;
    FileDialogRequest place;
    place.title = QStringLiteral("Select Where to Place New Dataset");
    place.filter = filter;
    place.fileName = DatasetsDir + source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
    place.folder = DatasetsDir;
    const QString target = prompter().saveFileName(place);
    if (target.isEmpty()) return;
    NamingStep* step = controller()->LoadNewPopWndForm();
    if (!step) return;
    step->setActionLab(QStringLiteral("Restore"));
    step->setTypeLab(QStringLiteral("Dataset"));
    step->setOldFileLab(target);
    step->setFromLab(source);
    step->setNewNameText(FileMaintenance::proposedName(source));
    hide();
}

void MaintenForm::CancelBut_Click() {
    handled("CancelBut_Click", Module, [&] {
        hide();
        controller()->ResetMenu2();
    });
}
