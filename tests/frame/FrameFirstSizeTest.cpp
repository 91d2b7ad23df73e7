#include "editor/DataInfoForm.h"
#include "editor/NewdataForm.h"
#include "editor/SelectDataForm.h"
#include "editor/frmMaxIndividual.h"
#include "frame/HelpForm.h"
#include "frame/IntroForm.h"
#include "frame/PreviewForm.h"
#include "frame/dlgProgress.h"
#include "ncdc/NewStarAddForm.h"
#include "ncdc/NewStarRunForm.h"
#include "ncdc/NewStarStarform.h"
#include "popwind/EditPopFrm.h"
#include "popwind/EditPopMainFrm.h"
#include "popwind/GetPopWndForm.h"
#include "popwind/LibAddStaForm.h"
#include "popwind/LibGetDirForm.h"
#include "popwind/LibMainForm.h"
#include "popwind/LibSetDirForm.h"
#include "popwind/ListMaintForm.h"
#include "popwind/MaintenForm.h"
#include "popwind/NewPopWndForm.h"
#include "star/NewStarCalcInfoForm.h"
#include "star/NewStarMAINForm.h"
#include "star/NewStarScan2Form.h"
#include "star/NewStarScanForm.h"
#include "star/NewStarSpreadForm.h"
#include "support/MainFormFixture.h"

#include <QMdiArea>
#include <QPushButton>

namespace {

// The main window at its first size: every child window opens whole inside the document area,
// at the place its loading gives it, so none of its controls is cut off.
class FrameFirstSizeTest : public MainFormTest {
protected:
    QRect documentArea() const { return form().mdiArea()->viewport()->rect(); }

    // Opens the window as the registry opens it (whether or not its loading finds the data it
    // shows) and checks its frame against the document area.
    template <class Form, class... Args> void expectWhole(Args... showArgs) {
        const Form* window = form().registry().createOnce<Form>(showArgs...);
        QCoreApplication::processEvents();
        const QRect frame = window->geometry();
        EXPECT_TRUE(documentArea().contains(frame))
            << Form::staticMetaObject.className() << " at " << frame.x() << "," << frame.y()
            << " size " << frame.width() << "x" << frame.height() << " in "
            << documentArea().width() << "x" << documentArea().height();
    }
};

TEST_F(FrameFirstSizeTest, EveryChildWindowOpensWholeInTheDocumentArea) {
    expectWhole<IntroForm>(false);
    expectWhole<HelpForm>();
    expectWhole<PreviewForm>();
    expectWhole<DataInfoForm>();
    expectWhole<SelectDataForm>();
    expectWhole<NewdataForm>();
    expectWhole<frmMaxIndividual>();
    expectWhole<EditPopMainFrm>();
    expectWhole<EditPopFrm>();
    expectWhole<GetPopWndForm>();
    expectWhole<NewPopWndForm>();
    expectWhole<MaintenForm>();
    expectWhole<ListMaintForm>();
    expectWhole<LibPopMAINForm>();
    expectWhole<LibWindMAINForm>();
    expectWhole<LibPopAddStaForm>();
    expectWhole<LibWindAddStaForm>();
    expectWhole<LibPopSetDirForm>();
    expectWhole<LibWindSetDirForm>();
    expectWhole<LibPopGetDirForm>();
    expectWhole<LibWindGetDirForm>();
    expectWhole<NewStarMAINForm>();
    expectWhole<NewStarCalcInfoForm>();
    expectWhole<NewStarScanForm>();
    expectWhole<NewStarScan2Form>();
    expectWhole<NewStarSpreadForm>();
    expectWhole<NewStarSpreadNCDCForm>();
    expectWhole<NewStarStarform>();
    expectWhole<NewStarAddForm>();
    expectWhole<NewStarRunForm>();

    dlgProgress* progress = form().LoadDlgProgress();
    progress->show();
    EXPECT_TRUE(documentArea().contains(progress->geometry()));
}

// The NCDC run set-up window in the frame as it first opens, saved as NcdcSetupFirstSize.png
// beside the test program for a look by eye.
TEST_F(FrameFirstSizeTest, TheNcdcSetUpShowsEveryButton) {
    NewStarStarform* setUp = form().LoadNewStarStarform();
    ASSERT_NE(setUp, nullptr);
    QCoreApplication::processEvents();
    for (const QPushButton* button :
         {setUp->Addbutt, setUp->Delbutt, setUp->RunButt, setUp->ExitButt}) {
        const QRect place(button->mapTo(form().mdiArea()->viewport(), QPoint()), button->size());
        EXPECT_TRUE(documentArea().contains(place)) << button->text().toStdString();
    }
    EXPECT_TRUE(form().grab().save(QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/NcdcSetupFirstSize.png")));
}

} // namespace
