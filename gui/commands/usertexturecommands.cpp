/*
 * Runs the user-texture and texture-database commands. Each command checks its input, fills an
 * empty path through the host's dialogs, then hands the work to the model functions on m_pTextures
 * and shows an error box only when they return USERTEXTURE_FAILED. Texture creation first collects
 * a recipe through up to three choice questions that share one style sheet. Open and save dialogs
 * start in a configured options folder when one is set, else in the last dialog folder, and they
 * remember the chosen folder only when no options folder is configured.
 */
#include "gui/commands/usertexturecommands.h"

#include <QDir>

#include <vector>

#include "model/texturedatabase.h"
#include "model/usertexturefromimage.h"
#include "model/usertextures.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/translate.h"

namespace {

constexpr int kAllStyleGroups = 2147483647;
// Index passed to OptionsFolder for the start folder of the texture image save dialog.
constexpr int kResultsFolder = 3;
// Index passed to OptionsFolder for the start folder of the texture database dialogs.
constexpr int kPresetsFolder = 4;

// The STYLE_ tokens are replaced by ReplaceStyleSheetCodes in QuestionStyleSheet before Qt sees
// the sheet.
const char* const kQuestionStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
    "QPushButton { min-width:190px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
    "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }";

}  // namespace

QString CUserTextureCommands::QuestionStyleSheet()
{
    return ReplaceStyleSheetCodes(QLatin1String(kQuestionStyle), kAllStyleGroups);
}

QString CUserTextureCommands::EdgeQuestionText() { return Tr("CExposureSeries", "Automatischer Kantenangleich"); }

QString CUserTextureCommands::EdgeQuestionInformative()
{
    return Tr("CExposureSeries", "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?") +
           Tr("CExposureSeries", "Kantenngleich StencilCopy") + Tr("CExposureSeries", "Kantenngleich Radial") + Tr("CExposureSeries", "Kantenngleich Symmetrie") +
           Tr("CExposureSeries", "Kantenngleich Kein");
}

QStringList CUserTextureCommands::EdgeQuestionButtons()
{
    return {Tr("CExposureSeries", "StencilCopy"), Tr("CExposureSeries", "Radial"), Tr("CExposureSeries", "Symmetrie"), Tr("CExposureSeries", "Kein Kantenangleich")};
}

// Any answer outside a question's button range, such as a cancel, returns false at once; the
// recipe may then be partly filled.
bool CUserTextureCommands::AskRecipe(SUserTextureRecipe* recipe)
{
    const QString style = QuestionStyleSheet();
    // Buttons in the order StencilCopy, Radial, Symmetrie, none: modes 3, 2, 1, 0.
    const int edge = m_pHost->AskChoice(EdgeQuestionText(), EdgeQuestionInformative(), EdgeQuestionButtons(),
                                        Tr("CExposureSeries", "Abbrechen"), style);
    if (edge < 0 || edge > 3)
        return false;
    // Example: choosing "Radial" (button 1) gives edge-match mode 2.
    recipe->edgeMatch = 3 - edge;
    // Only the StencilCopy mode asks for a structure size; otherwise structureSize keeps whatever
    // value it already had.
    if (recipe->edgeMatch == EDGEMATCH_STENCIL) {
        const int size = m_pHost->AskChoice(
            Tr("CExposureSeries", "Strukturgröße"),
            Tr("CExposureSeries", "Welche Art von Strukturen wollen Sie angleichen?") + Tr("CExposureSeries", "Infotext sehr feine Strukturen") +
                Tr("CExposureSeries", "Infotext feine Strukturen") + Tr("CExposureSeries", "Infotext grobe Strukturen"),
            {Tr("CExposureSeries", "sehr feine Strukturen"), Tr("CExposureSeries", "feine Strukturen"), Tr("CExposureSeries", "grobe Strukturen")}, Tr("CExposureSeries", "Abbrechen"), style);
        const float sizes[] = {0.03f, 0.06f, 0.1f};
        if (size < 0 || size > 2)
            return false;
        // Example: "feine Strukturen" (button 1) gives a structure size of 0.06.
        recipe->structureSize = sizes[size];
    }
    const int brightness = m_pHost->AskChoice(
        Tr("CExposureSeries", "Helligkeitsangleich"),
        Tr("CExposureSeries", "Soll ein automatischer Helligkeitsangleich durchgeführt werden?") +
            Tr("CExposureSeries", "Infotext automatischer Helligkeitsangleich"),
        {Tr("CExposureSeries", "Helligkeit angleichen"), Tr("CExposureSeries", "nicht angleichen")}, Tr("CExposureSeries", "Abbrechen"), style);
    if (brightness < 0 || brightness > 1)
        return false;
    // The first button ("Helligkeit angleichen") turns brightness matching on; the second turns it
    // off.
    recipe->matchBrightness = brightness == 0;
    return true;
}

