#pragma once

#include "editor/EntryRules.h"

class QLineEdit;
class QPlainTextEdit;

// Makes a box keep to `rule` for every edit the user makes.
void applyEntryRule(QLineEdit* box, const EntryRule& rule);
void applyEntryRule(QPlainTextEdit* box, const EntryRule& rule);
