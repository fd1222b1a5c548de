/*
 * Shows the keyboard shortcuts the windows have registered as an HTML page in a read-only browser,
 * with a button to open the page in the desktop's browser and one to close. CreateText walks a
 * fixed catalogue of commands category by category and asks the given CShortcutHelper how many key
 * sequences each command holds. It writes one row for each command that has any, and
 * ReadableSequence turns the sequences into translated key names. Showing the window builds no
 * text, so a caller must call CreateText with a helper. BrowserSize and AddListWithButtons are
 * static and shared with the rawformat window, which gets the same list and buttons.
 */
#include "gui/windows/hdrshortcutwindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <array>
#include <iterator>

#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/shortcutshelper.h"
#include "model/programversion.h"
#include "platform/desktop.h"
#include "platform/checkedsave.h"


HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    // Unlike the rawformat window, this reads the primary screen directly instead of through a
    // replaceable function; 1024 x 768 is used when there is no screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = BrowserSize(screen ? screen->geometry().size() : QSize(1024, 768));
    m_iBrowserWidth = size.width();
    m_iBrowserHeight = size.height();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    // The browser and both buttons come back through the out-pointers, so they are set before the
    // connect calls below use them.
    AddListWithButtons(this, column, size, {tr("im Browser öffnen"), tr("Tooltip im Browser öffnen")},
                       {tr("Schließen"), tr("Shortcut Window verlassen")}, &m_pTextBrowser, &m_pBrowserButton,
                       &m_pCloseButton);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

