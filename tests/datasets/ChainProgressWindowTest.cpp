#include "datasets/ChainProgressWindow.h"
#include "datasets/ChainLookup.h"
#include "datasets/DatasetValues.h"
#include "datasets/Ingrowth.h"
#include "frame/dlgProgress.h"
#include "runtime/RuntimeError.h"
#include "support/MainFormFixture.h"

#include <QApplication>
#include <QLabel>

namespace {

// Notes what the window and the program showed at every node visit.
class WatchedWindow : public ChainProgressWindow {
public:
    explicit WatchedWindow(dlgProgress* window) : ChainProgressWindow(window), window_(window) {}

    void nuclide(const QString& name) override {
        ChainProgressWindow::nuclide(name);
        visits << name;
        const QCursor* cursor = QApplication::overrideCursor();
        busyEveryVisit =
            busyEveryVisit && BusyGuard::active() && cursor && cursor->shape() == Qt::WaitCursor;
    }
    void source(int number) override {
        if (number == failAtSource) throw RuntimeError(ErrNo::InvalidCall, "failed");
        ChainProgressWindow::source(number);
    }

    QStringList visits;
    bool busyEveryVisit = true;
    int failAtSource = 0;

private:
    dlgProgress* window_;
};

class ChainProgressWindowTest : public MainFormTest {
protected:
    // Cs-137 (and Ba-137m) from the shipped library and decay data, two sources, one year.
    void compute(WatchedWindow& window) {
        DatasetValues values;
        values.SrcCntCombo = "2";
        values.txtDecayTime = "1";
        values.Nuclides = {
            {"Cs-137", {"1", "2", "0", "0", "0", "0"}, "1.0", "0", "F", "Particulate"}};
        DecayChainLookup lookup;
        ChainCollections chains;
        buildChains(chains, values, lookup, *form().LoadData());
        lookUpDecayConstants(chains, *form().LoadData());
        computeIngrowth(chains, values, window);
    }

    void expectIdle(dlgProgress* progress) {
        EXPECT_FALSE(progress->isVisible());
        EXPECT_FALSE(BusyGuard::active());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
};

TEST_F(ChainProgressWindowTest, ShowsTheComputationWhileTheProgramIsBusy) {
    dlgProgress* progress = form().LoadDlgProgress();
    WatchedWindow window(progress);
    compute(window);

    // Two sources computed, each visiting the root and its progeny once.
    EXPECT_EQ(window.visits, (QStringList{"Cs-137", "Ba-137m", "Cs-137", "Ba-137m"}));
    EXPECT_TRUE(window.busyEveryVisit);
    EXPECT_EQ(progress->lblNuclide->text(), "Ba-137m");
    EXPECT_EQ(progress->lblStackCount->text(), "6");
    EXPECT_EQ(progress->lblMaximum->text(), "730"); // 365 days x 1 root x 2 sources
    EXPECT_EQ(progress->lblCount->text(), "730");
    EXPECT_EQ(progress->lblTimeElapsed->text(), "0");
    expectIdle(progress);
}

TEST_F(ChainProgressWindowTest, AFailureStillEndsTheBusyState) {
    dlgProgress* progress = form().LoadDlgProgress();
    WatchedWindow window(progress);
    window.failAtSource = 2;
    EXPECT_THROW(compute(window), RuntimeError);
    EXPECT_EQ(progress->lblStackCount->text(), "1");
    expectIdle(progress);
}

} // namespace
