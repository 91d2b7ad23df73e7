#pragma once

class MainForm;

// The menu-state procedures (see MenuStates.h for the states). Each switches the governed menu
// items of the main window as its state says and then calls setButtons. Dialogs that end restore
// a state through them.
void ResetMenu1(MainForm& controller); // a dataset is open
void ResetMenu2(MainForm& controller); // idle
void ResetMenu3(MainForm& controller); // back to the open dataset after a cancelled Save As
void ResetMenu4(MainForm& controller); // a dialog is up

// Copies each menu item's enabled state onto its toolbar button; the Help button is always on.
void setButtons(MainForm& controller);
