#include "app/MenuStates.h"

#include <array>

namespace MenuStates {

namespace {

struct ItemRow {
    const char* item;
    // One character per state, in the order DatasetOpen, Idle, BackToDataset, DialogUp:
    // '1' switches the item on, '0' off, '-' leaves it as it is.
    const char* switches;
};

// Back at the open dataset after a cancelled Save As, the commands that would replace the open
// dataset (New, Open, Execute, Create, Maintenance, Exit) are off as while the dataset is open;
// the file tools stay as the idle state left them.
// clang-format off
constexpr std::array<ItemRow, 19> Items{{
    {"NewDataOpt",        "0100"},
    {"OpenDataOPt",       "0100"},
    {"CloseDataOpt",      "1010"},
    {"SaveDataOpt",       "1010"},
    {"menuSaveAndClose",  "1010"},
    {"SaveAsOpt",         "1010"},
    {"PsetupOpt",         "0100"},
    {"PreviewOpt",        "0100"},
    {"MaintOpt",          "0100"},
    {"ConvertOpt",        "0100"},
    {"CreateOpt",         "0100"},
    {"ExitOpt",           "0100"},
    {"ExecOpt",           "0100"},
    {"ScanPopOPt",        "01-0"},
    {"PopEdOpt",          "01-0"},
    {"PFLOPt",            "01-0"},
    {"ScanOpt",           "01-0"},
    {"MetDataOpt",        "01-0"},
    {"STAROpt",           "01-0"},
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
        const char s = row.switches[static_cast<int>(state)];
        if (s == '-') return std::nullopt;
        return s == '1';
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
