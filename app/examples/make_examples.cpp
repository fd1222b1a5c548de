// nevko-examples: makes the three example projects the program offers under "Beispiel
// laden". Each photo series is opened as the program opens a series (checked, aligned,
// fused), saved as project "<n>.nevkoProject" with its data folder, opened again to prove
// that it loads, and given the licence notice of its photographs ("<n>.LICENSE.txt").
//
// Usage: nevko-examples <folder of the photo series> <output folder>
// Runs headless in a throw-away user folder; returns 0 when all three projects were made.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

#include "app/hdrapplication.h"
#include "app/hdrmainwindow.h"
#include "engine/RZ_calc.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"

namespace {

// One example project: number names both output files ("<number>.nevkoProject" and
// "<number>.LICENSE.txt"), folder is the subfolder of the photo folder that holds its series, and
// notice is written out unchanged as the licence file.
struct SExample
{
    int number;
    const char* folder;
    const char* notice;
};

// The examples are made in this order. Each number must differ from the others, since two equal
// numbers would write to the same project and licence files.
const SExample kExamples[] = {
    {1, "focus-ring",
     "Photographs: sample images of the focusstack project by Charles McGuinness.\n"
     "Licensed under the Apache License, Version 2.0 "
     "(https://www.apache.org/licenses/LICENSE-2.0).\n"},
    {2, "exposure-room",
     "Photographs: example data of the piccante library (Visual Computing Lab, ISTI-CNR).\n"
     "Licensed under the Mozilla Public License, Version 2.0 (https://mozilla.org/MPL/2.0/).\n"},
    {3, "focus-pcb-depthmap",
     "Photographs: example images of the focus-stack project.\n"
     "Copyright (c) 2019 Petteri Aimonen. Licensed under the MIT License "
     "(https://opensource.org/licenses/MIT).\n"},
};

// Lists the JPEG files directly inside folder, without subfolders, sorted by name, as absolute
// paths. A missing or empty folder gives an empty list, which MakeExample reports as a failure.
QStringList SeriesFiles(const QString& folder)
{
    QStringList files;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries)
        files << entry.absoluteFilePath();
    return files;
}

bool MakeExample(HDRMainWindow& window, const SExample& example, const QString& photos, const QString& output)
{
    // Example 1, for instance, reads its photographs from "<photos>/focus-ring".
    const QStringList files = SeriesFiles(photos + QLatin1Char('/') + QLatin1String(example.folder));
    if (files.isEmpty()) {
        std::fprintf(stderr, "nevko-examples: no photographs in %s\n", example.folder);
        return false;
    }
    window.loadExposureLatitude(files, true);
    // The series counts as opened only when it holds exactly one exposure per photograph found. No
    // series, or a different count, stops this example before anything is written.
    if (!window.m_pExposureSeries || window.m_pExposureSeries->GetCount() != files.size()) {
        std::fprintf(stderr, "nevko-examples: %s did not open as a series\n", example.folder);
        return false;
    }
    const QString project = output + QStringLiteral("/%1.nevkoProject").arg(example.number);
    // saveProjectFile writes to the window's current project path, so that path is set first;
    // example 2 lands at "<output>/2.nevkoProject".
    window.m_sCurrentProjectPath = project;
    if (!window.saveProjectFile()) {
        std::fprintf(stderr, "nevko-examples: %s could not be written\n", qPrintable(project));
        return false;
    }
    // Opening the saved file replaces the window's series, so the count is checked again against
    // the photographs to show that the file loads completely.
    if (!window.openProject(project) || !window.m_pExposureSeries ||
        window.m_pExposureSeries->GetCount() != files.size()) {
        std::fprintf(stderr, "nevko-examples: %s does not load again\n", qPrintable(project));
        return false;
    }
    QFile notice(output + QStringLiteral("/%1.LICENSE.txt").arg(example.number));
    // The licence file is written last, so it only appears next to a project that passed both
    // checks.
    if (!notice.open(QIODevice::WriteOnly) || notice.write(example.notice) < 0)
        return false;
    std::printf("nevko-examples: %s (%d photographs)\n", qPrintable(project), int(files.size()));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit codes: 2 for wrong arguments, 1 when the output folder can't be made or any example
    // failed, 0 when all were made.
    if (argc != 3) {
        std::fprintf(stderr, "usage: nevko-examples <photo series folder> <output folder>\n");
        return 2;
    }
    // A platform set by the caller is kept; otherwise the offscreen platform lets the windows be
    // created without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user folder is handed to the environment and the widget kit before the application
    // object exists. The temporary folder is deleted when main returns.
    QTemporaryDir user;
    qputenv("NEVKO_USER_DIR", user.path().toLocal8Bit());
    HDRCollapsible::SetUserFolder(user.path());
    HDRApplication app(argc, argv, QStringLiteral("NEVKO_EXAMPLES"));
    // Relative arguments are made absolute against the working directory.
    const QString photos = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "nevko-examples: cannot create %s\n", qPrintable(output));
        return 1;
    }

    COptions::getInstance()->init();
    RZ_UI_Init(nullptr, QThread::idealThreadCount());
    RZ_UI_SetCalcMode(1);
    RZ_UI_SetCalcForceMode(1);
    bool made = true;
    {
        // The window lives in its own block so that it is destroyed before the engine is released
        // and the options are destroyed.
        HDRMainWindow window(-1, QString(), QStringLiteral("nevko-examples"));
        // Headless: nobody presses "Fortfahren" in a progress window.
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
        RZ_UI_SetAskForSaveProjectMode(0);
        for (const SExample& example : kExamples)
            made = MakeExample(window, example, photos, output) && made;
        window.newProject();
    }
    RZ_UI_Release();
    COptions::destroy();
    return made ? 0 : 1;
}
