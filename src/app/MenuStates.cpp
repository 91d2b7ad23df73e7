#include "app/MenuStates.h"

#include <array>

namespace MenuStates {

namespace {

struct ItemRow {
    const char* item;
    // One character per state, in the order DatasetOpen, Idle, BackToDataset, DialogUp,
    // PreviewUp: '1' switches the item on, '0' off.
    const char* switches;
};

// Back at the open dataset after a cancelled Save As, Exit and the file tools are on; the
// commands that go through the dataset chooser or the naming dialog (New, Open, Execute, Create,
// Maintenance) stay off as while the dataset is open, so that no other dataset's choice can give
// the open editor its identity.
// clang-format off
constexpr std::array<ItemRow, 19> Items{{
    {"NewDataOpt",        "01000"},
    {"OpenDataOPt",       "01000"},
    {"CloseDataOpt",      "10100"},
    {"SaveDataOpt",       "10100"},
    {"menuSaveAndClose",  "10100"},
    {"SaveAsOpt",         "10100"},
    {"PsetupOpt",         "01001"},
    {"PreviewOpt",        "01000"},
    {"MaintOpt",          "01000"},
    {"ConvertOpt",        "01000"},
    {"CreateOpt",         "01000"},
    {"ExitOpt",           "01100"},
    {"ExecOpt",           "01000"},
    {"ScanPopOPt",        "01100"},
    {"PopEdOpt",          "01100"},
    {"PFLOPt",            "01100"},
    {"ScanOpt",           "01100"},
    {"MetDataOpt",        "01100"},
    {"STAROpt",           "01100"},
}};
// clang-format on

} // namespace

const QStringList& governedItems() {
    static const QStringList names = [] {
        QStringList list;
        for (const ItemRow& row : Items)
            list << QLatin1String(row.item);
        return list;
    }();
    return names;
}

std::optional<bool> switchFor(MenuState state, const QString& item) {
    for (const ItemRow& row : Items) {
        if (item != QLatin1String(row.item)) continue;
        return row.switches[static_cast<int>(state)] == '1';
    }
    return std::nullopt;
}

const QList<ToolbarButton>& toolbarButtons() {
    static const QList<ToolbarButton> buttons = {
        {"Button_Exit", "Exit TORIX-PC", "ExitOpt"},
        {"Button_New", "New Dataset", "NewDataOpt"},
        {"Button_Open", "Open Dataset", "OpenDataOPt"},
        {"Button_Save", "Save Dataset", "SaveDataOpt"},
        {"Button_Close", "Close Dataset", "CloseDataOpt"},
        {"Button_PrintSetup", "Print Setup", "PsetupOpt"},
        {"Button_PrintPreview", "Print Preview", "PreviewOpt"},
        {"sep1", {}, {}},
        {"Button_Execute", "Execute TORIX-PC", "ExecOpt"},
        {"Button_PopScan", "Scan Population Files", "ScanPopOPt"},
        {"Button_PopEdit", "Population File Editor", "PopEdOpt"},
        {"Button_PopLib", "Population File Library", "PFLOPt"},
        {"Button_WindScan", "Scan Wind Files", "ScanOpt"},
        {"Button_WindLib", "Wind File Library", "MetDataOpt"},
        {"Button_STAR", "STAR Distribution Program", "STAROpt"},
        {"sep2", {}, {}},
        {"Button_Help", "Help", "ContentsOpt", true},
    };
    return buttons;
}

const ToolbarButton* buttonWithKey(const QString& key) {
    for (const ToolbarButton& button : toolbarButtons())
        if (!button.isSeparator() && button.key == key) return &button;
    return nullptr;
}

} // namespace MenuStates
