// Bundled icon theme: every bundled name gives a visible icon offscreen, at both sizes,
// through the theme lookup as well as through the bundled fallback.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QtTest>

#include "runtime/themeicon.h"
#include "test_registry.h"

namespace {

// The names the windows ask for and the runtime bundles (the widget kit bundles its own),
// with the picture's width divided by its height.
const struct
{
    // The name passed to both lookups and, with .png added, the file name in each size folder.
    const char* name;
    // Width divided by height as a whole number. The tests expect a height of size / aspect, so 2
    // means a 32 x 16 and a 64 x 32 picture.
    int aspect;
} kBundled[] = {
    {"ProgressWait", 1},
    {"ProgressContinue", 1},
    {"ProgressStop", 1},
    {"Continue", 1},
    {"SetDefault", 1},
    {"properties", 1},
    {"rawdevelopment", 1},
    {"help", 1},
    {"PfeilRechts", 2},
    {"ImageType_01_Landschaft", 1},
    {"ImageType_02_Architektur", 1},
    {"ImageType_03_Nachtaufnahme", 1},
    {"ImageType_04_Portrait", 1},
    {"ImageType_05_Gewoelbe", 1},
    {"ImageType_06_Innenraum", 1},
    {"ImageType_07_Botanik", 1},
    {"ImageType_08_Gewaesser", 1},
    {"ImageType_09_Makroaufnahme", 1},
    {"CompareVertikal", 1},
    {"CompareHorizontal", 1},
    {"CompareDiagonal1", 1},
    {"CompareDiagonal2", 1},
    {"CompareVertikalFlipped", 1},
    {"CompareHorizontalFlipped", 1},
    {"CompareDiagonal1Flipped", 1},
    {"CompareDiagonal2Flipped", 1},
    {"CompareBufferFlip", 1},
    {"CompareLuminanceSelectOnOff", 1},
    {"CompareLuminanceSelect1", 1},
    {"CompareLuminanceSelect2", 1},
    {"CompareLuminanceSelect3", 1},
    {"SRCompare_DisplayType_0", 1},
    {"SRCompare_DisplayType_1", 1},
    {"SRCompare_DisplayType_2", 1},
    {"SRCompare_DisplayType_3", 1},
    {"SRCompare_Radar", 1},
    {"SRCompare_Zoom", 1},
    {"SRCompare_ZoomMode1", 1},
    {"SRCompare_ZoomMode2", 1},
    {"SignifikanzCheck", 1},
    {"ExposureSeriesInvertOrder", 1},
    {"PresetUp", 1},
    {"PresetDown", 1},
    {"ExposureDelete", 1},
    {"HDRMode1", 1},
    {"HDRMode2", 1},
    {"FusionSum", 1},
    {"FusionSum2", 1},
    {"FusionSum3", 1},
    {"FusionSharp", 1},
    {"TiefenkarteSpeichern", 1},
    {"HDRProfileSave", 1},
    {"HDRProfileDelete", 1},
    {"PluginSendTo", 1},
    {"sendResultImageToArvello", 1},
    {"sendResultImageTo_menu", 1},
    {"PluginCancel", 1},
    {"KontextMenuToDefault", 1},
    {"RAWToDefault", 1},
    {"Reset", 1},
    {"RAWadjust_grid", 1},
    {"RAWhorizon", 1},
    {"RAWShowAngle", 1},
    {"Raw_Cat00_All", 1},
    {"Raw_Cat01_WhiteBalance", 1},
    {"Raw_Cat02_DeNoise", 1},
    {"Raw_Cat03_ColorBalance", 1},
    {"Raw_Cat04_Luminance", 1},
    {"Raw_Cat05_Detail", 1},
    {"Raw_Cat06_Color", 1},
    {"Raw_Cat07_Palette", 1},
    {"Raw_Cat08_Verzeichnung", 1},
    {"Raw_Cat10_FX", 1},
    {"Raw_Cat09_General", 1},
    {"RAWPreviewMode", 1},
    {"RAWPreviewMode_off", 1},
    {"RAWDisplayQuality", 1},
    {"RawProfileNew", 1},
    {"RAWunbearbeitet", 1},
    {"RAWreset", 1},
    {"RAWsave", 1},
    {"AutoProfile", 1},
    {"RAWProfileActivate", 1},
    {"RAWProfileRename", 1},
    {"RAWProfileDelete", 1},
    {"TimelineLoad", 1},
    {"TimelineEdit", 1},
    {"TimelineDelete", 1},
    {"HDRBrowser", 1},
    {"TextureSelect", 1},
    {"Play", 1},
    {"GeometryEdit", 1},
    {"GeometryCopy", 1},
    {"GeometryPaste", 1},
    {"GeometryPreset", 1},
    {"GeometryDelete", 1},
    {"CropFormatReset", 1},
    {"CropHelplines_None", 1},
    {"CropHelplines_GoldenerSchnitt", 1},
    {"CropHelplines_Drittel", 1},
    {"CropHelplines_GoldenSpiral", 1},
    {"CropHelpLines_Center", 1},
    {"CropHelplines_flipX", 1},
    {"CropHelplines_flipY", 1},
    {"CropTextBackground", 1},
    {"CropTextSmall", 1},
    {"CropTextMedium", 1},
    {"CropTextLarge", 1},
    {"CropTextBottom", 1},
    {"CropTextTop", 1},
    {"Layer_xx_impossible", 1},
    {"RadiusDisplay", 1},
    {"Copy2Original", 1},
    {"FilterListAllActive", 1},
    {"FilterListAllInActive", 1},
    {"StacklistAllActive", 1},
    {"StacklistUptothis", 1},
    {"StacklistOnlythis", 1},
    {"StacklistAllInActive", 1},
    {"KontextMenuTMadd", 1},
    {"KontextMenuInactive", 1},
    {"KontextMenuActive", 1},
    {"KontextMenuDuplicate", 1},
    {"KontextMenuTop", 1},
    {"KontextMenuBottom", 1},
    {"KontextMenuDelete", 1},
    {"KontextMenuDeleteAll", 1},
    {"Layer_00_normal", 1},
    {"Layer_00_normal+selective", 1},
    {"Layer_01_lighten", 1},
    {"Layer_01_lighten+selective", 1},
    {"Layer_02_lighten", 1},
    {"Layer_02_lighten+selective", 1},
    {"Layer_03_lighten", 1},
    {"Layer_03_lighten+selective", 1},
    {"Layer_04_lighten", 1},
    {"Layer_04_lighten+selective", 1},
    {"FilterListEnhanceActive", 1},
    {"FilterListEnhanceInActive", 1},
    {"FilterListGeometryActive", 1},
    {"FilterListGeometryInActive", 1},
    {"FilterListLuminanceActive", 1},
    {"FilterListLuminanceInActive", 1},
    {"FilterListColorActive", 1},
    {"FilterListColorInActive", 1},
    {"FilterListSmoothActive", 1},
    {"FilterListSmoothInActive", 1},
    {"FilterListArtisticActive", 1},
    {"FilterListArtisticInActive", 1},
    {"FilterListMaskActive", 1},
    {"FilterListMaskInActive", 1},
    {"FilterList_ImportanceAll", 1},
    {"FilterListTM_ImportanceAll", 1},
    {"FilterList_Importance1", 1},
    {"FilterListTM_Importance1", 1},
    {"FilterList_Importance2", 1},
    {"FilterListTM_Importance2", 1},
    {"FilterList_Importance3", 1},
    {"HistoryDays_1", 1},
    {"HistoryDays_7", 1},
    {"HistoryDays_30", 1},
    {"HistoryDays_90", 1},
    {"HistoryDays_365", 1},
    {"HistoryDays_all", 1},
    {"MouseInvertVertikal", 1},
    {"MouseInvertHorizontal", 1},
    {"SequenceFlipFlop", 1},
    {"SequenceForward", 1},
    {"SequenceBackward", 1},
    {"SequencePlay", 1},
    {"SequenceEnableBlend", 1},
    {"Pipette", 1},
    {"PositionPicker", 1},
    {"Spline_toClipboard", 1},
    {"Spline_fromClipboard", 1},
    {"Spline_save", 1},
    {"Spline_load", 1},
    {"ResetOptimizer", 1},
    {"OptimizerEntrauschen", 1},
    {"OptimizerTonwert", 1},
    {"OptimizerKlarheity", 1},
    {"OptimizerColor", 1},
    {"OptimizerScharf", 1},
    {"StencilActive", 1},
    {"StencilBestMatch", 1},
    {"StencilDelete", 1},
    {"StencilDeleteAll", 1},
    {"StencilNew", 1},
    {"StencilRecalcAll", 1},
    {"StencilShowSources", 1},
    {"StencilShowVariation", 1},
    {"PresetFavourite", 1},
    {"PresetFavouriteUnselected", 1},
    {"PresetCopy", 1},
    {"PresetToDefault", 1},
    {"PresetSave", 1},
    {"PresetEdit", 1},
    {"PresetDelete", 1},
    {"PresetSearchTag", 1},
    {"Gallery", 1},
    {"PresetCombiner", 1},
    {"ShopPage", 1},
    {"AddonItem", 1},
    {"AddonItemPart", 1},
    {"FilmTypeToDefault", 1},
    {"FilmTypPre", 1},
    {"FilmTypPost", 1},
    {"Farbfilter_weiss", 1},
    {"Farbfilter_rot", 1},
    {"Farbfilter_orange", 1},
    {"Farbfilter_gelb", 1},
    {"Farbfilter_grun", 1},
    {"Farbfilter_cyan", 1},
    {"Farbfilter_blau", 1},
    {"Farbfilter_violett", 1},
    {"FarbfilterToDefault", 1},
    {"GrainRandom", 1},
    {"InfoArea_Grain", 1},
    {"InfoArea_GrainFraktal", 1},
    {"StructureShowDetection", 1},
    {"StrukturSetValue", 1},
    {"StencilView", 1},
    {"Farbtonung1", 1},
    {"Farbtonung2", 1},
    {"Farbtonung3", 1},
    {"Farbtonung4", 1},
    {"Farbtonung5", 1},
    {"Farbtonung6", 1},
    {"Farbtonung7", 1},
    {"Farbtonung8", 1},
    {"GrainForm1", 1},
    {"GrainForm2", 1},
    {"GrainForm3", 1},
    {"GrainForm4", 1},
    {"GrainForm5", 1},
    {"GrainForm6", 1},
    {"GrainMask1", 1},
    {"GrainMask2", 1},
    {"GrainMask3", 1},
    {"GrainMask4", 1},
    {"StrukturTyp_01_Wiese", 1},
    {"StrukturTyp_02_Altstadt", 1},
    {"StrukturTyp_03_Strand", 1},
    {"StrukturTyp_04_Blume", 1},
    {"StrukturTyp_05_Wald", 1},
    {"StrukturTyp_06_Wuste", 1},
    {"StrukturTyp_07_Schneeberg", 1},
    {"StrukturTyp_08_Sharpness", 1},
    {"StrukturTyp_09_Luminanz", 1},
    {"StrukturTyp_10_Saturation", 1},
    {"RadarCompareWindow", 1},
    {"POIReset", 1},
    {"PointOfInterest", 1},
    {"POIOnSaveRemove", 1},
    {"SP_open", 1},
    {"SP_optimize", 1},
    {"InfoArea_Fotofilm", 1},
    {"InfoArea_Optimizer", 1},
    {"InfoArea_Farbtonung", 1},
    {"InfoArea_Default", 1},
    {"InfoArea_Clear", 1},
    {"AnimWeb", 1},
    {"AnimVideo", 1},
    {"ResetWebAnim", 1},
    {"VrmlExport", 1},
    {"anaglyph_RC", 1},
    {"anaglyph_RB", 1},
    {"anaglyph_RG", 1},
    {"CameraMove_off", 1},
    {"CameraMove_LR", 1},
    {"CameraMove_UD", 1},
    {"CameraMove_Z", 1},
    {"LightMove_off", 1},
    {"LightMove_LR", 1},
    {"LightMove_UD", 1},
    {"LightMove_Z", 1},
    {"LightMove_shadow", 1},
    {"Rot3DAus", 1},
    {"Rot3DXachse", 1},
    {"Rot3DYachse", 1},
    {"Rot3DZachse", 1},
    {"Rot3DPerspektive", 1},
};

// Share of the picture's pixels that are mostly opaque.
double CoveredShare(const QImage& image)
{
    // Converting first lets qAlpha read every pixel the same way, whatever format the file loaded
    // in. A format without alpha comes out fully opaque, so every one of its pixels counts as
    // covered.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 covered = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            covered += qAlpha(argb.pixel(x, y)) >= 128 ? 1 : 0;
    // A null image has no pixels, so the loops did not run. Returning 0.0 instead of dividing zero
    // by zero makes the share check fail for a missing file.
    return argb.isNull() ? 0.0 : double(covered) / (double(argb.width()) * argb.height());
}

}  // namespace

