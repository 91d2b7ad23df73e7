#pragma once

#include <QString>

class Controller;

// The help texts of the STAR tool: plain-text files in StarDir, one per topic key.

// The file of a topic key ("Sigma - A" gives "HelpSigA.TXT"), keys compared exactly; empty for a
// key that names no topic. The keys: the three method words, "NCDC", "AddForm",
// "NewStarRunForm", "NewStarMAINForm", "HELPVIEW", "Space" and "Delimited".
QString starHelpFile(const QString& key);

// Shows the help text of the topic: brings up the help-text window through the controller and,
// when the key names a topic, has it show StarDir + "/" + the topic's file. Any window of the
// tool may call it at any time.
void Print_Help(Controller& controller, const QString& key);