int CUserTextureCommands::SelectivePainterLoadAndCreateUserTexture(QString path, int slot)
{
    // The slot is checked before any dialog appears, so a bad slot never shows a question.
    if (!IsUserTextureSlot(slot))
        return USERTEXTURE_BAD_SLOT;
    if (path.isEmpty())
        path = m_pHost->AskImageFile();
    if (path.isEmpty())
        return USERTEXTURE_NO_PATH;
    SUserTextureRecipe recipe;
    if (!AskRecipe(&recipe))
        return USERTEXTURE_CANCELLED;
    QString error;
    // Result codes other than USERTEXTURE_FAILED are returned without a message box.
    const int result = UserTextureCreateFromImage(*m_pTextures, path, slot, recipe, &error);
    if (result == USERTEXTURE_FAILED)
        m_pHost->ShowError(Tr("HDRMainWindow", "Textur erzeugen"), error);
    return result;
}

int CUserTextureCommands::SelectivePainterSaveUserTextureAsImage(QString path, int slot)
{
    if (!IsUserTextureSlot(slot))
        return USERTEXTURE_BAD_SLOT;
    if (path.isEmpty()) {
        const QString results = m_pHost->OptionsFolder(kResultsFolder);
        const QString start = results.isEmpty() ? m_pHost->LastDialogFolder() : results;
        // Example: a slot 7 places after kUserTextureFirstSlot proposes "<start>/Texture_007"; the
        // number is padded to three digits.
        const QString proposed =
            start + QStringLiteral("/") + QStringLiteral("Texture_%1").arg(slot - kUserTextureFirstSlot, 3, 10, QLatin1Char('0'));
        const QString filter = QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;Jpeg 8-Bit (*.jpg)") +
                               QStringLiteral(";;TIFF 16-Bit (*.tiff)") + QStringLiteral(";;PNG 16-Bit (*.png)");
        path = m_pHost->AskSaveFile(Tr("HDRMainWindow", "Textur als Bilddatei speichern"), proposed, filter,
                                    QStringLiteral("Jpeg 8-Bit (*.jpg)"));
        // The chosen folder is remembered only when no results folder is configured.
        if (!path.isEmpty() && results.isEmpty())
            m_pHost->RememberDialogFolder(path);
        if (path.isEmpty())
            return USERTEXTURE_NO_PATH;
    }
    std::vector<uint16_t> picture;
    int width = 0, height = 0;
    // The write and its error box happen only when UserTextureSlotPicture delivers a picture.
    if (UserTextureSlotPicture(slot, &picture, &width, &height) &&
        !m_pHost->SaveImage(path, picture.data(), width, height))
        m_pHost->ShowError(Tr("HDRMainWindow", "Textur als Bilddatei speichern"),
                           Tr("HDRMainWindow", "Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path)));
    return USERTEXTURE_OK;
}

QString CUserTextureCommands::DatabaseStartFolder() const
{
    const QString presets = m_pHost->OptionsFolder(kPresetsFolder);
    // The presets folder when it is set, else the last dialog folder; both database dialogs use
    // this.
    return presets.isEmpty() ? m_pHost->LastDialogFolder() : presets;
}

QString CUserTextureCommands::TextureDatabaseLoadFileDialog()
{
    const QString path = m_pHost->AskOpenFile(Tr("HDRMainWindow", "Texturdatenbank einladen"), DatabaseStartFolder(),
                                              Tr("HDRMainWindow", "Texture Database (*.tdb)"));
    if (!path.isEmpty() && m_pHost->OptionsFolder(kPresetsFolder).isEmpty())
        m_pHost->RememberDialogFolder(path);
    return path;
}

QString CUserTextureCommands::TextureDatabaseSaveFileDialog()
{
    // The proposal is the start folder plus a translated default name, and no filter is
    // preselected.
    const QString path = m_pHost->AskSaveFile(Tr("HDRMainWindow", "Texturdatenbank speichern"),
                                              DatabaseStartFolder() + QStringLiteral("/") + Tr("HDRMainWindow", "My Texturdatabase"),
                                              Tr("HDRMainWindow", "Texture Database (*.tdb)"), QString());
    if (!path.isEmpty() && m_pHost->OptionsFolder(kPresetsFolder).isEmpty())
        m_pHost->RememberDialogFolder(path);
    return path;
}

int CUserTextureCommands::SelectivePainterLoadTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = TextureDatabaseLoadFileDialog();
    if (path.isEmpty())
        return USERTEXTURE_NO_PATH;
    // The path passed through TextureDatabasePath is the one that is loaded and the one the error
    // message shows.
    path = TextureDatabasePath(path);
    const int result = LoadTextureDatabase(*m_pTextures, path);
    if (result == USERTEXTURE_FAILED)
        m_pHost->ShowError(Tr("HDRMainWindow", "Texturdatenbank einladen"),
                           Tr("HDRMainWindow", "Die Texturdatenbank %1 konnte nicht vollständig eingeladen werden.")
                               .arg(QDir::toNativeSeparators(path)));
    return result;
}

int CUserTextureCommands::SelectivePainterSaveTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = TextureDatabaseSaveFileDialog();
    if (path.isEmpty())
        return USERTEXTURE_NO_PATH;
    // As with loading, the path from TextureDatabasePath is the one written and the one named in
    // the error message.
    path = TextureDatabasePath(path);
    const int result = SaveTextureDatabase(*m_pTextures, path);
    if (result == USERTEXTURE_FAILED)
        m_pHost->ShowError(Tr("HDRMainWindow", "Texturdatenbank speichern"),
                           Tr("HDRMainWindow", "Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path)));
    return result;
}
