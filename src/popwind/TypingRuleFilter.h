#pragma once

#include "popwind/TypingRules.h"

class QWidget;

// Makes a text box (a line box, a text area or a list that takes typing) judge every typed key
// by `rule`; pasted text and text set by the program pass unchanged.
void applyTypingRule(QWidget* box, const TypingRule& rule);
