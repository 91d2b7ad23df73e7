#pragma once

#include <QIcon>
#include <QString>

// The program's own pictures.

// The picture of the toolbar button with that key.
QIcon toolbarIcon(const QString& key);

// The icon of the main window and its child windows: a stack with its plume.
QIcon programIcon();