// Creates the fixed-size read-only list and, below it, a row with the open button at the bottom
// left and the close button at the bottom right, all parented to owner. It hands them back through
// the three out-pointers, which must be non-null. Each button list gives the label at index 0 and
// the tooltip at index 1; a missing entry yields an empty string through QStringList::value.
void HDRShortcutWindow::AddListWithButtons(QWidget* owner, QVBoxLayout* column, const QSize& size,
                                           const QStringList& browserButton, const QStringList& closeButton,
                                           QTextBrowser** browser, QPushButton** openButton,
                                           QPushButton** closeButtonOut)
{
    *browser = new QTextBrowser(owner);
    (*browser)->setReadOnly(true);
    (*browser)->setFixedSize(size);
    (*browser)->setContextMenuPolicy(Qt::NoContextMenu);
    (*browser)->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    (*browser)->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The list sits above the button row because the column adds it first.
    column->addWidget(*browser);

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    *openButton = new QPushButton(browserButton.value(0), owner);
    (*openButton)->setFixedSize(156, 34);
    (*openButton)->setToolTip(GUI::KitTooltip(browserButton.value(1)));
    buttons->addWidget(*openButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    *closeButtonOut = new QPushButton(closeButton.value(0), owner);
    (*closeButtonOut)->setFixedSize(156, 34);
    (*closeButtonOut)->setToolTip(GUI::KitTooltip(closeButton.value(1)));
    buttons->addWidget(*closeButtonOut, 0, Qt::AlignRight | Qt::AlignBottom);
}

void HDRShortcutWindow::CloseControlled()
{
    // Rejecting closes the dialog through done with the rejected result.
    reject();
}

// Saves the page as UTF-8 preceded by the UTF-8 byte-order mark and a font tag, and returns
// whether SaveFileChecked succeeded. The file is rewritten on every call from the current m_sText.
bool HDRShortcutWindow::WritePage(const QString& path) const
{
    // The byte-order mark lets a browser that opens the file directly recognise it as UTF-8.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += QStringLiteral("<font face=Arial,Verdana>%1\n").arg(m_sText).toUtf8();
    return nevko::platform::SaveFileChecked(path, bytes);
}

void HDRShortcutWindow::browserClicked()
{
    const QString path = HDRCollapsible::UserFolder() + QStringLiteral("shortcuts.html");
    // On failure the user is shown the path that could not be written, and no browser is opened.
    if (!WritePage(path)) {
        GUI::Error(this, tr("Fehler"), tr("Eine Datei konnte nicht geschrieben werden") + QStringLiteral(":\n") + path,
                   tr("OK"));
        return;
    }
    // The local path is turned into a file URL before the desktop is asked to open it.
    nevko::platform::openUrl(QUrl::fromLocalFile(path).toString());
}

void HDRShortcutWindow::confirmClicked()
{
    close();
}

void HDRShortcutWindow::done(int result)
{
    // Goes to QDialog's implementation directly, past HDRInfoDialog.
    QDialog::done(result);
}

void HDRShortcutWindow::showEvent(QShowEvent* event)
{
    // Builds no text, unlike the rawformat window; the page shows whatever CreateText last
    // produced.
    QDialog::showEvent(event);
}

namespace
{

// One row of the catalogue: the category and key passed to CShortcutHelper, and the translation
// key of the text shown for the command.
struct SCatalogueEntry
{
    const char* m_Category;
    const char* m_Key;
    const char* m_Description;  // translation key in the window's context
};

// The categories in the order of the list, with their headings.
constexpr const char* kCategories[] = {"Menu", "Other", "RawModule", "HistoryViewer", "HDRAlgorithmBrowser",
                                       "PaintToolBar", "SelectivePainter", "StencilPainter", "GeometryPainter",
                                       "CropWindow"};
// Parallel to kCategories by index; the static_assert below checks only that the counts match, not
// that each heading belongs to the category at the same index.
constexpr const char* kCategoryHeadings[] = {
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [RawModule]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [PaintToolBar]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [GeometryPainter]"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]"),
};
static_assert(std::size(kCategories) == std::size(kCategoryHeadings), "one heading per category");

// Every command the list can show, by category; a row appears only when a window received
// a shortcut for it.
constexpr SCatalogueEntry kCatalogue[] = {
    {"Menu", "helpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct")},
    {"Menu", "htmlhelpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct")},
    {"Menu", "newProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact")},
    {"Menu", "openProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct")},
    {"Menu", "saveProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct")},
    {"Menu", "saveProjectAsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct")},
    {"Menu", "loadImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct")},
    {"Menu", "loadExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadExposureLatitudeAct")},
    {"Menu", "saveResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultImageAct")},
    {"Menu", "printResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]printResultImageAct")},
    {"Menu", "clipboardResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]clipboardResultImageAct")},
    {"Menu", "sendResultImageToAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct")},
    {"Menu", "exportExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct")},
    {"Menu", "createExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]createExposureSeriesAct")},
    {"Menu", "setUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct")},
    {"Menu", "getUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct")},
    {"Menu", "timelineWindowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct")},
    {"Menu", "exitAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct")},
    {"Menu", "rawModuleAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawModuleAct")},
    {"Menu", "editExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]editExposureLatitudeAct")},
    {"Menu", "editWeightMapsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]editWeightMapsAct")},
    {"Menu", "postProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct")},
    {"Menu", "rawDevelopmentAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct")},
    {"Menu", "restoreDefaultWindowStateAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct")},
    {"Menu", "propertiesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct")},
    {"Menu", "batchProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]batchProcessingAct")},
    {"Menu", "homepageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct")},
    {"Menu", "aboutAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct")},
    {"Menu", "showInfoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showInfoAct")},
    {"Menu", "showExifAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showExifAct")},
    {"Menu", "showHistogramMenuAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct")},
    {"Menu", "showFullscreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct")},
    {"Menu", "frameColorAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]frameColorAct")},
    {"Other", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn")},
    {"Other", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut")},
    {"Other", "zoomFitToScreen", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen")},
    {"Other", "zoomActualSize", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize")},
    {"Other", "magnifierLock", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock")},
    {"RawModule", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomIn")},
    {"RawModule", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomOut")},
    {"HistoryViewer", "previousPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]previousPage")},
    {"HistoryViewer", "nextPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]nextPage")},
    {"HistoryViewer", "toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toStart")},
    {"HistoryViewer", "toEnd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toEnd")},
    {"HistoryViewer", "toPrev", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toPrev")},
    {"HistoryViewer", "toNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toNext")},
    {"HDRAlgorithmBrowser", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn")},
    {"HDRAlgorithmBrowser", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut")},
    {"HDRAlgorithmBrowser", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft")},
    {"HDRAlgorithmBrowser", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight")},
    {"HDRAlgorithmBrowser", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp")},
    {"HDRAlgorithmBrowser", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown")},
    {"HDRAlgorithmBrowser", "toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart")},
    {"HDRAlgorithmBrowser", "toCenter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter")},
    {"HDRAlgorithmBrowser", "select", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select")},
    {"HDRAlgorithmBrowser", "delete", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete")},
    {"HDRAlgorithmBrowser", "compress", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress")},
    {"HDRAlgorithmBrowser", "reset", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset")},
    {"PaintToolBar", "paintColorRedAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintColorRedAct")},
    {"PaintToolBar", "paintColorGreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintColorGreenAct")},
    {"PaintToolBar", "paintColorBlueAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintColorBlueAct")},
    {"PaintToolBar", "paintBrushAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintBrushAct")},
    {"PaintToolBar", "paintStampAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintStampAct")},
    {"PaintToolBar", "paintSoftenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSoftenAct")},
    {"PaintToolBar", "paintFlatAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintFlatAct")},
    {"PaintToolBar", "paintEraseAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintEraseAct")},
    {"PaintToolBar", "paintSizeMinusAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeMinusAct")},
    {"PaintToolBar", "paintSizePlusAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizePlusAct")},
    {"PaintToolBar", "paintSizeSmallAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeSmallAct")},
    {"PaintToolBar", "paintSizeSmallMediumAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeSmallMediumAct")},
    {"PaintToolBar", "paintSizeMediumAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeMediumAct")},
    {"PaintToolBar", "paintSizeMediumLargeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeMediumLargeAct")},
    {"PaintToolBar", "paintSizeLargeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintSizeLargeAct")},
    {"PaintToolBar", "paintFullDeGhostAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintFullDeGhostAct")},
    {"PaintToolBar", "paintFullEraseAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[PaintToolBar]paintFullEraseAct")},
    {"SelectivePainter", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomIn")},
    {"SelectivePainter", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomOut")},
    {"SelectivePainter", "zoom1To1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoom1To1")},
    {"SelectivePainter", "paintModeAdd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAdd")},
    {"SelectivePainter", "paintModeAddClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip")},
    {"SelectivePainter", "paintModeSubtract", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract")},
    {"SelectivePainter", "paintModeSubtractClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip")},
    {"SelectivePainter", "paintModeSmooth", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth")},
    {"SelectivePainter", "paintModePick", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModePick")},
    {"SelectivePainter", "paintModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeFill")},
    {"SelectivePainter", "brushModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeFill")},
    {"SelectivePainter", "brushModeRaycast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast")},
    {"SelectivePainter", "brushSizeMinusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB")},
    {"SelectivePainter", "brushSizePlusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB")},
    {"SelectivePainter", "brushOpacityMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus")},
    {"SelectivePainter", "brushOpacityPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus")},
    {"SelectivePainter", "brushEdgeDetectMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus")},
    {"SelectivePainter", "brushEdgeDetectPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus")},
    {"SelectivePainter", "brushSoftnessMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus")},
    {"SelectivePainter", "brushSoftnessPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus")},
    {"SelectivePainter", "undo", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]undo")},
    {"SelectivePainter", "toggleMaskOpacity", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity")},
    {"StencilPainter", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomIn")},
    {"StencilPainter", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomOut")},
    {"StencilPainter", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveLeft")},
    {"StencilPainter", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveRight")},
    {"StencilPainter", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveUp")},
    {"StencilPainter", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveDown")},
    {"StencilPainter", "selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectPrevious")},
    {"StencilPainter", "selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectNext")},
    {"StencilPainter", "enableStencils", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]enableStencils")},
    {"StencilPainter", "newStencil", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]newStencil")},
    {"StencilPainter", "deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]deleteSelected")},
    {"StencilPainter", "sizePlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizePlus")},
    {"StencilPainter", "sizeMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizeMinus")},
    {"GeometryPainter", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveLeft")},
    {"GeometryPainter", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveRight")},
    {"GeometryPainter", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveUp")},
    {"GeometryPainter", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveDown")},
    {"GeometryPainter", "selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectPrevious")},
    {"GeometryPainter", "selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectNext")},
    {"GeometryPainter", "deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]deleteSelected")},
    {"GeometryPainter", "displayNone", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayNone")},
    {"GeometryPainter", "displaySelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displaySelected")},
    {"GeometryPainter", "displayAll", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayAll")},
    {"CropWindow", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveLeft")},
    {"CropWindow", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveRight")},
    {"CropWindow", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveUp")},
    {"CropWindow", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveDown")},
};

}  // namespace

// Rebuilds m_sText from scratch: the title, the program line, then each category in kCategories
// order with its heading and its rows. Every heading is written even when its category has no
// shortcut. A null helper leaves m_sText empty and returns before the browser is touched, so the
// browser keeps the text it showed before.
void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    m_sText.clear();
    if (!helper)
        return;
    m_sText += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title") +
               QStringLiteral("</b></font></p></center>");
    m_sText += QStringLiteral("<center><p><font size=5>") + nevko::ProgramTitleLine() +
               QStringLiteral("</font></p></center>");
    // kCategories drives the order of the sections; entries whose category is missing from it
    // never appear.
    for (size_t i = 0; i < std::size(kCategories); ++i) {
        const QString category = QLatin1String(kCategories[i]);
        m_sText += QStringLiteral("<br><center><p><font size=6><u>") + tr(kCategoryHeadings[i]) +
                   QStringLiteral("</u></font></p></center>");
        // The whole kCatalogue is scanned for each category, so one category's entries need not be
        // adjacent. Their order in the table is their order on the page.
        for (const SCatalogueEntry& entry : kCatalogue) {
            if (category == QLatin1String(entry.m_Category))
                AddShortcutEntryToText(category, QLatin1String(entry.m_Key), tr(entry.m_Description), helper);
        }
    }
    m_sText += QStringLiteral("<br>");
    // The text is kept even without a browser, so WritePage can still save it.
    if (m_pTextBrowser)
        m_pTextBrowser->setText(m_sText);
}

// Appends one row only when the helper reports at least one sequence for category and key. A count
// of zero or less, or a null helper, adds nothing.
void HDRShortcutWindow::AddShortcutEntryToText(const QString& category, const QString& key,
                                               const QString& description, CShortcutHelper* helper)
{
    const int count = helper ? helper->GetNumberOfShortcuts(category, key) : 0;
    if (count <= 0)
        return;
    QStringList sequences;
    // Sequences are read by index from 0 to count - 1, and their order on the page follows the
    // helper's order.
    for (int i = 0; i < count; ++i)
        sequences << ReadableSequence(helper->GetShortcut(category, key, i));
    // All sequences of one command share one bold line, joined by ", ".
    m_sText += QStringLiteral("<center><p><font size=5>") + description +
               QStringLiteral("</font><br><font size=4><b>") + sequences.join(QStringLiteral(", ")) +
               QStringLiteral("</b></font></p></center>");
}

// The width is a share of the screen width and the height is half that width. The share starts at
// 0.7 and drops by 0.05 until the height is below the screen height. For example, 1920 x 1080
// gives 1344 x 672 on the first pass. After 13 passes the share is near 0.1, and that last size is
// returned even if it is still too tall.
QSize HDRShortcutWindow::BrowserSize(const QSize& screen)
{
    // Single precision, so that 0.7 of 1440 gives 1008 as the sizes were always computed.
    float factor = 0.7f;
    QSize size;
    for (int pass = 0; pass < 13; ++pass) {
        const float width = factor * float(screen.width());
        // Both sides are truncated toward zero; the height comes from the untruncated width.
        size = QSize(static_cast<int>(width), static_cast<int>(width * 0.5f));
        if (size.height() < screen.height())
            break;
        factor -= 0.05f;
    }
    return size;
}

QString HDRShortcutWindow::ReadableSequence(const QKeySequence& sequence)
{
    struct SKeyName
    {
        const char* m_Name;  // Qt's portable name
        QString m_Text;      // the translated name
    };
    // Page keys come before the arrows so that "PgDown" never reads as the Down arrow.
    const std::array<SKeyName, 14> names = {{
        {"PgUp", tr("KEY_PgU")},
        {"PgDown", tr("KEY_PgD")},
        {"Up", tr("KEY_Up")},
        {"Down", tr("KEY_Down")},
        {"Left", tr("KEY_Left")},
        {"Right", tr("KEY_Right")},
        {"Shift", tr("KEY_Shift")},
        {"Alt", tr("KEY_Alt")},
        {"Ctrl", tr("KEY_Ctrl")},
        {"Del", tr("KEY_Del")},
        {"Space", tr("KEY_Space")},
        {"Enter", tr("KEY_Enter")},
        {"Home", tr("KEY_Home")},
        {"End", tr("KEY_End")},
    }};

    // PortableText gives the same English key names on every platform, and the table below matches
    // those names.
    QString text = sequence.toString(QKeySequence::PortableText);
    // Static, so the pattern is compiled only once. Only a '+' right after a modifier name is
    // replaced, which keeps the plus key itself: Ctrl++ becomes "Ctrl +".
    static const QRegularExpression modifierPlus(QStringLiteral("(Ctrl|Shift|Alt|Cmd)\\+"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // For example, Ctrl+Shift+PgDown becomes "Ctrl Shift PgDown" here, and the loop below then
    // replaces each of the three names with its translation.
    text.replace(modifierPlus, QStringLiteral("\\1 "));

    // Whole names only and in one pass, so a translated name (the German "Umschalt" holds
    // "alt") is never taken for another key.
    QString pattern;
    // Builds the alternation PgUp|PgDown|Up|... in table order.
    for (const SKeyName& name : names)
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("|")) + QLatin1String(name.m_Name);
    // The \b boundaries keep a name from matching inside a longer word, so Down inside PgDown is
    // never hit. Names outside the table, such as letters or Cmd, pass through unchanged.
    const QRegularExpression keyName(QStringLiteral("\\b(%1)\\b").arg(pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype last = 0;
    // The result is put together from the original text between matches, so an inserted
    // translation is never scanned again.
    QRegularExpressionMatchIterator it = keyName.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Copies the untouched text before this match, including the ", " separators of a
        // multi-chord sequence.
        result += text.mid(last, match.capturedStart() - last);
        for (const SKeyName& name : names) {
            // Maps the matched text back to its entry case-insensitively; the first entry with
            // that name supplies the translation.
            if (match.captured(1).compare(QLatin1String(name.m_Name), Qt::CaseInsensitive) == 0) {
                result += name.m_Text;
                break;
            }
        }
        // The next copy starts right after this match.
        last = match.capturedEnd();
    }
    // Appends the text after the last match, or all of the text when nothing matched.
    result += text.mid(last);
    return result;
}
