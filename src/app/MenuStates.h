#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which commands of the main window the user may start: five fixed menu states, each switching a
// fixed set of menu items on or off, and the toolbar buttons that follow their items.
enum class MenuState {
    DatasetOpen,   // a dataset is open in the editor (ResetMenu1)
    Idle,          // nothing is open (ResetMenu2); the items' design-time states
    BackToDataset, // back to the open dataset after a cancelled Save As (ResetMenu3): its
                   // items, Exit and the file tools
    DialogUp,      // a dialog is up that must be finished or cancelled first (ResetMenu4)
    PreviewUp,     // the result preview is up: as DialogUp, with Print Setup on for its printer
                   // (ResetMenuPreview)
};

namespace MenuStates {

// The object names of the menu items the states govern, in menu order. The top-level menus, the
// two Maintenance items (unreachable while their submenu is off) and the Help menu are never
// switched.
const QStringList& governedItems();

// Whether `state` switches `item` on or off; nothing for an item the states do not govern.
std::optional<bool> switchFor(MenuState state, const QString& item);

struct ToolbarButton {
    QString key;                // the key a click is dispatched on, also the object name
    QString tooltip;            // empty for the two separators
    QString item;               // the menu item whose command a click runs; empty for separators
    bool alwaysEnabled = false; // else the button copies the enabled state of `item`

    bool isSeparator() const { return item.isEmpty(); }
};

// The 17 toolbar buttons in their order, separators ("sep1", "sep2") included.
const QList<ToolbarButton>& toolbarButtons();

// The button with that key (compared exactly), or nullptr.
const ToolbarButton* buttonWithKey(const QString& key);

} // namespace MenuStates