// Checks that every name in kBundled is shipped in the resources at 32 and 64 pixels, is found by
// the theme, and draws visibly at the sizes the windows use.
class ThemeIconTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every data row and the resource check below see
    // the theme already set up.
    void initTestCase() { NevkoInitIconTheme(); }

    // One row per list entry, named after the icon, so a failure report says which icon failed.
    void bundledNameResolves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("aspect");
        for (const auto& icon : kBundled)
            QTest::newRow(icon.name) << QString::fromLatin1(icon.name) << icon.aspect;
    }

    // Each name: a picture 32 and 64 pixels wide in the resources, found by the theme
    // lookup alone and by NevkoThemeIcon, and drawn with something visible in it.
    void bundledNameResolves()
    {
        // The icon name and its width-to-height ratio for this row.
        QFETCH(QString, name);
        QFETCH(int, aspect);
        // Both shipped sizes are loaded straight from the resources, not through the theme.
        for (const int size : {32, 64}) {
            // %1 fills both numbers of the folder name, so PfeilRechts at 32 gives
            // :/icons/nevko/32x32/PfeilRechts.png. A missing file gives a null image of size 0 x
            // 0, which fails the next comparison.
            const QImage image(QStringLiteral(":/icons/nevko/%1x%1/%2.png").arg(size).arg(name));
            // The file must have exactly the size its folder names, which for PfeilRechts is 32 x
            // 16 and 64 x 32.
            QCOMPARE(image.size(), QSize(size, size / aspect));
            // At least 15 % of the pixels must be mostly opaque, and the message names the size
            // that failed.
            QVERIFY2(CoveredShare(image) > 0.15, qPrintable(QStringLiteral("blank at %1").arg(size)));
        }
        // QIcon::fromTheme must find the name through the theme set up in initTestCase.
        QVERIFY(!QIcon::fromTheme(name).isNull());
        // The icon from NevkoThemeIcon is the one the pixmap checks below draw.
        const QIcon icon = NevkoThemeIcon(name);
        QVERIFY(!icon.isNull());
        // The sizes the windows show; a 64-pixel picture is picked for 64-pixel requests
        // of square icons only (the theme matches a wide picture by its height).
        for (const int size : {16, 32}) {
            // pixmap takes a width and a height, so PfeilRechts at 16 asks for 16 x 8.
            const QPixmap pixmap = icon.pixmap(size, size / aspect);
            // The pixmap must come back at exactly the requested size, so whichever picture the
            // icon picks must end up scaled to it.
            QCOMPARE(pixmap.size(), QSize(size, size / aspect));
            // The scaled picture must still pass the same 15 % visibility measure.
            QVERIFY(CoveredShare(pixmap.toImage()) > 0.15);
        }
    }

    // The resources hold exactly the listed names, each at both sizes: a picture added to
    // one folder only, or left out of the list above, shows here.
    void resourcesMatchTheList()
    {
        // The file names the list promises, each name with .png added; a name listed twice counts
        // only once.
        QSet<QString> listed;
        for (const auto& icon : kBundled)
            listed.insert(QString::fromLatin1(icon.name) + QStringLiteral(".png"));
        // Each folder is compared with the whole list on its own, so a file missing from one size
        // fails even when the other size has it.
        for (const char* folder : {":/icons/nevko/32x32", ":/icons/nevko/64x64"}) {
            // Only files are listed, so subfolders are not counted.
            const QStringList files = QDir(QLatin1String(folder)).entryList(QDir::Files);
            // The set ignores the order in which the resource listing returns the files.
            const QSet<QString> found(files.begin(), files.end());
            // Fails on a file that is in the folder but not in the list, or in the list but not in
            // the folder.
            QCOMPARE(found, listed);
        }
        // index.theme is the file through which the icon-theme lookup reads a theme folder. The
        // listings above miss it because it lies one level above the size folders.
        QVERIFY(QFile::exists(QStringLiteral(":/icons/nevko/index.theme")));
    }

    // Neither theme nor bundle has the name: a null icon, so callers can tell.
    void unknownNameGivesNullIcon()
    {
        QVERIFY(NevkoThemeIcon(QStringLiteral("NoSuchNevkoIcon")).isNull());
        // An empty name also gives a null icon.
        QVERIFY(NevkoThemeIcon(QString()).isNull());
    }
};

NEVKO_REGISTER_QTEST(ThemeIconTest)
#include "themeicon_test.moc"
