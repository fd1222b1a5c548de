// Frame stacking: the command, the default dialogs and the master-file writer.
#include "gui/commands/framestacking.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "gui/kit/hdrdialogs.h"
#include "model/imagefileoutput.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/translate.h"

namespace {

// The command's side of a run: messages go to the progress scope, the luminance weights to
// the host's sliders.
class CStackingListener : public IFrameStackingListener
{
public:
    // Holds the host without owning it; the listener lives on the stack of CalcLoadAndStackImages,
    // so the host it points to outlives it.
    explicit CStackingListener(IFrameStackingHost* host) : m_pHost(host) {}
    // Called by the flow during the run and passes the three weights through unchanged.
    void LuminanceCoefficients(float r, float g, float b) override
    {
        m_pHost->ShowLuminanceCoefficients(r, g, b);
    }

private:
    IFrameStackingHost* m_pHost;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Names and filters
// ---------------------------------------------------------------------------------------

QString CFrameStacking::ModeWord(int mode)
{
    // Any value other than the three stack modes gives an empty word, so DefaultResultName then
    // ends in a bare "_".
    switch (mode) {
    case STACK_DARK: return Tr("HDRMainWindow", "Masterdark");
    case STACK_FLAT: return Tr("HDRMainWindow", "Masterflat");
    case STACK_LIGHT: return Tr("HDRMainWindow", "Masterlight");
    default: return QString();
    }
}

// Example: "C:\frames\dark01.tif" with added 5 is cut at the dot, gets "_plus_4", has its
// backslashes turned into slashes and keeps "dark01_plus_4", which gives
// "dark01_plus_4_Masterdark". The dot is searched before the folder part is dropped, so for
// "/a.b/c" the cut falls inside the folder name and the result is "a_plus_4".
QString CFrameStacking::DefaultResultName(const QString& firstPath, int added, int mode)
{
    QString name = firstPath;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot);
    name += QStringLiteral("_plus_") + QString::number(added - 1);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        name = Tr("HDRMainWindow", "MyImage");
    return name + QLatin1Char('_') + ModeWord(mode);
}

QString CFrameStacking::SaveFilter()
{
    // Four entries; SaveSelectedFilter preselects the 16-bit TIFF one, so the dialog offers 16-bit
    // output unless the user picks another.
    return QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;Jpeg 8-Bit (*.jpg)") +
           QStringLiteral(";;TIFF 16-Bit (*.tiff)") + QStringLiteral(";;PNG 16-Bit (*.png)");
}

QString CFrameStacking::SaveSelectedFilter()
{
    return QStringLiteral("TIFF 16-Bit (*.tiff)");
}

// ---------------------------------------------------------------------------------------
// Master-file writer
// ---------------------------------------------------------------------------------------

bool IFrameStackingHost::SaveImageFile(const QString& path, const unsigned short* picture,
                                       int width, int height, const QString& metadataSource)
{
    // The base version passes fixed arguments and default-constructed SImageWriteSettings to the
    // program's writer instead of any option values; a host that overrides this method can supply
    // the options.
    return ::SaveImageFile(path, picture, 100, false, width, height, metadataSource, nullptr,
                           SImageWriteSettings());
}

// ---------------------------------------------------------------------------------------
// The command
// ---------------------------------------------------------------------------------------

void CFrameStacking::loadAndStackImages()
{
    // Without a host the command does nothing at all.
    if (!m_pHost)
        return;
    if (m_pHost->IsFilterPluginMode()) {
        m_pHost->ShowFilterPluginModeInformation(1);
        return;
    }
    // NewProject is asked only when a series is loaded; if the user cancels that reset, the
    // stacking never starts.
    if (m_pHost->HasSeries() && !m_pHost->NewProject())
        return;
    CalcLoadAndStackImages();
}

void CFrameStacking::CalcLoadAndStackImages()
{
    // Reset first, so LastResult describes only this run even when it ends early with a cancel.
    m_Result = SFrameStackingResult();
    if (!m_pHost)
        return;

    const int mode = m_pHost->AskStackMode();
    // Cancel or any unexpected value ends the run here, and m_Result.mode stays STACK_CANCEL.
    if (mode != STACK_DARK && mode != STACK_FLAT && mode != STACK_LIGHT)
        return;
    m_Result.mode = mode;

    const SFrameStackingSettings settings = m_pHost->Settings();

    // Open dialog.
    QString folder = settings.lastDialogPath;
    // A configured single-image folder wins over the remembered folder; the Pictures location is
    // the last resort when both are empty.
    if (!settings.singleImageFolder.isEmpty())
        folder = settings.singleImageFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    static const char* const captions[] = {"", "DARKframes auswählen", "FLATframes auswählen",
                                           "LIGHTframes auswählen"};
    QStringList files = m_pHost->AskOpenFiles(Tr("HDRMainWindow", captions[mode]), folder,
                                              settings.imageFileFilter);
    if (files.isEmpty())
        return;
    // The opened folder is remembered only when no series folder is configured.
    if (settings.seriesFolder.isEmpty())
        m_pHost->StoreLastDialogPath(QFileInfo(files.first()).absolutePath());
    std::sort(files.begin(), files.end());

    // The stacking, inside its own progress scope.
    SFrameStackingFlowSettings flowSettings;
    flowSettings.mode = mode;
    flowSettings.alignQuality = settings.alignQuality;
    flowSettings.searchRadius = settings.searchRadius;
    flowSettings.accuracy = settings.accuracy;
    flowSettings.interpolation = settings.interpolation;
    CStackingListener listener(m_pHost);
    CFrameStackingFlow flow(flowSettings, &listener);
    {
        // The progress delay is read from a fresh Settings call, not from the snapshot. The scope
        // is closed before any save or error dialog is shown.
        HDRProgressThread scope(1, m_pHost->Settings().progressDelay);
        HDRProgressThread::OpenCategory(1, false);
        flow.Stack(files);
    }  // the scope closes here
    std::unique_ptr<unsigned short[]> result = flow.TakeResult();

    // Assigns only the SFrameStackingOutcome base part, so the mode set above is kept while the
    // flow's fields (first path, count, size, messages) are copied in.
    static_cast<SFrameStackingOutcome&>(m_Result) = flow.Outcome();

    // Save dialog: only when there is a master to save.
    QString chosen;
    if (result) {
        // The folder remembered now: the open dialog may have stored the frames' folder.
        QString saveFolder = m_pHost->Settings().lastDialogPath;
        if (!settings.resultsFolder.isEmpty())
            saveFolder = settings.resultsFolder;
        std::printf("%s\n", saveFolder.toLocal8Bit().constData());
        m_Result.defaultName = DefaultResultName(m_Result.firstPath, m_Result.added, mode);
        chosen = m_pHost->AskSaveFile(Tr("HDRMainWindow", "gestapeltes Bild speichern"), saveFolder,
                                      m_Result.defaultName, SaveFilter(), SaveSelectedFilter());
        if (!chosen.isEmpty()) {
            // As with opening, the save folder is remembered only when no results folder is
            // configured.
            if (settings.resultsFolder.isEmpty())
                m_pHost->StoreLastDialogPath(QFileInfo(chosen).absolutePath());
            if (m_pHost->SaveImageFile(chosen, result.get(), m_Result.width, m_Result.height,
                                       m_Result.firstPath))
                m_Result.savedPath = chosen;
            else
                m_Result.saveFailed = true;
        }
        // Frees the master buffer before flow.Restore runs and before the load question is asked.
        result.reset();
    }

    // Restore what the run changed.
    flow.Restore();

    // The error is recorded in the messages and shown after Restore. The return also skips the
    // load question.
    if (m_Result.saveFailed) {
        const QString text = Tr("HDRMainWindow", "Das gestapelte Bild konnte nicht gespeichert werden:") +
                             QLatin1Char('\n') + QDir::toNativeSeparators(chosen);
        m_Result.messages << text;
        m_pHost->ShowError(Tr("HDRMainWindow", "gestapeltes Bild speichern"), text);
        return;
    }
    // The load is offered only for a file that was actually written; true opens it as a new
    // project.
    if (!m_Result.savedPath.isEmpty() && m_pHost->AskLoadResult())
        m_pHost->LoadImage(m_Result.savedPath, true);
}

// ---------------------------------------------------------------------------------------
// The program's dialogs
// ---------------------------------------------------------------------------------------

int CFrameStackingDialogs::AskStackMode()
{
    QMessageBox box(m_pParent);
    box.setIcon(QMessageBox::Question);
    box.setText(Tr("CExposureSeries", "Bildsequenz stapeln"));
    box.setInformativeText(Tr("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?"));
    QPushButton* dark = box.addButton(Tr("CExposureSeries", "Darkframes"), QMessageBox::ActionRole);
    QPushButton* flat = box.addButton(Tr("CExposureSeries", "Flatframes"), QMessageBox::ActionRole);
    QPushButton* light = box.addButton(Tr("CExposureSeries", "Lightframes"), QMessageBox::ActionRole);
    box.addButton(Tr("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    box.setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral("QPushButton{min-width:150px; min-height:30px}"), 0));
    box.exec();
    // Any button other than the three frame kinds, including Cancel, yields STACK_CANCEL.
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == dark)
        return STACK_DARK;
    if (clicked == flat)
        return STACK_FLAT;
    if (clicked == light)
        return STACK_LIGHT;
    return STACK_CANCEL;
}

QStringList CFrameStackingDialogs::AskOpenFiles(const QString& caption, const QString& folder,
                                                const QString& filter)
{
    return QFileDialog::getOpenFileNames(m_pParent, caption, folder, filter);
}

QString CFrameStackingDialogs::AskSaveFile(const QString& caption, const QString& folder,
                                           const QString& name, const QString& filter,
                                           const QString& selectedFilter)
{
    // getSaveFileName writes the user's filter choice back through the pointer, so a local copy is
    // needed; that choice is then dropped.
    QString selected = selectedFilter;
    // The proposal is the folder joined with the default name; with an empty folder only the name
    // is proposed.
    return QFileDialog::getSaveFileName(m_pParent, caption, QDir(folder).filePath(name), filter,
                                        &selected);
}

bool CFrameStackingDialogs::AskLoadResult()
{
    HDRMessageBox box(m_pParent, QMessageBox::Question,
                      Tr("HDRMainWindow", "Gestapeltes Bild einladen"),
                      Tr("HDRMainWindow", "Wollen Sie das gestapelte Ergebnisbild einladen?"),
                      Tr("HDRMainWindow", "Ja"), Tr("HDRMainWindow", "Nein"));
    // Unlike the other questions, Yes is the default button here.
    box.SetYesIsStandardButton();
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}

void CFrameStackingDialogs::ShowError(const QString& title, const QString& text)
{
    HDRMessageBox box(m_pParent, QMessageBox::Critical, title, text, QString(),
                      Tr("HDRMainWindow", "OK"));
    box.exec();
}
