#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the stand-ins of the computation programs read in the program folder: the model input
// "Input.Dat" (a dataset file), and for Prestep "INPUT.WND" and, for a population run,
// "INPUT.POP". Values are kept as the file writes them.
struct ModelSource {
    QString height, diameter, exitVelocity, heatRelease;
};

struct ModelNuclide {
    QString name, type, size, chemicalForm;
    QStringList releases; // one per source
};

struct ModelInput {
    QString title, prefix, facility;
    QString windFile, populationFile;
    bool populationRun = false;
    bool areaSources = false;
    int plumeCode = 0;     // 0 buoyant, 1 momentum, 2 fixed, 3 none
    QStringList distances; // the 20 distance fields, in metres
    QList<ModelSource> sources;
    QList<ModelNuclide> nuclides;
    bool concentrationTable = true;
    bool chiTable = true;
    QString windHeading;       // first line of INPUT.WND
    QString populationHeading; // first line of INPUT.POP
};

// Reads the model input of the program folder `folder`; `withSiteFiles` also reads INPUT.WND
// and, for a population run, INPUT.POP. Every problem that keeps a program from using the
// input goes into `problems` (the input file missing or too short, no nuclide, no Output
// folder, a site file missing).
ModelInput readModelInput(const QString& folder, bool withSiteFiles, QStringList& problems);
