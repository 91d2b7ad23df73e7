#include "frame/ResetMenu.h"

#include "frame/ErrorLog.h"
#include "frame/MainForm.h"
#include "frame/MenuStates.h"

#include <QAction>

namespace {

void resetMenu(MainForm& controller, MenuState state, const char* procedure) {
    handled(procedure, "Globals", [&] {
        for (const QString& item : MenuStates::governedItems())
            if (const auto on = MenuStates::switchFor(state, item))
                controller.menuItem(item).setEnabled(*on);
        setButtons(controller);
    });
}

} // namespace

void ResetMenu1(MainForm& controller) {
    resetMenu(controller, MenuState::DatasetOpen, "ResetMenu1");
}
void ResetMenu2(MainForm& controller) {
    resetMenu(controller, MenuState::Idle, "ResetMenu2");
}
void ResetMenu3(MainForm& controller) {
    resetMenu(controller, MenuState::BackToDataset, "ResetMenu3");
}
void ResetMenu4(MainForm& controller) {
    resetMenu(controller, MenuState::DialogUp, "ResetMenu4");
}

void setButtons(MainForm& controller) {
    handled("setButtons", "Globals", [&] {
        for (const MenuStates::ToolbarButton& b : MenuStates::toolbarButtons()) {
            if (b.isSeparator()) continue;
            controller.toolbarButton(b.key).setEnabled(b.alwaysEnabled ||
                                                       controller.menuItem(b.item).isEnabled());
        }
    });
}
